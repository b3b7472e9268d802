/*
 * Hands CertificateOutputDialog what it needs to show a certificate in the print preview. Both
 * public constructors end in the private one, which passes on the host, a certificate window that
 * may be null, and the texts of the dialog. Output then opens the preview on the prepared report
 * and returns its done flag as the result.
 */
#include "certificates/MenuPrescrizioni.h"

#include "ui/report_output.h"

namespace brevano {

TfrmMenuPrescrizioni::TfrmMenuPrescrizioni(Host& host, QWidget* owner) : TfrmMenuPrescrizioni(host, nullptr, owner) {}

// The address is passed on, not a copy, so the certificate window has to live as long as the
// dialog may read from it.
TfrmMenuPrescrizioni::TfrmMenuPrescrizioni(Host& host, const CertificateTextSource& window, QWidget* owner)
    : TfrmMenuPrescrizioni(host, &window, owner) {}

TfrmMenuPrescrizioni::TfrmMenuPrescrizioni(Host& host, const CertificateTextSource* window, QWidget* owner)
    : CertificateOutputDialog(host, window,
                              {QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"),
                               QStringLiteral(":/art/cert_anteprima.svg"),
                               QStringLiteral("L'operazione mostra in anteprima i dati che compariranno nella stampa."
                                              "\n\nPremere Mostra anteprima per visualizzare il documento sullo "
                                              "schermo prima di stamparlo su carta."),
                               QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa del certificato "
                                              "medico non è andata a buon fine.\n\r\n\rSi consiglia di controllare "
                                              "le impostazioni della stampante.")},
                              owner) {
    setObjectName(QStringLiteral("frmMenuPrescrizioni"));
}

// Waits until the preview window is closed.
bool TfrmMenuPrescrizioni::Output(const Report& prepared) { return PreviewReport(host_, this, prepared).done; }

}  // namespace brevano
