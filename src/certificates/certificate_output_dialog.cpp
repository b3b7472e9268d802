/*
 * Runs a click on the action button through filling, preparing and output of the certificate
 * report. The report layout is built once with the dialog, while its texts are read from the
 * certificate window at each click. The derived dialog supplies the last step through Output; a
 * false result or a standard exception on the way leads to one warning, after which the dialog
 * closes as it does on success.
 */
#include "certificates/certificate_output_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <exception>

#include "certificates/certificate_report.h"
#include "ui/formats.h"
#include "ui/picture_button.h"
#include "ui/report_output.h"
#include "ui/result_panel.h"
#include "ui/window_look.h"

namespace brevano {

CertificateOutputDialog::CertificateOutputDialog(Host& host, const CertificateTextSource* window,
                                                 const CertificateOutputTexts& texts, QWidget* owner)
    : QDialog(owner), host_(host), window_(window), repScheda_(MakeCertificateReport()), failure_(texts.failure) {
    FormCreate();
    SetUpFixedWindow(this, texts.caption, QSize(362, 287));
    QWidget* panel = AddListPanel(this, QStringLiteral("panSpiegazione"), QRect(10, 10, 342, 215));
    Place(new Picture(texts.artwork, panel), QStringLiteral("icoSpiegazione"), QRect(14, 14, 314, 40));
    auto* explanation =
        Place(new QLabel(texts.explanation, panel), QStringLiteral("lblSpiegazione"), QRect(14, 66, 314, 136));
    explanation->setFont(QFont(QStringLiteral("Verdana"), 10));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btnAnnulla_ = AddListButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(10, 237, 150, 38));
    btnStampa_ = AddListButton(this, QStringLiteral("btnStampa"), texts.action, QRect(182, 237, 170, 38));
    connect(btnAnnulla_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa_, &QPushButton::clicked, this, &CertificateOutputDialog::btnStampaClick);
    // The dialog is opened to act: Return does so, and "Annulla" is a Tab away.
    btnStampa_->setDefault(true);
}

void CertificateOutputDialog::FormCreate() { ApplyProcessFormats(); }

void CertificateOutputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising;
    // centring then would undo a move by the user.
    if (event->spontaneous()) return;
    CenterWindow(this, parentWidget());
    btnStampa_->setFocus();
}

void CertificateOutputDialog::btnStampaClick() {
    // Without a window the && stops before the fill, which dereferences window_, so no warning
    // appears.
    if (window_ && !FillPrepareAndOutput()) host_.ShowWarning(this, failure_);
    accept();
}

// Whatever goes wrong on the way (a memory shortage, a window that cannot be made) stops the
// action with the dialog's own warning instead of ending the program.
bool CertificateOutputDialog::FillPrepareAndOutput() {
    try {
        FillCertificateReport(repScheda_, *window_);
        // Prepare runs after the fill, so that it works on this click's texts and not on the
        // design texts.
        repScheda_.Prepare(PrintVariables(host_));
        return Output(repScheda_);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace brevano
