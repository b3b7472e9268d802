/*
 * Supplies the shared export window with the certificate export and its own object name, title,
 * banner and help topic; the behaviour comes from ExportWindow.
 */
#include "certificates/ExpCertificati.h"

#include "exports/certificate_export.h"

namespace brevano {

TfrmExpCertificati::TfrmExpCertificati(Host& host, QWidget* parent)
    : ExportWindow(
          host, CertificateExport(),
          {QStringLiteral("frmExpCertificati"), QStringLiteral(" Esporta archivio certificati medici in Excel"),
           QStringLiteral(":/art/export_banner_certificates.svg"), HelpTopic::CertificateExport},
          parent) {}

}  // namespace brevano
