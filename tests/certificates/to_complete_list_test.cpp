// The list of certificates to complete: made when the window is created, sorted, found in,
// printed and double-clicked.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "certificates/Selezionate.h"
#include "certificates/certificate_list_fixture.h"
#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"

namespace brevano {
namespace {

using enum CertificateField;
using test::Find;
using test::RecordedMessage;
using test::ShownCertificate;

// Checks the list of certificates still to complete, which TfrmSelezionate builds in its
// constructor from the archive in the folder. Tests therefore store their records first, then
// create the window, show it and act on it. What a double-click loads is read from card, and what
// the user is told from host. An archive that cannot be read gives an empty list and no message
// here, unlike in the renewal window.
class ToCompleteListTest : public testing::Test {
  protected:
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    test::RecordingCertificateCard card;
};

TEST_F(ToCompleteListTest, CreatingTheWindowCreatesAnEmptyArchiveWhenNoneExists) {
    // Built without a card: the constructor alone creates the archive, before the window is ever
    // shown.
    const TfrmSelezionate atStart(host);  // as the program makes it once at start
    EXPECT_TRUE(std::filesystem::exists(folder / "Certificati.pro"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Certificati.pro"), 0u);
    EXPECT_TRUE(test::ItemsOf(atStart).isEmpty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ToCompleteListTest, ListsOnlyRecordsMarkedNoSortedWithoutRegardToCase) {
    TSchedaCertificato odd = test::Certificate("ZANI PIA", "15/12/2026", std::nullopt);
    // The mark is set as text in small letters. ZANI PIA is not in the expected list, so "no" in
    // this form does not count as the mark.
    odd.SetText(Completato, "no");
    test::StoreRecords(folder.path(), {
                                          test::Certificate("rossi mario", "15/12/2026"),
                                          test::Certificate("BIANCHI ANNA", "14/12/2026", true),
                                          test::Certificate("Rossi Anna", "10/12/2026"),
                                          test::Certificate("NERI LIA", "10/12/2026", std::nullopt),
                                          odd,
                                          test::Certificate("bassi ugo", "01/12/2026"),
                                          test::Certificate("Rossi Anna", "09/12/2026"),
                                      });
    TfrmSelezionate window(host, card);
    test::ShowActive(window);

    EXPECT_EQ(window.windowTitle(), " Elenco certificati medici da completare");
    // Of seven records four remain: the completed BIANCHI, the unmarked NERI and the odd ZANI are
    // left out.
    EXPECT_EQ(test::ItemsOf(window).size(), 4);
    // By plain character codes the capital R would put "Rossi" before "bassi"; ignoring case puts
    // bassi first.
    EXPECT_EQ(test::ListedNames(window), (QStringList{"bassi ugo", "Rossi Anna", "Rossi Anna", "rossi mario"}));
    // Equal names: the rest of the line decides, character by character.
    EXPECT_TRUE(test::ItemsOf(window)[1].contains(QStringLiteral("Data emissione: 09/12/2026")));
    EXPECT_TRUE(Find<QLineEdit>(window, "txtTrova").hasFocus());
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("lblTrovate")), nullptr) << "no count line";
}

TEST_F(ToCompleteListTest, TheListShowsTheArchiveAsItWasWhenTheWindowWasCreated) {
    test::StoreRecords(folder.path(), {test::Certificate("PRIMO", "15/12/2026")});
    TfrmSelezionate window(host, card);
    // Stored between creation and showing: a list read at show time would contain SECONDO.
    test::StoreRecords(folder.path(), {test::Certificate("SECONDO", "15/12/2026")});
    test::ShowActive(window);
    EXPECT_EQ(test::ListedNames(window), QStringList{"PRIMO"});
}

TEST_F(ToCompleteListTest, AnArchiveThatCannotBeReadLeavesTheListEmptyWithoutAMessage) {
    std::filesystem::create_directory(folder / "Certificati.pro");
    TfrmSelezionate window(host, card);
    test::ShowActive(window);
    EXPECT_TRUE(test::ItemsOf(window).isEmpty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ToCompleteListTest, ADoubleClickComparesCompletedRecordsTooAndTheLastStays) {
    TSchedaCertificato open = test::Certificate("VERDI LUCA", "15/12/2026");
    TSchedaCertificato done = open;
    // The flag does not appear in the line, so open and done give the same text although only open
    // is listed.
    done.SetFlag(Completato, true);  // same line, handed over since
    test::StoreRecords(folder.path(), {open, test::Certificate("ALFA", "15/12/2026"), done});
    TfrmSelezionate window(host, card);
    test::ShowActive(window);
    ASSERT_EQ(test::ListedNames(window), (QStringList{"ALFA", "VERDI LUCA"}));

    test::DoubleClickRow(window, 1);

    // The line is compared with every record of the archive, so both VERDI LUCA are loaded in
    // archive order, places 1 and 3, with ALFA at 2 passed over. The card ends on the last one,
    // here the completed record.
    EXPECT_EQ(card.shown, (std::vector<ShownCertificate>{{"VERDI LUCA", 1}, {"VERDI LUCA", 3}}));
    EXPECT_EQ(card.records.back().Flag(Completato), true);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(test::ItemsOf(window).isEmpty()) << "closing empties the list";
}

TEST_F(ToCompleteListTest, ADoubleClickWithNoItemSelectedClosesAndLoadsNothing) {
    test::StoreRecords(folder.path(), {test::Certificate("ALFA", "15/12/2026")});
    TfrmSelezionate window(host, card);
    test::ShowActive(window);
    auto& list = Find<SummaryList>(window, "lstRecords");
    // With one line in the list, a point 5 pixels above the bottom of the viewport falls on empty
    // space, so no row is hit or selected.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, list.viewport()->height() - 5));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(card.shown.empty());
}

TEST_F(ToCompleteListTest, TrovaOnAnEmptyListSaysSo) {
    // No archive is stored: creating the window makes an empty one, so the list has nothing to
    // search.
    TfrmSelezionate window(host, card);
    test::ShowActive(window);
    test::FindInListOf(window, QStringLiteral("rossi"));
    EXPECT_EQ(
        host.messages,
        (std::vector<RecordedMessage>{
            {MessageKind::Plain, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")}}));
}

TEST_F(ToCompleteListTest, StampaPrintsTheSortedListUnderItsTitle) {
    // Stored in reverse, so that finding ALFA before ZETA in the PDF proves the print follows the
    // sorted list and not the archive.
    test::StoreRecords(folder.path(),
                       {test::Certificate("ZETA", "15/12/2026"), test::Certificate("ALFA", "15/12/2026")});
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    TfrmSelezionate window(printing, card);
    test::ShowActive(window);
    // The answer must be waiting before the click, because the print dialog is answered from this
    // list while the click is handled.
    host.printAnswers = {true};

    QTest::mouseClick(&Find<QPushButton>(window, "btnStampa"), Qt::LeftButton);

    // The title's font joins "fi" into one glyph; compatibility normalization splits it again.
    const QString text = test::PdfText(folder / "stampa.pdf").normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(text.contains(QStringLiteral("Elenco certificati medici da completare")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 15/12/2026")));
    EXPECT_LT(text.indexOf(QStringLiteral("ALFA")), text.indexOf(QStringLiteral("ZETA")));
    // Printing leaves the window open, whereas a double-click closes it.
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace brevano
