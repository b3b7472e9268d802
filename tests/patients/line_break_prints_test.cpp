// Texts stored with line breaks (an older archive, the command-line tool) print one line per
// entry: in the search list, the recontact list and the card page.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "patients/Clienti.h"
#include "patients/Ricontatta.h"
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

// Stores four cards with line breaks inside their texts, prints them from three windows into
// "stampa.pdf" and reads the text of the PDF back. PrintedList drives both list windows, and
// ExpectEveryEntryOnOneLine then finds each entry by its name through LineHolding. The names tie
// the steps together: CardsWithBreaks stores one card per name, and the checks look for the same
// names again.
const char* const kNames[] = {"ALFA UNO", "BETA DUE", "GAMMA TRE", "DELTA QUATTRO"};

// Four marked cards whose notes and pending questions hold each kind of line break.
std::vector<TSchedaPaziente> CardsWithBreaks() {
    // Read with the index of kNames, so it needs at least as many entries as there are names. The
    // pair "\r\n" has to print as one blank, not two: "nota\r\nseconda" becomes "nota seconda".
    const char* const breaks[] = {"\r\n", "\n", "\r", "\r\n"};
    std::vector<TSchedaPaziente> cards;
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        TSchedaPaziente card = MakeCard({{Paziente, kNames[i]},
                                         {Note, std::string("nota") + breaks[i] + "seconda"},
                                         {Questioni, std::string("ECG") + breaks[i] + "richiamare"}});
        card.SetText(Ricontatta, kFlagYes);
        cards.push_back(card);
    }
    return cards;
}

// The line of the PDF's text (laid out as on the page) that holds what.
QString LineHolding(const QString& text, const QString& what) {
    for (const QString& line : text.split(u'\n')) {
        if (line.contains(what)) return line;
    }
    // An empty line makes the caller's contains() fail, so a missing entry is reported as a failed
    // check.
    return {};
}

class LineBreakPrintTest : public testing::Test {
  protected:
    LineBreakPrintTest() { test::AppendCards(folder.path(), CardsWithBreaks()); }

    // Runs the search first where the window has a "btnCerca"; findChild gives null in a window
    // without one, and the step is skipped. The print answer has to be set before the click that
    // asks for it.
    QString PrintedList(QWidget& window) {
        test::ShowActive(window);
        if (auto* cerca = window.findChild<QPushButton*>(QStringLiteral("btnCerca"))) {
            QTest::mouseClick(cerca, Qt::LeftButton);
        }
        host.printAnswers = {true};
        QTest::mouseClick(&Find<QPushButton>(window, "btnStampa"), Qt::LeftButton);
        return test::PdfText(folder / "stampa.pdf");
    }
    void ExpectEveryEntryOnOneLine(const QString& text, const QString& rest) {
        for (const char* name : kNames) {
            EXPECT_TRUE(LineHolding(text, QString::fromLatin1(name)).contains(rest)) << name;
        }
        // The count catches what the lookup by name cannot: an entry printed twice, or a text
        // standing on some further line.
        EXPECT_EQ(text.count(rest), static_cast<qsizetype>(std::size(kNames))) << text.toStdString();
    }

    // The order matters: the host is built on the folder's path and the printing host on the host.
    // The constructor's body runs after all of them, so the archive is filled before a test opens
    // its window.
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    test::PrintToFileHost printing{host, test::PathText(folder / "stampa.pdf")};
    test::RecordingCard card;
};

TEST_F(LineBreakPrintTest, TheSearchListPrintsEveryCardOnOneLine) {
    TfrmTrovaClienti window(printing, card);
    ExpectEveryEntryOnOneLine(PrintedList(window), QStringLiteral("nota seconda"));
}

TEST_F(LineBreakPrintTest, TheRecontactListPrintsEveryCardOnOneLine) {
    TfrmRicontatta window(printing, card);
    ExpectEveryEntryOnOneLine(PrintedList(window), QStringLiteral("ECG richiamare"));
}

TEST_F(LineBreakPrintTest, TheCardShowsAndPrintsEachBreakAsOneBlank) {
    TfrmClienti window(printing);
    test::ShowActive(window);
    // A stored card has to be on display before its note can be read and printed.
    QTest::mouseClick(&Find<QWidget>(window, "cmdPrimo"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(window, "txtNote").text(), "nota seconda");
    host.printAnswers = {true};
    QTest::mouseClick(&Find<QWidget>(window, "cmdStampa"), Qt::LeftButton);

    const QString text = test::PdfText(folder / "stampa.pdf");
    EXPECT_TRUE(LineHolding(text, QStringLiteral("Note:")).contains(QStringLiteral("nota seconda"))) << text.toStdString();
    EXPECT_TRUE(LineHolding(text, QStringLiteral("Questioni in sospeso:")).contains(QStringLiteral("ECG richiamare")));
}

}  // namespace
}  // namespace brevano
