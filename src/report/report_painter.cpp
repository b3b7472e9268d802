#include "report/report_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>
#include <limits>

#include "core/file_replacer.h"
#include "report/pdf_document_info.h"

namespace brevano {
namespace {

// Text keeps this distance from the sides of its memo.
constexpr double kTextPaddingMm = 0.5;

QPageLayout PaperLayout(const QSizeF& paper) {
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QString PrinterFailure(const QPrinter& printer) {
    return QStringLiteral("La stampante \"%1\" non ha accettato il documento.").arg(printer.printerName());
}

}  // namespace

void PaintPage(QPainter& painter, const PreparedPage& page) {
    const QPaintDevice* device = painter.device();
    const double x = device->logicalDpiX() / 25.4;
    const double y = device->logicalDpiY() / 25.4;
    auto toDevice = [&](const QRectF& mm) { return QRectF(mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y); };
    const QPen thin(Qt::black, kThinLineMm * x);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlacedItem& item : page.items) {
        const QRectF box = toDevice(item.box);
        switch (item.kind) {
            case PlacedKind::Fill:
                painter.fillRect(box, item.colour);
                break;
            case PlacedKind::Outline:
            case PlacedKind::Line: {
                QPen pen = thin;
                pen.setColor(item.colour);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                if (item.kind == PlacedKind::Line) {
                    painter.drawLine(box.topLeft(), box.topRight());
                } else {
                    painter.drawRect(box);
                }
                break;
            }
            case PlacedKind::Picture:
                QSvgRenderer(item.picture).render(&painter, box);
                break;
            case PlacedKind::Text:
                // No wrap, nothing past the memo's edges.
                painter.setClipRect(toDevice(item.clip));
                painter.setFont(item.font);
                painter.setPen(item.colour);
                painter.drawText(
                    box.adjusted(kTextPaddingMm * x, 0, -kTextPaddingMm * x, 0),
                    static_cast<int>(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip),
                    item.text);
                painter.setClipping(false);
                break;
        }
    }
    painter.restore();
}

void ApplyPageSetup(QPagedPaintDevice& device, const PageSetup& page) {
    device.setPageSize(QPageSize(page.size));
    device.setPageOrientation(page.orientation);
}

OutputOutcome PrintPages(const PageSource& pages, QPrinter& printer) {
    qsizetype first = 1;
    qsizetype last = std::numeric_limits<qsizetype>::max();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    // Where the print system cannot make copies itself, each copy is printed in turn.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    printer.setFullPage(true);
    // The printer starts with the first page in the range: a range past the end prints nothing.
    QPainter painter;
    bool failed = false;
    for (int copy = 0; copy < copies && !failed; ++copy) {
        qsizetype number = 0;
        pages([&](const PreparedPage& page) {
            ++number;
            if (number < first) return true;
            if (number > last) return false;
            if (painter.isActive() ? !printer.newPage() : !painter.begin(&printer)) {
                failed = true;
                return false;
            }
            PaintPage(painter, page);
            return true;
        });
        if (!painter.isActive()) break;
    }
    if (!painter.isActive()) return failed ? OutputOutcome::Failed(PrinterFailure(printer)) : OutputOutcome{};
    if (!painter.end() || failed || printer.printerState() == QPrinter::Error) {
        return OutputOutcome::Failed(PrinterFailure(printer));
    }
    return {};
}

OutputOutcome WritePdf(const std::vector<PreparedPage>& pages, const QString& path, const PdfDocumentInfo& info) {
    return WritePdf(PagesOf(pages), path, info);
}

OutputOutcome WritePdf(const PageSource& pages, const QString& path, const PdfDocumentInfo& info) {
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&written);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        QPainter painter;
        pages([&](const PreparedPage& page) {
            writer.setPageLayout(PaperLayout(page.paper));
            if (painter.isActive()) {
                writer.newPage();
            } else {
                painter.begin(&writer);
            }
            PaintPage(painter, page);
            return true;
        });
        // A document without pages still has its one blank sheet.
        if (!painter.isActive()) painter.begin(&writer);
    }
    const std::optional<QByteArray> document = WithSubjectAndAuthor(written.data(), info.subject, info.author);
    if (!document) return OutputOutcome::Failed(QStringLiteral("Il documento PDF non è stato composto."));

    const std::filesystem::path file(path.toStdU16String());
    if (!ReplaceFileContents(file, std::string_view(document->constData(), static_cast<std::size_t>(document->size())))) {
        return OutputOutcome::Failed(QStringLiteral("Impossibile scrivere il file %1.").arg(path));
    }
    return {};
}

}  // namespace brevano
