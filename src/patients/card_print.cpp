/*
 * Prints the patient card or exports it to PDF, from texts read out of the window's controls. Both
 * outputs go through FilledCard, so paper and PDF share the same layout, values and foot line.
 * ControlTextsOf supplies the reader that looks up those texts by control name.
 */
#include "patients/card_print.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "patients/card_report.h"
#include "ui/formats.h"
#include "ui/qt_text.h"
#include "ui/report_output.h"

namespace brevano {
namespace {

// The failure messages end in line breaks because the reason is appended to them.
const QString kPrintFailed = QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r");
const QString kPdfFailed =
    QStringLiteral("Attenzione: l'esportazione della scheda in PDF non è andata a buon fine.\n\r\n\r");
const QString kPdfDone =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
// The author and creator written into the PDF.
const QString kProducer = QStringLiteral("Brevano");

Report FilledCard(const Host& host, const CardControlText& text) {
    Report repScheda = MakeCardReport();
    // One reading of the clock serves both date and time, so the foot line cannot mix two days
    // around midnight.
    const QDateTime now = host.Now();
    // The time as Italian systems write it in full.
    const std::string foot =
        CardSheetFootLine(ToUtf8(ShortDate(now.date())), ToUtf8(now.time().toString(QStringLiteral("HH:mm:ss"))));
    FillCardReport(repScheda, CardSheetValues(text), ToQString(foot));
    // Prepare follows the filling; the PDF export then writes the prepared pages.
    repScheda.Prepare(PrintVariables(host));
    return repScheda;
}

}  // namespace

void PrintPatientCard(Host& host, QWidget* card, const CardControlText& text) {
    const OutputOutcome outcome = PrintReport(host, card, FilledCard(host, text));
    if (!outcome.done) host.ShowError(card, kPrintFailed + outcome.reason);
}

void ExportPatientCardPdf(Host& host, QWidget* card, const CardControlText& text) {
    const Report repScheda = FilledCard(host, text);
    const QString path =
        QDir::toNativeSeparators(QString::fromStdU16String((host.ProgramFolder() / "Paziente.pdf").u16string()));
    const OutputOutcome outcome =
        WritePdf(repScheda.PreparedPages(), path, {repScheda.Name(), repScheda.Name(), kProducer, kProducer});
    if (!outcome.done) {
        host.ShowError(card, kPdfFailed + outcome.reason);
        return;
    }
    // Reached only after a successful export, so the question never offers a file that failed to
    // be written.
    if (host.AskYesNo(card, kPdfDone)) host.Open(u'"' + path + u'"');
}

CardControlText ControlTextsOf(const QWidget& card) {
    // The function holds a reference to card and reads the controls at each call: card must
    // outlive it, and later edits are seen. The search covers nested children too. A name that no
    // edit or combo has gives an empty text, just like an empty control.
    return [&card](std::string_view control) {
        const QString name = ToQString(control);
        if (const auto* edit = card.findChild<QLineEdit*>(name)) return ToUtf8(edit->text());
        if (const auto* combo = card.findChild<QComboBox*>(name)) return ToUtf8(combo->currentText());
        return std::string();
    };
}

}  // namespace brevano
