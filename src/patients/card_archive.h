// The patient card's actions on "Pazienti.pro". Each opens the file, works and closes it
// before returning; a failure anywhere is reported, never half-applied to the card.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/archive_result.h"
#include "core/patient_record.h"
#include "patients/card_navigation.h"

namespace brevano {

// Overwrites record *position, or appends when there is none; yields the card's number.
ArchiveResult<std::int32_t> SavePatientCard(const std::filesystem::path& programFolder,
                                            std::optional<std::int32_t> position, const TSchedaPaziente& card);

struct NavigationResult {
    NavigationStep step;
    TSchedaPaziente record;  // the record to show, when the step shows one
};

ArchiveResult<NavigationResult> NavigatePatientArchive(const std::filesystem::path& programFolder, CardMove move,
                                                       std::optional<std::int32_t> position);

// Opens and closes the archive (creating it when missing), as a duplicate does.
ArchiveStatus TouchPatientArchive(const std::filesystem::path& programFolder);

}  // namespace brevano
