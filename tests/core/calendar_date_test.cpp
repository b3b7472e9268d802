// Dates as typed into the fields: "dd/mm/yyyy", a real day of the calendar, nothing else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/calendar_date.h"

namespace brevano {
namespace {

// Tables of dates run through the short-date and ISO parsers, the formatters, and the year and day
// arithmetic of core/calendar_date.h. Parsing yields an optional, so a refused text is expected to
// equal nullopt, and a leap day or a month's end shows whether the real calendar is followed. The
// tests share no state, and each loop streams its row's input so that a failure names the row.
struct ShortDateCase {
    const char* typed;
    std::optional<CalendarDate> date;
};

// Blanks around the date and one-digit days or months are accepted; a sign, a two-digit year or
// trailing text is refused.
TEST(CalendarDate, ReadsTheShortDateFormatAndOnlyRealDays) {
    const ShortDateCase cases[] = {
        {"21/04/1981", CalendarDate{1981, 4, 21}},
        {" 1/2/2003 ", CalendarDate{2003, 2, 1}},
        {"29/02/2000", CalendarDate{2000, 2, 29}},
        {"29/02/1900", std::nullopt},  // a century year that is not a leap year
        {"31/04/1981", std::nullopt},
        {"00/01/1981", std::nullopt},
        {"12/13/1981", std::nullopt},
        {"12/04/81", std::nullopt},
        {"12-04-1981", std::nullopt},
        {"12/04/1981x", std::nullopt},
        {"+1/04/1981", std::nullopt},
        {"", std::nullopt},
    };
    for (const ShortDateCase& c : cases) EXPECT_EQ(ParseShortDate(c.typed), c.date) << c.typed;
}

TEST(CalendarDate, WritesShortDatesWithLeadingZeros) {
    EXPECT_EQ(FormatShortDate({1981, 4, 2}), "02/04/1981");
    EXPECT_EQ(FormatShortDate({2026, 11, 25}), "25/11/2026");
    // The year is padded to four digits too: 812 becomes 0812.
    EXPECT_EQ(FormatShortDate({812, 1, 9}), "09/01/0812");
    // Appending must keep the text already in the string.
    std::string appended = "nato il ";
    AppendShortDate({1999, 12, 31}, appended);
    EXPECT_EQ(appended, "nato il 31/12/1999");
}

TEST(CalendarDate, WritesAndReadsIsoDates) {
    EXPECT_EQ(ParseIsoDate("2018-03-31"), (CalendarDate{2018, 3, 31}));
    // Unlike the typed format, the ISO one insists on two-digit months.
    EXPECT_EQ(ParseIsoDate("2018-3-31"), std::nullopt);
    EXPECT_EQ(ParseIsoDate("2018-02-30"), std::nullopt);
    EXPECT_LT((CalendarDate{2018, 3, 30}), (CalendarDate{2018, 3, 31}));
}

// Someone born on 29 February completes the year on 1 March when the year has no such day: 17
// years on 28/02/2026, 18 a day later.
TEST(CalendarDate, CompletedYearsCountFromTheBirthday) {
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

// Each row is checked both ways, so the day count is signed: from 15/12/2027, 365 days back is
// 15/12/2026 and 366 is 14/12/2026.
TEST(CalendarDate, DaysCountAcrossMonthsYearsAndLeapDays) {
    const struct {
        CalendarDate from;
        int days;
        CalendarDate to;
    } cases[] = {
        {{2026, 12, 15}, 0, {2026, 12, 15}},    {{2026, 12, 31}, 1, {2027, 1, 1}},
        {{2027, 1, 1}, -1, {2026, 12, 31}},     {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},       {{2000, 3, 1}, -1, {2000, 2, 29}},
        {{1900, 3, 1}, -1, {1900, 2, 28}},      {{2026, 1, 15}, 365, {2027, 1, 15}},
        {{2027, 12, 15}, -366, {2026, 12, 14}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddDays(c.from, c.days), c.to) << FormatShortDate(c.from) << " + " << c.days;
        EXPECT_EQ(DaysBetween(c.from, c.to), c.days) << FormatShortDate(c.from) << " to " << FormatShortDate(c.to);
    }
}

}  // namespace
}  // namespace brevano
