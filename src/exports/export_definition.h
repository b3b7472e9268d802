// What an archive export shows and writes: the grid's columns, the file's header cells, and
// where each cell's text comes from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/archive_result.h"
#include "core/spreadsheet_export.h"

namespace brevano {

// One column of the export grid.
struct GridColumn {
    std::string_view name;  // colPaziente
    std::string_view header;
    int width;
    bool editable;
};

// A cell's text: one field, or two fields joined by a connecting text. Each part is trimmed
// as decoded; the joined text is not, so an empty part leaves the connecting text's blanks.
template <typename Field>
struct CellSource {
    Field field;
    std::optional<Field> joined = std::nullopt;
    std::string_view joiner = {};
};

// A column as the grid shows it and as the file heads it.
template <typename Field>
struct ExportColumn {
    GridColumn grid;
    SpreadsheetColumn file;
    CellSource<Field> source;
};

// The grid's rows without the record number. Rows from `filled` on were never read: a failure
// stopped the reading and left them empty.
struct ExportRows {
    std::vector<SpreadsheetRow> cells;
    std::int32_t filled = 0;
};

// A spreadsheet file of the program folder: its name, its worksheet and its header cells.
struct SpreadsheetFile {
    std::string_view fileStem;  // "Pazienti": "Pazienti.xls" and "Pazienti.xlsx" in the program folder
    std::string_view sheetName;
    std::vector<SpreadsheetColumn> columns;
};

// One archive's export: its files, its columns and how the rows are read.
struct ExportDefinition {
    SpreadsheetFile file;
    std::vector<GridColumn> gridColumns;  // the columns after the record number
    // Fills rows from the archive in the program folder; what was read before a failure stays.
    std::function<ArchiveStatus(const std::filesystem::path& programFolder, ExportRows& rows)> fill;
};

}  // namespace brevano
