// The ten filters of the patient search and the search itself. Qt-free.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive_result.h"
#include "core/patient_record.h"
#include "patients/record_search.h"
#include "ui/line_list.h"

namespace brevano {

struct SearchFilterDefinition {
    std::string_view caption;
    std::string_view control;  // the edit, in the order of the Return-key chain
    PatientField field;        // the record field it is matched against
};

inline constexpr std::array<SearchFilterDefinition, 10> kSearchFilters = {{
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

class PatientSearch : public FieldSearch<PatientLayout> {
  public:
    // typed: the ten filters' texts as typed, in the table's order.
    explicit PatientSearch(std::span<const std::string, kSearchFilters.size()> typed);
};

// The summary lines of the matching records, in file order. After a failure of the archive
// lines holds those found before it.
ArchiveStatus SearchPatients(const std::filesystem::path& programFolder, const PatientSearch& search,
                             LineList& lines);

// The recontact lines of the cards marked to recontact ("Sì"), in file order, with the same
// failure rule.
ArchiveStatus CardsToRecontact(const std::filesystem::path& programFolder, LineList& lines);

}  // namespace brevano
