// TfrmPartitaIva: tells whether a VAT number has the right check digit and names its office.
#pragma once

#include <QDialog>

#include "ui/host.h"

class QLineEdit;
class QPushButton;

namespace brevano {

class TfrmPartitaIva final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmPartitaIva(Host& host, QWidget* parent = nullptr);

    // The opener's text, kept whole even when longer than typing allows.
    void PrefillNumber(const QString& number);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void btnControllaClick();
    void btnChiudiClick();

    Host& host_;
    QLineEdit* txtPartitaIva_;
    QPushButton* btnControlla_;
};

}  // namespace brevano
