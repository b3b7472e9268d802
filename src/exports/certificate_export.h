// The certificate archive export: "Certificati.xls" and "Certificati.xlsx", worksheet
// "Archivio Certificati Medici".
#pragma once

#include "exports/export_definition.h"

namespace brevano {

const ExportDefinition& CertificateExport();

}  // namespace brevano
