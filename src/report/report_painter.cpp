#include "report/report_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>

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

OutputOutcome PrintPages(const std::vector<PreparedPage>& pages, QPrinter& printer) {
    qsizetype first = 1;
    auto last = static_cast<qsizetype>(pages.size());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max<qsizetype>(first, printer.fromPage());
        last = std::min<qsizetype>(last, printer.toPage());
    }
    if (first > last) return {};
    // Where the print system cannot make copies itself, each copy is printed in turn.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return OutputOutcome::Failed(PrinterFailure(printer));
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (qsizetype number = first; number <= last; ++number) {
            if (!firstSheet && !printer.newPage()) {
                painter.end();
                return OutputOutcome::Failed(PrinterFailure(printer));
            }
            firstSheet = false;
            PaintPage(painter, pages[static_cast<std::size_t>(number - 1)]);
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return OutputOutcome::Failed(PrinterFailure(printer));
    }
    return {};
}

OutputOutcome WritePdf(const std::vector<PreparedPage>& pages, const QString& path, const PdfDocumentInfo& info) {
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&written);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        if (!pages.empty()) writer.setPageLayout(PaperLayout(pages.front().paper));
        QPainter painter(&writer);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(PaperLayout(pages[i].paper));
                writer.newPage();
            }
            PaintPage(painter, pages[i]);
        }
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
