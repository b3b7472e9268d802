// A host that answers for the person: records every message and opened target, and takes
// answers, chosen files and what to do in task windows from a script.
#pragma once

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "ui/host.h"
#include "ui/message_kind.h"

namespace brevano::test {

struct RecordedMessage {
    MessageKind kind;
    QString text;
    // The button Enter presses; only questions have a choice.
    QuestionDefault byDefault = QuestionDefault::Yes;
    bool operator==(const RecordedMessage&) const = default;
};

// A list the person was asked to choose from.
struct RecordedChoice {
    QString text;
    QStringList options;
    int selected = 0;
    bool operator==(const RecordedChoice&) const = default;
};

class ScriptedHost final : public Host {
public:
    explicit ScriptedHost(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

    std::filesystem::path ProgramFolder() const override { return programFolder_; }
    void ShowWarning(QWidget*, const QString& text) override { Record(MessageKind::Warning, text); }
    void ShowInformation(QWidget*, const QString& text) override { Record(MessageKind::Information, text); }
    void ShowError(QWidget*, const QString& text) override { Record(MessageKind::Error, text); }
    bool AskYesNo(QWidget* parent, const QString& text, QuestionDefault byDefault = QuestionDefault::Yes) override;
    void ShowPlainMessage(QWidget*, const QString& text) override { Record(MessageKind::Plain, text); }
    SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override;
    std::optional<int> ChooseFromList(QWidget* parent, const QString& text, const QStringList& options,
                                      int selected) override;
    void Open(const QString& sCommand) override { opened.push_back(sCommand); }
    QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) override;
    QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) override;
    QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                             const QString& suggested) override;
    bool PrinterInstalled() override { return printerInstalled; }
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override;
    int ShowModal(QDialog& window) override;
    QDateTime Now() const override { return now; }
    bool LocksHoldInProgramFolder() override {
        ++lockSelfTests;
        return locksHold();
    }
    void Terminate() override { ++terminations; }

    // What the person does, in order. A yes/no question without a scripted answer is answered
    // Yes, the question about unsaved edits Cancel (its default);
    // a task window without a script is closed as soon as it shows.
    std::deque<QMessageBox::StandardButton> answers;
    // The option taken from each list, none for Annulla; without a script, the highlighted one.
    std::deque<std::optional<int>> chosenOptions;
    // The files chosen to open or to save into, in order.
    std::deque<QString> chosenFiles;
    std::deque<QString> chosenFolders;
    std::deque<bool> printAnswers;
    std::deque<std::function<void(QDialog&)>> inTaskWindow;
    bool printerInstalled = true;
    // The outcome of the lock self-test.
    std::function<bool()> locksHold = [] { return true; };
    // What happens elsewhere while a question waits for its answer, one step per question.
    std::deque<std::function<void()>> whileAsking;

    // What happened.
    std::vector<RecordedMessage> messages;
    std::vector<RecordedChoice> choices;
    std::vector<QString> opened;
    std::vector<QString> fileChooserTitles;
    std::vector<QString> suggestedFiles;
    std::vector<QString> folderChooserStarts;
    std::vector<QString> modalCaptions;
    int terminations = 0;
    int lockSelfTests = 0;

    QDateTime now{QDate(2026, 12, 15), QTime(9, 30)};

private:
    void Record(MessageKind kind, const QString& text) { messages.push_back({kind, text}); }

    std::filesystem::path programFolder_;
};

}  // namespace brevano::test
