#include "ui/report_output.h"

#include <QPrinter>

#include "report/report_preview.h"
#include "report/summary_report.h"
#include "ui/formats.h"

namespace brevano {

ReportVariables PrintVariables(const Host& host) { return {ShortDate(host.Now().date())}; }

OutputOutcome PrintReport(Host& host, QWidget* owner, const Report& prepared) {
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageSetup(printer, prepared.Page());
    printer.setDocName(prepared.Name());
    if (!host.RunPrintDialog(owner, printer)) return {};
    return PrintPages(prepared.PreparedPages(), printer);
}

void ShowPrintFailure(Host& host, QWidget* owner, const OutputOutcome& outcome) {
    if (outcome.done) return;
    host.ShowError(owner, QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r") + outcome.reason);
}

OutputOutcome PreviewReport(Host& host, QWidget* owner, const Report& prepared) {
    if (prepared.PreparedPages().empty()) return OutputOutcome::Failed(QStringLiteral("Il documento non ha pagine."));
    ReportPreview preview(
        prepared,
        [&](QWidget* previewWindow) {
            ShowPrintFailure(host, previewWindow, PrintReport(host, previewWindow, prepared));
        },
        owner);
    host.ShowModal(preview);
    if (!preview.WasShown()) return OutputOutcome::Failed(QStringLiteral("La finestra di anteprima non si è aperta."));
    return {};
}

void PrintSummaryList(Host& host, QWidget* owner, Report& frxReport, const QString& title, const QStringList& lines) {
    FillSummaryReport(frxReport, title, lines);
    frxReport.Prepare(PrintVariables(host));
    ShowPrintFailure(host, owner, PrintReport(host, owner, frxReport));
}

}  // namespace brevano
