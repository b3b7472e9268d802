/*
 * Draws prepared pages through QPainter, on a printer or into a PDF. PaintPage converts
 * millimetres to the pixels of whatever device the painter is on, and both outputs pull pages one
 * at a time from a PageSource, starting the painter at the first page they draw. The PDF is
 * composed in memory, given its subject and author, and only then written to its file.
 */
#include "report/report_painter.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <limits>
#include <optional>

#include "core/file_replacer.h"
#include "report/artwork.h"
#include "report/pdf_document_info.h"

namespace brevano {
namespace {

// Text keeps this distance from the sides of its memo.
constexpr double kTextPaddingMm = 0.5;

// The sheet arrives already oriented, while Qt wants a portrait size and a separate orientation:
// 297 by 210 becomes 210 by 297, landscape. Margins are zero because items are measured from the
// sheet's corner.
QPageLayout PaperLayout(const QSizeF& paper) {
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QString PrinterFailure(const QPrinter& printer) {
    return QStringLiteral("La stampante \"%1\" non ha accettato il documento.").arg(printer.printerName());
}

// Cuts a left-aligned line in a fixed-pitch font after the last character that may show inside
// its clip: what lies past the clip is never seen, yet a PDF would hold every glyph of it.
class VisibleText {
  public:
    explicit VisibleText(const QPaintDevice* device) : device_(device) {}

    // room: from where the text starts to the clip's right edge, in device pixels.
    QString Of(const PlacedItem& item, double room) {
        // Where such a line starts, or how it is spread, depends on its full width, so cutting it
        // would shift what is seen.
        if (item.alignment & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) return item.text;
        // Metrics and cached advances belong to one font; they are rebuilt only when the font
        // changes, which keeps long lists in one font cheap.
        if (!metrics_ || item.font != font_) {
            font_ = item.font;
            metrics_.emplace(font_, device_);
            fixedPitch_ = QFontInfo(font_).fixedPitch();
            advances_.clear();
        }
        // In right-to-left text the end of the string is not the part past the right edge.
        if (!fixedPitch_ || item.text.isRightToLeft()) return item.text;
        // A tenth and a glyph more than fits: the device's rounded advances may differ from those drawn.
        const double limit = room * 1.1 + metrics_->maxWidth();
        double at = 0;
        for (qsizetype i = 0; i < item.text.size(); ++i) {
            const QChar character = item.text[i];
            // Advances are kept per UTF-16 unit and a cut could part a surrogate pair, so such
            // lines stay whole.
            if (character.isSurrogate()) return item.text;
            // Tested before the character is added. With room 100 and glyphs 10 wide the limit is
            // 120, and 13 characters are kept though 10 fit.
            if (at > limit) return item.text.left(i);
            auto advance = advances_.find(character.unicode());
            if (advance == advances_.end()) {
                advance = advances_.emplace(character.unicode(), metrics_->horizontalAdvance(character));
            }
            at += *advance;
        }
        return item.text;
    }

  private:
    const QPaintDevice* device_;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    bool fixedPitch_ = false;
    QHash<char16_t, double> advances_;
};

}  // namespace

void PaintPage(QPainter& painter, const PreparedPage& page) {
    const QPaintDevice* device = painter.device();
    // Pixels per millimetre, separately for each axis, as a device's two resolutions may differ.
    const double x = device->logicalDpiX() / 25.4;
    const double y = device->logicalDpiY() / 25.4;
    auto toDevice = [&](const QRectF& mm) { return QRectF(mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y); };
    // One report unit is 1/96 inch, so the pen is 6.25 pixels wide at 600 dots per inch.
    const QPen thin(Qt::black, kThinLineMm * x);
    VisibleText visible(device);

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
                Artwork(item.picture).render(painter, box);
                break;
            case PlacedKind::Text: {
                // No wrap, nothing past the memo's edges.
                const QRectF clip = toDevice(item.clip);
                // Only the sides are padded; the full height is needed for the vertical centring.
                const QRectF textBox = box.adjusted(kTextPaddingMm * x, 0, -kTextPaddingMm * x, 0);
                painter.setClipRect(clip);
                painter.setFont(item.font);
                painter.setPen(item.colour);
                painter.drawText(
                    textBox,
                    static_cast<int>(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip),
                    visible.Of(item, clip.right() - textBox.left()));
                // Otherwise the next fill, line or picture would be cut to this text's clip.
                painter.setClipping(false);
                break;
            }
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
    // A range counts from page 1 and includes both ends; any other choice prints all pages.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    // Where the print system cannot make copies itself, each copy is printed in turn.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    // Puts the origin at the sheet's corner, from which items are measured, rather than at the
    // printable area's.
    printer.setFullPage(true);
    // The printer starts with the first page in the range: a range past the end prints nothing.
    QPainter painter;
    bool failed = false;
    for (int copy = 0; copy < copies && !failed; ++copy) {
        qsizetype number = 0;
        pages([&](const PreparedPage& page) {
            ++number;
            // Pages before the range are still laid out, since later ones depend on them, but not
            // painted.
            if (number < first) return true;
            // Refusing the page stops the source, so nothing further past the range is laid out.
            if (number > last) return false;
            // The first page painted opens the print job; each later one, including the first of a
            // further copy, needs a new sheet.
            if (painter.isActive() ? !printer.newPage() : !painter.begin(&printer)) {
                failed = true;
                return false;
            }
            PaintPage(painter, page);
            return true;
        });
        // Nothing was painted, because no page was in range or the printer did not start; further
        // copies would fare the same.
        if (!painter.isActive()) break;
    }
    if (!painter.isActive()) return failed ? OutputOutcome::Failed(PrinterFailure(printer)) : OutputOutcome{};
    // end comes first in the condition, so the job is closed even when a page has already failed.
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
        // The inner block destroys the painter, then the writer, which completes the PDF before
        // its bytes are read below.
        QPdfWriter writer(&written);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        QPainter painter;
        pages([&](const PreparedPage& page) {
            // The layout applies to the page about to start, so it is set before newPage or begin;
            // pages may thus differ in size.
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
    // Checked before the file is touched, so a document that could not be completed leaves the
    // file at path as it was.
    if (!document) return OutputOutcome::Failed(QStringLiteral("Il documento PDF non è stato composto."));

    const std::filesystem::path file(path.toStdU16String());
    // The length is passed explicitly, since PDF bytes may contain zeros.
    if (!ReplaceFileContents(file, std::string_view(document->constData(), static_cast<std::size_t>(document->size())))) {
        return OutputOutcome::Failed(QStringLiteral("Impossibile scrivere il file %1.").arg(path));
    }
    return {};
}

}  // namespace brevano
