// PDF files as a reader sees them: the text of every page and the document information;
// a failed write leaves the previous file as it was.
#include <gtest/gtest.h>

#include "report/pdf_document_info.h"
#include "report/pdf_reading.h"
#include "report/report_making.h"
#include "report/report_painter.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

// Prepares small reports, writes them with WritePdf into a temporary folder and reads the files
// back with poppler's tools. A report has to be prepared first, because WritePdf is given its
// prepared pages. This document information goes into the writes and is compared with what pdfinfo
// reports, accented letter included. The failure tests look at the outcome, at its reason and at
// what stands at the target path afterwards.
const PdfDocumentInfo kInfo{QStringLiteral("Scheda informativa"), QStringLiteral("Riepilogo è pronto"),
                            QStringLiteral("Brevano"), QStringLiteral("Brevano Creatore")};

// Gives the path only when the folder holds exactly one entry. With none, or with a temporary file
// beside the PDF, the result is an empty path, which equals no expected file.
std::filesystem::path OnlyEntry(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder), {});
    return entries.size() == 1 ? entries.front() : std::filesystem::path();
}

// What of a list line lies far past its memo is never seen, so it is not written either.
TEST(PdfOutput, AListLineIsWrittenUpToItsMemosEdge) {
    test::TempFolder folder;
    Report report(QStringLiteral("Elenco"), {QPageSize::A4, QPageLayout::Portrait, QMarginsF()});
    // 8 letters and 60 spaces put NASCOSTO at the 69th character, well beyond the memo's right
    // edge, while VISIBILE stands at its start.
    report.AddObject(test::MakeMemo(QStringLiteral("txtRiga"), {10, 10, 40, 5},
                                    QStringLiteral("VISIBILE") + QString(60, u' ') + QStringLiteral("NASCOSTO")));
    // A fixed-width font keeps the spaces as wide as the letters; in a proportional font the
    // hidden word would move closer to the edge. It is set before Prepare, which makes the pages.
    report.Object(QStringLiteral("txtRiga")).font = QFont(QStringLiteral("Courier New"), 8);
    report.Prepare({});

    const std::filesystem::path pdf = folder / "Elenco.pdf";
    ASSERT_TRUE(WritePdf(report.PreparedPages(), test::PathText(pdf), kInfo).done);

    const QString text = test::PdfText(pdf);
    // Shows that the line was written at all; without this, an empty page would satisfy the next
    // check.
    EXPECT_TRUE(text.contains(QStringLiteral("VISIBILE")));
    EXPECT_FALSE(text.contains(QStringLiteral("NASCOSTO"))) << text.toStdString();
}

TEST(PdfOutput, HoldsEveryPageTextAndTheDocumentInformation) {
    test::TempFolder folder;
    QStringList lines = test::NumberedLines(60);
    // Replaces the seventh line. It carries accented letters and a "[DATE]" that must come through
    // as plain text.
    lines[6] = QStringLiteral("Perché sì: [DATE] resta così");
    Report report = test::ListReport(lines);
    report.Prepare({});
    // The page indexes below rest on this: 60 lines fill one page and run on to a second.
    ASSERT_EQ(report.PreparedPages().size(), 2u);

    const std::filesystem::path pdf = folder / "Elenco.pdf";
    const OutputOutcome outcome = WritePdf(report.PreparedPages(), test::PathText(pdf), kInfo);

    ASSERT_TRUE(outcome.done) << outcome.reason.toStdString();
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Pages")), "2");
    // A4 on its side, in points. Only the beginning is compared, since pdfinfo may add the name of
    // the paper.
    EXPECT_TRUE(test::PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")))
        << test::PdfInfo(pdf, QStringLiteral("Page size")).toStdString();
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Title")), kInfo.title);
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Subject")), kInfo.subject);
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Author")), kInfo.author);
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Creator")), kInfo.creator);
    const QStringList pages = test::PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Elenco")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Perché sì: [DATE] resta così")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Riga 60")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Fine")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Riga 45")));
    EXPECT_EQ(OnlyEntry(folder.path()), pdf) << "no temporary file stays behind";
}

TEST(PdfOutput, ASecondWriteReplacesTheFirst) {
    test::TempFolder folder;
    const std::filesystem::path pdf = folder / "Elenco.pdf";
    // Each turn makes a new report but writes to the same path, so the second write meets an
    // existing file.
    for (const QString& line : {QStringLiteral("Prima versione"), QStringLiteral("Seconda versione")}) {
        Report report = test::ListReport({line});
        report.Prepare({});
        ASSERT_TRUE(WritePdf(report.PreparedPages(), test::PathText(pdf), kInfo).done);
    }
    EXPECT_TRUE(test::PdfText(pdf).contains(QStringLiteral("Seconda versione")));
    // Catches a write that appends to the old file instead of replacing it.
    EXPECT_FALSE(test::PdfText(pdf).contains(QStringLiteral("Prima versione")));
}

TEST(PdfOutput, AFailedWriteKeepsThePreviousFileAndGivesItsReason) {
    test::TempFolder folder;
    const std::filesystem::path pdf = folder / "Elenco.pdf";
    // Not a complete PDF, only bytes that are easy to recognise and are compared one for one after
    // the failure.
    test::WriteBytes(pdf, "%PDF-1.4 la versione precedente");
    Report report = test::ListReport(test::NumberedLines(80));
    report.Prepare({});

    // Declared outside the block so that it outlives the refusal.
    OutputOutcome outcome;
    {
        // The refusal lasts until the end of this block, so the checks below read the folder
        // without it.
        const test::WriteRefusal refusal(pdf, 1024);
        outcome = WritePdf(report.PreparedPages(), test::PathText(pdf), kInfo);
    }

    EXPECT_FALSE(outcome.done);
    EXPECT_FALSE(outcome.reason.isEmpty());
    // The old content must survive whole: a write straight into the target would have cut or
    // overwritten it.
    EXPECT_EQ(test::ReadBytes(pdf), "%PDF-1.4 la versione precedente");
    EXPECT_EQ(OnlyEntry(folder.path()), pdf) << "no temporary file stays behind";
}

TEST(PdfOutput, AFolderInThePlaceOfTheFileIsAFailureWithItsReason) {
    test::TempFolder folder;
    // A folder cannot be replaced by a file of the same name, so the write has to fail at its
    // target.
    std::filesystem::create_directory(folder / "Elenco.pdf");
    Report report = test::ListReport({QStringLiteral("Riga")});
    report.Prepare({});

    const OutputOutcome outcome = WritePdf(report.PreparedPages(), test::PathText(folder / "Elenco.pdf"), kInfo);

    EXPECT_FALSE(outcome.done);
    EXPECT_FALSE(outcome.reason.isEmpty());
    // The failure must not remove what stood in the way.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Elenco.pdf"));
}

TEST(PdfOutput, DocumentInformationIsAddedOnlyToWhatQtWrites) {
    // Without a PDF header the result is empty, not the bytes handed back unchanged.
    EXPECT_FALSE(WithSubjectAndAuthor("non è un PDF", QStringLiteral("a"), QStringLiteral("b")).has_value());
    // This one has a header, a trailer and an end mark and is still turned down, so looking like a
    // PDF is not enough.
    EXPECT_FALSE(WithSubjectAndAuthor("%PDF-1.4\ntrailer\n<< /Size 3 >>\nstartxref\n9\n%%EOF\n", QStringLiteral("a"),
                                      QStringLiteral("b"))
                     .has_value());
}

}  // namespace
}  // namespace brevano
