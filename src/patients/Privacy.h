// TfrmPrivacy: the privacy consent form for the patient shown on the card, written as
// "Modulo_Privacy.rtf" in the program folder.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <string_view>

#include "patients/card_sheet.h"
#include "patients/privacy_document.h"
#include "ui/host.h"

class QDate;
class QLineEdit;

namespace brevano {

class TfrmPrivacy final : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmPrivacy(Host& host, QWidget* parent = nullptr);

    // The patient part, from the card's controls (trimmed), and the date of signature.
    void FillFromCard(const CardControlText& card, const QDate& today);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void btnRTFClick();
    void btnChiudiClick();

    QLineEdit* Edit(std::string_view name) const;
    PrivacyFormValues Values() const;

    Host& host_;
    std::string cardSex_;
};

// btnPrivacyClick of the patient card: the window filled from card and dated today, shown
// modally and destroyed once closed.
void ShowPrivacyForm(Host& host, QWidget& card);

}  // namespace brevano
