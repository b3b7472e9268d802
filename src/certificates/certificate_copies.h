// Copies of certificates: when a copy is a renewal, and whether the archive already holds a
// certificate of the same person issued on the same day. Qt-free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/archive_result.h"
#include "core/calendar_date.h"
#include "core/certificate_record.h"

namespace brevano {

// Whether a certificate issued on dateOfIssue has ended, or ends within comingDays of today
// (the renewal register's days): a copy of it is then a renewal. Not when dateOfIssue is no
// date.
bool IsDueForRenewal(std::string_view dateOfIssue, const CalendarDate& today, int comingDays);

// Whether a record of the archive other than number own holds the card's person (as the renewal
// register tells persons apart) and date of issue (the same day however typed).
ArchiveResult<bool> HoldsSameIssue(const std::filesystem::path& programFolder, const TSchedaCertificato& card,
                                   std::optional<std::int32_t> own);

}  // namespace brevano
