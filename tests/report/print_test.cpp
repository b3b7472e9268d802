// Printing through the host's print dialog: nothing without a confirmation; the pages and
// copies chosen; a printer's refusal reported with its reason.
#include <gtest/gtest.h>

#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"
#include "report/report_making.h"
#include "support/temp_folder.h"
#include "ui/report_output.h"

namespace brevano {
namespace {

using test::RecordedMessage;

class PrintingTest : public testing::Test {
  protected:
    PrintingTest() : script(folder.path()), host(script, test::PathText(printout)) { report.Prepare({}); }

    test::TempFolder folder;
    std::filesystem::path printout = folder / "stampa.pdf";
    test::ScriptedHost script;
    test::PrintToFileHost host;
    Report report = test::ListReport(test::NumberedLines(120));  // three pages
};

TEST_F(PrintingTest, CancellingTheDialogPrintsNothingAndSaysNothing) {
    script.printAnswers = {false};

    const OutputOutcome outcome = PrintReport(host, nullptr, report);
    ShowPrintFailure(host, nullptr, outcome);

    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(host.printDialogs, 1);
    EXPECT_FALSE(std::filesystem::exists(printout));
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(PrintingTest, TheDialogOffersThePaperOfTheReport) {
    script.printAnswers = {false};
    (void)PrintReport(host, nullptr, report);
    EXPECT_NEAR(host.pageSizeInDialog.width(), 297, 0.5);
    EXPECT_NEAR(host.pageSizeInDialog.height(), 210, 0.5);
}

TEST_F(PrintingTest, AConfirmedDialogPrintsEveryPage) {
    script.printAnswers = {true};

    const OutputOutcome outcome = PrintReport(host, nullptr, report);

    ASSERT_TRUE(outcome.done) << outcome.reason.toStdString();
    const QStringList pages = test::PdfPages(printout);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Riga 45")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Riga 46")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Riga 120")));
}

TEST_F(PrintingTest, ThePagesAndCopiesChosenArePrinted) {
    script.printAnswers = {true};
    host.choose = [](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
    };

    ASSERT_TRUE(PrintReport(host, nullptr, report).done);

    const QStringList pages = test::PdfPages(printout);
    ASSERT_EQ(pages.size(), 4);
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_TRUE(pages[2 * copy].contains(QStringLiteral("Riga 60"))) << copy;
        EXPECT_FALSE(pages[2 * copy].contains(QStringLiteral("Elenco"))) << "page 1 is not printed";
        EXPECT_TRUE(pages[2 * copy + 1].contains(QStringLiteral("Riga 120"))) << copy;
    }
}

TEST_F(PrintingTest, APrinterThatRefusesTheDocumentIsReportedWithItsReason) {
    script.printAnswers = {true};
    host.choose = [&](QPrinter& printer) {
        printer.setOutputFileName(test::PathText(folder / "manca" / "stampa.pdf"));
    };

    const OutputOutcome outcome = PrintReport(host, nullptr, report);
    ShowPrintFailure(host, nullptr, outcome);

    ASSERT_FALSE(outcome.done);
    EXPECT_FALSE(outcome.reason.isEmpty());
    EXPECT_EQ(script.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Error,
                   QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r") + outcome.reason}}));
}

}  // namespace
}  // namespace brevano
