// What the certificate's print and preview dialogs share: the look, the explanation,
// "Annulla" and the action button, and the certificate report filled from the certificate
// window each time the action runs.
#pragma once

#include <QDialog>

#include "certificates/certificate_targets.h"
#include "report/report.h"
#include "ui/host.h"

class QPushButton;

namespace brevano {

struct CertificateOutputTexts {
    QString caption;
    QString action;   // the action button's text
    QString artwork;  // the icon beside the explanation
    QString explanation;
    QString failure;  // the warning when filling, preparing or the action fails
};

class CertificateOutputDialog : public QDialog {
    Q_OBJECT
  protected:
    // window: the certificate window the report is filled from; without one, as the program
    // creates the dialog at start, the action button only closes it.
    CertificateOutputDialog(Host& host, const CertificateTextSource* window, const CertificateOutputTexts& texts,
                            QWidget* owner);

    void showEvent(QShowEvent* event) override;

    // The action on the report, portrait, filled and prepared; false when it failed. Cancelling
    // along the way is no failure.
    virtual bool Output(const Report& prepared) = 0;

    Host& host_;

  private:
    void FormCreate();
    void btnStampaClick();
    bool FillPrepareAndOutput();

    const CertificateTextSource* window_;
    Report repScheda_;
    QString failure_;
    QPushButton* btnAnnulla_;
    QPushButton* btnStampa_;
};

}  // namespace brevano
