// The certificate windows that fade from their own blue rather than the common steel blue.
#pragma once

#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

namespace brevano {

inline void ApplyGradientFrom(QWidget* window, const QColor& top) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, Qt::white);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, gradient);
    window->setPalette(palette);
}

}  // namespace brevano
