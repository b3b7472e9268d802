#include "ui/escape_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace brevano {
namespace {

// Catches Escape after the focused control left it unused, before the dialog rejects.
class EscapeSwallower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void IgnoreEscape(QWidget* window) { window->installEventFilter(new EscapeSwallower(window)); }

}  // namespace brevano
