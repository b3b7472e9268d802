#include "patients/patient_filter.h"

#include "core/patient_archive.h"
#include "patients/summary_line.h"

namespace brevano {

PatientSearch::PatientSearch(std::span<const std::string, kSearchFilters.size()> typed) {
    for (std::size_t i = 0; i < kSearchFilters.size(); ++i) Use(kSearchFilters[i].field, typed[i]);
}

ArchiveStatus SearchPatients(const std::filesystem::path& programFolder, const PatientSearch& search,
                             std::vector<std::string>& lines) {
    return ScanPatientArchive(programFolder, [&](std::int32_t, const TSchedaPaziente& card) {
        if (search.Matches(card)) lines.push_back(CardLine(card, CardLineKind::Summary));
        return true;
    });
}

}  // namespace brevano
