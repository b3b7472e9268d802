// TfrmTrovaCertificati: the certificate search. It finds certificates with up to six filters,
// lists them in file order, finds inside the list, prints it, and shows the certificate chosen
// with a double-click on the certificate window.
#pragma once

#include "certificates/certificate_targets.h"
#include "patients/search_window.h"

namespace brevano {

class TfrmTrovaCertificati final : public SearchWindow {
    Q_OBJECT
  public:
    // Without an opener, as the program creates it at start: a double-click loads nothing.
    explicit TfrmTrovaCertificati(Host& host, QWidget* owner = nullptr);
    TfrmTrovaCertificati(Host& host, CertificateCardTarget& card, QWidget* owner = nullptr);

  protected:
    ArchiveStatus Search(const std::vector<std::string>& typed, std::size_t& activeFilters,
                         LineList& lines) override;
    void OpenLine(std::string_view line, const QString& mode) override;

  private:
    TfrmTrovaCertificati(Host& host, CertificateCardTarget* card, QWidget* owner);

    CertificateCardTarget* card_;
};

}  // namespace brevano
