/*
 * Stamps the moment the dialog opens, then cancels without a print file or points the printer at a
 * PDF.
 */
#include "answering_host.h"

#include <QPrinter>

namespace brevano::bench {

bool AnsweringHost::RunPrintDialog(QWidget*, QPrinter& printer) {
    printDialogOpened = std::chrono::steady_clock::now();
    if (printFile_.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFile_);
    return true;
}

}  // namespace brevano::bench
