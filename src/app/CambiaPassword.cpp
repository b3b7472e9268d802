/*
 * Lets the user replace the access password by typing the old one and then the new one twice. The
 * constructor builds the window from kRows and connects the fields to FieldsChange, which keeps OK
 * disabled until all three hold text. OK goes to cmdOKClick, which checks the old password, then
 * the confirmation, then stores the new one, and stops at the first step that fails. A successful
 * change and the Chiudi button both end in close(), whose closeEvent emits Closed so that the
 * password window can return.
 */
#include "app/CambiaPassword.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/access_messages.h"
#include "app/access_window_parts.h"
#include "app/password_store.h"
#include "ui/field_behaviour.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

struct FieldRow {
    const char* label;
    const char* labelName;
    const char* fieldName;
    int top;
};

// The order matters: the constructor assigns the fields to txtPasswordOld_, txtPasswordNew_ and
// txtConferma_ by row index. Rows lie 56 pixels apart: a label at 168 puts its field at 188 to
// 220, just above the next label at 224.
constexpr std::array<FieldRow, 3> kRows = {{
    {"Vecchia password:", "lblRigo05", "txtPasswordOld", 168},
    {"Nuova password:", "lblRigo06", "txtPasswordNew", 224},
    {"Conferma nuova password:", "lblRigo07", "txtConferma", 280},
}};

}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(Host& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("frmCambiaPassword"));
    SetUpFixedWindow(this, QStringLiteral(" Cambia password"), QSize(411, 418));
    SetProgramIcon(this);
    QWidget* container = Place(new QWidget(this), QStringLiteral("panContainer"), QRect(8, 8, 395, 402));
    AddGradientBand(container, QStringLiteral("shpSfondo"), QRect(0, 0, 395, 160));
    Place(new Picture(QStringLiteral(":/art/change_password_logo.svg"), container), QStringLiteral("imgLogo"),
          QRect(21, 6, 353, 148));
    // Added before the labels and fields, since Qt stacks later siblings on top; a band created
    // after them would cover them.
    AddGradientBand(container, QStringLiteral("shpTitolo"), QRect(0, 164, 395, 176));

    std::array<QLineEdit*, 3> fields{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const FieldRow& row = kRows[i];
        QLabel* label = Place(new QLabel(QString::fromUtf8(row.label), container), QString::fromUtf8(row.labelName),
                              QRect(20, row.top, 355, 18));
        label->setFont(LabelFont());
        fields[i] = AddPasswordField(container, QString::fromUtf8(row.fieldName), QRect(20, row.top + 20, 355, 32));
        fields[i]->setFont(PasswordFieldFont(14));
        label->setBuddy(fields[i]);
        connect(fields[i], &QLineEdit::textChanged, this, &TfrmCambiaPassword::FieldsChange);
        fields[i]->installEventFilter(this);
    }
    // FieldsChange reads these three pointers and cmdOK_, so no field's text may change in the
    // constructor before all four are set.
    txtPasswordOld_ = fields[0];
    txtPasswordNew_ = fields[1];
    txtConferma_ = fields[2];
    InstallReturnChain(std::array<QWidget*, 3>{txtPasswordOld_, txtPasswordNew_, txtConferma_});

    const BottomButtons buttons = AddBottomButtons(container, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"),
                                                   QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdEsci_ = buttons.left;
    cmdOK_ = buttons.right;
    cmdOK_->setEnabled(false);
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci_, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

void TfrmCambiaPassword::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps what the user has typed so far.
    if (!event->spontaneous()) FormShow();
}

void TfrmCambiaPassword::FormShow() {
    CenterWindow(this);
    // The window object is reused, so entries from an earlier visit are wiped here. Clearing a
    // filled field fires textChanged, which also disables OK again.
    txtPasswordOld_->clear();
    txtPasswordNew_->clear();
    txtConferma_->clear();
    txtPasswordOld_->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event) {
    event->accept();
    FormClose();
}

void TfrmCambiaPassword::FormClose() { emit Closed(); }

bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event) {
    // Only looks at the key release and never consumes it: the base class call lets the event
    // travel on to the field.
    if (event->type() == QEvent::KeyRelease &&
        (watched == txtPasswordOld_ || watched == txtPasswordNew_ || watched == txtConferma_)) {
        FieldsChange();
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::FieldsChange() {
    const auto filled = [](const QLineEdit* field) { return !TrimBlanks(field->text()).isEmpty(); };
    cmdOK_->setEnabled(filled(txtPasswordOld_) && filled(txtPasswordNew_) && filled(txtConferma_));
}

void TfrmCambiaPassword::cmdOKClick() {
    // The old password is checked first, so nothing is compared or stored until it matches. A read
    // failure leaves the entries in place.
    switch (CheckPassword(host_.ProgramFolder(), ToUtf8(txtPasswordOld_->text()), LegacyUpgrade::No)) {
        case PasswordCheck::ReadFailure:
            host_.ShowPlainMessage(this, QString::fromUtf8(access_messages::kChangeFailure));
            return;
        case PasswordCheck::Mismatch:
            host_.ShowPlainMessage(this, QString::fromUtf8(access_messages::kWrongOldPassword));
            // Only the old password has to be typed again; both new entries stay.
            txtPasswordOld_->clear();
            txtPasswordOld_->setFocus();
            return;
        case PasswordCheck::Match:
            break;
    }
    // Confirmation compares the letters as typed: a difference in case counts.
    if (TrimBlanks(txtPasswordNew_->text()) != TrimBlanks(txtConferma_->text())) {
        host_.ShowPlainMessage(this, QString::fromUtf8(access_messages::kNotConfirmed));
        // Neither entry can be taken as the right one, so both go, while the accepted old password
        // stays.
        txtPasswordNew_->clear();
        txtConferma_->clear();
        txtPasswordNew_->setFocus();
        return;
    }
    // On failure the window stays open with its entries, so OK can be pressed again.
    if (!StorePassword(host_.ProgramFolder(), ToUtf8(txtPasswordNew_->text()))) {
        host_.ShowPlainMessage(this, QString::fromUtf8(access_messages::kChangeFailure));
        return;
    }
    host_.ShowPlainMessage(this, QString::fromUtf8(access_messages::kChanged));
    close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

}  // namespace brevano
