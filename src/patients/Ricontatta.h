// TfrmRicontatta: the patients to call back, with their pending questions; a double-click
// shows the chosen card on the patient card.
#pragma once

#include <QDialog>

#include "patients/patient_targets.h"
#include "ui/host.h"
#include "ui/result_panel.h"

namespace brevano {

class TfrmRicontatta final : public QDialog {
    Q_OBJECT
  public:
    // Without an opener, as the program creates it at start: a double-click loads nothing.
    explicit TfrmRicontatta(Host& host, QWidget* owner = nullptr);
    TfrmRicontatta(Host& host, PatientCardTarget& card, QWidget* owner = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    TfrmRicontatta(Host& host, PatientCardTarget* card, QWidget* owner);

    void FormCreate();
    void FormShow();
    void FormClose();
    void lstRecordsDblClick();

    Host& host_;
    PatientCardTarget* card_;
    ResultPanel* panContainer_;
};

}  // namespace brevano
