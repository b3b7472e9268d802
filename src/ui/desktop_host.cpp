/*
 * Answers the program's requests to the person and the desktop with Qt dialogs and services.
 * Messages and questions pass through Show, which takes icon, buttons and usual default from
 * LookOf and returns the button pressed; the asking methods turn that into their own answer. The
 * dialogs are modal and hold the caller until they close. A cancelled file or folder choice comes
 * back as an empty string, a cancelled list choice as nullopt.
 */
#include "ui/desktop_host.h"

#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "core/lock_self_test.h"
#include "ui/OpenURL.h"
#include "ui/list_choice_dialog.h"
#include "ui/lock_self_test_process.h"
#include "ui/qt_text.h"
#include "ui/message_kind.h"

namespace brevano {
namespace {

// Closing a question without answering (close box or Esc) gives no button, not No.
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Left to QMessageBox, Esc would press whichever button it takes for the escape button, such
    // as No. Ending with NoButton makes exec() return 0, which callers can tell from a real
    // answer.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            done(QMessageBox::NoButton);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // Does not call the base handler, which ignores the close when it finds no escape button and
    // otherwise reports that button.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        done(QMessageBox::NoButton);
    }
};

// defaultButton should be among the buttons of this kind, since Qt ignores a default that is not
// in the box. The cast fits because the box has standard buttons only, or ends with NoButton.
QMessageBox::StandardButton Show(QWidget* parent, MessageKind kind, const QString& text,
                                 QMessageBox::StandardButton defaultButton) {
    const MessageKindLook& look = LookOf(kind);
    MessageBox box(look.icon, QString::fromUtf8(kMessageTitle), text, look.buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton Show(QWidget* parent, MessageKind kind, const QString& text) {
    return Show(parent, kind, text, LookOf(kind).defaultButton);
}

}  // namespace

void DesktopHost::ShowWarning(QWidget* parent, const QString& text) { Show(parent, MessageKind::Warning, text); }
void DesktopHost::ShowInformation(QWidget* parent, const QString& text) {
    Show(parent, MessageKind::Information, text);
}
void DesktopHost::ShowError(QWidget* parent, const QString& text) { Show(parent, MessageKind::Error, text); }
bool DesktopHost::AskYesNo(QWidget* parent, const QString& text, QuestionDefault byDefault) {
    // Overrides the default that LookOf holds for questions, so the caller decides what Enter
    // answers.
    const auto defaultButton = byDefault == QuestionDefault::No ? QMessageBox::No : QMessageBox::Yes;
    return GoesOn(Show(parent, MessageKind::Question, text, defaultButton));
}
void DesktopHost::ShowPlainMessage(QWidget* parent, const QString& text) { Show(parent, MessageKind::Plain, text); }
SaveAnswer DesktopHost::AskSaveChanges(QWidget* parent, const QString& text) {
    return SaveAnswerOf(Show(parent, MessageKind::SaveQuestion, text));
}

std::optional<int> DesktopHost::ChooseFromList(QWidget* parent, const QString& text, const QStringList& options,
                                               int selected) {
    ListChoiceDialog dialog(parent, text, options, selected);
    // An accepted dialog with nothing selected counts as no choice too, so callers only get an
    // index of 0 or more.
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen() < 0) return std::nullopt;
    return dialog.Chosen();
}

void DesktopHost::Open(const QString& sCommand) { TMisc::Open(sCommand); }

QString DesktopHost::ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // "*.*" lists every file in Windows' own dialog but only names with a dot in Qt's: the
    // pattern is "*", and the text shown stays the caller's.
    dialog.setNameFilter(filter + QStringLiteral(" (*)"));
    // Keeps the added pattern out of sight, so the person reads the caller's text alone.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string, the same as a cancel, should the list be empty.
    return dialog.selectedFiles().value(0);
}

QString DesktopHost::ChooseFolder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start);
}

QString DesktopHost::ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& suggested) {
    // The filter is used as it stands, so it must carry its own pattern, unlike the one for
    // ChooseFileToOpen.
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the suggested one: with "list.pdf" suggested, "march"
    // becomes "march.pdf". A suggestion without an extension adds none.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

bool DesktopHost::PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

// On acceptance the dialog has written the person's choices, such as page range and copies, into
// printer, which the caller then prints with; false means nothing should be printed.
bool DesktopHost::RunPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int DesktopHost::ShowModal(QDialog& window) { return window.exec(); }

QDateTime DesktopHost::Now() const { return QDateTime::currentDateTime(); }

// Queued, so that an end asked for before the event loop runs (a folder the program cannot
// write in, found at start) still ends it.
void DesktopHost::Terminate() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

// Tests programFolder_ itself, because whether a lock holds depends on the file system the folder
// lies on.
bool DesktopHost::LocksHoldInProgramFolder() {
    // The program itself, started again with the hidden argument, takes the lock.
    return LocksHoldIn(programFolder_, QCoreApplication::applicationFilePath(), {ToQString(kLockHolderArgument)});
}

}  // namespace brevano
