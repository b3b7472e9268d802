#include "ui/one_line_fields.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QValidator>

#include "core/one_line.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

QString OneLine(const QString& text) { return ToQString(brevano::OneLine(ToUtf8(text))); }

// A validator may rewrite what reaches the edit, whichever way it came (typing, paste, drop,
// setText), and keeps the caret after what was before it.
class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString line = OneLine(input);
        if (line == input) return Acceptable;
        pos = static_cast<int>(OneLine(input.left(pos)).size());
        input = std::move(line);
        return Acceptable;
    }
};

class OneLineFields final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish) return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // An edit with a validator of its own (a spin box's) keeps it.
        if (!edit || edit->validator()) return false;
        edit->setValidator(new OneLineValidator(edit));
        // Text put in before the edit was first shown.
        if (const QString line = OneLine(edit->text()); line != edit->text()) edit->setText(line);
        return false;
    }
};

}  // namespace

void KeepFieldsOnOneLine(QApplication& application) { application.installEventFilter(new OneLineFields(&application)); }

}  // namespace brevano
