// The exported files opened by real spreadsheet programs: LibreOffice reads both files of a
// grid in one run, Gnumeric and Python's openpyxl read the workbook. Every cell must read exactly
// as the grid shows it, trimmed. Leading zeros, dates, booleans, exponents, formula-like notes,
// accented letters, the euro sign and markup characters are where a reader slips.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

#include "certificates/Scadenze.h"
#include "exports/export_fixture.h"
#include "ui/qt_text.h"

namespace brevano::test {
namespace {

using P = PatientField;
using Table = std::vector<std::vector<QString>>;

// RFC 4180 fields; a quoted field may hold separators and doubled quotes.
Table ParseCsv(const QString& text) {
    Table rows;
    std::vector<QString> row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.push_back(std::exchange(cell, {}));
        } else if (c == u'\n') {
            row.push_back(std::exchange(cell, {}));
            rows.push_back(std::exchange(row, {}));
        } else if (c != u'\r') {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.empty()) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

QString NativePath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

// Runs program to its end; its standard output, or a failure naming what it said.
QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(180'000)) ADD_FAILURE() << program.toStdString() << " did not finish";
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The cells of each file as LibreOffice reads them, converted to UTF-8 CSV in one run.
std::vector<Table> ReadWithLibreOffice(const QString& soffice, const std::vector<std::filesystem::path>& files) {
    const std::filesystem::path work = files.front().parent_path() / "libreoffice";
    std::filesystem::create_directories(work);
    // A profile of its own, so tests running side by side do not wait on each other.
    QStringList arguments = {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(NativePath(work / "profile")).toString(),
        QStringLiteral("--headless"), QStringLiteral("--convert-to"),
        // comma, double quote, UTF-8, data from line 1
        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("--outdir"), NativePath(work)};
    // "Pazienti.xls" and "Pazienti.xlsx" would both become "Pazienti.csv": each gets a name of its own.
    std::vector<std::filesystem::path> csvFiles;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = std::to_string(i) + "-";
        std::filesystem::copy_file(files[i], work / (name + files[i].filename().string()));
        arguments << NativePath(work / (name + files[i].filename().string()));
        csvFiles.push_back(work / (name + std::filesystem::path(files[i]).stem().string() + ".csv"));
    }
    Run(soffice, arguments);
    std::vector<Table> tables;
    for (const std::filesystem::path& csv : csvFiles) tables.push_back(ParseCsv(QString::fromUtf8(ReadBytes(csv))));
    return tables;
}

// The cells as Gnumeric reads them, converted to CSV by its command-line converter.
Table ReadWithGnumeric(const QString& ssconvert, const std::filesystem::path& file) {
    const std::filesystem::path csv = file.parent_path() / "gnumeric.csv";
    Run(ssconvert, {NativePath(file), NativePath(csv)});
    return ParseCsv(QString::fromUtf8(ReadBytes(csv)));
}

// What openpyxl sees in the workbook's first sheet: the cells, and how the sheet is set up.
constexpr char kOpenpyxlScript[] = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = list(sheet.iter_rows())
data = [cell for row in rows[1:] for cell in row if cell.value is not None]
print(json.dumps({
    "sheets": book.sheetnames,
    "cells": [[cell.value for cell in row] for row in rows],
    "dataTypes": sorted({cell.data_type for cell in data}),
    "dataFormats": sorted({cell.number_format for cell in data}),
    "boldHeader": all(cell.font.b for cell in rows[0]),
    "boldData": any(cell.font.b for cell in data),
    "widths": [sheet.column_dimensions[get_column_letter(i)].width for i in range(1, sheet.max_column + 1)],
    "frozen": sheet.freeze_panes,
    "filter": sheet.auto_filter.ref,
}))
)";

struct OpenpyxlView {
    Table cells;
    QJsonObject sheet;
};

OpenpyxlView ReadWithOpenpyxl(const QString& python, const std::filesystem::path& file) {
    const QJsonObject sheet =
        QJsonDocument::fromJson(
            Run(python, {QStringLiteral("-c"), QString::fromLatin1(kOpenpyxlScript), NativePath(file)}))
            .object();
    OpenpyxlView view{{}, sheet};
    for (const QJsonValue& row : sheet[u"cells"].toArray()) {
        view.cells.emplace_back();
        for (const QJsonValue& cell : row.toArray()) {
            // A number, boolean or date would be a reader's conversion: shown so that it differs.
            view.cells.back().push_back(cell.isString() || cell.isNull()
                                            ? cell.toString()
                                            : QStringLiteral("not text: ") + cell.toVariant().toString());
        }
    }
    return view;
}

std::vector<QString> Texts(const QJsonValue& array) {
    std::vector<QString> texts;
    for (const QJsonValue& text : array.toArray()) texts.push_back(text.toString());
    return texts;
}

// The width in pixels Excel shows for a stored column width, with Calibri 11's digit of 7 pixels.
int ColumnPixels(double width) { return static_cast<int>(std::trunc((256 * width + std::trunc(128.0 / 7)) / 256 * 7)); }

// Debian's python3, which has python3-openpyxl, before any other on the path.
QString FindPython() {
    const QString debian = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

// The sample patients: what a reader might take for a number, a date, a boolean or a formula,
// letters beyond ASCII and markup.
std::vector<TSchedaPaziente> SamplePatients() {
    return {
        MakeRecord<TSchedaPaziente, PatientField>({
            {P::Paziente, "D'Annunzio Niccolò"},
            {P::DataNasc, "01/02/1970"},
            {P::ComuneNasc, "Forlì"},
            {P::ProvNasc, "FC"},
            {P::Recapito, "0543 123456"},
            {P::Professione, "TRUE"},
            {P::TelCasa, "0039 0543 111"},
            {P::TelUff, "0123"},
            {P::TelCel, "+39 333 1234567"},
            {P::CodFisc, "DNNNCC70B01D704X"},
            {P::PartitaIva, "01234567890"},
            {P::Tessera, "0080380001234"},
            {P::Gruppo, "0+"},
            {P::Farmaci, "Farmaco <b>forte</b> & co. \"quotato\", 2 volte"},
            {P::Questioni, "Parcella € 50,00"},
            {P::Note, "=1+1"},
        }),
        MakeRecord<TSchedaPaziente, PatientField>({
            {P::Paziente, "Città Lucia"},
            {P::DataNasc, "02/01/1950"},
            {P::ComuneRes, "Cantù"},
            {P::PartitaIva, "00000000001"},
            {P::Patologie, "&amp; non è un'entità"},
            {P::Note, "=SUM(A1:A2)"},
        }),
    };
}

// The file's captions of the patient export: the grid's but the birth column's.
const std::vector<QString> kPatientCaptions = {"Paziente",
                                               "Data di nascita",
                                               "Comune di nascita",
                                               "Tel. preferenziale",
                                               "Indirizzo di residenza",
                                               "Comune di residenza",
                                               "Professione",
                                               "Tel. casa",
                                               "Tel. ufficio",
                                               "Tel. cellulare",
                                               "PEC",
                                               "E-mail",
                                               "Codice fiscale",
                                               "Partita IVA",
                                               "Tessera sanitaria n.",
                                               "ASL",
                                               "Vaccinazioni",
                                               "Patologie",
                                               "Allergie e intolleranze",
                                               "Farmaci assunti",
                                               "Interventi subiti",
                                               "Protesi",
                                               "Handicap psicomotori",
                                               "Questioni in sospeso",
                                               "Note"};
const std::vector<int> kPatientWidths = {250, 200, 250, 250, 300, 250, 250, 250, 250, 250, 250, 250, 250,
                                         250, 400, 250, 400, 400, 400, 400, 400, 400, 400, 400, 400};

const std::vector<QString> kCertificateCaptions = {
    "Paziente", "Luogo di nascita",     "Data di nascita", "Indirizzo di residenza",
    "Data ECG", "Medico certificatore", "Data emissione",  "Completato"};
const std::vector<int> kCertificateWidths = {250, 250, 200, 420, 200, 250, 200, 180};

class SpreadsheetProgramTest : public testing::Test {
  protected:
    SpreadsheetProgramTest() : host(folder.path()) { QCursor::setPos(QPoint(5000, 5000)); }

    void SetUp() override {
        soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
        python = FindPython();
        if (soffice.isEmpty() || ssconvert.isEmpty() || python.isEmpty()) {
            GTEST_SKIP() << "LibreOffice (soffice), Gnumeric (ssconvert) or python3 is not installed";
        }
    }

    void Open(std::unique_ptr<QDialog> exportWindow) {
        window = std::move(exportWindow);
        ShowActive(*window);
    }

    // Runs command, answering yes to exporting and no to opening; the file written.
    std::filesystem::path Export(const char* command, const std::string& fileName) {
        host.answers = {QMessageBox::Yes, QMessageBox::No};
        Click(*window, command);
        const std::filesystem::path exported = folder / fileName;
        EXPECT_TRUE(std::filesystem::exists(exported)) << fileName;
        return exported;
    }

    // The file's rows as it must hold them: the captions, then the grid's rows without the
    // record number, each cell trimmed.
    Table Expected(const std::vector<QString>& captions) const {
        Table rows{captions};
        for (const std::vector<QString>& row : GridTexts(*window)) {
            rows.emplace_back();
            for (std::size_t column = 1; column < row.size(); ++column) rows.back().push_back(TrimBlanks(row[column]));
        }
        return rows;
    }

    // Exports both files of the grid as it stands. LibreOffice reads both, Gnumeric and
    // openpyxl the workbook: each must read the grid. openpyxl must also find the workbook's
    // sheet set up as the classic file's header says.
    void ExpectEveryReaderSeesTheGrid(const std::string& fileStem, const QString& sheetName,
                                      const std::vector<QString>& captions, const std::vector<int>& widths) {
        const std::filesystem::path classic = Export("cmdEsporta", fileStem + ".xls");
        const std::filesystem::path workbook = Export("cmdEsportaXlsx", fileStem + ".xlsx");
        const Table expected = Expected(captions);
        const std::vector<Table> libreOffice = ReadWithLibreOffice(soffice, {classic, workbook});
        EXPECT_EQ(libreOffice, (std::vector<Table>{expected, expected})) << "LibreOffice";
        EXPECT_EQ(ReadWithGnumeric(ssconvert, workbook), expected) << "Gnumeric";

        const OpenpyxlView openpyxl = ReadWithOpenpyxl(python, workbook);
        EXPECT_EQ(openpyxl.cells, expected) << "openpyxl";
        const QJsonObject& sheet = openpyxl.sheet;
        EXPECT_EQ(Texts(sheet[u"sheets"]), std::vector<QString>{sheetName});
        EXPECT_EQ(Texts(sheet[u"dataTypes"]), std::vector<QString>{QStringLiteral("s")}) << "text cells only";
        EXPECT_EQ(Texts(sheet[u"dataFormats"]), std::vector<QString>{QStringLiteral("@")}) << "formatted as text";
        EXPECT_TRUE(sheet[u"boldHeader"].toBool());
        EXPECT_FALSE(sheet[u"boldData"].toBool());
        std::vector<int> pixels;
        for (const QJsonValue& width : sheet[u"widths"].toArray()) pixels.push_back(ColumnPixels(width.toDouble()));
        EXPECT_EQ(pixels, widths);
        EXPECT_EQ(sheet[u"frozen"].toString(), "A2") << "the header row stays in view";
        const QString lastColumn = QChar(u'A' + static_cast<char16_t>(captions.size() - 1));
        EXPECT_EQ(sheet[u"filter"].toString(), QStringLiteral("A1:%1%2").arg(lastColumn).arg(expected.size()));
    }

    TempFolder folder;
    ScriptedHost host;
    QString soffice;
    QString ssconvert;
    QString python;
    std::unique_ptr<QDialog> window;
};

TEST_F(SpreadsheetProgramTest, ThePatientFilesReadAsTheGridInEveryProgram) {
    StorePatients(folder.path(), SamplePatients());
    Open(std::make_unique<TfrmExpClienti>(host));
    EditCell(*window, 0, 16, QStringLiteral("1e5"));
    EditCell(*window, 1, 25, QStringLiteral("  =\"x\"&<i>  "));
    EXPECT_EQ(GridTexts(*window)[1][25], "  =\"x\"&<i>  ");
    EXPECT_EQ(GridTexts(*window)[0][14], "01234567890") << "the grid holds the stored VAT number";

    ExpectEveryReaderSeesTheGrid("Pazienti", "Archivio Pazienti", kPatientCaptions, kPatientWidths);
}

TEST_F(SpreadsheetProgramTest, TheCertificateFilesReadAsTheGridInEveryProgram) {
    StoreCertificates(folder.path(), {Certificate("Bianchi Giulia", "Via <Dante> & C., 3", true),
                                      Certificate("Verdi Anna", "=HYPERLINK(\"x\")", false)});
    Open(std::make_unique<TfrmExpCertificati>(host));
    EditCell(*window, 1, 7, QStringLiteral("TRUE"));
    EXPECT_EQ(GridTexts(*window)[0][8], "Sì");

    ExpectEveryReaderSeesTheGrid("Certificati", "Archivio Certificati Medici", kCertificateCaptions,
                                 kCertificateWidths);
}

// The register's two files: telephones keep their leading zeros, and dates whose day could be a
// month stay as written, in every reader.
TEST_F(SpreadsheetProgramTest, TheCertificatesToRenewReadAsTheListInEveryProgram) {
    auto due = [](const char* name, const char* birth, const char* issued) {
        TSchedaCertificato record = Certificate(name, "Via Roma 1", true);
        record.SetText(CertificateField::DataNasc, birth);
        record.SetText(CertificateField::Data, issued);
        return record;
    };
    StoreCertificates(
        folder.path(),
        {due("Niccolò <Dell'Acqua> & figli", "01/02/2010", "20/12/2025"), due("Verdi Anna", "02/01/1950", "10/12/2025"),
         due("Bianchi Ugo", "03/03/2003", "15/12/2026"), due("Neri Luca", "12/11/1970", "05/01/2026")});
    StorePatients(folder.path(),
                  {MakeRecord<TSchedaPaziente, PatientField>(
                       {{P::Paziente, "VERDI ANNA"}, {P::DataNasc, "2/1/1950"}, {P::Recapito, "0331234567"}}),
                   MakeRecord<TSchedaPaziente, PatientField>(
                       {{P::Paziente, "Neri Luca"}, {P::DataNasc, "12/11/1970"}, {P::TelCasa, "0612"}})});
    struct : CertificateCardTarget {
        void ShowCertificateRecord(const TSchedaCertificato&, int) override {}
    } card;
    Open(std::make_unique<TfrmScadenze>(host, card));
    const std::filesystem::path classic = Export("btnEsporta", "Scadenze.xls");
    const std::filesystem::path workbook = Export("btnEsportaXlsx", "Scadenze.xlsx");
    const Table expected = {
        {"Paziente", "Data di nascita", "Data emissione", "Scadenza", "Giorni alla scadenza", "Telefono"},
        {"Verdi Anna", "02/01/1950", "10/12/2025", "09/12/2026", "-6", "0331234567"},
        {"Niccolò <Dell'Acqua> & figli", "01/02/2010", "20/12/2025", "19/12/2026", "4", ""},
        {"Neri Luca", "12/11/1970", "05/01/2026", "04/01/2027", "20", "0612"},
    };
    EXPECT_EQ(ReadWithLibreOffice(soffice, {classic, workbook}), (std::vector<Table>{expected, expected}))
        << "LibreOffice";
    EXPECT_EQ(ReadWithGnumeric(ssconvert, workbook), expected) << "Gnumeric";
    const OpenpyxlView openpyxl = ReadWithOpenpyxl(python, workbook);
    EXPECT_EQ(openpyxl.cells, expected) << "openpyxl";
    EXPECT_EQ(Texts(openpyxl.sheet[u"sheets"]), std::vector<QString>{QStringLiteral("Certificati in scadenza")});
    EXPECT_EQ(Texts(openpyxl.sheet[u"dataTypes"]), std::vector<QString>{QStringLiteral("s")}) << "text cells only";
}

// Stored line breaks and control characters: one blank for a break, as the lists show it, and
// nothing for the others, in both files and every reader.
TEST_F(SpreadsheetProgramTest, LineBreaksAndControlCharactersReadAlikeInEveryProgram) {
    StorePatients(folder.path(), {MakeRecord<TSchedaPaziente, PatientField>({
                                     {P::Paziente, "Rossi Mario"},
                                     {P::Note, "riga1\r\nriga2"},
                                     {P::Patologie, "uno\vdue\rtre\nquattro"},
                                 })});
    Open(std::make_unique<TfrmExpClienti>(host));
    const std::filesystem::path classic = Export("cmdEsporta", "Pazienti.xls");
    const std::filesystem::path workbook = Export("cmdEsportaXlsx", "Pazienti.xlsx");
    const std::size_t note = kPatientCaptions.size() - 1;
    const std::size_t illnesses = 17;
    ASSERT_EQ(kPatientCaptions[illnesses], "Patologie");
    const auto expectCells = [&](const Table& read, const char* reader) {
        ASSERT_EQ(read.size(), 2u) << reader;
        ASSERT_EQ(read[1].size(), kPatientCaptions.size()) << reader;
        EXPECT_EQ(read[1][0], "Rossi Mario") << reader;
        EXPECT_EQ(read[1][note], "riga1 riga2") << reader;
        EXPECT_EQ(read[1][illnesses], "unodue tre quattro") << reader;
    };
    const std::vector<Table> libreOffice = ReadWithLibreOffice(soffice, {classic, workbook});
    expectCells(libreOffice[0], "LibreOffice .xls");
    expectCells(libreOffice[1], "LibreOffice .xlsx");
    expectCells(ReadWithGnumeric(ssconvert, workbook), "Gnumeric");
    expectCells(ReadWithOpenpyxl(python, workbook).cells, "openpyxl");
}

TEST_F(SpreadsheetProgramTest, AnEmptyArchiveGivesAWorkbookWithTheHeaderRowOnly) {
    Open(std::make_unique<TfrmExpCertificati>(host));
    const OpenpyxlView read = ReadWithOpenpyxl(python, Export("cmdEsportaXlsx", "Certificati.xlsx"));
    EXPECT_EQ(read.cells, Table{kCertificateCaptions});
    EXPECT_EQ(read.sheet[u"frozen"].toString(), "A2");
    EXPECT_EQ(read.sheet[u"filter"].toString(), "A1:H1");
}

}  // namespace
}  // namespace brevano::test
