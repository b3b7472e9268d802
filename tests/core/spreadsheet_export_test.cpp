/*
 * Compares the HTML table written as a spreadsheet with an expected document, byte for byte. The
 * expected text is joined from the constant pieces below, and Written collects the real output in
 * memory, so most layout tests need no disk. The last tests turn to refusals: a sink with a byte
 * budget, a file whose writing is refused part way and a folder that does not exist. They check
 * that the failure is reported and, where an earlier export exists, that it survives.
 */
#include "core/spreadsheet_export.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

// The document as published, piece by piece, with the two mended details (entities and the
// text format of data cells).
const std::string kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
const std::string kOptions =
    "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
// Ends at the equals sign: each expectation adds the column's width, the closing bracket and the
// title.
const std::string kHeaderCell = "<td style=\"text-align: left; font-weight: bold;\" width=";
// The @ is the text format. Read as a number, a value such as 01234567890 would lose its leading
// zero.
const std::string kDataCell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";

const std::array<SpreadsheetColumn, 2> kColumns = {SpreadsheetColumn{"Cognome e nome", 250},
                                                   SpreadsheetColumn{"Partita IVA", 120}};

// Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and cannot stand in a function that
// returns a string.
std::string Written(std::string_view sheet, std::span<const SpreadsheetColumn> columns,
                    const std::vector<SpreadsheetRow>& rows) {
    StringSink sink;
    EXPECT_TRUE(WriteSpreadsheetFile(sink, sheet, columns, rows));
    return sink.text;
}

TEST(SpreadsheetFile, NoRowsGivesTheHeaderRowOnly) {
    EXPECT_EQ(Written("Pazienti", kColumns, {}),
              kHead + "Pazienti" + kOptions + "<tr>" + kHeaderCell + "250>Cognome e nome</td>" + kHeaderCell +
                  "120>Partita IVA</td></tr></table></body></html>");
}

// Blanks are trimmed at both ends, the euro sign becomes the byte 80 and Greek alpha, which
// Windows-1252 lacks, a question mark. An empty text still gets its cell, which keeps later
// columns in place.
TEST(SpreadsheetFile, DataCellsAreTrimmedConvertedAndEscaped) {
    const std::vector<SpreadsheetRow> rows = {
        {"  Rossi \xE2\x82\xAC\t", "01234567890"},
        {"a<b>c & d", "=SUM(1,2)"},
        {"\xCE\xB1 Citt\xC3\xA0", ""},
    };
    EXPECT_EQ(Written("Pazienti", kColumns, rows),
              kHead + "Pazienti" + kOptions + "<tr>" + kHeaderCell + "250>Cognome e nome</td>" + kHeaderCell +
                  "120>Partita IVA</td></tr>" +
                  "<tr>" + kDataCell + "Rossi \x80</td>" + kDataCell + "01234567890</td></tr>" +
                  "<tr>" + kDataCell + "a&lt;b&gt;c &amp; d</td>" + kDataCell + "=SUM(1,2)</td></tr>" +
                  "<tr>" + kDataCell + "? Citt\xE0</td>" + kDataCell + "</td></tr>" +
                  "</table></body></html>");
}

// Every export's cells: a line break is one blank, as in the lists; any other control character
// is dropped, so no reader shows it its own way.
TEST(SpreadsheetFile, ACellIsOneLineWithoutControlCharacters) {
    // Some literals are split because a hex escape takes in every hex digit after it: without the
    // split, the e after 1B would become part of the number.
    const std::pair<const char*, const char*> cases[] = {
        {"riga1\r\nriga2", "riga1 riga2"},
        {"riga1\rriga2\nriga3", "riga1 riga2 riga3"},
        {"riga1\n\rriga2", "riga1  riga2"},  // LF then CR: two breaks
        {"riga1\xC2\x85riga2\xE2\x80\xA8riga3", "riga1 riga2 riga3"},
        {"a\vb\fc\td\x1B"
         "e\x7F"
         "f",
         "abcdef"},
        {"a\xC2\x80"
         "b\xC2\x9F"
         "c\xC2\xA0"
         "d",
         "abc\xC2\xA0"
         "d"},  // C1 controls go, no-break space stays
        {"\r\n  Rossi\v\r\n", "Rossi"},
        {"Citt\xC3\xA0 \xE2\x82\xAC", "Citt\xC3\xA0 \xE2\x82\xAC"},
    };
    for (const auto& [typed, cell] : cases) EXPECT_EQ(SpreadsheetCellText(typed), cell) << typed;
    // Checks that the same cleaning reaches the written document, not just the helper called
    // above.
    const std::string written = Written("Note", kColumns, {{"riga1\r\nriga2", "a\vb"}});
    EXPECT_NE(written.find(kDataCell + "riga1 riga2</td>" + kDataCell + "ab</td>"), std::string::npos);
}

TEST(SpreadsheetFile, SheetNameIsEscaped) {
    const std::string text = Written("A&B", kColumns, {});
    EXPECT_NE(text.find("<x:Name>A&amp;B</x:Name>"), std::string::npos);
}

TEST(SpreadsheetFile, HoldsNoLineBreakAnywhere) {
    const std::string text = Written("Certificati", kColumns, {{"uno", "due"}, {"tre", "quattro"}});
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("</html>"));
}

// Accepts a write only if it fits the remaining budget. A refused write uses up nothing, so a
// smaller one after it could still be accepted and counted.
class FailingSink final : public ByteSink {
public:
    explicit FailingSink(std::size_t budget) : budget_(budget) {}
    bool Write(std::string_view bytes) override {
        if (bytes.size() > budget_) return false;
        budget_ -= bytes.size();
        ++accepted;
        return true;
    }
    int accepted = 0;

private:
    std::size_t budget_;
};

TEST(SpreadsheetFile, StopsAtTheFirstRefusedWrite) {
    // The 300 bytes beyond the fixed pieces cover the sheet name (8), the header row (162) and one
    // data row (119), 289 in all. The second of the 50 rows no longer fits.
    FailingSink sink(kHead.size() + kOptions.size() + 300);
    const std::vector<SpreadsheetRow> rows(50, SpreadsheetRow{"Rossi", "1"});
    EXPECT_FALSE(WriteSpreadsheetFile(sink, "Pazienti", kColumns, rows));
    // A writer that went on after the refusal could push this count up with pieces small enough
    // for what is left.
    EXPECT_LT(sink.accepted, 10);
}

// The second export is shorter than the first, so a leftover tail of the old file would break the
// comparison.
TEST(SpreadsheetFile, ExportingAgainReplacesTheFile) {
    test::TempFolder folder;
    ASSERT_TRUE(WriteSpreadsheetFile(folder / "Pazienti.xls", "Pazienti", kColumns, {{{"Primo", "1"}}}));
    ASSERT_TRUE(WriteSpreadsheetFile(folder / "Pazienti.xls", "Pazienti", kColumns, {}));
    EXPECT_EQ(test::ReadBytes(folder / "Pazienti.xls"), Written("Pazienti", kColumns, {}));
}

TEST(SpreadsheetFile, FailedWriteKeepsThePreviousFileWhole) {
    test::TempFolder folder;
    const std::vector<SpreadsheetRow> first = {{"Primo", "1"}};
    ASSERT_TRUE(WriteSpreadsheetFile(folder / "Pazienti.xls", "Pazienti", kColumns, first));
    // Each row takes 147 bytes, so the table comes to 735,000 bytes, far more than the 200000
    // given to the refusal below.
    const std::vector<SpreadsheetRow> many(5000, SpreadsheetRow{"Un nome piuttosto lungo", "01234567890"});
    {
        // The inner block ends the refusal's lifetime before the file and folder are examined.
        test::WriteRefusal refused(folder / "Pazienti.xls", 200000);
        EXPECT_FALSE(WriteSpreadsheetFile(folder / "Pazienti.xls", "Pazienti", kColumns, many));
    }
    EXPECT_EQ(test::ReadBytes(folder / "Pazienti.xls"), Written("Pazienti", kColumns, first));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
}

TEST(SpreadsheetFile, UnwritableFolderFails) {
    test::TempFolder folder;
    // The folder named missing is never created, so the export has to report failure.
    EXPECT_FALSE(WriteSpreadsheetFile(folder / "missing" / "Pazienti.xls", "Pazienti", kColumns, {}));
}

}  // namespace
}  // namespace brevano
