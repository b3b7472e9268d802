/*
 * Draws artwork straight from the SVG: each Artwork loads its renderer once, then uses it for the
 * size and for every render, while icons are left to QIcon.
 */
#include "report/artwork.h"

#include <QSvgRenderer>

namespace brevano {

struct Artwork::Drawing {
    QSvgRenderer renderer;
};

Artwork::Artwork(const QString& path) : drawing_(std::make_unique<Drawing>()) { drawing_->renderer.load(path); }

Artwork::~Artwork() = default;

QSize Artwork::defaultSize() const { return drawing_->renderer.defaultSize(); }

void Artwork::render(QPainter& painter, const QRectF& box) const { drawing_->renderer.render(&painter, box); }

QIcon ArtworkIcon(const QString& path) { return QIcon(path); }

}  // namespace brevano
