// Draws prepared pages: on a printer, into a PDF file, or on any other paint device.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "report/report.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace brevano {

// Draws page with painter, whose device's origin is the sheet's top-left corner and whose
// logical resolution maps millimetres (and font points) to device pixels.
void PaintPage(QPainter& painter, const PreparedPage& page);

// Paper size and orientation of the report's page, the whole sheet addressable.
void ApplyPageSetup(QPagedPaintDevice& device, const PageSetup& page);

// What became of an output: done, or failed with a reason a person can read.
struct OutputOutcome {
    bool done = true;
    QString reason;

    static OutputOutcome Failed(QString why) { return {false, std::move(why)}; }
};

// Prints pages on printer as its dialog left it: the page range and the number of copies, each
// copy reading the source again. Each page is drawn as it comes, so a source that lays its
// pages out one at a time never holds more than one.
OutputOutcome PrintPages(const PageSource& pages, QPrinter& printer);

struct PdfDocumentInfo {
    QString title;
    QString subject;
    QString author;
    QString creator;
};

// Writes pages as the PDF file at path: into a temporary file renamed over path when whole,
// so a failure leaves any previous file as it was. Each page is drawn as it comes.
OutputOutcome WritePdf(const PageSource& pages, const QString& path, const PdfDocumentInfo& info);
OutputOutcome WritePdf(const std::vector<PreparedPage>& pages, const QString& path, const PdfDocumentInfo& info);

}  // namespace brevano
