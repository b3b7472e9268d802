/*
 * Fits a size into an area: 200 by 100 in 50 by 50 gives 50 by 25, starting 12.5 down.
 */
#include "report/artwork.h"

namespace brevano {

QRectF FitCentred(QSizeF size, const QRectF& area) {
    size.scale(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

}  // namespace brevano
