/*
 * Draws a clickable line of text and reports mouse presses and releases on it, or on a picture
 * that shares its events, through the same signals. The colour lives only in the widget's palette:
 * SetColour writes it there and paintEvent reads it back.
 */
#include "ui/text_link.h"

#include <QMouseEvent>
#include <QPainter>

namespace brevano {

TextLink::TextLink(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    QFont font(QStringLiteral("Tahoma"), 14);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);  // clicked, not tabbed to, like the pictures
    SetColour(kLinkColour);
}

void TextLink::ShareEvents(QAbstractButton* icon) {
    icon->installEventFilter(this);
    // Signal to signal, so one connection to the link's clicked serves both widgets.
    connect(icon, &QAbstractButton::clicked, this, &QAbstractButton::clicked);
}

QColor TextLink::Colour() const { return palette().color(QPalette::WindowText); }

void TextLink::SetColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void TextLink::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    QAbstractButton::mousePressEvent(event);
}

void TextLink::mouseReleaseEvent(QMouseEvent* event) {
    // The base class emits clicked from this call, so on the link itself clicked comes before
    // MouseUp.
    QAbstractButton::mouseReleaseEvent(event);
    emit MouseUp();
}

bool TextLink::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) emit MouseDown();
    if (event->type() == QEvent::MouseButtonRelease) emit MouseUp();
    // The filter only listens: the base class lets the event through, and the icon still handles
    // its own press and click.
    return QAbstractButton::eventFilter(watched, event);
}

void TextLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Colour());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

}  // namespace brevano
