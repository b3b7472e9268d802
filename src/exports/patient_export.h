// The patient archive export: "Pazienti.xls" and "Pazienti.xlsx", worksheet "Archivio Pazienti".
#pragma once

#include "exports/export_definition.h"

namespace brevano {

const ExportDefinition& PatientExport();

}  // namespace brevano
