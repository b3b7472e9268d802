// TfrmMenuPrescrizioni: shows the certificate, as the certificate window shows it, in the
// preview window, from which it can also be printed.
#pragma once

#include "certificates/certificate_output_dialog.h"

namespace brevano {

class TfrmMenuPrescrizioni final : public CertificateOutputDialog {
    Q_OBJECT
  public:
    // Without a certificate window, as the program creates it at start: the button only closes.
    explicit TfrmMenuPrescrizioni(Host& host, QWidget* owner = nullptr);
    TfrmMenuPrescrizioni(Host& host, const CertificateTextSource& window, QWidget* owner = nullptr);

  protected:
    bool Output(const Report& prepared) override;

  private:
    TfrmMenuPrescrizioni(Host& host, const CertificateTextSource* window, QWidget* owner);
};

}  // namespace brevano
