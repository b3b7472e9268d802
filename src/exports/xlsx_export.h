// The export as an Office Open XML workbook (".xlsx"), which every spreadsheet program reads the
// same way: one worksheet with a bold, frozen header row carrying an autofilter, the header
// cells' widths, and every data cell a text cell, so nothing typed is read as a number, a date,
// a boolean or a formula.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "core/spreadsheet_export.h"

namespace brevano {

// Cell texts are UTF-8, made cell texts here (SpreadsheetCellText). Writes the workbook as the whole new contents of
// file; a failure leaves the previous file.
bool WriteXlsxFile(const std::filesystem::path& file, std::string_view sheetName,
                   std::span<const SpreadsheetColumn> columns, std::span<const SpreadsheetRow> rows);

}  // namespace brevano
