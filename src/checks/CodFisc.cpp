#include "checks/CodFisc.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "checks/check_window.h"
#include "checks/codice_fiscale.h"
#include "ui/field_behaviour.h"
#include "ui/formats.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

constexpr CheckWindowLayout kLayout = {
    "frmCodFisc",
    " Controllo codice fiscale",
    {478, 254},
    ":/art/codice_fiscale_banner.svg",
    "Immettere il codice fiscale e premere il pulsante di controllo.",
    "txtCodFisc",
};

constexpr const char* kWrongLength = "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
constexpr const char* kValid = "Il codice fiscale digitato è VALIDO.";
constexpr const char* kWrong = "Attenzione: il codice fiscale digitato è ERRATO.";

}  // namespace

TfrmCodFisc::TfrmCodFisc(Host& host, QWidget* parent) : QDialog(parent), host_(host) {
    const CheckWindowControls controls = BuildCheckWindow(this, kLayout);
    txtCodFisc_ = controls.field;
    btnControlla_ = controls.btnControlla;
    connect(btnControlla_, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(controls.btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
    FormCreate();
}

void TfrmCodFisc::FormCreate() {
    ApplyProcessFormats();
    txtCodFisc_->setMaxLength(kCodFiscLength);
    FieldBehaviour& field = FieldBehaviour::Of(txtCodFisc_);
    field.SetRewriteOnChange(Rewrite::TrimThenUpper);  // txtCodFiscTyping
    field.SetReturnTarget(btnControlla_);              // txtCodFiscKeyDown
}

void TfrmCodFisc::PrefillCode(const QString& code) { PlaceWhole(txtCodFisc_, code, kCodFiscLength); }

void TfrmCodFisc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmCodFisc::FormShow() {
    CenterWindow(this);
    txtCodFisc_->setFocus();
}

void TfrmCodFisc::btnControllaClick() {
    // Nothing is trimmed, so inner blanks count; upper-casing a..z keeps the length.
    const QString text = txtCodFisc_->text();
    if (text.size() != kCodFiscLength) {
        host_.ShowWarning(this, QString::fromUtf8(kWrongLength));
        txtCodFisc_->setFocus();
        return;
    }
    if (IsValidCodFisc(UpperCaseAToZ(ToUtf8(text)))) {
        host_.ShowInformation(this, QString::fromUtf8(kValid));
    } else {
        host_.ShowWarning(this, QString::fromUtf8(kWrong));
    }
    accept();
}

void TfrmCodFisc::btnChiudiClick() { reject(); }

}  // namespace brevano
