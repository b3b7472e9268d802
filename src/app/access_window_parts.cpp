/*
 * Builds the controls that the two password windows have in common, so that both look and measure
 * the same. Callers pass the parent, the object name and, except for the bottom buttons, the
 * geometry.
 */
#include "app/access_window_parts.h"

#include <QLineEdit>

#include "ui/field_behaviour.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

constexpr int kSideMargin = 20;
constexpr int kBottomMargin = 17;
constexpr int kButtonHeight = 36;
constexpr int kLeftButtonWidth = 120;
constexpr int kRightButtonWidth = 160;  // wide enough for "Cambia password"

}  // namespace

QWidget* AddGradientBand(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* band = Place(new QWidget(parent), name, geometry);
    band->setAttribute(Qt::WA_StyledBackground);
    // The style sheet has no selector, so children of the band would inherit the border and
    // gradient. Controls therefore belong on the container, over the band.
    band->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCEBF7);"
        "border: 1px solid #B8D0E6; border-radius: 6px;"));
    return band;
}

QLineEdit* AddPasswordField(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* field = Place(new QLineEdit(parent), name, geometry);
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(255);
    AddHighlightFrame(field);
    return field;
}

QFont PasswordFieldFont(int pointSize) {
    QFont font(QStringLiteral("Verdana"), pointSize);
    font.setBold(true);
    return font;
}

BottomButtons AddBottomButtons(QWidget* container, const QString& leftName, const QString& leftText,
                               const QString& rightName, const QString& rightText) {
    // Read from the container's current size, which must be set before the call. For 395 x 402 the
    // top is 402 - 17 - 36 = 349 and the right button starts at 395 - 20 - 160 = 215.
    const int top = container->height() - kBottomMargin - kButtonHeight;
    return {AddCommandButton(container, leftName, leftText, QRect(kSideMargin, top, kLeftButtonWidth, kButtonHeight)),
            AddCommandButton(
                container, rightName, rightText,
                QRect(container->width() - kSideMargin - kRightButtonWidth, top, kRightButtonWidth, kButtonHeight))};
}

}  // namespace brevano
