// A host for the benchmarks that answers at once, as no person could: questions alternately yes
// and no (yes to exporting, no to opening the file), unsaved edits dropped, a list's highlighted
// option taken, no file or folder chosen, a printer installed, and the print dialog confirmed with the printout going
// to a PDF file. Failures shown are counted.
#pragma once

#include <QString>
#include <chrono>

#include "ui/host.h"

namespace brevano::bench {

class AnsweringHost final : public Host {
  public:
    // printFile: where a confirmed printout goes; empty: the print dialog is cancelled.
    explicit AnsweringHost(std::filesystem::path folder, QString printFile = {})
        : folder_(std::move(folder)), printFile_(std::move(printFile)) {}

    std::filesystem::path ProgramFolder() const override { return folder_; }
    void ShowWarning(QWidget*, const QString&) override {}
    void ShowInformation(QWidget*, const QString&) override {}
    void ShowError(QWidget*, const QString&) override { ++failures; }
    bool AskYesNo(QWidget*, const QString&, QuestionDefault = QuestionDefault::Yes) override {
        return (++questions_ % 2) == 1;
    }
    void ShowPlainMessage(QWidget*, const QString&) override { ++failures; }
    // Nothing typed in a benchmark is worth keeping.
    SaveAnswer AskSaveChanges(QWidget*, const QString&) override { return SaveAnswer::Discard; }
    std::optional<int> ChooseFromList(QWidget*, const QString&, const QStringList&, int selected) override {
        return selected;
    }
    void Open(const QString&) override {}
    QString ChooseFileToOpen(QWidget*, const QString&, const QString&) override { return {}; }
    QString ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString ChooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    bool PrinterInstalled() override { return true; }
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override;
    int ShowModal(QDialog&) override { return 0; }
    QDateTime Now() const override { return {}; }
    void Terminate() override {}

    int failures = 0;
    // When the print dialog last opened.
    std::chrono::steady_clock::time_point printDialogOpened;

  private:
    std::filesystem::path folder_;
    QString printFile_;
    int questions_ = 0;
};

}  // namespace brevano::bench
