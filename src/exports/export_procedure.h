// The export commands of the export windows: ask, write the spreadsheet file into the program
// folder, offer to open it, or say that it could not be written.
#pragma once

#include <QString>
#include <span>

#include "exports/export_definition.h"

class QWidget;

namespace brevano {

class Host;

// A file format the export writes: its file name's extension, the first question before
// writing and the writer.
struct ExportFormat {
    std::string_view extension;
    QString (*askExport)(const QString& fileName);
    bool (*write)(const std::filesystem::path& file, std::string_view sheetName,
                  std::span<const SpreadsheetColumn> columns, std::span<const SpreadsheetRow> rows);
};

extern const ExportFormat kXlsFormat;   // the HTML table with Office spreadsheet markup
extern const ExportFormat kXlsxFormat;  // the Office Open XML workbook

// rows are one text per column of file, as the window shows them now.
void RunSpreadsheetExport(Host& host, QWidget* window, const SpreadsheetFile& file, const ExportFormat& format,
                          std::span<const SpreadsheetRow> rows);

}  // namespace brevano
