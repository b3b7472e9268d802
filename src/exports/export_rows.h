// Reading an archive into the rows of its export grid, record k into row k - 1.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/record_archive.h"
#include "exports/export_definition.h"

namespace brevano {

template <typename Record, typename Field>
std::string CellText(const Record& record, const CellSource<Field>& source) {
    std::string text = record.Text(source.field);
    if (source.joined) {
        text += source.joiner;
        text += record.Text(*source.joined);
    }
    return text;
}

// Sizes the rows to the record count first, as the grid does, then reads the records in file
// order. A failure stops the reading; the rows read so far keep their texts.
template <typename Layout>
ArchiveStatus ReadExportRows(const std::filesystem::path& programFolder,
                             std::span<const ExportColumn<typename Layout::Field>> columns, ExportRows& rows) {
    rows = {};
    std::int32_t count = 0;
    {
        ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Read);
        if (!archive) return archive.failure();
        const ArchiveResult<std::int32_t> counted = archive->Count();
        if (!counted) return counted.failure();
        count = *counted;
        if (ArchiveStatus closed = archive->Close(); !closed) return closed;
    }
    rows.cells.assign(static_cast<std::size_t>(count), SpreadsheetRow(columns.size()));
    // One scan reads the records in runs: a read per record costs more than the decoding.
    return RecordArchive<Layout>::Scan(programFolder, [&](std::int32_t number, const auto& record) {
        // Cards stored since the count wait for the next showing.
        if (number > count) return false;
        SpreadsheetRow& row = rows.cells[static_cast<std::size_t>(number - 1)];
        for (std::size_t column = 0; column < columns.size(); ++column) {
            row[column] = CellText(record, columns[column].source);
        }
        rows.filled = number;
        return true;
    });
}

// The definition of an export over the archive of Layout, from its column table.
template <typename Layout, std::size_t N>
ExportDefinition MakeExportDefinition(std::string_view fileStem, std::string_view sheetName,
                                      const std::array<ExportColumn<typename Layout::Field>, N>& table) {
    ExportDefinition definition{{fileStem, sheetName, {}}, {}, {}};
    for (const auto& column : table) {
        definition.gridColumns.push_back(column.grid);
        definition.file.columns.push_back(column.file);
    }
    definition.fill = [&table](const std::filesystem::path& programFolder, ExportRows& rows) {
        return ReadExportRows<Layout>(programFolder, std::span(table), rows);
    };
    return definition;
}

}  // namespace brevano
