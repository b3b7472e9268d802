// Draws the program's icon for Windows from its SVG drawing:
//   brevano_program_icon DRAWING.svg OUTPUT.ico
// One PNG image per size Windows asks for (from 16 px in lists to 256 px on large tiles), in the
// .ico container that windres embeds; every Windows since Vista reads PNG images there.
#include <QBuffer>
#include <QSaveFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

QByteArray PngOfSize(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

template <typename Number>
void Append(QByteArray& out, Number value) {
    const Number little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: brevano_program_icon DRAWING.svg OUTPUT.ico\n");
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a drawing Qt Svg reads\n", qPrintable(arguments[1]));
        return 1;
    }
    constexpr quint16 count = std::size(kSizes);
    QByteArray directory, images;
    Append<quint16>(directory, 0);  // reserved
    Append<quint16>(directory, 1);  // an icon, not a cursor
    Append<quint16>(directory, count);
    const quint32 firstImage = 6 + 16 * count;
    for (const int size : kSizes) {
        const QByteArray png = PngOfSize(renderer, size);
        directory.append(static_cast<char>(size % 256));  // 0 stands for 256
        directory.append(static_cast<char>(size % 256));
        directory.append('\0');  // no palette
        directory.append('\0');
        Append<quint16>(directory, 1);   // colour planes
        Append<quint16>(directory, 32);  // bits per pixel
        Append<quint32>(directory, static_cast<quint32>(png.size()));
        Append<quint32>(directory, firstImage + static_cast<quint32>(images.size()));
        images.append(png);
    }
    QSaveFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly) || output.write(directory + images) != directory.size() + images.size() ||
        !output.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
