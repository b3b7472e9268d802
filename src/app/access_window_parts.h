// Pieces the two password windows share.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace brevano {

// A soft white-to-light-blue band behind a group of controls.
QWidget* AddGradientBand(QWidget* parent, const QString& name, const QRect& geometry);

// A masked edit of at most 255 characters with its yellow highlight frame.
QLineEdit* AddPasswordField(QWidget* parent, const QString& name, const QRect& geometry);

QFont PasswordFieldFont(int pointSize);

}  // namespace brevano
