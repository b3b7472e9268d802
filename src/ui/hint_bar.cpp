#include "ui/hint_bar.h"

#include <QEvent>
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
    command->setAccessibleName(hint);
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
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        const QVariant hint = watched->property(kHintProperty);
        panInfo_->setText(hint.isValid() ? hint.toString() : QString());
    }
    return false;
}

}  // namespace brevano
