/*
 * Describes the patient export as one table, from which the grid columns, the file's header cells
 * and the source of each text are built together. The order of the entries is the column order in
 * both grid and file, so moving an entry moves it in both. Entries with two fields join them:
 * "Roma" and "RM" give "Roma RM", while an empty card number and group still give " - Gruppo: ".
 * Editable entries accept changes in the grid, which go to the file and not to the archive.
 */
#include "exports/patient_export.h"

#include "core/patient_archive.h"
#include "exports/export_rows.h"

namespace brevano {
namespace {

using F = PatientField;

// Sex, postal code, the recontact flag and the attachments are not exported. The file names
// the birth column more briefly than the grid.
constexpr std::array<ExportColumn<PatientField>, 25> kColumns = {{
    {{"colPaziente", "Paziente", 220, false}, {"Paziente", 250}, {F::Paziente}},
    {{"colDataNasc", "Data di nascita", 120, false}, {"Data di nascita", 200}, {F::DataNasc}},
    {{"colComuneNasc", "Comune / Stato estero di nascita", 220, false},
     {"Comune di nascita", 250},
     {F::ComuneNasc, F::ProvNasc, " "}},
    {{"colRecapito", "Tel. preferenziale", 150, false}, {"Tel. preferenziale", 250}, {F::Recapito}},
    {{"colIndirizzoRes", "Indirizzo di residenza", 250, false}, {"Indirizzo di residenza", 300}, {F::IndirizzoRes}},
    {{"colComuneRes", "Comune di residenza", 220, true}, {"Comune di residenza", 250}, {F::ComuneRes, F::ProvRes, " "}},
    {{"colProfessione", "Professione", 220, false}, {"Professione", 250}, {F::Professione}},
    {{"colTelCasa", "Tel. casa", 200, false}, {"Tel. casa", 250}, {F::TelCasa}},
    {{"colTelUff", "Tel. ufficio", 200, false}, {"Tel. ufficio", 250}, {F::TelUff}},
    {{"colTelCel", "Tel. cellulare", 200, false}, {"Tel. cellulare", 250}, {F::TelCel}},
    {{"colFax", "PEC", 250, false}, {"PEC", 250}, {F::Fax}},
    {{"colEmail", "E-mail", 250, false}, {"E-mail", 250}, {F::Email}},
    {{"colCodFisc", "Codice fiscale", 150, false}, {"Codice fiscale", 250}, {F::CodFisc}},
    {{"colPartitaIva", "Partita IVA", 150, true}, {"Partita IVA", 250}, {F::PartitaIva}},
    {{"colTessera", "Tessera sanitaria n.", 250, false},
     {"Tessera sanitaria n.", 400},
     {F::Tessera, F::Gruppo, " - Gruppo: "}},
    {{"colASL", "ASL", 220, true}, {"ASL", 250}, {F::ASL}},
    {{"colVaccinazioni", "Vaccinazioni", 300, true}, {"Vaccinazioni", 400}, {F::Vaccinazioni}},
    {{"colPatologie", "Patologie", 300, true}, {"Patologie", 400}, {F::Patologie}},
    {{"colAllergie", "Allergie e intolleranze", 300, true}, {"Allergie e intolleranze", 400}, {F::Allergie}},
    {{"colFarmaci", "Farmaci assunti", 300, false}, {"Farmaci assunti", 400}, {F::Farmaci}},
    {{"colInterventi", "Interventi subiti", 300, true}, {"Interventi subiti", 400}, {F::Interventi}},
    {{"colProtesi", "Protesi", 300, false}, {"Protesi", 400}, {F::Protesi}},
    {{"colHandicap", "Handicap psicomotori", 300, false}, {"Handicap psicomotori", 400}, {F::Handicap}},
    {{"colQuestioni", "Questioni in sospeso", 300, true}, {"Questioni in sospeso", 400}, {F::Questioni}},
    {{"colNote", "Note", 350, true}, {"Note", 400}, {F::Note}},
}};

}  // namespace

// Returns the same object on each call, so callers may keep references and spans into it, as the
// export window and its grid model do.
const ExportDefinition& PatientExport() {
    // Built on the first call. Its fill function keeps a reference to kColumns, which is valid
    // because the table lives as long as the program.
    static const ExportDefinition definition =
        MakeExportDefinition<PatientLayout>("Pazienti", "Archivio Pazienti", kColumns);
    return definition;
}

}  // namespace brevano
