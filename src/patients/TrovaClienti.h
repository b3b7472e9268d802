// TfrmTrovaClienti: the patient search. It finds cards with up to ten filters, lists them,
// finds inside the list, prints it, and hands the card chosen with a double-click back to
// its opener: to the patient card ("clienti") or to the certificate window ("certificati").
#pragma once

#include <QDialog>
#include <array>

#include "patients/patient_filter.h"
#include "patients/patient_targets.h"
#include "ui/host.h"
#include "ui/result_panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brevano {

class TfrmTrovaClienti final : public QDialog {
    Q_OBJECT
  public:
    // Without an opener, as the program creates it at start: a double-click loads nothing.
    explicit TfrmTrovaClienti(Host& host, QWidget* owner = nullptr);
    TfrmTrovaClienti(Host& host, PatientCardTarget& card, QWidget* owner = nullptr);
    TfrmTrovaClienti(Host& host, PersonImportTarget& importer, QWidget* owner = nullptr);

    // The opener's mode word, kept in lblMemory: "clienti" or "certificati".
    void SetMode(const QString& mode);

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TfrmTrovaClienti(Host& host, PatientCardTarget* card, PersonImportTarget* importer, QWidget* owner);

    void FormCreate();
    void FormShow();
    void FormClose();
    void btnCercaMouseDown();
    void btnCercaClick();
    void lstRecordsDblClick();

    Host& host_;
    PatientCardTarget* card_;
    PersonImportTarget* importer_;
    QLabel* lblMemory_;
    QLabel* lblConta_;
    QWidget* panAvvio_;
    std::array<QLineEdit*, kSearchFilters.size()> filters_{};
    QPushButton* btnAnnulla_;
    QPushButton* btnCerca_;
    QLabel* lblAttendere_;
    ResultPanel* panContainer_;
};

}  // namespace brevano
