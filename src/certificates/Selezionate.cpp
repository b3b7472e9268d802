#include "certificates/Selezionate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "certificates/certificate_line.h"
#include "core/certificate_archive.h"
#include "ui/formats.h"
#include "ui/window_look.h"

namespace brevano {

TfrmSelezionate::TfrmSelezionate(Host& host, QWidget* owner) : TfrmSelezionate(host, nullptr, owner) {}

TfrmSelezionate::TfrmSelezionate(Host& host, CertificateCardTarget& card, QWidget* owner)
    : TfrmSelezionate(host, &card, owner) {}

TfrmSelezionate::TfrmSelezionate(Host& host, CertificateCardTarget* card, QWidget* owner)
    : QDialog(owner), host_(host), card_(card) {
    setObjectName(QStringLiteral("frmSelezionate"));
    SetUpFixedWindow(this, QStringLiteral(" Elenco certificati medici da completare"), QSize(862, 560));
    panContainer_ = new ResultPanel(host_,
                                    {QStringLiteral("Certificati medici da completare"),
                                     QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"),
                                     QStringLiteral("Elenco certificati medici da completare"), false},
                                    QStringLiteral("panContainer"), this);
    panContainer_->setGeometry(14, 15, 833, 529);
    connect(&panContainer_->CloseButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(&panContainer_->List(), &SummaryList::DoubleClicked, this, &TfrmSelezionate::lstRecordsDblClick);
    FormCreate();
}

// The list is made here, once: it shows the archive as it was when the window was created. The
// window the program makes at start, which nothing opens (each opening makes its own), only
// makes sure the archive exists: reading every certificate there would hold up the start.
void TfrmSelezionate::FormCreate() {
    ApplyProcessFormats();
    panContainer_->ResetFind();
    if (!card_) {
        if (ArchiveResult<CertificateArchive> archive = OpenCertificateArchive(host_.ProgramFolder(), ArchiveAccess::Read))
            (void)archive->Close();
        return;
    }
    LineList lines;
    // A failure is not reported: the list shows the certificates read before it.
    (void)CertificatesToComplete(host_.ProgramFolder(), lines);
    panContainer_->ShowLines(std::move(lines), true);
    panContainer_->FindBox().setFocus();
}

void TfrmSelezionate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) CenterWindow(this);
}

void TfrmSelezionate::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmSelezionate::FormClose() { panContainer_->List().Clear(); }

void TfrmSelezionate::lstRecordsDblClick() {
    const std::optional<std::size_t> selected = panContainer_->List().Selected();
    if (selected && card_) {
        // Completed or not, every certificate with the same line is shown; the last one stays.
        (void)ForEachRecordWithLine<CertificateLayout>(host_.ProgramFolder(), panContainer_->List().Lines()[*selected],
                                                       FormatCertificateLine,
                                                       [&](const TSchedaCertificato& record, std::int32_t number) {
                                                           card_->ShowCertificateRecord(record, number);
                                                       });
    }
    accept();
}

}  // namespace brevano
