#include "ui/picture_button.h"

#include <QPainter>

namespace brevano {

PictureButton::PictureButton(const QString& artwork, const QString& description, QWidget* parent)
    : QAbstractButton(parent), artwork_(artwork) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(description);
    setAccessibleName(description);
    setFocusPolicy(Qt::NoFocus);  // pictures are clicked, not tabbed to
}

QSize PictureButton::sizeHint() const { return artwork_.defaultSize(); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed pictures sink by a pixel, hovered ones brighten a little: a click is felt.
    const QRectF area = isDown() ? QRectF(rect()).translated(1, 1) : QRectF(rect());
    artwork_.render(painter, area);
    if (underMouse() && !isDown()) painter.fillRect(rect(), QColor(255, 255, 255, 28));
}

Picture::Picture(const QString& artwork, QWidget* parent) : QWidget(parent), artwork_(artwork) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    artwork_.render(painter, FitCentred(artwork_.defaultSize(), QRectF(rect())));
}

}  // namespace brevano
