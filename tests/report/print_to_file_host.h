// A host whose print dialog is answered by the scripted host and, when confirmed, sends the
// printout to a PDF file, as a person choosing "print to file" would: printing is then read
// back like any PDF, and no test ever reaches a real printer.
#pragma once

#include <QPrinter>
#include <functional>

#include "support/scripted_host.h"

namespace brevano::test {

class PrintToFileHost final : public Host {
  public:
    PrintToFileHost(ScriptedHost& script, QString printFile) : script_(script), printFile_(std::move(printFile)) {}

    std::filesystem::path ProgramFolder() const override { return script_.ProgramFolder(); }
    void ShowWarning(QWidget* parent, const QString& text) override { script_.ShowWarning(parent, text); }
    void ShowInformation(QWidget* parent, const QString& text) override { script_.ShowInformation(parent, text); }
    void ShowError(QWidget* parent, const QString& text) override { script_.ShowError(parent, text); }
    bool AskYesNo(QWidget* parent, const QString& text) override { return script_.AskYesNo(parent, text); }
    void ShowPlainMessage(QWidget* parent, const QString& text) override { script_.ShowPlainMessage(parent, text); }
    void Open(const QString& sCommand) override { script_.Open(sCommand); }
    QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) override {
        return script_.ChooseFileToOpen(parent, title, filter);
    }
    QString ChooseFolder(QWidget* parent, const QString& title, const QString& start) override {
        return script_.ChooseFolder(parent, title, start);
    }
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override {
        ++printDialogs;
        pageSizeInDialog = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        if (!script_.RunPrintDialog(parent, printer)) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile_);
        if (choose) choose(printer);
        return true;
    }
    int ShowModal(QDialog& window) override { return script_.ShowModal(window); }
    QDateTime Now() const override { return script_.Now(); }
    void Terminate() override { script_.Terminate(); }

    // What the person sets in the dialog besides the file: pages, copies.
    std::function<void(QPrinter&)> choose;
    int printDialogs = 0;
    QSizeF pageSizeInDialog;

  private:
    ScriptedHost& script_;
    QString printFile_;
};

}  // namespace brevano::test
