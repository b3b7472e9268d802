/*
 * Builds the export as Windows-1252 HTML and hands it to a sink in pieces: the head together with
 * the header row, then one write per data row, then the closing tags. The sheet name, captions and
 * cells pass through AppendCellText, which cleans, converts and escapes them in that order. The
 * overload taking a path runs the same writer on a FileReplacer.
 */
#include "core/spreadsheet_export.h"

#include <string>

#include "core/file_replacer.h"
#include "core/one_line.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

// Stops inside the x:Name element, so the sheet name must be appended next. The charset declared
// here has to match the bytes AppendCellText produces.
constexpr std::string_view kDocumentOpening =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

// Closes the x:Name element left open above and ends inside the table, ready for the rows.
constexpr std::string_view kWorksheetOptionsToTable =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";

constexpr std::string_view kDocumentClosing = "</table></body></html>";

// Ends after "width=", so the writer must add the number and the closing bracket.
constexpr std::string_view kHeaderCellOpening = "<td style=\"text-align: left; font-weight: bold;\" width=";
// The text format keeps LibreOffice from reading "01234" as a number or "=1+1" as a formula.
constexpr std::string_view kDataCellOpening = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";

// A C0 control character or DEL, a single byte in UTF-8.
bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// The lead and last byte of a C1 control character (U+0080 to U+009F) in UTF-8.
bool IsC1Control(std::string_view text, std::size_t at) {
    // The size test covers a lead byte at the very end of the text. The bytes C2 A0, a no-break
    // space, lie past the range and are kept.
    return text[at] == '\xC2' && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

// A cell's text converted to Windows-1252, markup characters as entities.
void AppendCellText(std::string& out, std::string_view utf8) {
    // Escaping follows the conversion because the conversion can itself yield markup: U+226E (not
    // less-than) falls back to its base character "<".
    for (const char c : Utf8ToWindows1252(SpreadsheetCellText(utf8))) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
}

}  // namespace

std::string SpreadsheetCellText(std::string_view utf8) {
    const std::string line = OneLine(utf8);
    std::string text;
    text.reserve(line.size());
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (IsC1Control(line, at)) {
            // With the loop's own step this passes both bytes, so no lone continuation byte stays
            // in the text.
            ++at;
        } else if (!IsControlByte(line[at])) {
            text += line[at];
        }
    }
    // Trimming comes last, since a removed character may have shielded a blank: DEL, blank, "a"
    // becomes "a". The copy is needed because TrimBlanks returns a view into the local text.
    return std::string(TrimBlanks(text));
}

bool WriteSpreadsheetFile(ByteSink& sink, std::string_view sheetName, std::span<const SpreadsheetColumn> columns,
                          std::span<const SpreadsheetRow> rows) {
    std::string piece(kDocumentOpening);
    AppendCellText(piece, sheetName);
    piece += kWorksheetOptionsToTable;
    piece += "<tr>";
    for (const SpreadsheetColumn& column : columns) {
        piece += kHeaderCellOpening;
        piece += std::to_string(column.width);
        piece += '>';
        AppendCellText(piece, column.caption);
        piece += "</td>";
    }
    piece += "</tr>";
    if (!sink.Write(piece)) return false;

    for (const SpreadsheetRow& row : rows) {
        // Assigning drops the previous row, so piece never holds more than one row of data.
        piece = "<tr>";
        for (const std::string& cell : row) {
            piece += kDataCellOpening;
            AppendCellText(piece, cell);
            piece += "</td>";
        }
        piece += "</tr>";
        if (!sink.Write(piece)) return false;
    }
    return sink.Write(kDocumentClosing);
}

bool WriteSpreadsheetFile(const std::filesystem::path& file, std::string_view sheetName,
                          std::span<const SpreadsheetColumn> columns, std::span<const SpreadsheetRow> rows) {
    FileReplacer replacer(file);
    // Commit is reached only when every write succeeded, as && stops at the first false.
    return WriteSpreadsheetFile(replacer, sheetName, columns, rows) && replacer.Commit();
}

}  // namespace brevano
