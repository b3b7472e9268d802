/*
 * Sets up the shared ExportWindow for the patient archive with its export, window name, title,
 * banner and help topic, adding no behaviour of its own.
 */
#include "patients/ExpClienti.h"

#include "exports/patient_export.h"

namespace brevano {

TfrmExpClienti::TfrmExpClienti(Host& host, QWidget* parent)
    : ExportWindow(host, PatientExport(),
                   {QStringLiteral("frmExpClienti"), QStringLiteral(" Esporta archivio pazienti in Excel"),
                    QStringLiteral(":/art/export_banner_patients.svg"), HelpTopic::PatientExport},
                   parent) {}

}  // namespace brevano
