// The patient search driven as a person would: filters typed, "Cerca" clicked, the list
// found in, printed and double-clicked, in card mode and in import mode.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "patients/TrovaClienti.h"
#include "patients/patient_list_fixture.h"
#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano {
namespace {

using enum PatientField;
using test::Find;
using test::MakeCard;
using test::RecordedMessage;
using test::ShownRecord;

// Drives the search window through real key and mouse events and checks its panels, its list and
// what it hands to its opener. Open sets the mode word and shows the window, Search fills the list
// from the archive, and FindText or DoubleClick then work on that list, so a test calls them in
// this order. Cards must be appended before Search, which reads the file. Messages land in the
// scripted host, and chosen cards in the recording openers.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The order in the file differs from the sorted one on purpose: list rows 0, 1, 2 and 3 are the
// file's cards 3, 2, 4 and 1. Three of the four names contain "ross" in some mix of case, and two
// cards live in Roma, so a filter on either leaves more than one card and both together leave two.
std::vector<TSchedaPaziente> SampleCards() {
    return {
        MakeCard({{Paziente, "ROSSI MARIO"}, {Recapito, "333 1111111"}, {ComuneRes, "Roma"}, {Note, "prima visita"}}),
        MakeCard(
            {{Paziente, "bianchi anna"}, {Recapito, "333 2222222"}, {ComuneRes, "Milano"}, {Patologie, "ÈPATITE"}}),
        MakeCard(
            {{Paziente, "Alberti Rossana"}, {Recapito, "333 3333333"}, {ComuneRes, "Roma"}, {CodFisc, "LBRRSN70"}}),
        MakeCard({{Paziente, "MARIO ROSSETTI"}, {Recapito, "333 4444444"}, {ComuneRes, "Frosinone"}}),
    };
}

class PatientSearchTest : public testing::Test {
  protected:
    // Members are made in order: the host and the two openers come before the window.
    explicit PatientSearchTest(bool importMode = false)
        : search(importMode ? std::make_unique<TfrmTrovaClienti>(host, importer)
                            : std::make_unique<TfrmTrovaClienti>(host, card)),
          window(*search) {}

    // With the default word a chosen line goes to the patient card; "certificati" is the word for
    // the import. A window opened by the card but given another word hands over nothing.
    void Open(const QString& mode = QStringLiteral("clienti")) {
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
    void Search() { QTest::mouseClick(&Button("btnCerca"), Qt::LeftButton); }
    // Clears the box first, so a second call replaces the text. To go on to the next match a test
    // clicks "btnTrova" itself and leaves the text alone.
    void FindText(const QString& text) {
        Edit("txtTrova").clear();
        test::TypeText(&Edit("txtTrova"), text);
        QTest::mouseClick(&Button("btnTrova"), Qt::LeftButton);
    }
    // Reads the items through the model, as the view shows them; Lines() gives the same entries as
    // UTF-8.
    QStringList Items() {
        QStringList items;
        for (int row = 0; row < List().model()->rowCount(); ++row)
            items.push_back(List().model()->index(row, 0).data().toString());
        return items;
    }
    // The name takes the first 26 characters of a line, padded with blanks. A longer name comes
    // back cut, so it cannot be compared with the stored one.
    QStringList ListedNames() {
        QStringList names;
        for (const QString& item : Items()) names.push_back(item.left(26).trimmed());
        return names;
    }
    // A list view takes its mouse events on the viewport, and visualRect is in the viewport's
    // coordinates, so the centre needs no conversion.
    void DoubleClick(int row) {
        const QRect item = List().visualRect(List().model()->index(row, 0));
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, item.center());
    }

    // Destruction runs the other way round: the window goes first, while the host and openers it
    // was given still exist.
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    test::RecordingCard card;
    test::RecordingImport importer;
    std::unique_ptr<TfrmTrovaClienti> search;
    // Refers to the object owned by search, so it has to be declared after it.
    TfrmTrovaClienti& window;
};

TEST_F(PatientSearchTest, OpensOnTheFilterPanelWithTheFocusInTheName) {
    Open();
    EXPECT_EQ(window.windowTitle(), " Trova pazienti in archivio");
    EXPECT_EQ(window.size(), QSize(862, 560));
    EXPECT_TRUE(Panel("panAvvio").isVisible());
    EXPECT_FALSE(Panel("panContainer").isVisible());
    EXPECT_FALSE(Find<QLabel>(window, "lblAttendere").isVisible());
    EXPECT_TRUE(Edit("txtPaziente").hasFocus());
    EXPECT_EQ(Find<QLabel>(window, "lblMemory").text(), "clienti");
    EXPECT_FALSE(Find<QLabel>(window, "lblMemory").isVisible());
}

// The marker beside a field has the field's name with "eff" in place of "txt": skipping three
// characters turns "txtPaziente" into "effPaziente". Each key goes to whichever widget has the
// focus, so one wrong step would spoil all that follow; the ASSERT stops at the first.
TEST_F(PatientSearchTest, ReturnWalksTheTenFiltersAndBackToTheFirst) {
    Open();
    const char* chain[] = {"txtPaziente", "txtComuneRes", "txtPartitaIva", "txtCodFisc",   "txtASL",
                           "txtTessera",  "txtPatologie", "txtFarmaci",    "txtQuestioni", "txtNote"};
    for (std::size_t i = 0; i < std::size(chain); ++i) {
        ASSERT_TRUE(Edit(chain[i]).hasFocus()) << chain[i];
        EXPECT_TRUE(
            Find<QWidget>(window, (QStringLiteral("eff") + QString::fromLatin1(chain[i] + 3)).toLatin1().constData())
                .isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_TRUE(Edit("txtPaziente").hasFocus());
}

// A plain comparison of bytes would put the lower-case name last, after both names in capitals;
// here it comes second. With no filter typed, "lblConta" stays at 0 although four cards are
// listed.
TEST_F(PatientSearchTest, NoFilterListsEveryCardSortedWithoutRegardToCase) {
    test::AppendCards(folder.path(), SampleCards());
    Open();
    Search();

    EXPECT_EQ(ListedNames(), (QStringList{"Alberti Rossana", "bianchi anna", "MARIO ROSSETTI", "ROSSI MARIO"}));
    EXPECT_EQ(Find<QLabel>(window, "lblTrovate").text(), "Il presente riepilogo contiene 4 schede.");
    EXPECT_EQ(Find<QLabel>(window, "lblConta").text(), "0");
    EXPECT_FALSE(Panel("panAvvio").isVisible());
    EXPECT_TRUE(Panel("panContainer").isVisible());
    EXPECT_TRUE(Edit("txtTrova").hasFocus());
    EXPECT_TRUE(host.messages.empty());
}

// "ross" leaves three cards and "ROMA" drops the one from Frosinone, which gives two. The two
// blanks in the notes do not count as a filter: "lblConta" says 2, not 3, and no sample note holds
// two blanks in a row, so as a filter they would have emptied the list.
TEST_F(PatientSearchTest, CombinedFiltersListOnlyTheCardsMatchingAll) {
    test::AppendCards(folder.path(), SampleCards());
    Open();
    Type("txtPaziente", QStringLiteral("ross"));
    Type("txtComuneRes", QStringLiteral("ROMA"));
    Type("txtNote", QStringLiteral("  "));
    Search();

    EXPECT_EQ(ListedNames(), (QStringList{"Alberti Rossana", "ROSSI MARIO"}));
    EXPECT_EQ(Find<QLabel>(window, "lblConta").text(), "2");
    EXPECT_EQ(Find<QLabel>(window, "lblTrovate").text(), "Il presente riepilogo contiene 2 schede.");
}

// " ross" needs a blank before the word and so misses the name that starts with it; "rossi " needs
// one after it and finds just that name. Case is ignored for plain letters but not for accented
// ones: "Èpatite" finds "ÈPATITE", while "èpatite" finds nothing.
TEST_F(PatientSearchTest, TheFilterTextCountsAsTypedBlanksIncluded) {
    test::AppendCards(folder.path(), SampleCards());
    const struct {
        const char* filter;
        QString text;
        QStringList names;
    } cases[] = {
        {"txtPaziente", QStringLiteral(" ross"), {"Alberti Rossana", "MARIO ROSSETTI"}},
        {"txtPaziente", QStringLiteral("rossi "), {"ROSSI MARIO"}},
        {"txtPatologie", QStringLiteral("èpatite"), {}},
        {"txtPatologie", QStringLiteral("Èpatite"), {"bianchi anna"}},
        {"txtCodFisc", QStringLiteral("lbr"), {"Alberti Rossana"}},
    };
    for (const auto& c : cases) {
        // A new window for each case, because a finished search has replaced the filter panel by
        // the list, and the earlier filter would still be filled in.
        TfrmTrovaClienti another(host, card);
        another.SetMode(QStringLiteral("clienti"));
        test::ShowActive(another);
        Find<QLineEdit>(another, c.filter).setFocus();
        test::TypeText(&Find<QLineEdit>(another, c.filter), c.text);
        QTest::mouseClick(&Find<QPushButton>(another, "btnCerca"), Qt::LeftButton);
        QStringList names;
        // Lines are UTF-8, so they are converted before the cut: left(26) has to count characters,
        // not bytes.
        for (const std::string_view line : Find<SummaryList>(another, "lstRecords").Lines()) {
            names.push_back(QString::fromUtf8(line).left(26).trimmed());
        }
        EXPECT_EQ(names, c.names) << c.text.toStdString();
    }
}

// The thirty letters of the name are cut to 26 with two blanks after them, while the 250
// characters of the note stay whole at the end of the line.
TEST_F(PatientSearchTest, ItemsShowTheWholeSummaryLineInCourierNewBlack) {
    test::AppendCards(folder.path(), {MakeCard({{Paziente, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
                                                {Recapito, "06 123"},
                                                {CodFisc, "RSSMRA80A01H501U"},
                                                {Tessera, "T1"},
                                                {Note, std::string(250, 'n')}})});
    Open();
    Search();

    const QModelIndex item = List().model()->index(0, 0);
    EXPECT_EQ(item.data().toString(),
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ  Tel. 06 123           CF: RSSMRA80A01H501U  "
                             "Tessera n. T1                         ") +
                  QString(250, u'n'));
    const QFont font = item.data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_EQ(item.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // Wide enough to scroll the whole line into view, and never less than 1600.
    const int width = item.data(Qt::SizeHintRole).toSize().width();
    EXPECT_GE(width, 1600);
    // Measured in the item's own font; the 1600 alone would pass even if this long line were cut
    // off.
    EXPECT_GE(width, QFontMetrics(font).horizontalAdvance(item.data().toString()));
    EXPECT_EQ(List().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(PatientSearchTest, AMissingArchiveIsCreatedEmptyAndListsNothing) {
    Open();
    Search();
    EXPECT_TRUE(std::filesystem::exists(folder / "Pazienti.pro"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Pazienti.pro"), 0u);
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_EQ(Find<QLabel>(window, "lblTrovate").text(), "Il presente riepilogo contiene 0 schede.");
    EXPECT_TRUE(Panel("panContainer").isVisible());
}

TEST_F(PatientSearchTest, AnArchiveThatCannotBeOpenedKeepsTheFilterPanel) {
    // A folder with the archive's name makes the opening fail without touching access rights,
    // which would not hold back a privileged user.
    std::filesystem::create_directory(folder / "Pazienti.pro");
    Open();
    Search();
    EXPECT_EQ(
        host.messages,
        (std::vector<RecordedMessage>{
            {MessageKind::Plain, QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                                "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                                "installazione del programma.")}}));
    EXPECT_TRUE(Panel("panAvvio").isVisible());
    EXPECT_FALSE(Panel("panContainer").isVisible());
}

TEST_F(PatientSearchTest, AnArchiveAnotherStationKeepsWritingSaysItIsBusy) {
    // Holds the archive open for writing until the test ends; if it were closed before Search, the
    // window would simply list an empty archive.
    ArchiveResult<PatientArchive> otherStation = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
    ASSERT_TRUE(otherStation);
    Open();
    Search();
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{{MessageKind::Plain, QStringLiteral("Attenzione: l'archivio è in uso da "
                                                                                "un'altra postazione. Riprovare tra "
                                                                                "qualche istante.")}}));
    EXPECT_TRUE(Panel("panAvvio").isVisible());
}

TEST_F(PatientSearchTest, TheWaitingTextShowsAsSoonAsTheMouseGoesDownOnCerca) {
    Open();
    QLabel& waiting = Find<QLabel>(window, "lblAttendere");
    EXPECT_EQ(waiting.text(), "Ricerca schede in corso. Attendere...");
    // Press and release are sent apart because mouseClick would finish the search before the
    // waiting text could be looked at.
    QTest::mousePress(&Button("btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(waiting.isVisible());
    EXPECT_TRUE(Panel("panAvvio").isVisible()) << "the search runs on release";
    QTest::mouseRelease(&Button("btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(Panel("panContainer").isVisible());
}

TEST_F(PatientSearchTest, TrovaOnAnEmptyListSaysSo) {
    Open();
    Search();
    FindText(QStringLiteral("rossi"));
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Plain, kEmptyList}}));
}

// The first find starts from no selection and takes row 0; each further click looks below the
// selected row, giving 2 and 3 and passing over row 1, which lacks the text. After row 3 it goes
// on from the top.
TEST_F(PatientSearchTest, TrovaSelectsTheNextLineHoldingTheTextRoundTheList) {
    test::AppendCards(folder.path(), SampleCards());
    Open();
    Search();

    FindText(QStringLiteral("ROSS"));
    EXPECT_EQ(List().Selected(), 0u);  // Alberti Rossana
    QTest::mouseClick(&Button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(List().Selected(), 2u);  // MARIO ROSSETTI
    QTest::mouseClick(&Button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(List().Selected(), 3u);  // ROSSI MARIO
    QTest::mouseClick(&Button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(List().Selected(), 0u) << "from the last line round to the first";
    FindText(QStringLiteral("nessuno"));
    EXPECT_EQ(List().Selected(), 0u) << "nothing found: the selection stays";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PatientSearchTest, ReturnInTheFindBoxMovesToTrovaWithoutPressingIt) {
    test::AppendCards(folder.path(), SampleCards());
    Open();
    Search();
    test::TypeText(&Edit("txtTrova"), QStringLiteral("bianchi"));
    QTest::keyClick(&Edit("txtTrova"), Qt::Key_Return);
    EXPECT_TRUE(Button("btnTrova").hasFocus());
    // Still nothing selected: Return in the box has moved the focus and no more. The second
    // Return, on the button itself, does the finding.
    EXPECT_EQ(List().Selected(), std::nullopt);
    QTest::keyClick(&Button("btnTrova"), Qt::Key_Return);
    EXPECT_EQ(List().Selected(), 1u);
}

TEST_F(PatientSearchTest, ADoubleClickShowsTheCardOnThePatientCardAndCloses) {
    std::vector<TSchedaPaziente> cards = SampleCards();
    // The sort still puts this card in row 2. The list has room for 26 of the 32 characters, so
    // the full name in the result can come from the stored record but not from the line.
    cards[3].SetText(Paziente, "MARIO ROSSETTI DE' NOBILI CASATI");  // 32 characters, cut in the list
    test::AppendCards(folder.path(), cards);
    Open();
    Search();

    DoubleClick(2);

    // The number is the card's place in the file counted from 1, here 4, and not its row in the
    // list, which is 2.
    EXPECT_EQ(card.shown, (std::vector<ShownRecord>{{"MARIO ROSSETTI DE' NOBILI CASATI", 4}}));
    EXPECT_EQ(card.records.front(), cards[3]);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(List().Lines().empty()) << "closing empties the list";
    EXPECT_TRUE(importer.imported.empty());
}

TEST_F(PatientSearchTest, ReturnOnAChosenLineShowsTheCardAsADoubleClickDoes) {
    const std::vector<TSchedaPaziente> cards = SampleCards();
    test::AppendCards(folder.path(), cards);
    Open();
    Search();
    FindText(QStringLiteral("bianchi"));  // chooses the line, the focus on "Trova"
    // The find leaves the focus on the button, and Return there would search again; Tab moves it
    // to the list, where Return opens the chosen line.
    QTest::keyClick(&Button("btnTrova"), Qt::Key_Tab);
    ASSERT_TRUE(List().hasFocus());
    QTest::keyClick(&List(), Qt::Key_Return);

    EXPECT_EQ(card.shown, (std::vector<ShownRecord>{{"bianchi anna", 2}}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(PatientSearchTest, ReturnWithNoLineChosenOpensNothing) {
    test::AppendCards(folder.path(), SampleCards());
    Open();
    Search();
    // Giving the list the focus does not select a row, so Return has nothing to open and the
    // window stays.
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_TRUE(card.shown.empty());
    EXPECT_TRUE(window.isVisible());
}

// The two cards differ in the birth date and the recontact mark, neither of which is part of the
// summary line, so their lines are equal. One double click hands over both, records 1 and 3 in
// file order; the later call replaces the earlier on a card that shows one record, so number 3 is
// what remains.
TEST_F(PatientSearchTest, OfSeveralCardsWithTheSameLineTheLastInTheFileStays) {
    TSchedaPaziente first = MakeCard({{Paziente, "VERDI LUCA"}, {Note, "gemelli"}, {DataNasc, "01/01/2000"}});
    first.SetFlag(Ricontatta, true);
    TSchedaPaziente second = first;
    second.SetText(DataNasc, "02/01/2000");
    second.SetText(Ricontatta, "");
    test::AppendCards(folder.path(), {first, SampleCards()[0], second});
    Open();
    Search();

    DoubleClick(ListedNames().indexOf(QStringLiteral("VERDI LUCA")));

    EXPECT_EQ(card.shown, (std::vector<ShownRecord>{{"VERDI LUCA", 1}, {"VERDI LUCA", 3}}));
    EXPECT_EQ(card.records.back().Text(DataNasc), "02/01/2000");
}

TEST_F(PatientSearchTest, ADoubleClickOnAnEmptyListClosesAndLoadsNothing) {
    Open();
    Search();
    // There is no row to aim at, so the click goes to a fixed point near the corner of the empty
    // list. The window closes all the same.
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(card.shown.empty());
}

// Both the opener and the mode word have to fit. The double click still closes the window, so an
// open or closed window does not tell whether a card was handed over.
TEST_F(PatientSearchTest, AnyOtherModeWordLoadsNothing) {
    test::AppendCards(folder.path(), SampleCards());
    Open(QStringLiteral("certificati"));  // opened by the card, but told to import
    Search();
    DoubleClick(0);
    EXPECT_TRUE(card.shown.empty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PatientSearchTest, StampaPrintsTheListInListOrderUnderItsTitle) {
    test::AppendCards(folder.path(), SampleCards());
    // The fixture's window was built on the plain host, so printing needs a second window built on
    // the host that writes the PDF.
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    TfrmTrovaClienti printed(printing, card);
    test::ShowActive(printed);
    QTest::mouseClick(&Find<QPushButton>(printed, "btnCerca"), Qt::LeftButton);
    host.printAnswers = {true};

    QTest::mouseClick(&Find<QPushButton>(printed, "btnStampa"), Qt::LeftButton);

    const QString text = test::PdfText(folder / "stampa.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo pazienti")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 15/12/2026")));
    // Starting at -1 makes a missing first name fail as well: indexOf gives -1 for it, which is
    // not greater. Later names have to stand further down than the one before.
    qsizetype previous = -1;
    for (const std::string_view line : Find<SummaryList>(printed, "lstRecords").Lines()) {
        const qsizetype at = text.indexOf(QString::fromUtf8(line).left(26).trimmed());
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
    EXPECT_TRUE(printed.isVisible()) << "the window stays open";
}

// Passing true builds the window on the importer in place of the card; the rest of the fixture is
// shared.
class PersonImportSearchTest : public PatientSearchTest {
  protected:
    PersonImportSearchTest() : PatientSearchTest(true) {}
};

// The residence is joined into one text: street, then " - CAP " and the code, then town and
// province. The birthplace ends in a blank after the town, where the residence has its "TO"; the
// comparison is exact, so that blank counts.
TEST_F(PersonImportSearchTest, ADoubleClickHandsTheFourPersonTextsToTheCertificate) {
    test::AppendCards(folder.path(), {MakeCard({{Paziente, "ROSSI MARIO"},
                                                {DataNasc, "01/02/1980"},
                                                {ComuneNasc, "Torino"},
                                                {IndirizzoRes, "Via Po 3"},
                                                {CapRes, "10100"},
                                                {ComuneRes, "Torino"},
                                                {ProvRes, "TO"}})});
    Open(QStringLiteral("certificati"));
    Search();
    DoubleClick(0);

    EXPECT_EQ(
        importer.imported,
        (std::vector<PersonImport>{{"ROSSI MARIO", "01/02/1980", "Torino ", "Via Po 3 - CAP 10100 - Torino TO"}}));
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace brevano
