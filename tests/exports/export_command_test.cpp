// The export command of both windows: the two questions, the file written from the grid as it
// stands (edits included, the archive untouched), its opening, and the failure message.
#include <QDir>
#include <algorithm>
#include <regex>

#include "core/native_file.h"
#include "exports/export_fixture.h"
#include "support/write_failures.h"

namespace brevano::test {
namespace {

using P = PatientField;

// The tests compare recorded messages whole, so wording and line breaks must match the window's
// text character for character. The .xls command asks this fixed text; the .xlsx command asks
// WorkbookQuestion instead.
const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kAskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// The breaks in this text run \n\r\n\r, unlike the \r\n\r\n of the two questions, and the
// comparison sees the difference.
const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

const RecordedMessage kExportQuestion{MessageKind::Question, kAskExport};
// Recorded as Plain, not as a Question: a failed export tells the user and asks nothing, so it
// takes the place of kOpenQuestion as the second message of a run.
const RecordedMessage kFailure{MessageKind::Plain, kExportFailed};

// The wording differs from kAskExport in that it names the file to be written: "Pazienti.xlsx"
// replaces %1 between the escaped quotes.
RecordedMessage WorkbookQuestion(const char* fileName) {
    return {MessageKind::Question,
            QStringLiteral("L'esportazione dei dati nel file di Excel \"%1\" può richiedere diversi minuti a seconda "
                           "del numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?")
                .arg(QString::fromLatin1(fileName))};
}

// Every Office Open XML workbook is a zip archive.
bool IsZipArchive(const std::string& bytes) { return bytes.starts_with("PK\x03\x04"); }
// Both commands end with this same question, asked after the file has been written, so it serves
// the .xls and the .xlsx tests alike.
const RecordedMessage kOpenQuestion{MessageKind::Question, kAskOpen};

// Byte-exact header row with its own tr tags. It has eight cells where the certificate grid has
// nine columns, because the record number in grid column 0 is not exported. The widths are the
// file's own: Paziente is 250 here and 220 in the grid.
const std::string kCertificateHeader =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Paziente</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Luogo di nascita</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data di nascita</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=420>Indirizzo di residenza</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data ECG</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Medico certificatore</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Data emissione</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>Completato</td></tr>";

// Builds one expected data row. The cells go in unchanged, so callers pass them as the file stores
// them: entities already written out (&amp;lt; for a less-than sign) and accented letters as
// single Windows-1252 bytes.
std::string DataRow(std::initializer_list<std::string> cells) {
    std::string row = "<tr>";
    for (const std::string& cell : cells) row += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + cell + "</td>";
    return row + "</tr>";
}

// The quoted path handed to the desktop for a file of the program folder.
QString QuotedFile(const TempFolder& folder, const char* name) {
    // The path passes through UTF-16, so a temporary folder with non-ASCII characters in its name
    // survives the conversion. The double quotes belong to the expected text, because the host
    // records the string exactly as it was handed over.
    return u'"' + QDir::toNativeSeparators(QString::fromStdU16String(folder.path().u16string()) + u'/' + name) + u'"';
}

using PatientExportTest = ExportTest<TfrmExpClienti>;
using CertificateExportTest = ExportTest<TfrmExpCertificati>;

// No answers are scripted here, and the export still runs through both questions to the opening of
// the file; the other tests script an answer where a question must be refused.
TEST_F(CertificateExportTest, WritesTheWholeGridAndOpensTheFile) {
    // The first address carries the three characters that must become entities, and the two flags
    // cover both texts of the last column.
    StoreCertificates(folder.path(), {Certificate("Bianchi Giulia", "Via <Dante> & C.", true),
                                      Certificate("Verdi Anna", "Via Emilia 45", false)});
    Open();
    Click(*window, "cmdEsporta");

    const std::string bytes = ReadBytes(folder / "Certificati.xls");
    EXPECT_NE(bytes.find("<x:Name>Archivio Certificati Medici</x:Name>"), std::string::npos);
    // From this tag on the file is compared to its very last byte, so a stray line break or a
    // missing closing tag fails the test. Of the part before it, just the sheet name is checked.
    const std::string table = "<table x:str>";
    // Must stop the test on a miss: npos plus the tag's 13 characters wraps round to 12, and the
    // next check would then compare text from the middle of the preamble.
    ASSERT_NE(bytes.find(table), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.find(table) + table.size()),
              kCertificateHeader +
                  DataRow({"Bianchi Giulia", "Forl\xEC", "03/11/2011", "Via &lt;Dante&gt; &amp; C.", "10/12/2026",
                           "Dott. Mario Rossi", "15/12/2026", "S\xEC"}) +
                  DataRow({"Verdi Anna", "Forl\xEC", "03/11/2011", "Via Emilia 45", "10/12/2026", "Dott. Mario Rossi",
                           "15/12/2026", "No"}) +
                  "</table></body></html>");
    // The order matters as well as the texts: the export question comes first, the opening
    // question once the file is there.
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{kExportQuestion, kOpenQuestion}));
    EXPECT_EQ(host.opened, std::vector<QString>{QuotedFile(folder, "Certificati.xls")});
    EXPECT_TRUE(window->isVisible()) << "the window stays open after an export";
}

// Nothing is stored beforehand, so showing the window creates the archive itself. The file must
// still be a complete document, with the header row followed directly by the closing tags.
TEST_F(PatientExportTest, AnEmptyArchiveGivesTheHeaderRowOnly) {
    Open();
    Click(*window, "cmdEsporta");
    const std::string bytes = ReadBytes(folder / "Pazienti.xls");
    EXPECT_NE(bytes.find("<x:Name>Archivio Pazienti</x:Name>"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("</td></tr></table></body></html>"));
    EXPECT_EQ(FileCells(bytes).size(), 1u);
}

TEST_F(PatientExportTest, TheFileHeadsTwentyFiveColumnsAndHoldsTheTrimmedCells) {
    // The note holds a less-than sign, an ampersand and the euro sign as its three UTF-8 bytes, so
    // one cell exercises both the escaping and the change of encoding.
    StorePatients(folder.path(), {MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Bianchi Anna"},
                                                                             {P::ComuneNasc, "Berna"},
                                                                             {P::PartitaIva, "01234567890"},
                                                                             {P::Note, "1 < 2 & \xE2\x82\xAC 5"}})});
    Open();
    Click(*window, "cmdEsporta");

    const std::string bytes = ReadBytes(folder / "Pazienti.xls");
    const std::vector<std::vector<std::string>> cells = FileCells(bytes);
    ASSERT_EQ(cells.size(), 2u);
    // The grid's headers but the birth column's, which the file names more briefly.
    std::vector<std::string> captions;
    for (const QString& header : GridHeaders(*window)) captions.push_back(header.toStdString());
    // Drops "N.", the record number, which leaves 25 of the 26 grid headers. Every later position
    // is one lower than in the grid, so captions[2] is grid column 3.
    captions.erase(captions.begin());
    captions[2] = "Comune di nascita";
    ASSERT_EQ(captions.size(), 25u);
    EXPECT_EQ(cells[0], captions);

    std::vector<int> widths;
    // The digits must be followed at once by the closing bracket, as in the header cells. A width
    // attribute on the data cells would add to the list and break the comparison with 25 values.
    const std::regex width("width=(\\d+)>");
    for (auto match = std::sregex_iterator(bytes.begin(), bytes.end(), width); match != std::sregex_iterator();
         ++match) {
        widths.push_back(std::stoi((*match)[1]));
    }
    EXPECT_EQ(widths, (std::vector<int>{250, 200, 250, 250, 300, 250, 250, 250, 250, 250, 250, 250, 250,
                                        250, 400, 250, 400, 400, 400, 400, 400, 400, 400, 400, 400}));

    // Starts as 25 empty cells, so each column not set below is also checked to be empty. The
    // index is the grid column less one: the note is grid column 25 and row[24].
    std::vector<std::string> row(25);
    row[0] = "Bianchi Anna";
    row[2] = "Berna";  // the grid's "Berna " trimmed
    row[13] = "01234567890";
    row[14] = "- Gruppo:";  // the grid's " - Gruppo: " trimmed
    // FileCells turns the bytes into UTF-8 but leaves entities as written, hence a plain euro sign
    // beside &amp;lt; and &amp;amp; in the expected text.
    row[24] = "1 &lt; 2 &amp; € 5";
    EXPECT_EQ(cells[1], row);
    // Searches the raw bytes, since the decoded cells above no longer show how the sign was
    // stored.
    EXPECT_NE(bytes.find("\x80 5"), std::string::npos) << "the euro sign is its one Windows-1252 byte";
    // Holds for the whole file, preamble included: the document is one single line.
    EXPECT_EQ(bytes.find_first_of("\r\n"), std::string::npos);
}

TEST_F(PatientExportTest, AnsweringNoToTheFirstQuestionWritesNothing) {
    StorePatients(folder.path(), {MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Bianchi Anna"}})});
    Open();
    // One answer is enough: the refusal ends the command, so the second question never comes. The
    // message list below proves it.
    host.answers = {QMessageBox::No};
    Click(*window, "cmdEsporta");
    EXPECT_EQ(host.messages, std::vector<RecordedMessage>{kExportQuestion});
    EXPECT_FALSE(std::filesystem::exists(folder / "Pazienti.xls"));
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(PatientExportTest, AnsweringNoToTheSecondQuestionLeavesTheFileWrittenButUnopened) {
    StorePatients(folder.path(), {MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Bianchi Anna"}})});
    Open();
    // Answers are used in the order of the questions: Yes lets the file be written, No keeps it
    // from being opened.
    host.answers = {QMessageBox::Yes, QMessageBox::No};
    Click(*window, "cmdEsporta");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{kExportQuestion, kOpenQuestion}));
    // Row 0 of FileCells is the header, so [1][0] is the name in the first exported record.
    EXPECT_EQ(FileCells(ReadBytes(folder / "Pazienti.xls"))[1][0], "Bianchi Anna");
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(PatientExportTest, AQuestionClosedWithoutAnAnswerGoesOn) {
    Open();
    // Cancel stands for a question dismissed without choosing. The command stops on No alone, so
    // here the file is both written and opened.
    host.answers = {QMessageBox::Cancel, QMessageBox::Cancel};
    Click(*window, "cmdEsporta");
    EXPECT_TRUE(std::filesystem::exists(folder / "Pazienti.xls"));
    EXPECT_EQ(host.opened, std::vector<QString>{QuotedFile(folder, "Pazienti.xls")});
}

TEST_F(PatientExportTest, AFileThatCannotBeWrittenIsReportedAndTheNextExportSucceeds) {
    StorePatients(folder.path(), {MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Bianchi Anna"}})});
    // Plants recognisable text under the target name. Finding it unchanged after the failure shows
    // that the export does not truncate or half overwrite an existing file.
    WriteBytes(folder / "Pazienti.xls", "la cartella di lavoro di prima");
    Open();
    {
        // The refusal lasts as long as this object. The enclosing braces end it before the second
        // click, which must then be able to write to the same path.
        const WriteRefusal refusal(folder / "Pazienti.xls", 64);
        Click(*window, "cmdEsporta");
    }
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{kExportQuestion, kFailure}));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(ReadBytes(folder / "Pazienti.xls"), "la cartella di lavoro di prima") << "the old file is kept whole";
    EXPECT_TRUE(window->isVisible());

    // Without the clearing, the messages of the failed run would still head the list compared
    // below.
    host.messages.clear();
    Click(*window, "cmdEsporta");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{kExportQuestion, kOpenQuestion}));
    EXPECT_EQ(FileCells(ReadBytes(folder / "Pazienti.xls"))[1][0], "Bianchi Anna");
}

TEST_F(PatientExportTest, AnEditedCellIsExportedWhileTheArchiveKeepsTheStoredText) {
    StorePatients(folder.path(),
                  {MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Bianchi Anna"}, {P::Note, "Nota"}})});
    // Taken before the window opens, so the later comparison would reveal a write to the archive
    // at any moment: on showing, on editing or on exporting.
    const std::string stored = ReadBytes(folder / "Pazienti.pro");
    Open();
    // Column 25 is the note. The blanks at both ends stay in the grid as typed and are trimmed on
    // the way to the file, while the accented letter has to survive the change of encoding and
    // back.
    EditCell(*window, 0, 25, QStringLiteral("  Nota corretta à  "));
    EXPECT_EQ(GridTexts(*window)[0][25].toStdString(), "  Nota corretta à  ");

    host.answers = {QMessageBox::Yes, QMessageBox::No};
    Click(*window, "cmdEsporta");
    EXPECT_EQ(FileCells(ReadBytes(folder / "Pazienti.xls"))[1][24], "Nota corretta à");
    EXPECT_EQ(ReadBytes(folder / "Pazienti.pro"), stored);

    // A second window reads the archive afresh when shown. It displays "Nota", so the edit lived
    // in the first window's grid and nowhere else.
    TfrmExpClienti reopened(host);
    ShowActive(reopened);
    EXPECT_EQ(GridTexts(reopened)[0][25], "Nota");
}

TEST_F(PatientExportTest, ColumnsNotMarkedEditableCannotBeChanged) {
    StorePatients(folder.path(), {MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Bianchi Anna"}})});
    Open();
    // EditCell returns quietly when the double-click brings up no editor, so a locked cell causes
    // no error here; the unchanged texts below are the actual proof.
    EditCell(*window, 0, 1, QStringLiteral("Altro nome"));
    EditCell(*window, 0, 0, QStringLiteral("7"));
    EXPECT_EQ(GridTexts(*window)[0][0], "1");
    EXPECT_EQ(GridTexts(*window)[0][1], "Bianchi Anna");
}

TEST_F(CertificateExportTest, ACellStillBeingEditedIsExportedAsTyped) {
    StoreCertificates(folder.path(), {Certificate("Bianchi Giulia", "Via Emilia 45", false)});
    const std::string stored = ReadBytes(folder / "Certificati.pro");
    Open();
    // The last argument leaves the editor open without Return. The click on the command has to
    // bring the pending text into the export by itself; otherwise cell 6 of the file, grid column
    // 7, would still hold 15/12/2026.
    EditCell(*window, 0, 7, QStringLiteral("16/12/2026"), false);
    host.answers = {QMessageBox::Yes, QMessageBox::No};
    Click(*window, "cmdEsporta");
    EXPECT_EQ(FileCells(ReadBytes(folder / "Certificati.xls"))[1][6], "16/12/2026");
    EXPECT_EQ(ReadBytes(folder / "Certificati.pro"), stored);
}

TEST_F(CertificateExportTest, ExportingAgainReplacesTheFirstFile) {
    StoreCertificates(folder.path(), {Certificate("Bianchi Giulia", "Via Emilia 45", false)});
    Open();
    host.answers = {QMessageBox::Yes, QMessageBox::No};
    Click(*window, "cmdEsporta");
    EditCell(*window, 0, 4, QStringLiteral("Via Roma 2"));
    // The answers are scripted anew, because each export asks its two questions again.
    host.answers = {QMessageBox::Yes, QMessageBox::No};
    Click(*window, "cmdEsporta");
    const std::vector<std::vector<std::string>> cells = FileCells(ReadBytes(folder / "Certificati.xls"));
    // A header and one record. Had the second export been appended to the first, there would be
    // four rows.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1][3], "Via Roma 2");
}

// One export window with the names of its two files. The factory returns a QDialog, so windows of
// different classes can go through the same loop.
struct WorkbookCase {
    const char* fileName;
    const char* htmlFileName;
    std::function<std::unique_ptr<QDialog>(Host&)> make;
};

// The order matters: the tests that take entry 0 expect the patient window and "Pazienti.xlsx".
const WorkbookCase kWorkbookCases[] = {
    {"Pazienti.xlsx", "Pazienti.xls", [](Host& host) { return std::make_unique<TfrmExpClienti>(host); }},
    {"Certificati.xlsx", "Certificati.xls", [](Host& host) { return std::make_unique<TfrmExpCertificati>(host); }},
};

// Serves tests that create their windows through a WorkbookCase, where ExportTest would fix one
// window class. The pointer is parked far off, so that it does not rest on a window under test.
class WorkbookExportTest : public testing::Test {
  protected:
    WorkbookExportTest() : host(folder.path()) { QCursor::setPos(QPoint(5000, 5000)); }

    // Must stay declared before host: members are constructed in this order, and host takes the
    // folder's path.
    TempFolder folder;
    ScriptedHost host;
};

TEST_F(WorkbookExportTest, TheModernCommandAsksNamingItsFileWritesTheWorkbookAndOpensIt) {
    for (const WorkbookCase& c : kWorkbookCases) {
        // Both rounds share one host and one folder, so the records of the first window are
        // dropped before the second is checked.
        host.messages.clear();
        host.opened.clear();
        const std::unique_ptr<QDialog> window = c.make(host);
        ShowActive(*window);
        Click(*window, "cmdEsportaXlsx");
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{WorkbookQuestion(c.fileName), kOpenQuestion}));
        EXPECT_TRUE(IsZipArchive(ReadBytes(folder / c.fileName))) << c.fileName;
        EXPECT_EQ(host.opened, std::vector<QString>{QuotedFile(folder, c.fileName)});
        EXPECT_FALSE(std::filesystem::exists(folder / c.htmlFileName)) << "the classic file is its own command's";
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(WorkbookExportTest, AnsweringNoToTheFirstQuestionWritesNoWorkbook) {
    const std::unique_ptr<QDialog> window = kWorkbookCases[0].make(host);
    ShowActive(*window);
    host.answers = {QMessageBox::No};
    Click(*window, "cmdEsportaXlsx");
    EXPECT_EQ(host.messages, std::vector<RecordedMessage>{WorkbookQuestion("Pazienti.xlsx")});
    EXPECT_FALSE(std::filesystem::exists(folder / "Pazienti.xlsx"));
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(WorkbookExportTest, AWorkbookThatCannotBeWrittenIsReportedTheOldFileKeptAndNothingLeftBehind) {
    // The stored card also puts Pazienti.pro in the folder, which is why the listing further down
    // expects two names.
    StorePatients(folder.path(), {MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Bianchi Anna"}})});
    WriteBytes(folder / "Pazienti.xlsx", "la cartella di lavoro di prima");
    const std::unique_ptr<QDialog> window = kWorkbookCases[0].make(host);
    ShowActive(*window);
    {
        const WriteRefusal refusal(folder / "Pazienti.xlsx", 64);
        Click(*window, "cmdEsportaXlsx");
    }
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{WorkbookQuestion("Pazienti.xlsx"), kFailure}));
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(ReadBytes(folder / "Pazienti.xlsx"), "la cartella di lavoro di prima") << "the old file is kept whole";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no defined order, so the names are sorted before
    // they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Pazienti.pro", "Pazienti.xlsx"})) << "no temporary file stays";
    // The process number limits the search to this run's own leftovers: process 4120 looks for
    // "brevano-4120-", and files of another test process in the shared temporary directory do not
    // count.
    const std::string scratch = "brevano-" + std::to_string(CurrentProcessId()) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(scratch)) << entry.path();
    }

    // The same window tries again once the refusal is over. The planted text is no zip archive, so
    // the last check passes only if the workbook really replaced it.
    host.messages.clear();
    Click(*window, "cmdEsportaXlsx");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{WorkbookQuestion("Pazienti.xlsx"), kOpenQuestion}));
    EXPECT_TRUE(IsZipArchive(ReadBytes(folder / "Pazienti.xlsx")));
}

}  // namespace
}  // namespace brevano::test
