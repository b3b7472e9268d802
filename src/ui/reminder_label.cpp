/*
 * A clickable label that shows itself only while it has a text, and signals a click when the left
 * button is released over it.
 */
#include "ui/reminder_label.h"

#include <QMouseEvent>

#include "ui/window_look.h"

namespace brevano {

ReminderLabel::ReminderLabel(QWidget* parent) : QLabel(parent) {
    QFont font = LabelFont();
    font.setBold(true);
    setFont(font);
    setStyleSheet(QStringLiteral("color: #B22222;"));  // firebrick: a warning, not an error
    setCursor(Qt::PointingHandCursor);
    hide();
}

void ReminderLabel::Remind(const QString& text) {
    setText(text);
    setVisible(!text.isEmpty());
}

void ReminderLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the label still delivers its release here, with a position outside the
    // rectangle: that is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace brevano
