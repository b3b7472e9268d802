// The export command of both export windows: ask, write the spreadsheet file into the program
// folder, offer to open it, or say that it could not be written.
#pragma once

#include <span>

#include "exports/export_definition.h"

class QWidget;

namespace brevano {

class Host;

// rows are the grid's rows without the record number, as the grid shows them now.
void RunSpreadsheetExport(Host& host, QWidget* window, const ExportDefinition& definition,
                          std::span<const SpreadsheetRow> rows);

}  // namespace brevano
