// Dates as the program writes them in its fields: "dd/mm/yyyy".
#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace brevano {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const CalendarDate&) const = default;
};

// The day text names, written "dd/mm/yyyy" after trimming; nothing for any other text or for a
// day the calendar does not have (31/04, 29/02 of a common year).
std::optional<CalendarDate> ParseShortDate(std::string_view text);

// Whole years from from to to, as a person's age counts them; a birthday on 29 February comes
// on 1 March in a common year.
int CompletedYears(const CalendarDate& from, const CalendarDate& to);

}  // namespace brevano
