// The exported files opened by a real spreadsheet program: LibreOffice converts each to CSV,
// and every cell must read exactly as the grid shows it, trimmed. Leading zeros, accented
// letters, the euro sign, markup characters and a formula-like note are where a reader slips.
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "exports/export_fixture.h"
#include "ui/qt_text.h"

namespace brevano::test {
namespace {

using P = PatientField;

// RFC 4180 fields; a quoted field may hold separators and doubled quotes.
std::vector<std::vector<QString>> ParseCsv(const QString& text) {
    std::vector<std::vector<QString>> rows;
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

class SpreadsheetProgramTest : public testing::Test {
  protected:
    SpreadsheetProgramTest() : host(folder.path()) { QCursor::setPos(QPoint(5000, 5000)); }

    void SetUp() override {
        soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }

    void Open(std::unique_ptr<QDialog> exportWindow) {
        window = std::move(exportWindow);
        ShowActive(*window);
    }

    // Exports from window and returns the file as LibreOffice reads it, as UTF-8 CSV.
    std::vector<std::vector<QString>> ExportAndConvert(QWidget& window, const char* fileName) {
        host.answers = {QMessageBox::Yes, QMessageBox::No};
        Click(window, "cmdEsporta");
        const std::filesystem::path exported = folder / fileName;
        EXPECT_TRUE(std::filesystem::exists(exported));

        const QString output = QString::fromStdU16String((folder / "csv").u16string());
        // A profile of its own, so tests running side by side do not wait on each other.
        const QString profile =
            QUrl::fromLocalFile(QString::fromStdU16String((folder / "profile").u16string())).toString();
        QProcess convert;
        convert.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                QStringLiteral("--convert-to"),
                                // comma, double quote, UTF-8, data from line 1
                                QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                QStringLiteral("--outdir"), output, QString::fromStdU16String(exported.u16string())});
        EXPECT_TRUE(convert.waitForFinished(180'000)) << "LibreOffice did not finish";
        EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
        const std::filesystem::path csv = (folder / "csv") / std::filesystem::path(fileName).replace_extension(".csv");
        if (!std::filesystem::exists(csv)) {
            ADD_FAILURE() << "no CSV written: " << convert.readAllStandardOutput().toStdString();
            return {};
        }
        return ParseCsv(QString::fromUtf8(ReadBytes(csv)));
    }

    // Exports, has LibreOffice read the file, checks that every data cell reads as the grid
    // shows it, trimmed, and returns the header row as read.
    std::vector<QString> ExportAndCompare(const char* fileName) {
        const std::vector<std::vector<QString>> read = ExportAndConvert(*window, fileName);
        if (read.empty()) return {};
        EXPECT_EQ(std::vector(read.begin() + 1, read.end()), TrimmedGrid(*window));
        return read.front();
    }

    // The grid's rows without the record number, each cell trimmed: what the file must hold.
    static std::vector<std::vector<QString>> TrimmedGrid(const QWidget& window) {
        std::vector<std::vector<QString>> rows;
        for (const std::vector<QString>& row : GridTexts(window)) {
            rows.emplace_back();
            for (std::size_t column = 1; column < row.size(); ++column) rows.back().push_back(TrimBlanks(row[column]));
        }
        return rows;
    }

    TempFolder folder;
    ScriptedHost host;
    QString soffice;
    std::unique_ptr<QDialog> window;
};

TEST_F(SpreadsheetProgramTest, ThePatientFileReadsAsTheGrid) {
    StorePatients(folder.path(), {
                                     MakeRecord<TSchedaPaziente, PatientField>({
                                         {P::Paziente, "D'Annunzio Niccolò"},
                                         {P::DataNasc, "01/02/1970"},
                                         {P::ComuneNasc, "Forlì"},
                                         {P::ProvNasc, "FC"},
                                         {P::Recapito, "0543 123456"},
                                         {P::TelCasa, "0039 0543 111"},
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
                                         {P::ComuneRes, "Cantù"},
                                         {P::PartitaIva, "00000000001"},
                                         {P::Patologie, "&amp; non è un'entità"},
                                         {P::Note, "=SUM(A1:A2)"},
                                     }),
                                 });
    Open(std::make_unique<TfrmExpClienti>(host));
    EditCell(*window, 1, 25, QStringLiteral("-5"));

    const std::vector<QString> header = ExportAndCompare("Pazienti.xls");
    ASSERT_EQ(header.size(), 25u);
    EXPECT_EQ(header[2], "Comune di nascita");
    EXPECT_EQ(header[24], "Note");
    EXPECT_EQ(GridTexts(*window)[0][14], "01234567890") << "the grid holds the stored VAT number";
}

TEST_F(SpreadsheetProgramTest, TheCertificateFileReadsAsTheGrid) {
    StoreCertificates(folder.path(), {Certificate("Bianchi Giulia", "Via <Dante> & C., 3", true),
                                      Certificate("Verdi Anna", "=HYPERLINK(\"x\")", false)});
    Open(std::make_unique<TfrmExpCertificati>(host));

    const std::vector<std::vector<QString>> read = ExportAndConvert(*window, "Certificati.xls");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0],
              (std::vector<QString>{"Paziente", "Luogo di nascita", "Data di nascita", "Indirizzo di residenza",
                                    "Data ECG", "Medico certificatore", "Data emissione", "Completato"}));
    EXPECT_EQ(GridTexts(*window)[0][8], "Sì");
}

}  // namespace
}  // namespace brevano::test
