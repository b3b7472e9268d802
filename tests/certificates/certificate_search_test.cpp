// The certificate search driven as a person would: filters typed, "Cerca" clicked, the list
// found in, printed and double-clicked.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "certificates/TrovaCertificati.h"
#include "certificates/certificate_list_fixture.h"
#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"

namespace brevano {
namespace {

using enum CertificateField;
using test::Find;
using test::RecordedMessage;
using test::ShownCertificate;

const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The tests below rest on these values. "ross" occurs in the names of the first, third and fourth
// records in differing case; the first and third have an address in Rome, written "Roma" and
// "ROMA", and the issue date 15/12/2026; the fourth has its doctor replaced. The vector's order is
// the file's order, so records[2] is row 2 of an unfiltered list and record number 3.
std::vector<TSchedaCertificato> SampleCertificates() {
    std::vector<TSchedaCertificato> records = {
        test::Certificate("ROSSI MARIO", "15/12/2026"),
        test::Certificate("bianchi anna", "14/12/2026", true),
        test::Certificate("Alberti Rossana", "15/12/2026"),
        test::Certificate("Mario Rossetti", "01/12/2026"),
    };
    records[0].SetText(Residenza, "Via Appia 1 - Roma RM");
    records[1].SetText(Residenza, "Corso Como 2 - Milano MI");
    records[2].SetText(Residenza, "Via Tuscolana 9 - ROMA RM");
    records[3].SetText(Medico, "Dott.ssa Anna Verdi");
    return records;
}

// GoogleTest builds a new fixture object for each test, so no records, messages or typed filters
// carry over from one to the next. A test that needs records has to store them itself, before the
// click on Cerca whose result it checks.
class CertificateSearchTest : public testing::Test {
  protected:
    // The mode word is set before the window is shown. It matters as late as the double click:
    // with "clienti" in place of the default, a double-clicked row loads no record.
    void Open(const QString& mode = QStringLiteral("certificati")) {
        window.SetMode(mode);
        test::ShowActive(window);
    }
    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(window, name); }
    QPushButton& Button(const char* name) { return Find<QPushButton>(window, name); }
    SummaryList& List() { return Find<SummaryList>(window, "lstRecords"); }
    QWidget& Panel(const char* name) { return Find<QWidget>(window, name); }
    void Type(const char* filter, const QString& text) {
        Edit(filter).setFocus();
        test::TypeText(&Edit(filter), text);
    }
    // Sends a press and a release through the button instead of calling the search directly: the
    // press brings up the waiting text, and the release leads to the list.
    void Search() { QTest::mouseClick(&Button("btnCerca"), Qt::LeftButton); }

    // Declaration order matters here: host is built from the folder's path, and window from host
    // and card. C++ destroys members in reverse, so the window goes before the objects it was
    // given.
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    test::RecordingCertificateCard card;
    TfrmTrovaCertificati window{host, card};
};

TEST_F(CertificateSearchTest, OpensOnTheSixFiltersWithTheFocusInTheName) {
    Open();
    EXPECT_EQ(window.windowTitle(), " Trova certificati medici in archivio");
    EXPECT_EQ(window.size(), QSize(862, 560));
    EXPECT_TRUE(Panel("panAvvio").isVisible());
    EXPECT_FALSE(Panel("panContainer").isVisible());
    EXPECT_FALSE(Find<QLabel>(window, "lblAttendere").isVisible());
    EXPECT_EQ(Find<QLabel>(window, "lblMemory").text(), "certificati");
    const char* chain[] = {"txtPaziente", "txtLuogoNasc", "txtDataNasc", "txtResidenza", "txtData", "txtMedico"};
    const char* captions[] = {"Paziente:",
                              "Luogo di nascita:",
                              "Data di nascita:",
                              "Indirizzo di residenza:",
                              "Data emissione certificato (gg/mm/aaaa):",
                              "Medico certificatore:"};
    for (std::size_t i = 0; i < std::size(chain); ++i) {
        // ASSERT ends the test at the first broken link. The Return below goes to whichever widget
        // has the focus, so after a wrong step the later checks would say nothing about the filter
        // they name.
        ASSERT_TRUE(Edit(chain[i]).hasFocus()) << chain[i];
        // Skipping the three letters of "txt" leaves the part the related names share:
        // "txtPaziente" gives "Paziente", and from it "effPaziente" and "lblPaziente".
        const QString eff = QStringLiteral("eff") + QString::fromLatin1(chain[i] + 3);
        EXPECT_TRUE(Find<QWidget>(window, eff.toLatin1().constData()).isVisible()) << chain[i];
        const QString lbl = QStringLiteral("lbl") + QString::fromLatin1(chain[i] + 3);
        EXPECT_EQ(Find<QLabel>(window, lbl.toLatin1().constData()).text(), QString::fromUtf8(captions[i]));
        // Five of the six presses move to the next filter, checked at the top of the following
        // turn; the sixth leaves the last filter and is checked after the loop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_TRUE(Edit("txtPaziente").hasFocus()) << "from the last filter back to the first";
}

TEST_F(CertificateSearchTest, NoFilterListsEveryRecordInFileOrder) {
    test::StoreRecords(folder.path(), SampleCertificates());
    Open();
    Search();

    EXPECT_EQ(test::ListedNames(window),
              (QStringList{"ROSSI MARIO", "bianchi anna", "Alberti Rossana", "Mario Rossetti"}));
    // Pins one whole line, the blanks between its columns included. The birth date, the ECG date
    // and the doctor are not set for this record in SampleCertificates but come from
    // test::Certificate, so a change to those defaults shows up here.
    EXPECT_EQ(test::ItemsOf(window).front(),
              QStringLiteral("ROSSI MARIO               Data nascita: 03/11/2011  Data emissione: 15/12/2026  "
                             "Data ECG: 10/12/2026  Medico: Dott. Mario Rossi"));
    EXPECT_EQ(Find<QLabel>(window, "lblTrovate").text(), "Il presente riepilogo contiene 4 schede.");
    // The number is that of the filters in use, not of the records found: nothing was typed, so it
    // is 0 beside four listed records.
    EXPECT_EQ(Find<QLabel>(window, "lblConta").text(), "0");
    EXPECT_FALSE(Panel("panAvvio").isVisible());
    EXPECT_TRUE(Panel("panContainer").isVisible());
    EXPECT_TRUE(Edit("txtTrova").hasFocus());
    EXPECT_TRUE(host.messages.empty());
}

// At the window's own size, without scrolling, a line shows the name, the birth date and the
// date of issue; the ECG date and the doctor follow.
TEST_F(CertificateSearchTest, ALineShowsTheDateOfIssueWithinTheListsWidth) {
    // The name has exactly 30 characters, the length at which the list cuts names, so the date of
    // issue is tested as far to the right as a name can push it.
    TSchedaCertificato record = test::SampleRecord(QStringLiteral("Sangiorgi Ferrarese Margherita"));
    record.SetText(CertificateField::DataNasc, "21/06/2009");
    record.SetText(CertificateField::Data, "15/12/2026");
    test::StoreRecords(folder.path(), {record});
    Open();
    Search();

    const QString line = test::ItemsOf(window).value(0);
    const QString issued = QStringLiteral("Data emissione: 15/12/2026");
    ASSERT_TRUE(line.contains(issued)) << line.toStdString();
    EXPECT_LT(line.indexOf(QStringLiteral("Data nascita: 21/06/2009")), line.indexOf(issued));
    EXPECT_GT(line.indexOf(QStringLiteral("Data ECG: ")), line.indexOf(issued));
    // The third argument is a character position, the start of the text plus its length, so what
    // is measured is the painted end of the date's last digit. It has to lie within the visible
    // width of the list.
    EXPECT_LE(test::PaintedEnd(List(), 0, line.indexOf(issued) + issued.size()), List().viewport()->width());
    EXPECT_EQ(List().horizontalScrollBar()->value(), 0);
}

TEST_F(CertificateSearchTest, FiltersInUseMustAllMatchWhateverTheCaseOfAToZ) {
    test::StoreRecords(folder.path(), SampleCertificates());
    // A filter matches anywhere in its field: "ross" finds names that begin with it and names that
    // hold it further on, and "15/12" finds 15/12/2026. Two filters narrow the result, as "ross"
    // with "roma" drops the fourth record. A filter of blanks is not in use: the doctor's three
    // blanks neither exclude a record nor raise the count, which stays 1. The last case still
    // counts 1 with nothing found.
    const struct {
        std::vector<std::pair<const char*, QString>> typed;
        QStringList names;
        QString conta;
    } cases[] = {
        {{{"txtPaziente", QStringLiteral("ross")}}, {"ROSSI MARIO", "Alberti Rossana", "Mario Rossetti"}, "1"},
        {{{"txtPaziente", QStringLiteral("ross")}, {"txtResidenza", QStringLiteral("roma")}},
         {"ROSSI MARIO", "Alberti Rossana"},
         "2"},
        {{{"txtPaziente", QStringLiteral("rossi ")}}, {"ROSSI MARIO"}, "1"},
        {{{"txtData", QStringLiteral("15/12")}, {"txtMedico", QStringLiteral("   ")}},
         {"ROSSI MARIO", "Alberti Rossana"},
         "1"},
        {{{"txtMedico", QStringLiteral("verdi")}}, {"Mario Rossetti"}, "1"},
        {{{"txtPaziente", QStringLiteral("nessuno")}}, {}, "1"},
    };
    for (const auto& c : cases) {
        // A new window for each case starts with empty filters and the filter panel showing; text
        // left from the case before would otherwise take part in the search.
        TfrmTrovaCertificati another(host, card);
        another.SetMode(QStringLiteral("certificati"));
        test::ShowActive(another);
        for (const auto& [filter, text] : c.typed) {
            Find<QLineEdit>(another, filter).setFocus();
            test::TypeText(&Find<QLineEdit>(another, filter), text);
        }
        QTest::mouseClick(&Find<QPushButton>(another, "btnCerca"), Qt::LeftButton);
        EXPECT_EQ(test::ListedNames(another), c.names) << c.typed.front().second.toStdString();
        EXPECT_EQ(Find<QLabel>(another, "lblConta").text(), c.conta);
        EXPECT_EQ(Find<QLabel>(another, "lblTrovate").text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.names.size()));
    }
}

TEST_F(CertificateSearchTest, AMissingArchiveIsCreatedEmptyAndListsNothing) {
    Open();
    Search();
    // Searching creates the missing file with no bytes in it, and an archive of zero length counts
    // as one with no records, not as an error.
    EXPECT_TRUE(std::filesystem::exists(folder / "Certificati.pro"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Certificati.pro"), 0u);
    EXPECT_TRUE(test::ItemsOf(window).isEmpty());
    EXPECT_EQ(Find<QLabel>(window, "lblTrovate").text(), "Il presente riepilogo contiene 0 schede.");
}

TEST_F(CertificateSearchTest, AnArchiveThatCannotBeOpenedKeepsTheFilterPanel) {
    // A folder bearing the archive's name makes opening it as a file fail whatever rights the test
    // runs with, so the access error needs no change of permissions.
    std::filesystem::create_directory(folder / "Certificati.pro");
    Open();
    Search();
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Plain, test::kAccessMessage}}));
    EXPECT_TRUE(Panel("panAvvio").isVisible());
    EXPECT_FALSE(Panel("panContainer").isVisible());
}

TEST_F(CertificateSearchTest, TheWaitingTextShowsAsSoonAsTheMouseGoesDownOnCerca) {
    Open();
    QLabel& waiting = Find<QLabel>(window, "lblAttendere");
    EXPECT_EQ(waiting.text(), "Ricerca schede in corso. Attendere...");
    // The click is split in two because the waiting text has to be seen between its halves: after
    // the press the filter panel is still up, and after the release the list has taken its place.
    QTest::mousePress(&Button("btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(waiting.isVisible());
    EXPECT_TRUE(Panel("panAvvio").isVisible());
    QTest::mouseRelease(&Button("btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(Panel("panContainer").isVisible());
}

TEST_F(CertificateSearchTest, TrovaSaysSoOnAnEmptyListAndOtherwiseGoesRoundTheMatchingLines) {
    Open();
    Search();
    test::FindInListOf(window, QStringLiteral("rossi"));
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Plain, kEmptyList}}));

    test::StoreRecords(folder.path(), SampleCertificates());
    // The first window has already searched the empty archive and left its filter panel, so the
    // stored records are looked for in a second one. It shares the host, whose messages therefore
    // still hold the one about the empty list.
    TfrmTrovaCertificati filled(host, card);
    test::ShowActive(filled);
    QTest::mouseClick(&Find<QPushButton>(filled, "btnCerca"), Qt::LeftButton);
    auto& list = Find<SummaryList>(filled, "lstRecords");
    // Every line names the doctor: the date of issue tells the lines apart.
    test::FindInListOf(filled, QStringLiteral("EMISSIONE: 15/12"));
    // Rows 0 and 2 carry the date 15/12/2026, while row 1 has 14/12 and row 3 has 01/12. The typed
    // capitals also show that case is ignored. Each further click goes on from the selected row:
    // 0, then 2, then 0 again.
    EXPECT_EQ(list.Selected(), 0u);
    QTest::mouseClick(&Find<QPushButton>(filled, "btnTrova"), Qt::LeftButton);
    EXPECT_EQ(list.Selected(), 2u);
    QTest::mouseClick(&Find<QPushButton>(filled, "btnTrova"), Qt::LeftButton);
    EXPECT_EQ(list.Selected(), 0u) << "from the last matching line round to the first";
    test::FindInListOf(filled, QStringLiteral("nessuno"));
    EXPECT_EQ(list.Selected(), 0u) << "nothing found: the selection stays";
    // The one message is that of the empty list at the start. A search without a match in a list
    // that has lines is silent.
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(CertificateSearchTest, ADoubleClickShowsTheRecordOnTheCertificateWindowAndCloses) {
    std::vector<TSchedaCertificato> records = SampleCertificates();
    records[3].SetText(Paziente, "Mario Rossetti De' Nobili Casati Ferri");  // cut to 30 in the list
    test::StoreRecords(folder.path(), records);
    Open();
    Search();

    test::DoubleClickRow(window, 3);

    // Row 3 is record number 4, since rows count from 0 and records from 1. The name arrives whole
    // although the list cuts it, so it is taken from the record and not from the line.
    EXPECT_EQ(card.shown, (std::vector<ShownCertificate>{{"Mario Rossetti De' Nobili Casati Ferri", 4}}));
    EXPECT_EQ(card.records.front(), records[3]);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(List().Lines().empty()) << "closing empties the list";
    EXPECT_FALSE(Find<QLabel>(window, "lblAttendere").isVisible());
}

TEST_F(CertificateSearchTest, OfSeveralRecordsWithTheSameLineTheLastInTheFileStays) {
    TSchedaCertificato first = test::Certificate("VERDI LUCA", "15/12/2026");
    TSchedaCertificato second = first;
    second.SetText(Residenza, "Via Nuova 2");  // not in the line
    test::StoreRecords(folder.path(), {first, SampleCertificates()[0], second});
    Open();
    Search();

    test::DoubleClickRow(window, 2);

    // The double click works by the text of the line, not by the row: records 1 and 3 have the
    // same line, so both are shown in file order and the third is the one that stays. Record 2,
    // with another line, is passed over.
    EXPECT_EQ(card.shown, (std::vector<ShownCertificate>{{"VERDI LUCA", 1}, {"VERDI LUCA", 3}}));
    EXPECT_EQ(card.records.back().Text(Residenza), "Via Nuova 2");
}

TEST_F(CertificateSearchTest, ADoubleClickLoadsNothingWithoutSelectionOrWithAnotherModeWord) {
    Open();
    Search();
    // With no record listed the click falls on no row, so nothing is selected; the window closes
    // all the same.
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(window.isVisible());

    test::StoreRecords(folder.path(), SampleCertificates());
    TfrmTrovaCertificati other(host, card);
    other.SetMode(QStringLiteral("clienti"));
    test::ShowActive(other);
    QTest::mouseClick(&Find<QPushButton>(other, "btnCerca"), Qt::LeftButton);
    test::DoubleClickRow(other, 0);
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(card.shown.empty());
}

TEST_F(CertificateSearchTest, StampaPrintsTheListUnderItsTitleAndStaysOpen) {
    test::StoreRecords(folder.path(), SampleCertificates());
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    TfrmTrovaCertificati printed(printing, card);
    test::ShowActive(printed);
    QTest::mouseClick(&Find<QPushButton>(printed, "btnCerca"), Qt::LeftButton);
    // The answer to the print dialog is scripted before the click, because the dialog is asked for
    // while the click is being handled.
    host.printAnswers = {true};

    QTest::mouseClick(&Find<QPushButton>(printed, "btnStampa"), Qt::LeftButton);

    // The title's font joins "fi" into one glyph; compatibility normalization splits it again.
    const QString text = test::PdfText(folder / "stampa.pdf").normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo certificati medici")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 15/12/2026")));
    // Starting from -1 makes one comparison serve twice: indexOf gives -1 for a name that is not
    // in the text, which is never greater than previous, and a name printed out of order gives a
    // position at or before the last one.
    qsizetype previous = -1;
    for (const QString& name : test::ListedNames(printed)) {
        const qsizetype at = text.indexOf(name);
        EXPECT_GT(at, previous) << name.toStdString();
        previous = at;
    }
    EXPECT_EQ(printing.printDialogs, 1);
    EXPECT_TRUE(printed.isVisible());
}

}  // namespace
}  // namespace brevano
