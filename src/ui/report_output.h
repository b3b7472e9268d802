// Reports reach paper, PDF and screen through the host: the print dialog, the modal preview
// and the clock that dates the printout.
#pragma once

#include <QStringList>

#include "report/report.h"
#include "report/report_painter.h"
#include "ui/host.h"
#include "ui/line_list.h"

class QWidget;

namespace brevano {

inline constexpr char kNoPrinterInstalled[] =
    "Nessuna stampante installata in questo computer.\n\nSalvare il documento in un file PDF?";

// "[DATE]" of a printout: today, in the short date format.
ReportVariables PrintVariables(const Host& host);

// The print dialog, then the prepared pages on the chosen printer; where the system has no
// printer, a PDF file the person chooses instead. Cancelling prints nothing and counts as done.
OutputOutcome PrintReport(Host& host, QWidget* owner, const Report& prepared);

// The layer's own report of a failed printout: an error message with its reason.
void ShowPrintFailure(Host& host, QWidget* owner, const OutputOutcome& outcome);

// The prepared report in the modal preview window; its "Stampa" prints as PrintReport does.
// Fails when there is nothing to show or the window never came on screen.
OutputOutcome PreviewReport(Host& host, QWidget* owner, const Report& prepared);

// PrintSummaryList: fills the summary report with title and lines and prints it after the
// print dialog, each page laid out as it is printed; a failure shows the layer's error message.
void PrintSummaryList(Host& host, QWidget* owner, Report& frxReport, const QString& title, const QStringList& lines);
// The same with the lines of a list, read where the list keeps them and never copied whole.
void PrintSummaryList(Host& host, QWidget* owner, Report& frxReport, const QString& title,
                      const LineList& lines);

}  // namespace brevano
