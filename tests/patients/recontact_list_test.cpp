// The patients to recontact: the marked cards with their pending questions, found in,
// printed and opened on the patient card.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "patients/Ricontatta.h"
#include "patients/patient_list_fixture.h"
#include "patients/summary_line.h"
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

// Stores patient cards in an archive in a temporary folder, shows the recontact window over it and
// drives the window with mouse and keys. Marked builds the cards, with a note that the list must
// not show. The list is filled when the window is shown, so a test appends its cards before it
// calls Open(). What the window does is read from its list, from the messages the scripted host
// records and from the records the recording card was asked to show.
TSchedaPaziente Marked(const std::string& name, const std::string& questions, std::string_view flag = kFlagYes) {
    TSchedaPaziente card = MakeCard({{Paziente, name}, {Questioni, questions}, {Note, "nota che non si vede"}});
    card.SetText(Ricontatta, flag);
    return card;
}

class RecontactListTest : public testing::Test {
  protected:
    // Can be called again after the window was closed, which is how a test sees the list rebuilt.
    void Open() { test::ShowActive(window); }
    SummaryList& List() { return Find<SummaryList>(window, "lstRecords"); }
    QPushButton& Button(const char* name) { return Find<QPushButton>(window, name); }
    void DoubleClick(int row) {
        // An item view receives mouse events on its viewport, so the click goes there, at the
        // centre of the row. The row must exist and be in sight.
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {},
                           List().visualRect(List().model()->index(row, 0)).center());
    }

    // The order of declaration matters: the host needs the folder's path, and the window is given
    // the host and the card, so it is built last and destroyed first.
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    test::RecordingCard card;
    TfrmRicontatta window{host, card};
};

TEST_F(RecontactListTest, ListsOnlyTheCardsMarkedSiWithTheirPendingQuestions) {
    // Of five cards only the two holding kFlagYes may appear: "No", an empty flag and a lower case
    // "si" all count as unmarked.
    test::AppendCards(folder.path(), {Marked("ZANCHI PIERO", "esami del sangue"), Marked("NERI ADA", "", kFlagNo),
                                      Marked("BRUNO LIA", "", ""), Marked("aldo moro", "ritirare il referto"),
                                      Marked("SI MINUSCOLO", "", "si")});
    Open();

    EXPECT_EQ(window.windowTitle(), " Riepilogo pazienti da ricontattare");
    EXPECT_EQ(window.size(), QSize(862, 560));
    const LineList& lines = List().Lines();
    // Asserted, not expected, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    // "aldo moro" was stored after "ZANCHI PIERO" yet comes first, so the list is sorted by name
    // and ignores case; by plain character codes a small "a" would follow a capital "Z".
    EXPECT_EQ(lines[0], CardLine(Marked("aldo moro", "ritirare il referto"), CardLineKind::Recontact));
    EXPECT_TRUE(lines[0].ends_with("  ritirare il referto"));
    EXPECT_TRUE(lines[1].starts_with("ZANCHI PIERO"));
    EXPECT_TRUE(lines[1].ends_with("  esami del sangue"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr) << "no count line";
    EXPECT_TRUE(Find<QLineEdit>(window, "txtTrova").hasFocus());
}

TEST_F(RecontactListTest, TheListIsBuiltAnewEachTimeTheWindowShows) {
    test::AppendCards(folder.path(), {Marked("ROSSI MARIO", "telefonare")});
    Open();
    ASSERT_EQ(List().Lines().size(), 1u);
    // Typed so that the second opening can show the search box cleared.
    test::TypeText(&Find<QLineEdit>(window, "txtTrova"), QStringLiteral("rossi"));
    // Closing hides the window without destroying it, so the same object is opened again below.
    QTest::mouseClick(&Button("btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(List().Lines().empty()) << "closing empties the list";

    {  // saved again with the check box cleared
        ArchiveResult<PatientArchive> archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive);
        // Overwrites record 1, the only one; records count from 1. The archive is closed before
        // the window opens again and reads it.
        ASSERT_TRUE(WritePatientRecord(*archive, 1, Marked("ROSSI MARIO", "telefonare", kFlagNo)));
        ASSERT_TRUE(ClosePatientArchive(*archive));
    }
    Open();
    EXPECT_TRUE(List().Lines().empty());
    EXPECT_EQ(Find<QLineEdit>(window, "txtTrova").text(), "");
}

TEST_F(RecontactListTest, AMissingArchiveIsCreatedAndTrovaSaysTheListIsEmpty) {
    Open();
    EXPECT_TRUE(std::filesystem::exists(folder / "Pazienti.pro"));
    // Opening said nothing about the empty list; the message comes only when a search is asked
    // for.
    QTest::mouseClick(&Button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(
        host.messages,
        (std::vector<RecordedMessage>{
            {MessageKind::Plain, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")}}));
}

TEST_F(RecontactListTest, AnUnreadableArchiveGivesAnEmptyListWithoutAMessage) {
    // A folder bearing the archive's name exists but cannot be opened as a file, so this is a
    // failure to read and not a missing archive.
    std::filesystem::create_directory(folder / "Pazienti.pro");
    Open();
    EXPECT_TRUE(List().Lines().empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RecontactListTest, LongQuestionsStayWholeOnTheLineAndCanBeScrolledIntoView) {
    // 10 + 230 + 5 = 245 characters, with "fine" at the end to show that nothing was cut.
    const std::string questions = "controllo " + std::string(230, 'q') + " fine";
    test::AppendCards(folder.path(), {Marked("ROSSI MARIO", questions)});
    Open();
    const QModelIndex item = List().model()->index(0, 0);
    EXPECT_TRUE(item.data().toString().endsWith(QString::fromStdString(questions)));
    // The view takes its scroll range from the size hint. A hint narrower than the text in the
    // item's own font would leave the end of the line out of reach.
    EXPECT_GE(item.data(Qt::SizeHintRole).toSize().width(),
              QFontMetrics(item.data(Qt::FontRole).value<QFont>()).horizontalAdvance(item.data().toString()));
}

TEST_F(RecontactListTest, ADoubleClickOpensTheLastCardWithTheSameLineMarkedOrNot) {
    // The list has two lines, ALFA BETA then VERDI LUCA. Records 1 and 3 give the same line
    // because the flag is not part of it.
    test::AppendCards(folder.path(),
                      {Marked("VERDI LUCA", "ECG"), Marked("ALFA BETA", "x"), Marked("VERDI LUCA", "ECG", kFlagNo)});
    Open();
    DoubleClick(1);

    // Both matching records are shown in archive order and the last one stays on the card,
    // although record 3 is not marked and has no line in the list.
    EXPECT_EQ(card.shown, (std::vector<ShownRecord>{{"VERDI LUCA", 1}, {"VERDI LUCA", 3}}));
    EXPECT_EQ(card.records.back().Text(Ricontatta), "No");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RecontactListTest, ReturnOnAChosenLineOpensItsCardAsADoubleClickDoes) {
    test::AppendCards(folder.path(), {Marked("VERDI LUCA", "ECG"), Marked("ALFA BETA", "x")});
    Open();
    // The click only chooses the line. Row 0 is ALFA BETA by sorting, though it is record 2 in the
    // archive.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualRect(List().model()->index(0, 0)).center());
    QTest::keyClick(&List(), Qt::Key_Return);

    ASSERT_FALSE(card.shown.empty());
    EXPECT_EQ(card.shown.back(), (ShownRecord{"ALFA BETA", 2}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RecontactListTest, StampaPrintsTheListUnderItsTitle) {
    // "[DATE]" is text typed in a question: it must be printed as it stands, not replaced as if it
    // were a field of the report.
    test::AppendCards(folder.path(), {Marked("VERDI LUCA", "ECG [DATE]"), Marked("ALFA BETA", "referto")});
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    // The fixture's window talks to the plain scripted host, so this test needs a window of its
    // own on the host that prints to a file.
    TfrmRicontatta printed(printing, card);
    test::ShowActive(printed);
    host.printAnswers = {true};

    QTest::mouseClick(&Find<QPushButton>(printed, "btnStampa"), Qt::LeftButton);

    const QString text = test::PdfText(folder / "stampa.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo pazienti da ricontattare")));
    EXPECT_TRUE(text.contains(QStringLiteral("ECG [DATE]")));
    // The printout keeps the order of the list, not that of the archive.
    EXPECT_LT(text.indexOf(QStringLiteral("ALFA BETA")), text.indexOf(QStringLiteral("VERDI LUCA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 15/12/2026")));
}

}  // namespace
}  // namespace brevano
