/*
 * Reads a short date text into a calendar date that exists, and counts the whole years between two
 * dates. Parsing checks the shape first, then the digits, then the ranges, so each step can rely
 * on what the one before it has settled.
 */
#include "core/short_date.h"

#include "core/text_codec.h"

namespace brevano {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table unchecked, so it must be 1 to 12; ParseShortDate rejects other
    // months before it calls.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number written by the digits of text, or nothing when another character is among them.
std::optional<int> Digits(std::string_view text) {
    // Callers pass at most four characters, so the number stays within 9999 and cannot overflow.
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

std::optional<CalendarDate> ParseShortDate(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    // The length is tested first, which makes reading positions 2 and 5 valid.
    if (trimmed.size() != 10 || trimmed[2] != '/' || trimmed[5] != '/') return std::nullopt;
    const std::optional<int> day = Digits(trimmed.substr(0, 2));
    const std::optional<int> month = Digits(trimmed.substr(3, 2));
    const std::optional<int> year = Digits(trimmed.substr(6, 4));
    if (!day || !month || !year || *year == 0 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

int CompletedYears(const CalendarDate& from, const CalendarDate& to) {
    const int years = to.year - from.year;
    const bool birthdayToCome = to.month < from.month || (to.month == from.month && to.day < from.day);
    // From 29/02/2000 to 28/02/2001 the difference is 1, but day 28 is before 29, so the result is
    // 0.
    return birthdayToCome ? years - 1 : years;
}

}  // namespace brevano
