// A day of the civil calendar, and the program's short date format "dd/mm/yyyy".
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace brevano {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const CalendarDate&) const = default;
};

// The date when year, month and day name a day of the (proleptic Gregorian) calendar.
std::optional<CalendarDate> MakeDate(int year, int month, int day);

// "dd/mm/yyyy" as typed: day and month of one or two digits, a four-digit year; blanks at
// either end are ignored. Nothing else is a date.
std::optional<CalendarDate> ParseShortDate(std::string_view text);

// "yyyy-mm-dd".
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

// "dd/mm/yyyy".
std::string FormatShortDate(const CalendarDate& date);
void AppendShortDate(const CalendarDate& date, std::string& out);

// The day count days after date (before it when days is negative).
CalendarDate AddDays(const CalendarDate& date, int days);

// Days from from to to: negative when to comes first.
int DaysBetween(const CalendarDate& from, const CalendarDate& to);

// Whole years from from to to, as a person's age counts them; a birthday on 29 February comes
// on 1 March in a common year.
int CompletedYears(const CalendarDate& from, const CalendarDate& to);

}  // namespace brevano
