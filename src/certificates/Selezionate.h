// TfrmSelezionate: the certificates still to complete (not yet handed over), sorted; a
// double-click shows the chosen one on the certificate window.
#pragma once

#include <QDialog>

#include "certificates/certificate_targets.h"
#include "ui/host.h"
#include "ui/result_panel.h"

namespace brevano {

class TfrmSelezionate final : public QDialog {
    Q_OBJECT
  public:
    // Without an opener, as the program creates it at start: it lists nothing (the archive is
    // only created when missing), and a double-click loads nothing.
    explicit TfrmSelezionate(Host& host, QWidget* owner = nullptr);
    TfrmSelezionate(Host& host, CertificateCardTarget& card, QWidget* owner = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    TfrmSelezionate(Host& host, CertificateCardTarget* card, QWidget* owner);

    void FormCreate();
    void FormClose();
    void lstRecordsDblClick();

    Host& host_;
    CertificateCardTarget* card_;
    ResultPanel* panContainer_;
};

}  // namespace brevano
