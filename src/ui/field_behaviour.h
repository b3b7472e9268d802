// The behaviours of data-entry fields, switched on per field by the windows' tables:
// focus highlight, Return-key chains, key filters, typing rewrites and the province combos'
// list selection. One event filter per field applies them in a fixed order.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <span>

class QLineEdit;
class QWidget;

namespace brevano {

enum class KeyFilter { None, DigitsOnly, LettersAndDigits };
enum class Rewrite { None, TrimThenUpper, Upper, Trim };

QString Rewritten(const QString& text, Rewrite rewrite);

class FieldBehaviour final : public QObject {
    Q_OBJECT
public:
    // The behaviour of field, created on first use and owned by the field.
    static FieldBehaviour& Of(QWidget* field);

    // A rectangle shown while the field has the focus.
    void SetHighlightFrame(QWidget* frame);
    // The field's own background: resting colour, yellow while focused; sky-blue border.
    void SetBackgroundHighlight(const QColor& resting);
    // Return moves the focus to next instead of acting in the field.
    void SetReturnTarget(QWidget* next);
    void SetKeyFilter(KeyFilter filter);
    void SetRewriteOnChange(Rewrite rewrite);
    void SetRewriteOnExit(Rewrite rewrite);
    // For combo edits: no list entry selected whenever the field is about to take the focus.
    void SetClearsListSelectionOnFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FieldBehaviour(QWidget* field);
    QLineEdit* Edit() const;
    void ApplyRewrite(Rewrite rewrite);
    void ApplyBackground(bool focused);

    QWidget* field_;
    QPointer<QWidget> highlightFrame_;
    QPointer<QWidget> returnTarget_;
    QColor restingBackground_;
    KeyFilter keyFilter_ = KeyFilter::None;
    Rewrite rewriteOnChange_ = Rewrite::None;
    Rewrite rewriteOnExit_ = Rewrite::None;
    bool clearsListSelection_ = false;
};

// Creates the yellow highlight rectangle named frameName behind field, 4 pixels larger on
// every side, hidden until the field takes the focus.
QWidget* AddHighlightFrame(QWidget* field, const QString& frameName);
// The usual name: "eff" and the field's name without its "txt" prefix.
QWidget* AddHighlightFrame(QWidget* field);

// Return in each field moves to the next; the last leads back to the first.
void InstallReturnChain(std::span<QWidget* const> chain);

}  // namespace brevano
