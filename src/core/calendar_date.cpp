/*
 * Builds, reads, writes and counts calendar dates. Both parsers split the text with ThreeNumbers
 * and pass the parts to MakeDate, which alone decides whether the day exists. Day arithmetic goes
 * through std::chrono's day count, while ages are worked out on the fields themselves.
 * CalendarDate can be filled in without any check, so the arithmetic relies on callers passing
 * real dates.
 */
#include "core/calendar_date.h"

#include <array>
#include <charconv>
#include <chrono>

#include "core/text_codec.h"

namespace brevano {
namespace {

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the array.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// A number of minDigits to maxDigits digits and nothing else.
std::optional<int> Number(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a minus sign and stops quietly at the first character it can't use, hence
    // the tests of the sign and of end. An empty text has already failed with an error before
    // front() is read.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    return value;
}

struct Widths {
    std::size_t min;
    std::size_t max;
};

// Three numbers separated by separator, each of the widths given.
std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text, char separator,
                                               const std::array<Widths, 3>& widths) {
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The third part takes all the rest, so an extra separator ends up in it and Number
        // refuses it: "1/2/2/20" leaves "2/20".
        const std::size_t end = i < 2 ? text.find(separator) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::optional<int> number = Number(text.substr(0, end), widths[i].min, widths[i].max);
        if (!number) return std::nullopt;
        numbers[i] = *number;
        text.remove_prefix(i < 2 ? end + 1 : end);
    }
    return numbers;
}

// Does not validate: with a month of 0, as in a default CalendarDate, the resulting day is
// unspecified.
std::chrono::sys_days DayOf(const CalendarDate& date) {
    return std::chrono::year_month_day{std::chrono::year(date.year),
                                       std::chrono::month(static_cast<unsigned>(date.month)),
                                       std::chrono::day(static_cast<unsigned>(date.day))};
}

// value as printf's "%0*d" writes it: the sign, then zeros up to width characters in all.
void AppendZeroPadded(int value, std::size_t width, std::string& out) {
    std::array<char, 16> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    std::string_view text(digits.data(), static_cast<std::size_t>(end - digits.data()));
    if (text.starts_with('-')) {
        out += '-';
        text.remove_prefix(1);
        // The sign uses up one place: -5 in width 4 becomes "-005". The test for 0 keeps the
        // unsigned width from wrapping.
        width = width > 0 ? width - 1 : 0;
    }
    if (text.size() < width) out.append(width - text.size(), '0');
    out += text;
}

}  // namespace

std::optional<CalendarDate> MakeDate(int year, int month, int day) {
    // The month is tested before DaysInMonth is called, so the array is never read outside its
    // twelve entries.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return CalendarDate{year, month, day};
}

std::optional<CalendarDate> ParseShortDate(std::string_view text) {
    // The parts come in the order day, month, year and are handed to MakeDate reversed.
    const auto numbers = ThreeNumbers(TrimBlanks(text), '/', {{{1, 2}, {1, 2}, {4, 4}}});
    if (!numbers) return std::nullopt;
    return MakeDate((*numbers)[2], (*numbers)[1], (*numbers)[0]);
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
    const auto numbers = ThreeNumbers(text, '-', {{{4, 4}, {2, 2}, {2, 2}}});
    if (!numbers) return std::nullopt;
    return MakeDate((*numbers)[0], (*numbers)[1], (*numbers)[2]);
}

CalendarDate AddDays(const CalendarDate& date, int days) {
    // Months and leap days carry over by themselves: 28 February 2024 plus 2 days is 1 March.
    const std::chrono::year_month_day moved{DayOf(date) + std::chrono::days(days)};
    return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
            static_cast<int>(static_cast<unsigned>(moved.day()))};
}

int DaysBetween(const CalendarDate& from, const CalendarDate& to) {
    return static_cast<int>((DayOf(to) - DayOf(from)).count());
}

int CompletedYears(const CalendarDate& from, const CalendarDate& to) {
    const int years = to.year - from.year;
    // From 29 February 2004 to 28 February 2022 the years differ by 18, but 28 < 29 leaves 17; on
    // 1 March it is 18.
    const bool birthdayToCome = to.month < from.month || (to.month == from.month && to.day < from.day);
    return birthdayToCome ? years - 1 : years;
}

std::string FormatShortDate(const CalendarDate& date) {
    std::string text;
    AppendShortDate(date, text);
    return text;
}

void AppendShortDate(const CalendarDate& date, std::string& out) {
    // Writes the fields as they are, so a default date comes out as "00/00/0000".
    AppendZeroPadded(date.day, 2, out);
    out += '/';
    AppendZeroPadded(date.month, 2, out);
    out += '/';
    AppendZeroPadded(date.year, 4, out);
}

}  // namespace brevano
