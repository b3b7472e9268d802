// Whether a card window holds edits made since its card was shown, saved or prepared. Only what
// a person does counts (typing, a choice from a list, a click on a box), never what the program
// puts into the controls.
#pragma once

#include <QObject>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace brevano {

class CardEdits final : public QObject {
public:
    explicit CardEdits(QObject* parent) : QObject(parent) {}

    void Watch(QLineEdit& edit);
    void Watch(QComboBox& combo);
    void Watch(QAbstractButton& box);

    // A change the person asked for through another window (an import, an attachment).
    void Mark() { modified_ = true; }
    void Clear() { modified_ = false; }
    bool Modified() const { return modified_; }

private:
    bool modified_ = false;
};

}  // namespace brevano
