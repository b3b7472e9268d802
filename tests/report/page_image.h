// A prepared page drawn at 96 dpi on white, the sheet's corner at the image's corner, for tests
// that look at pixels and for pictures a person looks at.
#pragma once

#include <QImage>
#include <QPainter>

#include "report/report_painter.h"

namespace brevano::test {

inline QImage PageImage(const PreparedPage& page) {
    QImage image(QSizeF(page.paper * 96 / 25.4).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page);
    return image;
}

}  // namespace brevano::test
