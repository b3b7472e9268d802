// Every way out of the patient card with what was typed on it: the question about the edits,
// and what each answer does to the card and to the archive.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <memory>

#include "patients/card_fixture.h"
#include "ui/summary_list.h"

namespace brevano {
namespace {

using test::Find;
using test::RecordedMessage;

const QString kSaveChanges = QStringLiteral("La scheda è stata modificata. Salvare le modifiche?");
// Plain ASCII, so its UTF-8 form can be compared directly with the stored text.
const QString kTyped = QStringLiteral("Chiamare dopo le 18");

// A card in a program folder of three records, showing record 2 after navigating to it.
struct Bench {
    // Stores the records before any navigation and then steps from the first to the second. The
    // middle record has a neighbour on both sides, so each step button really changes the
    // position. Messages are cleared last, leaving only those caused by the test.
    Bench() {
        test::StoreRecords(folder.path(), {test::RequiredRecord("PRIMO"), test::RequiredRecord("SECONDO"),
                                           test::RequiredRecord("TERZO")});
        test::ShowActive(window);
        Click("cmdPrimo");
        Click("cmdAvanti");
        host.messages.clear();
    }
    void Click(const char* name) { QTest::mouseClick(&Find<QAbstractButton>(window, name), Qt::LeftButton); }
    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(window, name); }
    QString Position() { return Find<QLabel>(window, "lblPosizione").text(); }
    // Typing adds to what the note already holds, so calling this twice gives the text twice.
    void TypeNote() {
        Edit("txtNote").setFocus();
        test::TypeText(&Edit("txtNote"), kTyped);
    }
    // Takes the record number as shown on the card, counted from 1. A number beyond the archive
    // throws from at() instead of reading past the end.
    std::string StoredNote(int n) { return test::StoredRecords(folder.path()).at(n - 1).Text(PatientField::Note); }
    // True only for exactly one question, so a way out that asks twice fails just like one that
    // does not ask.
    bool Asked() {
        return std::count(host.messages.begin(), host.messages.end(),
                          RecordedMessage{MessageKind::SaveQuestion, kSaveChanges}) == 1;
    }

    // The order matters: the host is built from the folder's path and the window from the host.
    // Destruction runs in reverse, so the window goes while both still exist.
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    TfrmClienti window{host};
};

// A way out of the card, and how to tell it was taken.
struct Way {
    // Names the way in failure messages, since all the ways run inside the same tests.
    const char* name;
    std::function<void(Bench&)> take;
    std::function<bool(Bench&)> taken;
};

// Built once and shared by the tests. The functions hold no state of their own and work on the
// Bench passed in, so each way can run on a fresh one.
const std::vector<Way>& Ways() {
    static const std::vector<Way> ways = {
        {"cmdPrimo", [](Bench& b) { b.Click("cmdPrimo"); }, [](Bench& b) { return b.Position() == "1"; }},
        {"cmdIndietro", [](Bench& b) { b.Click("cmdIndietro"); }, [](Bench& b) { return b.Position() == "1"; }},
        {"cmdAvanti", [](Bench& b) { b.Click("cmdAvanti"); }, [](Bench& b) { return b.Position() == "3"; }},
        {"cmdUltimo", [](Bench& b) { b.Click("cmdUltimo"); }, [](Bench& b) { return b.Position() == "3"; }},
        {"cmdTrova",
         [](Bench& b) {
             // The steps inside the search window are queued before the click that opens it,
             // because that click does not return until the window has closed.
             b.host.inTaskWindow.push_back([](QDialog& search) {
                 QTest::mouseClick(&Find<QPushButton>(search, "btnCerca"), Qt::LeftButton);
                 auto& list = Find<SummaryList>(search, "lstRecords");
                 // Rows count from 0, so row 2 is the third record, TERZO. The double click goes
                 // to the viewport, where the list receives mouse events, at the centre of that
                 // row.
                 QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                                    list.visualRect(list.model()->index(2, 0)).center());
             });
             b.Click("cmdTrova");
         },
         [](Bench& b) { return b.Position() == "3" && b.Edit("txtPaziente").text() == "TERZO"; }},
        {"cmdNuovo", [](Bench& b) { b.Click("cmdNuovo"); },
         [](Bench& b) { return b.Position().isEmpty() && b.Edit("txtPaziente").text().isEmpty(); }},
        {"cmdDuplica", [](Bench& b) { b.Click("cmdDuplica"); },
         [](Bench& b) { return b.Position().isEmpty() && b.Edit("txtPaziente").text() == "SECONDO"; }},
        {"cmdEsci", [](Bench& b) { b.Click("cmdEsci"); }, [](Bench& b) { return !b.window.isVisible(); }},
        {"close box", [](Bench& b) { b.window.close(); }, [](Bench& b) { return !b.window.isVisible(); }},
    };
    return ways;
}

// No answer is queued, since no question may appear. This also proves that each taken check is met
// by an ordinary exit, which the Cancel test relies on when it expects false.
TEST(PatientCardUnsavedEdits, NothingIsAskedWhenNothingWasTyped) {
    for (const Way& way : Ways()) {
        Bench bench;
        way.take(bench);
        EXPECT_FALSE(bench.Asked()) << way.name;
        EXPECT_TRUE(way.taken(bench)) << way.name;
    }
}

// The note must land in record 2, the card being left, and not in the one shown next. The count of
// 3 rules out a save that appended, which matters most for cmdNuovo and cmdDuplica, where the
// position is emptied.
TEST(PatientCardUnsavedEdits, YesSavesTheEditsFirstThenGoesOn) {
    for (const Way& way : Ways()) {
        Bench bench;
        bench.TypeNote();
        bench.host.answers.push_back(QMessageBox::Yes);
        way.take(bench);
        EXPECT_TRUE(bench.Asked()) << way.name;
        EXPECT_EQ(bench.StoredNote(2), kTyped.toStdString()) << way.name;
        EXPECT_EQ(test::StoredRecords(bench.folder.path()).size(), 3u) << way.name;
        EXPECT_TRUE(way.taken(bench)) << way.name;
    }
}

// Reads the archive as well as the card, because dropping the edits means that nothing of them was
// written.
TEST(PatientCardUnsavedEdits, NoDropsTheEditsAndGoesOn) {
    for (const Way& way : Ways()) {
        Bench bench;
        bench.TypeNote();
        bench.host.answers.push_back(QMessageBox::No);
        way.take(bench);
        EXPECT_TRUE(bench.Asked()) << way.name;
        EXPECT_EQ(bench.StoredNote(2), "") << way.name;
        EXPECT_TRUE(way.taken(bench)) << way.name;
    }
}

// Here taken must be false. The position and the typed note are checked too, since a card reloaded
// from record 2 would show the right number without the edit.
TEST(PatientCardUnsavedEdits, CancelStaysOnTheCardWithWhatWasTyped) {
    for (const Way& way : Ways()) {
        Bench bench;
        bench.TypeNote();
        bench.host.answers.push_back(QMessageBox::Cancel);
        way.take(bench);
        EXPECT_TRUE(bench.Asked()) << way.name;
        EXPECT_EQ(bench.StoredNote(2), "") << way.name;
        EXPECT_FALSE(way.taken(bench)) << way.name;
        EXPECT_TRUE(bench.window.isVisible()) << way.name;
        EXPECT_EQ(bench.Position(), "2") << way.name;
        EXPECT_EQ(bench.Edit("txtNote").text(), kTyped) << way.name;
    }
}

// Emptying a required field makes the save that follows Yes fail. The step must then be given up,
// or the edits would be lost although the user asked to keep them.
TEST(PatientCardUnsavedEdits, YesWhoseSaveIsRefusedStaysOnTheCard) {
    Bench bench;
    bench.Edit("txtRecapito").setFocus();
    bench.Edit("txtRecapito").selectAll();
    QTest::keyClick(&bench.Edit("txtRecapito"), Qt::Key_Delete);
    bench.host.answers.push_back(QMessageBox::Yes);
    bench.Click("cmdAvanti");
    EXPECT_EQ(bench.host.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::SaveQuestion, kSaveChanges},
                  {MessageKind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il "
                                                        "recapito telefonico preferenziale del paziente.")}}));
    EXPECT_EQ(bench.Position(), "2");
    EXPECT_TRUE(bench.Edit("txtRecapito").hasFocus());
}

// The record a step shows may be the one the Yes has just saved: it shows what was saved.
TEST(PatientCardUnsavedEdits, YesThenShowingTheSavedRecordShowsItAsSaved) {
    Bench bench;
    // Goes to record 1 so that the next cmdPrimo leads back to the record being edited. If the
    // target were read before the save, the card would show the old note.
    bench.Click("cmdPrimo");
    bench.TypeNote();
    bench.host.answers.push_back(QMessageBox::Yes);
    bench.Click("cmdPrimo");
    EXPECT_EQ(bench.Position(), "1");
    EXPECT_EQ(bench.Edit("txtNote").text(), kTyped);
    EXPECT_EQ(bench.StoredNote(1), kTyped.toStdString());

    bench.TypeNote();  // typed again, and saved again by a Yes from the search
    bench.host.answers.push_back(QMessageBox::Yes);
    bench.host.inTaskWindow.push_back([](QDialog& search) {
        QTest::mouseClick(&Find<QPushButton>(search, "btnCerca"), Qt::LeftButton);
        auto& list = Find<SummaryList>(search, "lstRecords");
        // Row 0 is record 1, the one on the card, so the search too returns to a record that has
        // just been saved.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 0)).center());
    });
    bench.Click("cmdTrova");
    EXPECT_EQ(bench.Position(), "1");
    // The second typing was added to the first, so the card must show both, as stored by the
    // second Yes.
    EXPECT_EQ(bench.Edit("txtNote").text(), kTyped + kTyped);
}

// Showing a record sets the controls from the program and must not count as an edit, while a
// user's click on the check box must, although no text changes.
TEST(PatientCardUnsavedEdits, ProgramMadeChangesAreNoEditsButAClickOnTheCheckBoxIs) {
    Bench bench;
    bench.window.ShowPatientRecord(test::RequiredRecord("DAL RIEPILOGO"), 1);
    bench.Click("cmdUltimo");
    EXPECT_FALSE(bench.Asked());

    QTest::mouseClick(&Find<QCheckBox>(bench.window, "chkRicontatta"), Qt::LeftButton);
    // Cancel keeps the card on record 3, where cmdUltimo had left it.
    bench.host.answers.push_back(QMessageBox::Cancel);
    bench.Click("cmdPrimo");
    EXPECT_TRUE(bench.Asked());
    EXPECT_EQ(bench.Position(), "3");
}

}  // namespace
}  // namespace brevano
