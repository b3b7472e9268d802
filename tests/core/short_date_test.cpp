/*
 * Tables of cases pin down how short dates are parsed and how whole years between two dates are
 * counted; a failing row does not stop the rows after it.
 */
#include "core/short_date.h"

#include <gtest/gtest.h>

namespace brevano {
namespace {

// Blanks around the date are accepted, missing leading zeros are not. Century years test the leap
// rule: 2000 divides by 400 and has a 29 February, 1900 does not.
TEST(ShortDate, ReadsOnlyRealDaysWrittenDdMmYyyy) {
    const struct {
        const char* text;
        std::optional<CalendarDate> date;
    } cases[] = {
        {"15/12/2026", CalendarDate{2026, 12, 15}},
        {" 01/02/1980\t", CalendarDate{1980, 2, 1}},
        {"29/02/2024", CalendarDate{2024, 2, 29}},
        {"29/02/2000", CalendarDate{2000, 2, 29}},
        {"29/02/1900", std::nullopt},
        {"29/02/2026", std::nullopt},
        {"31/04/2026", std::nullopt},
        {"00/01/2026", std::nullopt},
        {"10/13/2026", std::nullopt},
        {"1/2/1980", std::nullopt},
        {"01-02-1980", std::nullopt},
        {"01/02/80", std::nullopt},
        {"0a/02/1980", std::nullopt},
        {"01/02/0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseShortDate(c.text), c.date) << c.text;
}

// A year counts once its month and day are reached, so 16/12/2008 to 15/12/2026 gives 17, not 18.
// A 29 February birthday falls on 1 March in a common year.
TEST(ShortDate, CompletedYearsCountFromTheBirthday) {
    const struct {
        CalendarDate from;
        CalendarDate to;
        int years;
    } cases[] = {
        {{2008, 12, 15}, {2026, 12, 15}, 18},
        {{2008, 12, 16}, {2026, 12, 15}, 17},
        {{2008, 11, 30}, {2026, 12, 1}, 18},
        {{2008, 2, 29}, {2026, 2, 28}, 17},
        {{2008, 2, 29}, {2026, 3, 1}, 18},
        {{2026, 12, 15}, {2026, 12, 15}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CompletedYears(c.from, c.to), c.years) << c.from.year << "-" << c.to.year;
}

}  // namespace
}  // namespace brevano
