// A certificate holds for one year from its date of issue: the last valid day is the day before
// the same date a year later.
#include "core/certificate_expiry.h"

#include <gtest/gtest.h>

#include <optional>

namespace brevano {
namespace {

TEST(CertificateExpiry, LastValidDayOfEveryKindOfDateOfIssue) {
    const struct {
        const char* issued;
        std::optional<CalendarDate> lastValid;
    } cases[] = {
        {"15/12/2026", CalendarDate{2027, 12, 14}},
        {"01/07/2025", CalendarDate{2026, 6, 30}},
        {"01/01/2026", CalendarDate{2026, 12, 31}},  // the year before's last day
        {"31/12/2025", CalendarDate{2026, 12, 30}},
        {"29/02/2024", CalendarDate{2025, 2, 28}},  // no 29 February a year later
        {"28/02/2024", CalendarDate{2025, 2, 27}},
        {"01/03/2023", CalendarDate{2024, 2, 29}},  // the year that follows holds a leap day
        {"28/02/2023", CalendarDate{2024, 2, 27}},
        {"1/3/2025", CalendarDate{2026, 2, 28}},
        {" 15/12/2026 ", CalendarDate{2027, 12, 14}},
        {"31/02/2026", std::nullopt},
        {"29/02/2025", std::nullopt},
        {"15/13/2026", std::nullopt},
        {"15-12-2026", std::nullopt},
        {"15/12/26", std::nullopt},
        {"oggi", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CertificateExpiry(c.issued), c.lastValid) << c.issued;
}

}  // namespace
}  // namespace brevano
