// How long a certificate of fitness for non-competitive sport holds: one year from its date of
// issue, as the certificate itself says.
#pragma once

#include <optional>
#include <string_view>

#include "core/calendar_date.h"

namespace brevano {

// The last valid day: the day before the same date a year later, so an issue on 29 February
// holds until 28 February.
CalendarDate LastValidDay(const CalendarDate& issued);

// The last valid day of a certificate issued on dateOfIssue ("dd/mm/yyyy"); nothing when the
// text is not a real date.
std::optional<CalendarDate> CertificateExpiry(std::string_view dateOfIssue);

}  // namespace brevano
