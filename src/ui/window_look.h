// The common look of the program's windows.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace brevano {

// top (steel blue unless given) at the top to white at the bottom.
void ApplyWindowGradient(QWidget* window, const QColor& top = QColor(70, 130, 180));

// A white rectangle (fill and border white) at the given place.
QWidget* AddWhiteRectangle(QWidget* parent, const QString& name, const QRect& geometry);

QFont FieldFont();         // Verdana 12 bold, for text fields
QFont LabelFont();         // Verdana, for captions above fields

// A push button in the program's font, with the hand cursor.
QPushButton* AddCommandButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

// A window of fixed client size, without title-bar buttons, steel blue to white.
void SetUpFixedWindow(QWidget* window, const QString& caption, const QSize& clientSize);

// A window of the given client size meant to open maximized, with a container of
// containerSize always centred in it; returns the container.
QWidget* SetUpMaximizedWindow(QWidget* window, const QString& caption, const QSize& clientSize,
                              const QSize& containerSize);

// The program's icon on a window that stands on its own; task windows take their owner's.
void SetProgramIcon(QWidget* window);

// Moves window to the middle of its screen (or of anchor, when given).
void CenterWindow(QWidget* window, const QWidget* anchor = nullptr);

// Places child at geometry and names it, so tests and tools find it by name.
template <typename Widget>
Widget* Place(Widget* child, const QString& name, const QRect& geometry) {
    child->setObjectName(name);
    child->setGeometry(geometry);
    return child;
}

}  // namespace brevano
