// TfrmCodFisc: tells whether a fiscal code has the right check character.
#pragma once

#include <QDialog>

#include "ui/host.h"

class QLineEdit;
class QPushButton;

namespace brevano {

class TfrmCodFisc final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCodFisc(Host& host, QWidget* parent = nullptr);

    // The opener's text, kept whole even when longer than typing allows.
    void PrefillCode(const QString& code);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void btnControllaClick();
    void btnChiudiClick();

    Host& host_;
    QLineEdit* txtCodFisc_;
    QPushButton* btnControlla_;
};

}  // namespace brevano
