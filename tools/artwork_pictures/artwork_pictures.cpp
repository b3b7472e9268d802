// Records each SVG drawing given as a QPicture of its painting commands, for a Qt without Svg:
//   brevano_artwork_pictures OUTPUT_FOLDER DRAWING.svg...   writes OUTPUT_FOLDER/DRAWING.pic
// The drawing is painted at its own size; the recording keeps that size as its bounding box and
// stays vector, so it scales to screens and printers as the SVG does.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: brevano_artwork_pictures OUTPUT_FOLDER DRAWING.svg...\n");
        return 2;
    }
    const QDir output(arguments[1]);
    for (const QString& drawing : arguments.mid(2)) {
        QSvgRenderer renderer(drawing);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: not a drawing Qt Svg reads\n", qPrintable(drawing));
            return 1;
        }
        const QRect box(QPoint(0, 0), renderer.defaultSize());
        QPicture picture;
        picture.setBoundingRect(box);  // before painting: the recording keeps it, not the painted extent
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(box));
        painter.end();
        const QString recording = output.filePath(QFileInfo(drawing).completeBaseName() + QStringLiteral(".pic"));
        if (!picture.save(recording)) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(recording));
            return 1;
        }
    }
    return 0;
}
