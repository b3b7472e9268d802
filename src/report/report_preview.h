// The preview window of a prepared report: print, zoom, full screen and close. It opens at
// 100 % and offers nothing that changes the report.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "report/report.h"

class QComboBox;
class QPushButton;
class QScrollArea;
class QShowEvent;

namespace brevano {

class ReportPreview final : public QDialog {
    Q_OBJECT
  public:
    // print is what "Stampa" does: the print dialog and the printing, with their messages.
    ReportPreview(const Report& prepared, std::function<void(QWidget* owner)> print, QWidget* parent = nullptr);

    double Zoom() const;
    // Whether the window ever came on screen.
    bool WasShown() const { return wasShown_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void btnStampaClick();
    void cboZoomChange();
    void btnSchermoInteroClick();

    std::function<void(QWidget*)> print_;
    bool wasShown_ = false;
    QWidget* canvas_;
    QScrollArea* scrPagine_;
    QComboBox* cboZoom_;
    QPushButton* btnStampa_;
    QPushButton* btnSchermoIntero_;
    QPushButton* btnChiudi_;
};

}  // namespace brevano
