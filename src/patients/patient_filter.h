// The ten filters of the patient search and the search itself. Qt-free.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/archive_result.h"
#include "core/patient_record.h"

namespace brevano {

struct SearchFilterSpec {
    std::string_view caption;
    std::string_view control;  // the edit, in the order of the Return-key chain
    PatientField field;        // the record field it is matched against
};

inline constexpr std::array<SearchFilterSpec, 10> kSearchFilters = {{
    {"Paziente:", "txtPaziente", PatientField::Paziente},
    {"Comune di residenza:", "txtComuneRes", PatientField::ComuneRes},
    {"Partita IVA:", "txtPartitaIva", PatientField::PartitaIva},
    {"Codice fiscale:", "txtCodFisc", PatientField::CodFisc},
    {"ASL:", "txtASL", PatientField::ASL},
    {"Tessera sanitaria n.", "txtTessera", PatientField::Tessera},
    {"Patologie:", "txtPatologie", PatientField::Patologie},
    {"Farmaci assunti:", "txtFarmaci", PatientField::Farmaci},
    {"Questioni in sospeso:", "txtQuestioni", PatientField::Questioni},
    {"Note:", "txtNote", PatientField::Note},
}};

class PatientSearch {
  public:
    // typed: the ten filters' texts as typed, in the table's order. A filter takes part when
    // its trimmed text is not empty; it then matches with its text untrimmed.
    explicit PatientSearch(std::span<const std::string, kSearchFilters.size()> typed);

    std::size_t ActiveCount() const { return active_.size(); }
    // Every active filter, lowered (A to Z), is held by its field, lowered; none active
    // matches every card.
    bool Matches(const TSchedaPaziente& card) const;

  private:
    std::vector<std::pair<PatientField, std::string>> active_;
    mutable std::string text_;  // reused: a search decodes hundreds of thousands of fields
};

// The summary lines of the matching records, in file order. After a failure of the archive
// lines holds those found before it.
ArchiveStatus SearchPatients(const std::filesystem::path& programFolder, const PatientSearch& search,
                             std::vector<std::string>& lines);

}  // namespace brevano
