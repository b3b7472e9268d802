// The spreadsheet export file: an HTML table with Office spreadsheet markup, one line,
// Windows-1252, that spreadsheet programs open as a worksheet.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_sink.h"

namespace brevano {

struct SpreadsheetColumn {
    std::string_view caption;
    int width;
};

using SpreadsheetRow = std::vector<std::string>;

// What a cell of every export holds of a UTF-8 text: on one line as the lists show it (each line
// break one blank), without the other control characters, which readers show each their own
// way, and trimmed.
std::string SpreadsheetCellText(std::string_view utf8);

// Writes the document to sink. Cell texts are UTF-8, made cell texts here; markup characters are
// written as entities and every data cell is marked as text, so the reader sees exactly
// the typed text. false as soon as the sink refuses bytes.
bool WriteSpreadsheetFile(ByteSink& sink, std::string_view sheetName, std::span<const SpreadsheetColumn> columns,
                          std::span<const SpreadsheetRow> rows);

// Writes the document as the whole new contents of file; a failure leaves the previous file.
bool WriteSpreadsheetFile(const std::filesystem::path& file, std::string_view sheetName,
                          std::span<const SpreadsheetColumn> columns, std::span<const SpreadsheetRow> rows);

}  // namespace brevano
