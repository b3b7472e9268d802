// Pieces the two password windows share.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace brevano {

// A soft white-to-light-blue band behind a group of controls.
QWidget* AddGradientBand(QWidget* parent, const QString& name, const QRect& geometry);

// A masked edit of at most 255 characters with its yellow highlight frame.
QLineEdit* AddPasswordField(QWidget* parent, const QString& name, const QRect& geometry);

QFont PasswordFieldFont(int pointSize);

struct BottomButtons {
    QPushButton* left;
    QPushButton* right;
};

// The two buttons along the bottom of a password window's container, the same size and at the
// same distance from its edges in both windows.
BottomButtons AddBottomButtons(QWidget* container, const QString& leftName, const QString& leftText,
                               const QString& rightName, const QString& rightText);

}  // namespace brevano
