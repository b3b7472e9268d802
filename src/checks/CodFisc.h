// TfrmCodFisc: tells whether a fiscal code has the right check character.
#pragma once

#include <QDialog>
#include <optional>

#include "checks/card_fiscal_code.h"
#include "ui/formats.h"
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
    // A code found VALIDO is then compared with these particulars of the opener's card.
    void CompareWithCard(const CardParticulars& card);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void btnControllaClick();
    void btnChiudiClick();
    void ShowDisagreements(const std::string& code);

    Host& host_;
    QLineEdit* txtCodFisc_;
    QPushButton* btnControlla_;
    std::optional<CardParticulars> card_;
};

}  // namespace brevano
