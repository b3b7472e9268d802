// The certificate archive export: "Certificati.xls", worksheet "Archivio Certificati Medici".
#pragma once

#include "exports/export_definition.h"

namespace brevano {

const ExportDefinition& CertificateExport();

}  // namespace brevano
