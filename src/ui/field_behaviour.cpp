/*
 * Gives a data-entry field its focus highlight, key filter, Return target and text rewrites
 * through one event filter per field. The setters only store what a field wants; eventFilter then
 * acts on key presses and focus changes, while the textEdited signal starts the rewrite made
 * during typing. Both rewrites go through ApplyRewrite and depend on the line edit's modified flag
 * to tell typed text from text the program set. The free functions at the end build on
 * FieldBehaviour::Of to fit frames and Return chains.
 */
#include "ui/field_behaviour.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

#include "ui/qt_text.h"

namespace brevano {
namespace {

constexpr int kFrameMargin = 4;
const QColor kFocusYellow(255, 255, 0);
const QColor kSkyBlueBorder(135, 206, 235);

class HighlightFrame final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient border(rect().topLeft(), rect().bottomLeft());
        border.setColorAt(0, Qt::yellow);
        border.setColorAt(1, Qt::white);
        painter.setPen(QPen(QBrush(border), 2));
        painter.setBrush(Qt::yellow);
        // A pen 2 wide reaches 1 pixel to each side of its path, so the rectangle is drawn in by 1
        // to keep the border from being cut off at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
};

bool AlwaysAllowed(int key) {
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Compares code ranges because QChar's own digit and letter tests also accept other scripts and
// accented letters.
bool CharacterAllowed(KeyFilter filter, QChar c) {
    const char16_t u = c.unicode();
    const bool digit = u >= u'0' && u <= u'9';
    const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    return filter == KeyFilter::DigitsOnly ? digit : digit || letter;
}

bool PassesFilter(KeyFilter filter, const QKeyEvent& key) {
    // Tested before the modifiers, so Ctrl+Left still moves by a word.
    if (AlwaysAllowed(key.key())) return true;
    const bool commandModifier = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !commandModifier && key.text().size() == 1 && CharacterAllowed(filter, key.text()[0]);
}

bool IsReturn(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

QString Rewritten(const QString& text, Rewrite rewrite) {
    switch (rewrite) {
        case Rewrite::None: return text;
        case Rewrite::TrimThenUpper: return TrimBlanks(text).toUpper();
        case Rewrite::Upper: return text.toUpper();
        case Rewrite::Trim: return TrimBlanks(text);
    }
    return text;
}

FieldBehaviour::FieldBehaviour(QWidget* field) : QObject(field), field_(field) {
    field->installEventFilter(this);
    if (QLineEdit* edit = Edit()) {
        // Only what the person types (or pastes) is rewritten, never a text the program puts in.
        connect(edit, &QLineEdit::textEdited, this, [this] { ApplyRewrite(rewriteOnChange_); });
    }
}

FieldBehaviour& FieldBehaviour::Of(QWidget* field) {
    // Looks at direct children only, so a behaviour belonging to a combo's inner line edit is not
    // taken for the combo's own. Reusing the existing one keeps a field from getting two filters.
    if (auto* existing = field->findChild<FieldBehaviour*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    return *new FieldBehaviour(field);
}

QLineEdit* FieldBehaviour::Edit() const {
    if (auto* edit = qobject_cast<QLineEdit*>(field_)) return edit;
    // Null for a combo that is not editable, so callers check the result before using it.
    if (auto* combo = qobject_cast<QComboBox*>(field_)) return combo->lineEdit();
    return nullptr;
}

void FieldBehaviour::SetHighlightFrame(QWidget* frame) {
    highlightFrame_ = frame;
    // The field may already have the focus, and then no FocusIn would come to show the frame.
    frame->setVisible(field_->hasFocus());
}

void FieldBehaviour::SetBackgroundHighlight(const QColor& resting) {
    restingBackground_ = resting;
    ApplyBackground(field_->hasFocus());
}

void FieldBehaviour::SetReturnTarget(QWidget* next) { returnTarget_ = next; }
void FieldBehaviour::SetKeyFilter(KeyFilter filter) { keyFilter_ = filter; }
void FieldBehaviour::SetRewriteOnChange(Rewrite rewrite) { rewriteOnChange_ = rewrite; }
void FieldBehaviour::SetRewriteOnExit(Rewrite rewrite) { rewriteOnExit_ = rewrite; }
void FieldBehaviour::SetClearsListSelectionOnFocus() { clearsListSelection_ = true; }

void FieldBehaviour::ApplyRewrite(Rewrite rewrite) {
    QLineEdit* edit = Edit();
    if (!edit || rewrite == Rewrite::None) return;
    const QString text = edit->text();
    const QString rewritten = Rewritten(text, rewrite);
    // Setting an equal text would still reset the undo history and the caret. The setText below
    // emits textChanged but not textEdited, so the rewrite does not call itself.
    if (rewritten == text) return;
    // Keep the caret where the person was typing, less what went from the front.
    const qsizetype removedInFront = rewrite == Rewrite::Upper ? 0 : LeadingBlanks(text);
    // With Trim, "  ab" and the caret at 3 gives 3 - 2 = 1, still between a and b; a caret at 1,
    // inside the blanks, gives -1 and is held at 0.
    const qsizetype caret = std::clamp<qsizetype>(edit->cursorPosition() - removedInFront, 0, rewritten.size());
    edit->setText(rewritten);
    edit->setModified(true);  // still the person's text, for the rewrite on leaving the field
    edit->setCursorPosition(static_cast<int>(caret));
}

void FieldBehaviour::ApplyBackground(bool focused) {
    // The colour stays invalid until SetBackgroundHighlight is called, so other fields keep their
    // style sheet untouched through every focus change.
    if (!restingBackground_.isValid()) return;
    const QColor fill = focused ? kFocusYellow : restingBackground_;
    field_->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid %2; }")
                              .arg(fill.name(), kSkyBlueBorder.name()));
}

bool FieldBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // The target is a QPointer and turns null when its widget is destroyed; Return is then
            // treated like any other key.
            if (IsReturn(key) && returnTarget_) {
                returnTarget_->setFocus(Qt::TabFocusReason);
                return true;
            }
            // True swallows the key before the field sees it; false lets the field handle it as
            // usual.
            return keyFilter_ != KeyFilter::None && !PassesFilter(keyFilter_, key);
        }
        case QEvent::FocusIn:
            if (clearsListSelection_) {
                if (auto* combo = qobject_cast<QComboBox*>(field_)) {
                    // Clearing the index also empties the edit text of an editable combo, so the
                    // text is saved first and put back after.
                    const QString text = combo->currentText();
                    combo->setCurrentIndex(-1);
                    combo->setEditText(text);
                }
            }
            if (highlightFrame_) highlightFrame_->show();
            ApplyBackground(true);
            return false;
        case QEvent::FocusOut:
            if (highlightFrame_) highlightFrame_->hide();
            ApplyBackground(false);
            // A text the program put in and nobody edited is not modified, and leaves the field as
            // it was.
            if (QLineEdit* edit = Edit(); edit && edit->isModified()) ApplyRewrite(rewriteOnExit_);
            return false;
        default:
            return false;
    }
}

QWidget* AddHighlightFrame(QWidget* field, const QString& frameName) {
    auto* frame = new HighlightFrame(field->parentWidget());
    frame->setObjectName(frameName);
    // A field at (100, 50) sized 200 x 24 gets a frame at (96, 46) sized 208 x 32. The geometry is
    // taken once, so the frame does not follow a field moved later.
    frame->setGeometry(field->geometry().adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
    // Stacking works among siblings only, which is why the frame is created with the field's
    // parent.
    frame->stackUnder(field);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    FieldBehaviour::Of(field).SetHighlightFrame(frame);
    return frame;
}

QWidget* AddHighlightFrame(QWidget* field) {
    QString name = field->objectName();
    // "txtNome" gives "effNome"; a name without the prefix is kept whole after "eff".
    if (name.startsWith(QStringLiteral("txt"))) name.remove(0, 3);
    return AddHighlightFrame(field, QStringLiteral("eff") + name);
}

void InstallReturnChain(std::span<QWidget* const> chain) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // In a chain of three, the last index gives (2 + 1) % 3 = 0, the first field. A chain of
        // one points to itself, and an empty one skips the loop.
        FieldBehaviour::Of(chain[i]).SetReturnTarget(chain[(i + 1) % chain.size()]);
    }
}

}  // namespace brevano
