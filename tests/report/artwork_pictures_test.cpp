// The recorded pictures the Windows build draws instead of the SVG files must look the same as
// the SVG drawn by Qt Svg, at the drawing's own size, enlarged as on a printed page, and stretched.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "report/artwork.h"

namespace brevano {
namespace {

using Paint = std::function<void(QPainter&, const QRectF&)>;

// Paints each drawing twice, once from its SVG through Qt Svg and once from its recorded picture
// through Artwork, and compares the two pixel by pixel. Drawn gives both the same transparent
// canvas and antialiasing, so a difference can come only from the drawing, and LargestDifference
// reduces it to one number from 0 to 255. The names are read from the resource folder, so a newly
// added SVG is checked without a change here. The program has its own main because pixmaps and
// text need a running QGuiApplication.
QImage Drawn(const QSize& size, const Paint& paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The largest difference of one colour channel (or alpha) over all pixels.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // b is read at a's coordinates, so both images must have the same size.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    return largest;
}

// Gives bare file names; the tests put the folder before them for the SVG and ":/art/" for the
// recorded picture.
QStringList Drawings() { return QDir(QStringLiteral(BREVANO_RESOURCES)).entryList({QStringLiteral("*.svg")}); }

TEST(ArtworkPictures, EveryDrawingIsRecorded) {
    const QStringList drawings = Drawings();
    // With a wrong or empty folder the loops over the drawings would run zero times and pass
    // without comparing anything.
    ASSERT_GT(drawings.size(), 50);
    for (const QString& name : drawings) {
        QSvgRenderer svg(QStringLiteral(BREVANO_RESOURCES "/") + name);
        EXPECT_EQ(Artwork(QStringLiteral(":/art/") + name).defaultSize(), svg.defaultSize()) << name.toStdString();
    }
}

TEST(ArtworkPictures, LookAsTheSvgAtEverySize) {
    for (const QString& name : Drawings()) {
        QSvgRenderer svg(QStringLiteral(BREVANO_RESOURCES "/") + name);
        const Artwork recorded(QStringLiteral(":/art/") + name);
        const QSize own = svg.defaultSize();
        // A drawing of 40 x 20 is compared at 40 x 20, at 100 x 50 and at 80 x 20; the last one
        // stretches the width alone.
        for (const QSize size : {own, own * 5 / 2, QSize(own.width() * 2, own.height())}) {
            const QImage expected = Drawn(size, [&](QPainter& p, const QRectF& box) { svg.render(&p, box); });
            const QImage drawn = Drawn(size, [&](QPainter& p, const QRectF& box) { recorded.render(p, box); });
            // 8 steps of 255 leave room for small differences in blending and rounding.
            EXPECT_LE(LargestDifference(expected, drawn), 8)
                << name.toStdString() << " at " << size.width() << " x " << size.height();
        }
    }
}

TEST(ArtworkPictures, AMissingDrawingDrawsNothing) {
    const Artwork missing(QStringLiteral(":/art/no_such_drawing.svg"));
    EXPECT_TRUE(missing.defaultSize().isEmpty());
    const QImage drawn = Drawn(QSize(20, 20), [&](QPainter& p, const QRectF& box) { missing.render(p, box); });
    // The reference is a canvas on which nothing was painted, so even one touched pixel fails.
    EXPECT_EQ(drawn, Drawn(QSize(20, 20), [](QPainter&, const QRectF&) {}));
}

TEST(ArtworkPictures, TheIconHasEverySizeAWindowAsksFor) {
    const QIcon icon = ArtworkIcon(QStringLiteral(":/art/app_icon.svg"));
    for (const int side : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(side, side).toImage();
        // QIcon may hand back a pixmap smaller than asked for but does not enlarge one, so a size
        // the icon lacks shows as a smaller width.
        EXPECT_EQ(image.width(), side);
        // Compared with an empty canvas: a blank icon would give 0.
        EXPECT_GT(LargestDifference(image, Drawn(image.size(), [](QPainter&, const QRectF&) {})), 100) << side;
    }
}

}  // namespace
}  // namespace brevano

int main(int argc, char** argv) {
    // Must come before the application is built, since the platform is chosen there. A value
    // already set is kept, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
