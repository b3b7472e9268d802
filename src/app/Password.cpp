/*
 * Asks for the access password and opens the way to the rest of the program. Typing enables OK;
 * the button or the Return key leads to cmdOKClick, which emits Authenticated on a match. The
 * window leaves the screen in two different ways: hide() hands over to another window, while
 * close() reaches closeEvent and ends the program.
 */
#include "app/Password.h"

#include <QCloseEvent>
#include <QKeyEvent>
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

TfrmPassword::TfrmPassword(Host& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("frmPassword"));
    SetUpFixedWindow(this, QStringLiteral(" Brevano - Autenticazione"), QSize(388, 405));
    SetProgramIcon(this);
    QWidget* container = Place(new QWidget(this), QStringLiteral("panContainer"), QRect(8, 8, 372, 389));
    AddGradientBand(container, QStringLiteral("shpSfondo"), QRect(0, 0, 372, 178));
    Place(new Picture(QStringLiteral(":/art/password_logo.svg"), container), QStringLiteral("imgLogo"),
          QRect(22, 9, 328, 160));
    AddGradientBand(container, QStringLiteral("shpTitolo"), QRect(0, 190, 372, 110));
    QLabel* caption = Place(new QLabel(QStringLiteral("Immetti la password e premi OK."), container),
                            QStringLiteral("lblRigo05"), QRect(20, 202, 332, 24));
    caption->setFont(LabelFont());
    txtPassword_ = AddPasswordField(container, QStringLiteral("txtPassword"), QRect(20, 238, 248, 38));
    caption->setBuddy(txtPassword_);
    txtPassword_->setFont(PasswordFieldFont(14));
    cmdOK_ = AddCommandButton(container, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(280, 238, 72, 38));
    cmdOK_->setEnabled(false);
    const BottomButtons buttons =
        AddBottomButtons(container, QStringLiteral("cmdEsci"), QStringLiteral("Esci"),
                         QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"));
    cmdEsci_ = buttons.left;
    btnCambiaPassword_ = buttons.right;

    connect(txtPassword_, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci_, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword_, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    // The filter sees the field's keys before the field does, which is how Return can act as OK.
    txtPassword_->installEventFilter(this);
}

void TfrmPassword::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only shows made by the program count; restoring a minimised window must not centre it again.
    if (!event->spontaneous()) FormShow();
}

void TfrmPassword::FormShow() {
    CenterWindow(this);
    // The text is left alone here. Emptying it is the task of ResetEntry, called separately when
    // the change-password window closes.
    txtPassword_->setFocus();
}

void TfrmPassword::ResetEntry() {
    // Clearing a filled field fires textChanged, so txtPasswordChange disables OK at once.
    txtPassword_->clear();
    txtPassword_->setFocus();
}

void TfrmPassword::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing this window ends the program, so code that merely moves on to another window must
    // call hide(), which sends no close event.
    host_.Terminate();
}

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPassword_) {
        // The cast is valid because a KeyPress event is a QKeyEvent. The event is not consumed and
        // still reaches the field afterwards.
        if (event->type() == QEvent::KeyPress) txtPasswordKeyDown(static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::KeyRelease) txtPasswordKeyUp();
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::txtPasswordChange() { cmdOK_->setEnabled(!TrimBlanks(txtPassword_->text()).isEmpty()); }

void TfrmPassword::txtPasswordKeyUp() { txtPasswordChange(); }

void TfrmPassword::txtPasswordKeyDown(int key) {
    // Calls cmdOKClick directly and so bypasses the disabled button; the test for blanks has to be
    // repeated here. Key_Enter is the one on the numeric keypad.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !TrimBlanks(txtPassword_->text()).isEmpty()) cmdOKClick();
}

void TfrmPassword::cmdOKClick() {
    switch (CheckPassword(host_.ProgramFolder(), ToUtf8(txtPassword_->text()), LegacyUpgrade::Yes)) {
        case PasswordCheck::Match:
            // Emitted before hide(), so the directly connected launcher is already shown when this
            // window disappears.
            emit Authenticated();
            hide();
            break;
        case PasswordCheck::Mismatch:
            host_.ShowPlainMessage(this, QString::fromUtf8(access_messages::kWrongPassword));
            ResetEntry();
            break;
        case PasswordCheck::ReadFailure:
            host_.ShowPlainMessage(this, QString::fromUtf8(access_messages::kReadFailure));
            // A read failure says nothing about the entry, so the text stays, unlike after a
            // mismatch.
            break;
    }
}

void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::btnCambiaPasswordClick() {
    emit ChangePasswordRequested();
    hide();
}

}  // namespace brevano
