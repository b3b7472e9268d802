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

// Writes the document to sink. Cell texts are UTF-8, trimmed here; markup characters are
// written as entities and every data cell is marked as text, so the reader sees exactly
// the typed text. false as soon as the sink refuses bytes.
bool WriteSpreadsheetFile(ByteSink& sink, std::string_view sheetName, std::span<const SpreadsheetColumn> columns,
                          std::span<const SpreadsheetRow> rows);

// Writes the document as the whole new contents of file; a failure leaves the previous file.
bool WriteSpreadsheetFile(const std::filesystem::path& file, std::string_view sheetName,
                          std::span<const SpreadsheetColumn> columns, std::span<const SpreadsheetRow> rows);

}  // namespace brevano
