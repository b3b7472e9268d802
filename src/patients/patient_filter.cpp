#include "patients/patient_filter.h"

#include "core/field.h"
#include "core/patient_archive.h"
#include "core/text_codec.h"
#include "patients/summary_line.h"
#include "ui/find_in_list.h"

namespace brevano {

PatientSearch::PatientSearch(std::span<const std::string, kSearchFilters.size()> typed) {
    for (std::size_t i = 0; i < kSearchFilters.size(); ++i) {
        if (!TrimBlanks(typed[i]).empty()) active_.emplace_back(kSearchFilters[i].field, LowerAZ(typed[i]));
    }
}

bool PatientSearch::Matches(const TSchedaPaziente& card) const {
    for (const auto& [field, lowered] : active_) {
        text_.clear();
        AppendDecodedField(card.FieldBytes(field), text_);
        if (!ContainsLowered(text_, lowered)) return false;
    }
    return true;
}

ArchiveStatus SearchPatients(const std::filesystem::path& programFolder, const PatientSearch& search,
                             std::vector<std::string>& lines) {
    return ScanPatientArchive(programFolder, [&](std::int32_t, const TSchedaPaziente& card) {
        if (search.Matches(card)) lines.push_back(CardLine(card, CardLineKind::Summary));
        return true;
    });
}

}  // namespace brevano
