// Everything a window needs from a person or from the outside world, in one object handed to
// every window: production shows real dialogs, tests answer them from a script.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace brevano {

// The button a question's Enter presses: No where going on could harm a record.
enum class QuestionDefault { Yes, No };

// The answer to the question about a card's unsaved edits: save them first, drop them, or stay.
enum class SaveAnswer { Save, Discard, Cancel };

class Host {
public:
    virtual ~Host() = default;

    // The executable's folder; every file of the program lives in it.
    virtual std::filesystem::path ProgramFolder() const = 0;

    // The five message kinds. Warning, information and error are answered with OK or Cancel,
    // both only closing the dialog.
    virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
    virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // true unless the answer is No: any other way of closing the question goes on.
    virtual bool AskYesNo(QWidget* parent, const QString& text,
                          QuestionDefault byDefault = QuestionDefault::Yes) = 0;
    virtual void ShowPlainMessage(QWidget* parent, const QString& text) = 0;
    // A question with Yes, No and Cancel before a step would drop a card's unsaved edits; Cancel,
    // the close box and Esc stay on the card, and Enter presses Cancel.
    virtual SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) = 0;
    // One of options, chosen from a list under text with OK and Annulla: the chosen option's
    // index, or none when the person cancels (Annulla, the close box, Esc). The option at selected
    // is highlighted first, so Enter takes it.
    virtual std::optional<int> ChooseFromList(QWidget* parent, const QString& text, const QStringList& options,
                                              int selected) = 0;

    // Hands a quoted path, a web address or a quoted mail link to the desktop (TMisc.Open).
    virtual void Open(const QString& sCommand) = 0;

    // The chosen file's path, or an empty text when the person cancels.
    virtual QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) = 0;
    // The path chosen to save a file under, suggested first (filter names the kind of file), or
    // an empty text when the person cancels.
    virtual QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                     const QString& suggested) = 0;
    // The chosen folder's path, starting at start, or an empty text when the person cancels.
    virtual QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) = 0;
    // Whether the system has a printer to print on: Windows' own print dialog cannot open
    // without one, and offers no file to print into.
    virtual bool PrinterInstalled() = 0;
    // true when the person confirms printing; printer then holds the choices made.
    virtual bool RunPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // Shows a task window modally and returns when it has closed.
    virtual int ShowModal(QDialog& window) = 0;

    virtual QDateTime Now() const = 0;

    // Whether a lock another process takes on a file of the program folder is seen as held
    // (a test run with a second process); false where the folder's file system keeps no locks.
    virtual bool LocksHoldInProgramFolder() { return true; }

    // Ends the program.
    virtual void Terminate() = 0;
};

}  // namespace brevano
