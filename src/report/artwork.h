// Our drawings (resources/*.svg, reached as ":/art/<name>.svg"), drawn at any size on screens,
// printers and PDF pages. A Qt with Svg draws the SVG itself; a Qt without it (the Windows build)
// replays the painting commands the build recorded from the same SVG.
#pragma once

#include <QIcon>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

namespace brevano {

class Artwork {
public:
    explicit Artwork(const QString& path);
    ~Artwork();
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;

    // The drawing's own size, in pixels at 96 dots per inch.
    QSize defaultSize() const;
    // Stretches the drawing over box.
    void render(QPainter& painter, const QRectF& box) const;

private:
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;
};

// The window icon drawn from one of our drawings.
QIcon ArtworkIcon(const QString& path);

// A box of the given size scaled to fit area without distortion, centred in it.
QRectF FitCentred(QSizeF size, const QRectF& area);

}  // namespace brevano
