// A host whose print dialog is answered by the scripted host and, when confirmed, sends the
// printout to a PDF file, as a person choosing "print to file" would: printing is then read
// back like any PDF, and no test ever reaches a real printer.
#pragma once

#include <QPrinter>
#include <functional>

#include "support/delegating_host.h"

namespace brevano::test {

class PrintToFileHost final : public DelegatingHost {
  public:
    PrintToFileHost(ScriptedHost& script, QString printFile)
        : DelegatingHost(script), printFile_(std::move(printFile)) {}

    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override {
        ++printDialogs;
        pageSizeInDialog = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        if (!script_.RunPrintDialog(parent, printer)) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile_);
        if (choose) choose(printer);
        return true;
    }

    // What the person sets in the dialog besides the file: pages, copies.
    std::function<void(QPrinter&)> choose;
    int printDialogs = 0;
    QSizeF pageSizeInDialog;

  private:
    QString printFile_;
};

}  // namespace brevano::test
