/*
 * Draws artwork by replaying a QPicture recording, so it needs no SVG module. The constructor
 * loads the recording, render maps its bounding rectangle onto the wanted box, and ArtworkIcon
 * goes through both to build an icon from pixmaps of several sizes.
 */
#include "report/artwork.h"

#include <QPainter>
#include <QPicture>
#include <QPixmap>

namespace brevano {

namespace {

// The build keeps each recording beside where the SVG would be: ":/art/x.svg" -> ":/art/x.pic".
QString RecordingOf(const QString& path) {
    QString recording = path;
    if (recording.endsWith(QLatin1String(".svg"))) recording.replace(recording.size() - 4, 4, QStringLiteral(".pic"));
    return recording;
}

}  // namespace

struct Artwork::Drawing {
    QPicture picture;
};

Artwork::Artwork(const QString& path) : drawing_(std::make_unique<Drawing>()) {
    drawing_->picture.load(RecordingOf(path));
}

Artwork::~Artwork() = default;

QSize Artwork::defaultSize() const { return drawing_->picture.boundingRect().size(); }

void Artwork::render(QPainter& painter, const QRectF& box) const {
    const QRect source = drawing_->picture.boundingRect();
    // An empty rectangle would make the scale below divide by zero, so nothing is drawn.
    if (source.isEmpty()) return;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / source.width(), box.height() / source.height());
    // The recording's bounds need not start at the origin; this offset puts their corner on the
    // box's top left.
    painter.drawPicture(-source.topLeft(), drawing_->picture);
    painter.restore();
}

QIcon ArtworkIcon(const QString& path) {
    const Artwork artwork(path);
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        artwork.render(painter, FitCentred(artwork.defaultSize(), QRectF(pixmap.rect())));
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace brevano
