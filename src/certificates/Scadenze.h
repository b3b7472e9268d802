// TfrmScadenze: the certificates to renew. It lists the latest certificate of each person that
// expired or expires within the chosen days, with the patient's telephone, finds inside the
// list, prints it, exports it as "Scadenze.xls" or "Scadenze.xlsx", and shows the certificate
// chosen with a double-click on the certificate window.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "certificates/certificate_targets.h"
#include "certificates/renewal_register.h"
#include "ui/host.h"

class QSpinBox;

namespace brevano {

struct ExportFormat;
class ResultPanel;
class SummaryList;

class TfrmScadenze final : public QDialog {
    Q_OBJECT
  public:
    TfrmScadenze(Host& host, CertificateCardTarget& card, QWidget* owner = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    // Reads both archives again for the days chosen.
    void Refresh();
    void txtGiorniChange();
    // Writes the certificates listed as a file of format.
    void Export(const ExportFormat& format);
    void ShowChosen(const SummaryList& list, const std::vector<std::int32_t>& numbers);

    Host& host_;
    CertificateCardTarget& card_;
    QSpinBox* spnScaduti_;
    QSpinBox* spnInScadenza_;
    ResultPanel* panContainer_;
    SummaryList* lstNonValide_;
    RenewalRegister register_;
    std::vector<std::int32_t> dueNumbers_;
    std::vector<std::int32_t> undatedNumbers_;
};

}  // namespace brevano
