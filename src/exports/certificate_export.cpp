/*
 * Defines the export of the medical certificate archive. Each entry of kColumns ties the captions
 * and widths of one exported column to the certificate field behind it, and CertificateExport
 * turns that table into an ExportDefinition for CertificateLayout.
 */
#include "exports/certificate_export.h"

#include "core/certificate_archive.h"
#include "exports/export_rows.h"

namespace brevano {
namespace {

using F = CertificateField;

// The practice heading, the doctor's code and the place of issue are not exported;
// "Completato" shows the flag as stored.
constexpr std::array<ExportColumn<CertificateField>, 8> kColumns = {{
    {{"colPaziente", "Paziente", 220, false}, {"Paziente", 250}, {F::Paziente}},
    {{"colComuneNasc", "Luogo di nascita", 220, false}, {"Luogo di nascita", 250}, {F::LuogoNasc}},
    {{"colDataNasc", "Data di nascita", 140, false}, {"Data di nascita", 200}, {F::DataNasc}},
    {{"colResidenza", "Indirizzo di residenza", 350, true}, {"Indirizzo di residenza", 420}, {F::Residenza}},
    {{"colDataECG", "Data ECG", 140, false}, {"Data ECG", 200}, {F::DataECG}},
    {{"colMedico", "Medico certificatore", 220, false}, {"Medico certificatore", 250}, {F::Medico}},
    {{"colData", "Data emissione", 140, true}, {"Data emissione", 200}, {F::Data}},
    {{"colCompletato", "Completato", 100, false}, {"Completato", 180}, {F::Completato}},
}};

}  // namespace

const ExportDefinition& CertificateExport() {
    // Built on the first call and kept for the rest of the program, so callers share one object
    // and may hold on to the returned reference.
    static const ExportDefinition definition =
        MakeExportDefinition<CertificateLayout>("Certificati", "Archivio Certificati Medici", kColumns);
    return definition;
}

}  // namespace brevano
