/*
 * Checks a typed or prefilled fiscal code in a small modal-style dialog and tells the verdict
 * through the host's messages. The constructor builds the controls and sets the field's typing
 * rules; the opener may then hand over a code and a card's particulars. The check button tests the
 * length first, then the code itself, and only a valid code goes on to the comparison with the
 * card. A wrong length leaves the dialog open for correction, while either verdict closes it.
 */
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
constexpr const char* kDisagrees = "Attenzione: il codice fiscale non corrisponde ai dati anagrafici della scheda:";

}  // namespace

TfrmCodFisc::TfrmCodFisc(Host& host, QWidget* parent) : QDialog(parent), host_(host) {
    const CheckWindowControls controls = BuildCheckWindow(this, kLayout);
    txtCodFisc_ = controls.field;
    btnControlla_ = controls.btnControlla;
    connect(btnControlla_, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(controls.btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
    // Runs last, since it uses the field and button pointers assigned above.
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

void TfrmCodFisc::CompareWithCard(const CardParticulars& card) { card_ = card; }

void TfrmCodFisc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored; skipping it keeps the window where the user moved it and leaves the focus alone.
    if (!event->spontaneous()) FormShow();
}

void TfrmCodFisc::FormShow() {
    CenterWindow(this);
    txtCodFisc_->setFocus();
}

void TfrmCodFisc::btnControllaClick() {
    // Nothing is trimmed, so inner blanks count; upper-casing a..z keeps the length.
    const QString text = txtCodFisc_->text();
    // With 15 characters, for example, the warning appears, the focus returns to the field and no
    // verdict is given.
    if (text.size() != kCodFiscLength) {
        host_.ShowWarning(this, QString::fromUtf8(kWrongLength));
        txtCodFisc_->setFocus();
        return;
    }
    const std::string code = UpperCaseAToZ(ToUtf8(text));
    if (IsValidCodFisc(code)) {
        host_.ShowInformation(this, QString::fromUtf8(kValid));
        ShowDisagreements(code);
    } else {
        host_.ShowWarning(this, QString::fromUtf8(kWrong));
    }
    // Reached after a valid and a wrong code alike, so an accepted result means that a verdict was
    // given, not that the code was valid.
    accept();
}

void TfrmCodFisc::btnChiudiClick() { reject(); }

// A valid check letter does not make the code the card's: one warning lists every particular
// the code contradicts.
void TfrmCodFisc::ShowDisagreements(const std::string& code) {
    // Without a call to CompareWithCard there is nothing to compare, and the verdict stands alone.
    if (!card_) return;
    const std::vector<Disagreement> found =
        CompareCodFiscWithCard(code, *card_, KnownPlaces(), TodayOf(host_));
    if (found.empty()) return;
    // Each disagreement adds its own line below this heading, so two of them still make a single
    // message.
    std::string text = kDisagrees;
    for (const Disagreement& disagreement : found) text += "\n" + DisagreementLine(disagreement);
    host_.ShowWarning(this, ToQString(text));
}

}  // namespace brevano
