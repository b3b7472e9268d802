// TfrmStampaCertificato: prints the certificate as the certificate window shows it, after the
// print dialog.
#pragma once

#include "certificates/certificate_output_dialog.h"

namespace brevano {

class TfrmStampaCertificato final : public CertificateOutputDialog {
    Q_OBJECT
  public:
    // Without a certificate window, as the program creates it at start: "Stampa" only closes.
    explicit TfrmStampaCertificato(Host& host, QWidget* owner = nullptr);
    TfrmStampaCertificato(Host& host, const CertificateTextSource& window, QWidget* owner = nullptr);

  protected:
    bool Output(const Report& prepared) override;

  private:
    TfrmStampaCertificato(Host& host, const CertificateTextSource* window, QWidget* owner);
};

}  // namespace brevano
