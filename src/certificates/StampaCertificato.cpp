/*
 * Hands CertificateOutputDialog what it needs to print a certificate on paper. Both public
 * constructors meet in the private one, which passes on the host, a certificate window that may be
 * null, and the texts. Output sends the prepared report to PrintReport and returns its done flag.
 */
#include "certificates/StampaCertificato.h"

#include "ui/report_output.h"

namespace brevano {

TfrmStampaCertificato::TfrmStampaCertificato(Host& host, QWidget* owner)
    : TfrmStampaCertificato(host, nullptr, owner) {}

TfrmStampaCertificato::TfrmStampaCertificato(Host& host, const CertificateTextSource& window, QWidget* owner)
    : TfrmStampaCertificato(host, &window, owner) {}

// The braced texts are matched by position: title, button, picture, explanation and the message
// for a failed print. Swapping two of them still compiles.
TfrmStampaCertificato::TfrmStampaCertificato(Host& host, const CertificateTextSource* window, QWidget* owner)
    : CertificateOutputDialog(host, window,
                              {QStringLiteral(" Stampa certificato medico"), QStringLiteral("Stampa"),
                               QStringLiteral(":/art/cert_stampa.svg"),
                               QStringLiteral("L'operazione stampa su carta il documento con i dati inseriti nei campi "
                                              "di testo.\n\nPremere Stampa per avviare la stampa oppure Annulla per "
                                              "rinunciare."),
                               QStringLiteral("Attenzione: la stampa del certificato medico non è andata a buon fine."
                                              "\n\r\n\rSi consiglia di controllare le impostazioni della stampante.")},
                              owner) {
    setObjectName(QStringLiteral("frmStampaCertificato"));
}

// Cancelling the print dialog prints nothing and says nothing.
bool TfrmStampaCertificato::Output(const Report& prepared) { return PrintReport(host_, this, prepared).done; }

}  // namespace brevano
