/*
 * Checks a typed or prefilled VAT number and, when it is valid, names the city of the office that
 * issued it. The constructor builds the controls and limits the field to digits; the opener may
 * then prefill it. The check button tests the length before the number itself, and looks up the
 * city only for a valid number. A wrong length keeps the dialog open, while either verdict closes
 * it.
 */
#include "checks/PartitaIVA.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "checks/check_window.h"
#include "checks/partita_iva.h"
#include "ui/field_behaviour.h"
#include "ui/formats.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

constexpr CheckWindowLayout kLayout = {
    "frmPartitaIva",
    " Controllo partita IVA",
    {480, 254},
    ":/art/partita_iva_banner.svg",
    "Immettere il numero di partita IVA e premere il pulsante di controllo.",
    "txtPartitaIva",
};

constexpr const char* kWrongLength = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
// Left unfinished on purpose: the click handler appends the city and a full stop.
constexpr const char* kValid =
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
    "E' stato rilasciato dall'Ufficio IVA del Comune di ";
constexpr const char* kWrong =
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.";

}  // namespace

TfrmPartitaIva::TfrmPartitaIva(Host& host, QWidget* parent) : QDialog(parent), host_(host) {
    const CheckWindowControls controls = BuildCheckWindow(this, kLayout);
    txtPartitaIva_ = controls.field;
    btnControlla_ = controls.btnControlla;
    connect(btnControlla_, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(controls.btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
    // Must follow the assignments above, because it works on the field and the button.
    FormCreate();
}

void TfrmPartitaIva::FormCreate() {
    ApplyProcessFormats();
    txtPartitaIva_->setMaxLength(kPartitaIvaLength);
    // txtPartitaIvaKeyDown: Enter only moves to the button; nothing but digits and the four
    // editing keys reaches the field.
    FieldBehaviour& field = FieldBehaviour::Of(txtPartitaIva_);
    field.SetReturnTarget(btnControlla_);
    field.SetKeyFilter(KeyFilter::DigitsOnly);
}

void TfrmPartitaIva::PrefillNumber(const QString& number) { PlaceWhole(txtPartitaIva_, number, kPartitaIvaLength); }

void TfrmPartitaIva::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres and focuses only when the program shows the window; an event from the window system,
    // such as a restore, leaves position and focus as they are.
    if (!event->spontaneous()) FormShow();
}

void TfrmPartitaIva::FormShow() {
    CenterWindow(this);
    txtPartitaIva_->setFocus();
}

void TfrmPartitaIva::btnControllaClick() {
    // Upper-casing would change neither the length nor the verdict of a number, so the text is
    // taken as the field holds it, untrimmed.
    const QString text = txtPartitaIva_->text();
    // The length check comes first, so the office digits taken further down are sure to exist.
    if (text.size() != kPartitaIvaLength) {
        host_.ShowWarning(this, QString::fromUtf8(kWrongLength));
        txtPartitaIva_->setFocus();
        return;
    }
    if (IsValidPartitaIva(ToUtf8(text))) {
        // The office code is the eighth to tenth characters, counted from index 7: "12345678901"
        // gives "890", without the last digit.
        const std::string_view city = UfficioIvaCity(ToUtf8(text.mid(7, 3)));
        host_.ShowInformation(this, QString::fromUtf8(kValid) + ToQString(city) + QLatin1Char('.'));
    } else {
        host_.ShowWarning(this, QString::fromUtf8(kWrong));
    }
    // Closes as accepted even after a wrong number, so the dialog's result does not carry the
    // verdict.
    accept();
}

void TfrmPartitaIva::btnChiudiClick() { reject(); }

}  // namespace brevano
