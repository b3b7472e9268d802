/*
 * Takes reports to a printer, a PDF file or the preview window. Prepared reports and summary lists
 * meet in PrintPagesOf, which picks the print dialog or, without a printer, the PDF route; they
 * differ only in where their pages come from. An OutputOutcome carries the result back, and
 * ShowPrintFailure turns one that is not done into a message. PrintReport leaves that message to
 * its caller, while the summary functions show it themselves.
 */
#include "ui/report_output.h"

#include <QDir>
#include <QPrinter>

#include "report/report_preview.h"
#include "report/summary_report.h"
#include "ui/formats.h"
#include "ui/qt_text.h"

namespace brevano {

ReportVariables PrintVariables(const Host& host) { return {ShortDate(host.Now().date())}; }

namespace {

// The lines of a list, read where the list keeps them.
class ListLines final : public MemoLines {
  public:
    explicit ListLines(const LineList& lines) : lines_(lines) {}
    qsizetype Count() const override { return static_cast<qsizetype>(lines_.size()); }
    QString Line(qsizetype index) const override { return ToQString(lines_[static_cast<std::size_t>(index)]); }

  private:
    // A reference, not a copy: the list must outlive this object and stay unchanged while pages
    // are being laid out.
    const LineList& lines_;
};

// Without a printer Windows' print dialog never opens: the pages go to a PDF file instead, when
// the person wants one, suggested in the program folder under the document's name.
OutputOutcome PrintPagesToPdf(Host& host, QWidget* owner, const Report& report, const PageSource& pages) {
    if (!host.AskYesNo(owner, QString::fromUtf8(kNoPrinterInstalled))) return {};
    // The path is joined and converted as UTF-16, so accented letters in the folder or the
    // report's name survive. A report named Elenco is suggested as Elenco.pdf.
    const QString suggested = QDir::toNativeSeparators(QString::fromStdU16String(
        (host.ProgramFolder() / (report.Name() + QStringLiteral(".pdf")).toStdU16String()).u16string()));
    const QString path = host.ChooseFileToSave(owner, QStringLiteral("Salva come PDF"),
                                               QStringLiteral("Documenti PDF (*.pdf)"), suggested);
    // No file chosen is a cancellation and gives the same default outcome as a No above, so no
    // error message follows.
    if (path.isEmpty()) return {};
    const QString producer = QStringLiteral("Brevano");
    return WritePdf(pages, path, {report.Name(), report.Name(), producer, producer});
}

OutputOutcome PrintPagesOf(Host& host, QWidget* owner, const Report& report, const PageSource& pages) {
    if (!host.PrinterInstalled()) return PrintPagesToPdf(host, owner, report, pages);
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog runs, so that it is given a printer that already has the report's page
    // and document name.
    ApplyPageSetup(printer, report.Page());
    printer.setDocName(report.Name());
    if (!host.RunPrintDialog(owner, printer)) return {};
    return PrintPages(pages, printer);
}

// The pages are laid out one at a time as they are printed; the lines are let go after.
void PrintSummaryWith(Host& host, QWidget* owner, Report& frxReport, const QString& title,
                      std::shared_ptr<const MemoLines> lines) {
    // The report is the caller's and outlives this call, while the lines may only refer to a list
    // elsewhere. They are put in for the printing and replaced by null below, so the report keeps
    // no reference to a list that may be gone by then.
    FillSummaryReportWith(frxReport, title, std::move(lines));
    const OutputOutcome outcome =
        PrintPagesOf(host, owner, frxReport, PagesLaidOut(frxReport, PrintVariables(host)));
    FillSummaryReportWith(frxReport, title, nullptr);
    // Comes after the lines are let go, so the report no longer holds them while the message is
    // open.
    ShowPrintFailure(host, owner, outcome);
}

}  // namespace

OutputOutcome PrintReport(Host& host, QWidget* owner, const Report& prepared) {
    return PrintPagesOf(host, owner, prepared, PagesOf(prepared.PreparedPages()));
}

void ShowPrintFailure(Host& host, QWidget* owner, const OutputOutcome& outcome) {
    if (outcome.done) return;
    host.ShowError(owner, QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r") + outcome.reason);
}

OutputOutcome PreviewReport(Host& host, QWidget* owner, const Report& prepared) {
    // Checked before the window is built: a report that was never prepared has no pages to
    // preview.
    if (prepared.PreparedPages().empty()) return OutputOutcome::Failed(QStringLiteral("Il documento non ha pagine."));
    ReportPreview preview(
        prepared,
        [&](QWidget* previewWindow) {
            // The preview is the owner here, so the print dialog and any error belong to it. A
            // failed printout is reported at this point and does not change what PreviewReport
            // returns.
            ShowPrintFailure(host, previewWindow, PrintReport(host, previewWindow, prepared));
        },
        owner);
    host.ShowModal(preview);
    if (!preview.WasShown()) return OutputOutcome::Failed(QStringLiteral("La finestra di anteprima non si è aperta."));
    return {};
}

void PrintSummaryList(Host& host, QWidget* owner, Report& frxReport, const QString& title, const QStringList& lines) {
    PrintSummaryWith(host, owner, frxReport, title, std::make_shared<ListedMemoLines>(lines));
}

void PrintSummaryList(Host& host, QWidget* owner, Report& frxReport, const QString& title,
                      const LineList& lines) {
    // Referring to the caller's list is enough, since printing has ended and the report has
    // dropped the lines before this returns.
    PrintSummaryWith(host, owner, frxReport, title, std::make_shared<ListLines>(lines));
}

}  // namespace brevano
