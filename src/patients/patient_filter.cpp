#include "patients/patient_filter.h"

#include "core/patient_archive.h"
#include "patients/summary_line.h"

namespace brevano {

PatientSearch::PatientSearch(std::span<const std::string, kSearchFilters.size()> typed) {
    for (std::size_t i = 0; i < kSearchFilters.size(); ++i) Use(kSearchFilters[i].field, typed[i]);
}

ArchiveStatus SearchPatients(const std::filesystem::path& programFolder, const PatientSearch& search,
                             LineList& lines) {
    const auto visit = [&](std::int32_t, const TSchedaPaziente& card) {
        if (search.Matches(card)) {
            lines.AddBuilt([&](std::string& line) { AppendCardLine(card, CardLineKind::Summary, line); });
        }
        return true;
    };
    return ScanPatientArchive(programFolder, visit, search.Weight());
}

ArchiveStatus CardsToRecontact(const std::filesystem::path& programFolder, LineList& lines) {
    return ScanPatientArchive(programFolder, [&](std::int32_t, const TSchedaPaziente& card) {
        if (card.Flag(PatientField::Ricontatta).value_or(false)) {
            lines.AddBuilt([&](std::string& line) { AppendCardLine(card, CardLineKind::Recontact, line); });
        }
        return true;
    });
}

}  // namespace brevano
