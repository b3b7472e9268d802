// The summary report "Riepilogo dati" and PrintSummaryList: the title, one line per list
// item over as many pages as needed, and the footer with the date of printing.
#include "report/summary_report.h"

#include <gtest/gtest.h>

#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"
#include "report/report_making.h"
#include "support/temp_folder.h"
#include "ui/report_output.h"

namespace brevano {
namespace {

using test::TextsOf;

// Millimetres; the expected positions come from unit conversions and sums that do not round
// exactly.
constexpr double kTolerance = 1e-6;
// The height of one list line: 12.822 units of 1/96 inch, about 3.392 mm.
const double kLineMm = 12.822 * 25.4 / 96;

TEST(SummaryReport, TitleListAndFooterHaveTheirPlacesAndLooks) {
    Report report = MakeSummaryReport();
    FillSummaryReport(report, QStringLiteral("Riepilogo pazienti"),
                      {QStringLiteral("ROSSI MARIO"), QStringLiteral("BIANCHI ANNA")});
    report.Prepare({QStringLiteral("15/12/2026")});

    EXPECT_EQ(report.Name(), "Riepilogo dati");
    // Guards front() below and shows that two lines, title and footer fit on one page.
    ASSERT_EQ(report.PreparedPages().size(), 1u);
    const PreparedPage& page = report.PreparedPages().front();
    EXPECT_EQ(page.paper, QSizeF(297, 210));

    const PlacedItem title = TextsOf(page, QStringLiteral("txtTitolo")).front();
    EXPECT_EQ(title.text, "Riepilogo pazienti");
    EXPECT_EQ(title.box, QRectF(12, 11, 273, 5));
    EXPECT_EQ(title.font.family(), "Verdana");
    EXPECT_EQ(title.font.pointSize(), 9);
    EXPECT_TRUE(title.font.bold());
    EXPECT_EQ(title.colour, QColor(Qt::white));
    EXPECT_EQ(title.alignment, Qt::AlignHCenter);

    // Preparation splits the memo into one text item per line, so each line can be checked for its
    // own place.
    const std::vector<PlacedItem> lines = TextsOf(page, QStringLiteral("txtRiepilogo"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "ROSSI MARIO");
    EXPECT_EQ(lines[1].text, "BIANCHI ANNA");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].box.left(), 13, kTolerance);
        // The first line starts at 18 mm and the second one line height lower, at about 21.392 mm.
        EXPECT_NEAR(lines[i].box.top(), 18 + kLineMm * static_cast<double>(i), kTolerance);
        EXPECT_NEAR(lines[i].box.width(), 273, kTolerance);
        EXPECT_NEAR(lines[i].box.height(), kLineMm, kTolerance);
        EXPECT_EQ(lines[i].font.family(), "Courier New");
        EXPECT_EQ(lines[i].font.pointSize(), 8);
        EXPECT_EQ(lines[i].colour, QColor(Qt::black));
        EXPECT_EQ(lines[i].alignment, Qt::AlignLeft);
    }

    const PlacedItem footer = TextsOf(page, QStringLiteral("txtPagina")).front();
    EXPECT_EQ(footer.text, "Stampa eseguita in data 15/12/2026");
    // The band holds the memo and 10 units more; the footer's memo lies 2 mm into its band.
    EXPECT_NEAR(footer.box.top(), 18 + (2 * 12.822 + 10) * 25.4 / 96 + 2, kTolerance);
    EXPECT_NEAR(footer.box.left(), 13, kTolerance);
    EXPECT_NEAR(footer.box.width(), 272, kTolerance);
    EXPECT_EQ(footer.font.family(), "Verdana");
    EXPECT_EQ(footer.font.pointSize(), 8);
}

TEST(SummaryReport, TheListMemoAndItsBandGrowWithTheLines) {
    Report report = MakeSummaryReport();
    // The same report is filled again each time, so the heights must be set from the new count and
    // not added to the old ones: adding up would leave 8 lines' height after the last filling
    // instead of 7.
    for (const int count : {0, 1, 7}) {
        FillSummaryReport(report, QStringLiteral("Titolo"), test::NumberedLines(count));
        EXPECT_NEAR(report.Object(QStringLiteral("txtRiepilogo")).box.height(), count * 12.822 * 25.4 / 96, kTolerance);
        // The band keeps 10 units, about 2.646 mm, beyond its memo. Seven lines give a memo of
        // about 23.747 mm and a band of about 26.393 mm.
        EXPECT_NEAR(report.Band(QStringLiteral("MasterData")).height, (count * 12.822 + 10) * 25.4 / 96, kTolerance);
    }
}

TEST(SummaryReport, AnEmptyListPrintsTitleAndFooterAroundAnEmptyBand) {
    Report report = MakeSummaryReport();
    FillSummaryReport(report, QStringLiteral("Riepilogo pazienti"), {});
    report.Prepare({QStringLiteral("01/02/2027")});

    ASSERT_EQ(report.PreparedPages().size(), 1u);
    const PreparedPage& page = report.PreparedPages().front();
    // An empty list gives no text item at all, not one blank line.
    EXPECT_TRUE(TextsOf(page, QStringLiteral("txtRiepilogo")).empty());
    EXPECT_EQ(TextsOf(page, QStringLiteral("txtTitolo")).size(), 1u);
    const PlacedItem footer = TextsOf(page, QStringLiteral("txtPagina")).front();
    EXPECT_EQ(footer.text, "Stampa eseguita in data 01/02/2027");
    // The band still takes its 10 spare units, so the footer's text starts at about 18 + 2.646 + 2
    // = 22.646 mm.
    EXPECT_NEAR(footer.box.top(), 18 + 10 * 25.4 / 96 + 2, kTolerance);
}

TEST(SummaryReport, ALongListContinuesOverPagesWithEveryLineOnce) {
    // 53 lines on the first page and 56 on each of the next six make 389; the last 11 share the
    // eighth page with the footer.
    const QStringList lines = test::NumberedLines(400);
    Report report = MakeSummaryReport();
    FillSummaryReport(report, QStringLiteral("Riepilogo"), lines);
    report.Prepare({});

    const std::vector<PreparedPage>& pages = report.PreparedPages();
    // 190 mm a page hold 56 lines, the first page 53 under the title.
    ASSERT_EQ(pages.size(), 8u);
    QStringList printed;
    for (const PreparedPage& page : pages) {
        for (const PlacedItem& line : TextsOf(page, QStringLiteral("txtRiepilogo"))) {
            printed.push_back(line.text);
            // 56 lines take about 189.98 of the 190 mm, so a slightly larger line height would
            // already move the page breaks.
            EXPECT_LE(line.box.bottom(), 200 + kTolerance);
        }
    }
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(TextsOf(pages.back(), QStringLiteral("txtPagina")).size(), 1u);
}

TEST(SummaryReport, PrintSummaryListPrintsTheFilledReportAfterTheDialog) {
    test::TempFolder folder;
    test::ScriptedHost script(folder.path());
    test::PrintToFileHost host(script, test::PathText(folder / "stampa.pdf"));
    // One answer for one dialog: confirmed. Only then does PrintToFileHost turn the printer into a
    // PDF writer with the file name given above.
    script.printAnswers = {true};
    Report frxReport = MakeSummaryReport();

    // The second line contains [DATE] to show that list lines are printed as they stand, while the
    // footer's own variable is filled in.
    PrintSummaryList(host, nullptr, frxReport, QStringLiteral("Riepilogo pazienti"),
                     {QStringLiteral("ROSSI MARIO  Tel. 333"), QStringLiteral("VERDI LUCA  [DATE]")});

    EXPECT_EQ(host.printDialogs, 1);
    EXPECT_TRUE(script.messages.empty());
    // pdftotext gives a run of blanks as one.
    const QString text = test::PdfText(folder / "stampa.pdf").simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo pazienti")));
    EXPECT_TRUE(text.contains(QStringLiteral("ROSSI MARIO Tel. 333"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VERDI LUCA [DATE]")));
    // No date is passed to PrintSummaryList, yet the printed footer must carry one.
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 15/12/2026")));
    // Both names were found above, so neither index is -1 and the comparison really tells their
    // order.
    EXPECT_LT(text.indexOf(QStringLiteral("ROSSI")), text.indexOf(QStringLiteral("VERDI")));
}

// The lines of a list window are read where the list keeps them, as each page is printed; the
// report lets go of them once the printing is over.
TEST(SummaryReport, PrintSummaryListOfAListPrintsThePagesAndCopiesChosen) {
    test::TempFolder folder;
    test::ScriptedHost script(folder.path());
    test::PrintToFileHost host(script, test::PathText(folder / "stampa.pdf"));
    script.printAnswers = {true};
    // Runs after the dialog is confirmed and before printing starts, so the choices are already on
    // the printer when the pages are made.
    host.choose = [](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        // Pages count from 1 and both ends are included.
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
    };
    QStringList numbered = test::NumberedLines(400);
    // Index 60 is the 61st line, which falls on the second page, one of those printed. Its
    // accented capitals must survive the way through UTF-8 into the PDF.
    numbered[60] = QStringLiteral("NICCOLÒ PERÙ");
    LineList lines;
    for (const QString& line : numbered) lines.Add(line.toStdString());
    Report frxReport = MakeSummaryReport();

    PrintSummaryList(host, nullptr, frxReport, QStringLiteral("Riepilogo pazienti"), lines);

    EXPECT_TRUE(script.messages.empty());
    // The first page holds 53 lines, every other 56.
    const QStringList pages = test::PdfPages(folder / "stampa.pdf");
    // Two pages in two copies. Page numbers in the file no longer match those of the report, hence
    // the index arithmetic below.
    ASSERT_EQ(pages.size(), 4);
    for (int copy = 0; copy < 2; ++copy) {
        // The copies come collated, as pages 2, 3, 2, 3, so each copy starts at an even index.
        const QString& second = pages[2 * copy];
        const QString& third = pages[2 * copy + 1];
        EXPECT_FALSE(second.contains(QStringLiteral("Riepilogo pazienti"))) << "page 1 is not printed";
        EXPECT_TRUE(second.contains(QStringLiteral("Riga 54")));
        EXPECT_TRUE(second.contains(QStringLiteral("NICCOLÒ PERÙ")));
        EXPECT_TRUE(second.contains(QStringLiteral("Riga 109")));
        EXPECT_FALSE(second.contains(QStringLiteral("Riga 110")));
        EXPECT_TRUE(third.contains(QStringLiteral("Riga 110")));
        EXPECT_TRUE(third.contains(QStringLiteral("Riga 165")));
        EXPECT_FALSE(third.contains(QStringLiteral("Riga 166")));
    }
    // The report outlives this printing; a pointer left in the memo would still refer to the
    // caller's list.
    EXPECT_EQ(frxReport.Object(QStringLiteral("txtRiepilogo")).lines, nullptr);
}

}  // namespace
}  // namespace brevano
