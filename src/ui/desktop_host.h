// The production host: real message boxes, dialogs, desktop services and clock.
#pragma once

#include "ui/host.h"

namespace brevano {

// Implements Host with the real desktop. Windows hold only a Host reference, so nothing in them
// depends on this class, and each answer reaches them through the virtual calls below.
class DesktopHost final : public Host {
public:
    explicit DesktopHost(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

    std::filesystem::path ProgramFolder() const override { return programFolder_; }
    void ShowWarning(QWidget* parent, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    // A default argument comes from the static type of the call, so this one has to stay equal to
    // Host's, or the same call would preselect another button.
    bool AskYesNo(QWidget* parent, const QString& text, QuestionDefault byDefault = QuestionDefault::Yes) override;
    void ShowPlainMessage(QWidget* parent, const QString& text) override;
    SaveAnswer AskSaveChanges(QWidget* parent, const QString& text) override;
    std::optional<int> ChooseFromList(QWidget* parent, const QString& text, const QStringList& options,
                                      int selected) override;
    void Open(const QString& sCommand) override;
    QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) override;
    QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) override;
    QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                             const QString& suggested) override;
    bool PrinterInstalled() override;
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override;
    int ShowModal(QDialog& window) override;
    QDateTime Now() const override;
    // Host has a body for this one that returns true; without this override the class would still
    // compile and simply give that answer.
    bool LocksHoldInProgramFolder() override;
    void Terminate() override;

private:
    std::filesystem::path programFolder_;
};

}  // namespace brevano
