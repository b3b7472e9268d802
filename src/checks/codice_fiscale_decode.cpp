/*
 * Checks a personal code against a shape, turns omocodia letters back into digits and cuts the
 * fields out by position. Day and sex share one number, and the two-digit year gets its century
 * from today's date, so the same code can decode differently as today moves on. A wrong shape or
 * an impossible date gives nothing.
 */
#include "checks/codice_fiscale_decode.h"


#include "checks/codice_fiscale.h"
#include "checks/codice_fiscale_build.h"

namespace brevano {
namespace {

constexpr int kWomanDayOffset = 40;

// The shape of a personal code: L a letter, N a digit or its omocodia letter, M a month letter.
constexpr std::string_view kShape = "LLLLLLNNMNNLNNNL";

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

bool Fits(char c, char kind) {
    switch (kind) {
        case 'L':
            return IsLetter(c);
        case 'N':
            return (c >= '0' && c <= '9') || kOmocodiaLetters.find(c) != std::string_view::npos;
        default:
            return kMonthLetters.find(c) != std::string_view::npos;
    }
}

// Needs decimal digits only, which the Fits check and WithoutOmocodia see to before it is called.
int Number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

// The latest year ending in twoDigits that puts month/day on or before today.
std::optional<CalendarDate> BirthDate(int twoDigits, int month, int day, const CalendarDate& today) {
    constexpr int kOldestAge = 120;
    // With today in 2024, 30 starts at 2030, lies ahead and falls back to 1930, while 10 stops at
    // 2010.
    for (int year = today.year - (today.year % 100) + twoDigits; year >= today.year - kOldestAge; year -= 100) {
        const std::optional<CalendarDate> date = MakeDate(year, month, day);
        // A 29 February missing from one century's year is passed over too, and the loop tries the
        // century before.
        if (date && *date <= today) return date;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DecodedCodFisc> DecodeCodFisc(std::string_view code, const CalendarDate& today) {
    if (code.size() != kCodFiscLength) return std::nullopt;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (!Fits(code[i], kShape[i])) return std::nullopt;
    }
    const std::string plain = WithoutOmocodia(code);
    const int dayNumber = Number(std::string_view(plain).substr(9, 2));
    // 55 is a woman born on the 15th; 40 stays a man's day and MakeDate refuses it.
    const char sex = dayNumber > kWomanDayOffset ? 'F' : 'M';
    const int month = static_cast<int>(kMonthLetters.find(plain[8])) + 1;
    const std::optional<CalendarDate> birthDate =
        BirthDate(Number(std::string_view(plain).substr(6, 2)), month,
                  sex == 'F' ? dayNumber - kWomanDayOffset : dayNumber, today);
    if (!birthDate) return std::nullopt;
    return DecodedCodFisc{plain.substr(0, 3), plain.substr(3, 3), *birthDate, sex, plain.substr(11, 4)};
}

}  // namespace brevano
