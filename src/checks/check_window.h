// What the two check windows share: their layout around one field and the placing of a text.
#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;

namespace brevano {

struct CheckWindowLayout {
    const char* objectName;
    const char* caption;
    QSize clientSize;
    const char* banner;  // resource path of the 421 x 73 picture
    const char* title;
    const char* fieldName;
};

struct CheckWindowControls {
    QLineEdit* field;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;
};

// A fixed, centred container holding the banner, the title, the field with "Controlla" on a
// gradient band and "Chiudi" below it.
CheckWindowControls BuildCheckWindow(QDialog* window, const CheckWindowLayout& layout);

// Puts text into field whole: the maximum length limits typing, not what an opener places; once
// the person shortens a longer text, the limit comes back down to typingLimit.
void PlaceWhole(QLineEdit* field, const QString& text, int typingLimit);

}  // namespace brevano
