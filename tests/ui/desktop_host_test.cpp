// The real message dialogs: their icon, their buttons, and how each answer is read.
#include "ui/desktop_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano {
namespace {

// Opens the host's real dialogs and answers them as a user would, by clicks, keys or closing the
// window. Each host call blocks until its dialog is closed, so the answer is queued on a zero
// timer beforehand and runs inside the dialog's own event loop. There it finds the dialog as the
// active modal widget, checks or records what is shown, and then answers. Once the call returns,
// the test compares the result with what that answer should mean. Message boxes share one helper
// for this; the list and the file chooser queue timers of their own.
struct SeenDialog {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString text;
};

// Runs show while a timer answers the message box it opens with answer.
SeenDialog AnswerBox(const std::function<void()>& show, const std::function<void(QMessageBox&)>& answer) {
    SeenDialog seen;
    // Must be queued before show is called, since show does not return while the box is open. The
    // references it captures stay valid because the box keeps this function waiting.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Copied before the answer, which closes the box; afterwards the box may no longer exist.
        seen = {box->icon(), box->standardButtons(), box->text()};
        answer(*box);
    });
    show();
    return seen;
}

// The button is captured by value because the returned function runs after this one has ended. Use
// it only for a button the box offers: for any other, box.button gives null.
std::function<void(QMessageBox&)> Click(QMessageBox::StandardButton button) {
    return [button](QMessageBox& box) { box.button(button)->click(); };
}

// Each box is dismissed with Cancel, and only its look is compared: the same two buttons on all
// three, with a different icon.
TEST(DesktopHost, WarningInformationAndErrorOfferOkAndCancel) {
    DesktopHost host("/tmp");
    struct Case {
        std::function<void(const QString&)> show;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {[&](const QString& t) { host.ShowWarning(nullptr, t); }, QMessageBox::Warning},
        {[&](const QString& t) { host.ShowInformation(nullptr, t); }, QMessageBox::Information},
        {[&](const QString& t) { host.ShowError(nullptr, t); }, QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        const SeenDialog seen = AnswerBox([&] { c.show(QStringLiteral("Attenzione: prova.")); },
                                          Click(QMessageBox::Cancel));
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(seen.text, "Attenzione: prova.");
    }
}

TEST(DesktopHost, PlainMessageHasNoIconAndOnlyOk) {
    DesktopHost host("/tmp");
    const SeenDialog seen = AnswerBox([&] { host.ShowPlainMessage(nullptr, QStringLiteral("Avviso")); },
                                      Click(QMessageBox::Ok));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

// Only a click on No stops the action. Closing the box or pressing Escape counts as going on, just
// like Yes.
TEST(DesktopHost, QuestionGoesOnUnlessTheAnswerIsNo) {
    DesktopHost host("/tmp");
    struct Case {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        bool goesOn;
    };
    const Case cases[] = {
        {"Yes", Click(QMessageBox::Yes), true},
        {"No", Click(QMessageBox::No), false},
        {"close box", [](QMessageBox& box) { box.close(); }, true},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that never sets it fails the
        // check: for "No" it starts true and must become false.
        bool goesOn = !c.goesOn;
        const SeenDialog seen =
            AnswerBox([&] { goesOn = host.AskYesNo(nullptr, QStringLiteral("Si vuole procedere?")); }, c.answer);
        EXPECT_EQ(seen.icon, QMessageBox::Question) << c.how;
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No) << c.how;
        EXPECT_EQ(goesOn, c.goesOn) << c.how;
    }
}

// Shows which button has the default by pressing Enter without choosing one. Leaving the third
// argument out must act like QuestionDefault::Yes.
TEST(DesktopHost, EnterOnAQuestionPressesItsDefaultButton) {
    DesktopHost host("/tmp");
    const auto enter = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
    struct Case {
        const char* how;
        std::function<bool()> ask;
        bool goesOn;
    };
    const QString text = QStringLiteral("Si vuole sovrascrivere il file esistente?");
    const Case cases[] = {
        {"default", [&] { return host.AskYesNo(nullptr, text); }, true},
        {"Yes", [&] { return host.AskYesNo(nullptr, text, QuestionDefault::Yes); }, true},
        {"No", [&] { return host.AskYesNo(nullptr, text, QuestionDefault::No); }, false},
    };
    for (const Case& c : cases) {
        bool goesOn = !c.goesOn;
        AnswerBox([&] { goesOn = c.ask(); }, enter);
        EXPECT_EQ(goesOn, c.goesOn) << c.how;
    }
}

// Here, unlike the plain question, Escape and the close box do not go on: everything but a click
// on Yes or No means Cancel. Enter gives Cancel too, so a stray key neither saves nor throws away
// the edits.
TEST(DesktopHost, TheQuestionAboutUnsavedEditsStaysUnlessAnsweredYesOrNo) {
    DesktopHost host("/tmp");
    struct Case {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        SaveAnswer expected;
    };
    const Case cases[] = {
        {"Yes", Click(QMessageBox::Yes), SaveAnswer::Save},
        {"No", Click(QMessageBox::No), SaveAnswer::Discard},
        {"Cancel", Click(QMessageBox::Cancel), SaveAnswer::Cancel},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, SaveAnswer::Cancel},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, SaveAnswer::Cancel},
        {"close box", [](QMessageBox& box) { box.close(); }, SaveAnswer::Cancel},
    };
    const QString text = QStringLiteral("La scheda è stata modificata. Salvare le modifiche?");
    for (const Case& c : cases) {
        // Starts at a value other than the expected one: Discard when Save is expected, Save
        // otherwise.
        SaveAnswer answer = c.expected == SaveAnswer::Save ? SaveAnswer::Discard : SaveAnswer::Save;
        const SeenDialog seen = AnswerBox([&] { answer = host.AskSaveChanges(nullptr, text); }, c.answer);
        EXPECT_EQ(seen.icon, QMessageBox::Question) << c.how;
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << c.how;
        EXPECT_EQ(seen.text, text) << c.how;
        EXPECT_EQ(answer, c.expected) << c.how;
    }
}

// Rows count from 0 and the dialog opens with row 1 highlighted. OK and Enter therefore give 1,
// Down and then OK gives 2, and a double click on the first row gives 0. Leaving by Annulla,
// Escape or the close box gives no value, which differs from choosing row 0.
TEST(DesktopHost, AChoiceFromAListTakesTheHighlightedOptionOrNone) {
    DesktopHost host("/tmp");
    const QString question = QStringLiteral("Scegliere il modo giusto:");
    const QStringList options = {QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")};
    // The return type is spelled out to keep the reference; a deduced one would try to copy the
    // widget, which Qt does not allow.
    const auto list = [](QDialog& dialog) -> QListWidget& { return test::Find<QListWidget>(dialog, "lstScelte"); };
    // Builds an answer that presses the button with this object name. It keeps only the pointer,
    // so the name must be a literal or live as long as the cases.
    const auto click = [](const char* button) {
        return [button](QDialog& dialog) { test::Find<QPushButton>(dialog, button).click(); };
    };
    struct Case {
        const char* how;
        std::function<void(QDialog&)> answer;
        std::optional<int> chosen;
    };
    const Case cases[] = {
        {"OK", click("btnOK"), 1},
        {"Enter", [&](QDialog& dialog) { QTest::keyClick(&list(dialog), Qt::Key_Return); }, 1},
        {"another option, then OK",
         [&](QDialog& dialog) {
             QTest::keyClick(&list(dialog), Qt::Key_Down);
             test::Find<QPushButton>(dialog, "btnOK").click();
         },
         2},
        {"double click",
         [&](QDialog& dialog) {
             // Inside this answer, options is the list widget and hides the string list of the
             // same name.
             QListWidget& options = list(dialog);
             // The rectangle is in viewport coordinates, so the mouse events below go to the
             // viewport and not to the list itself.
             const QPoint first = options.visualItemRect(options.item(0)).center();
             QTest::mouseClick(options.viewport(), Qt::LeftButton, {}, first);
             QTest::mouseDClick(options.viewport(), Qt::LeftButton, {}, first);
         },
         0},
        {"Annulla", click("btnAnnulla"), std::nullopt},
        {"Escape", [&](QDialog& dialog) { QTest::keyClick(&list(dialog), Qt::Key_Escape); }, std::nullopt},
        {"close box", [](QDialog& dialog) { dialog.close(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << c.how;
            EXPECT_EQ(dialog->windowTitle(), "Brevano");
            // Takes the first label found in the dialog, so the question has to come before any
            // other label.
            EXPECT_EQ(dialog->findChild<QLabel*>()->text(), question);
            QListWidget& shown = list(*dialog);
            ASSERT_EQ(shown.count(), 3);
            EXPECT_EQ(shown.item(2)->text(), "tre");
            // Matches the last argument of ChooseFromList below, the row to highlight at the
            // start.
            EXPECT_EQ(shown.currentRow(), 1);
            EXPECT_EQ(test::Find<QPushButton>(*dialog, "btnOK").text(), "OK");
            EXPECT_EQ(test::Find<QPushButton>(*dialog, "btnAnnulla").text(), "Annulla");
            c.answer(*dialog);
            // If the answer left the dialog open, it is rejected here; otherwise ChooseFromList
            // would go on waiting and the test would hang.
            if (dialog->isVisible()) dialog->reject();
        });
        EXPECT_EQ(host.ChooseFromList(nullptr, question, options, 1), c.chosen) << c.how;
    }
}

// As a plain wildcard, *.* matches only names with a dot, yet under this filter a file without an
// extension must be listed and can be chosen.
TEST(DesktopHost, TheFileChooserListsFilesWithoutAnExtensionUnderItsOneFilter) {
    test::TempFolder folder;
    test::WriteBytes(folder / "senza_estensione", "dati");
    test::WriteBytes(folder / "referto.pdf", "dati");
    DesktopHost host(folder.path());
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Selezionare il file da allegare:");
        // The names fileTypeCombo, listView and fileNameEdit belong to the widgets of Qt's own
        // file dialog. A native dialog of the platform has no such children, so this test needs
        // the Qt one.
        EXPECT_EQ(test::Find<QComboBox>(*dialog, "fileTypeCombo").currentText(), "Tutti i file (*.*)");
        dialog->setDirectory(QString::fromStdU16String(folder.path().u16string()));
        auto& files = test::Find<QListView>(*dialog, "listView");
        // Looks for an exact name among the rows of the folder shown. While the folder has no rows
        // yet, the first index is invalid and the answer is false, so it can be asked again and
        // again.
        const auto listed = [&](const char* name) {
            const QModelIndex first = files.model()->index(0, 0, files.rootIndex());
            return first.isValid() &&
                   !files.model()->match(first, Qt::DisplayRole, QString::fromLatin1(name), 1, Qt::MatchExactly).isEmpty();
        };
        // The dialog's file model reads the folder in the background, so the names appear only
        // while events are being handled; this waits up to five seconds for them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed("referto.pdf"); }, 5000));
        EXPECT_TRUE(listed("senza_estensione"));
        test::Find<QLineEdit>(*dialog, "fileNameEdit").setText(QStringLiteral("senza_estensione"));
        // accept is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();  // as its "Open" button does
        // Accepting can leave the dialog open, for instance when the typed name is not found;
        // rejecting it then lets ChooseFileToOpen return.
        if (dialog->isVisible()) dialog->reject();
    });
    const QString chosen = host.ChooseFileToOpen(nullptr, QStringLiteral("Selezionare il file da allegare:"),
                                                 QStringLiteral("Tutti i file (*.*)"));
    // Compares the name alone, so the form in which the folder's path comes back does not matter.
    // An empty path has an empty name and fails.
    EXPECT_EQ(QFileInfo(chosen).fileName(), "senza_estensione");
}

}  // namespace
}  // namespace brevano
