#include "ui/hint_bar.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QSinglePointEvent>
#include <QWidget>
#include <QLabel>
#include <QVariant>

namespace brevano {
namespace {

constexpr const char* kHintProperty = "brevanoHint";

}  // namespace

HintBar::HintBar(QLabel* panInfo, const QString& initialText) : QObject(panInfo), panInfo_(panInfo) {
    panInfo_->setText(initialText);
}

void HintBar::AddCommand(QWidget* command, const QString& hint) {
    command->setProperty(kHintProperty, hint);
    command->setToolTip(hint);
    // A screen reader names a command by the caption a person reads on it; a picture, which
    // has none, by its hint.
    command->setAccessibleDescription(hint);
    if (const auto* button = qobject_cast<const QAbstractButton*>(command); button && button->text().isEmpty()) {
        command->setAccessibleName(hint);
    }
    command->setMouseTracking(true);
    // The hint stays while the mouse moves on the command: the background must not see it.
    command->setAttribute(Qt::WA_NoMousePropagation);
    command->installEventFilter(this);
}

void HintBar::AddBackground(QWidget* background) {
    background->setMouseTracking(true);
    background->installEventFilter(this);
}

bool HintBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        restingAt_ = QCursor::pos();
    }
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return false;
    // The system announces the window under a resting mouse with an enter and a move where the
    // mouse already was: that is no move of the person's.
    const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
    const QPointF at = pointer ? pointer->globalPosition() : QPointF(QCursor::pos());
    if (restingAt_ && at == *restingAt_) return false;
    restingAt_.reset();
    const QVariant hint = watched->property(kHintProperty);
    panInfo_->setText(hint.isValid() ? hint.toString() : QString());
    return false;
}

}  // namespace brevano
