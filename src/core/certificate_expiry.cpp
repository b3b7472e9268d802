#include "core/certificate_expiry.h"

namespace brevano {

CalendarDate LastValidDay(const CalendarDate& issued) {
    // A year after 29 February there is no such day: the year runs until 1 March.
    const bool leapDay = issued.month == 2 && issued.day == 29;
    const CalendarDate sameDateNextYear =
        leapDay ? CalendarDate{issued.year + 1, 3, 1} : CalendarDate{issued.year + 1, issued.month, issued.day};
    return AddDays(sameDateNextYear, -1);
}

std::optional<CalendarDate> CertificateExpiry(std::string_view dateOfIssue) {
    const std::optional<CalendarDate> issued = ParseShortDate(dateOfIssue);
    if (!issued) return std::nullopt;
    return LastValidDay(*issued);
}

}  // namespace brevano
