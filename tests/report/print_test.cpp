// Printing through the host's print dialog: nothing without a confirmation; the pages and
// copies chosen; a printer's refusal reported with its reason; without a printer, a PDF file.
#include <gtest/gtest.h>

#include <QDir>

#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"
#include "report/report_making.h"
#include "support/temp_folder.h"
#include "ui/report_output.h"

namespace brevano {
namespace {

using test::RecordedMessage;

// Sends a three-page report through PrintReport and looks at what reached the file, the dialog and
// the message list. The print host stands in front of the scripted one: it hands out the answers
// set in script.printAnswers, lets a test change the printer through choose, and writes to
// printout instead of paper. PrintReport itself only returns an outcome; a failure is told to the
// user by ShowPrintFailure, so tests about messages call both. With script.printerInstalled false
// the same call takes the path to a PDF file instead.
class PrintingTest : public testing::Test {
  protected:
    PrintingTest() : script(folder.path()), host(script, test::PathText(printout)) { report.Prepare({}); }

    test::TempFolder folder;
    // Stands between folder and host because it is built from the first and passed to the second
    // in the constructor.
    std::filesystem::path printout = folder / "stampa.pdf";
    test::ScriptedHost script;
    test::PrintToFileHost host;
    Report report = test::ListReport(test::NumberedLines(120));  // three pages
};

TEST_F(PrintingTest, CancellingTheDialogPrintsNothingAndSaysNothing) {
    script.printAnswers = {false};

    const OutputOutcome outcome = PrintReport(host, nullptr, report);
    // Called as a caller would after every print: for an outcome that is done it must stay silent.
    ShowPrintFailure(host, nullptr, outcome);

    // A cancelled dialog counts as done, not as a failure; otherwise the user would get an error
    // for having changed their mind.
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(host.printDialogs, 1);
    EXPECT_FALSE(std::filesystem::exists(printout));
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(PrintingTest, TheDialogOffersThePaperOfTheReport) {
    script.printAnswers = {false};
    (void)PrintReport(host, nullptr, report);
    // In millimetres, wider than high: the dialog starts from the report's landscape A4 and not
    // from the printer's own paper.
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
    // Stands for the user's choices in the dialog before it is confirmed.
    host.choose = [](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
    };

    ASSERT_TRUE(PrintReport(host, nullptr, report).done);

    const QStringList pages = test::PdfPages(printout);
    // Pages 2 and 3, two copies: 2 x 2 = 4 sheets.
    ASSERT_EQ(pages.size(), 4);
    for (int copy = 0; copy < 2; ++copy) {
        // Copies come one after the other, as 2, 3, 2, 3: copy 0 is at indexes 0 and 1, copy 1 at
        // 2 and 3. Sheets in the order 2, 2, 3, 3 would fail here.
        EXPECT_TRUE(pages[2 * copy].contains(QStringLiteral("Riga 60"))) << copy;
        // The title stands on page 1, so its absence shows that the range was respected.
        EXPECT_FALSE(pages[2 * copy].contains(QStringLiteral("Elenco"))) << "page 1 is not printed";
        EXPECT_TRUE(pages[2 * copy + 1].contains(QStringLiteral("Riga 120"))) << copy;
    }
}

TEST_F(PrintingTest, APrinterThatRefusesTheDocumentIsReportedWithItsReason) {
    script.printAnswers = {true};
    host.choose = [&](QPrinter& printer) {
        // The folder "manca" was never created, so the printer cannot open its output file.
        printer.setOutputFileName(test::PathText(folder / "manca" / "stampa.pdf"));
    };

    const OutputOutcome outcome = PrintReport(host, nullptr, report);
    ShowPrintFailure(host, nullptr, outcome);

    ASSERT_FALSE(outcome.done);
    EXPECT_FALSE(outcome.reason.isEmpty());
    // The fixed sentence comes first and the outcome's reason is added unchanged.
    EXPECT_EQ(script.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Error,
                   QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r") + outcome.reason}}));
}

// Without a printer, the question, then the file chooser; every page in the PDF chosen.
TEST_F(PrintingTest, WithoutAPrinterThePagesGoToTheChosenPdfFile) {
    script.printerInstalled = false;
    // The name has a space in it, and it differs from printout, so the pages are seen to go where
    // the chooser said.
    const std::filesystem::path chosen = folder / "elenco scelto.pdf";
    script.chosenFiles = {test::PathText(chosen)};

    const OutputOutcome outcome = PrintReport(host, nullptr, report);

    ASSERT_TRUE(outcome.done) << outcome.reason.toStdString();
    EXPECT_EQ(host.printDialogs, 0);
    EXPECT_EQ(script.messages, (std::vector<RecordedMessage>{
                                   {MessageKind::Question, QString::fromUtf8(kNoPrinterInstalled)}}));
    ASSERT_EQ(script.suggestedFiles.size(), 1U);
    // The chooser starts from the report's name in the host's folder, written with the separators
    // of the platform.
    EXPECT_EQ(script.suggestedFiles[0],
              QDir::toNativeSeparators(test::PathText(folder.path() / (report.Name() + QStringLiteral(".pdf")).toStdU16String())));
    const QStringList pages = test::PdfPages(chosen);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Riga 120")));
    // The file carries the report's name as its title, which a printed sheet has no place for.
    EXPECT_EQ(test::PdfInfo(chosen, QStringLiteral("Title")), report.Name());
}

// No, or no file chosen: nothing written, nothing more said.
TEST_F(PrintingTest, WithoutAPrinterDecliningThePdfWritesNothing) {
    script.printerInstalled = false;
    // The first round answers No. The second answers Yes but leaves chosenFiles empty, as when the
    // file chooser is cancelled.
    for (const bool wantsPdf : {false, true}) {
        // Messages are cleared for each round, suggestedFiles is not: the count of 1 in the second
        // round holds because the No round adds nothing.
        script.messages.clear();
        script.answers = {wantsPdf ? QMessageBox::Yes : QMessageBox::No};

        const OutputOutcome outcome = PrintReport(host, nullptr, report);
        ShowPrintFailure(host, nullptr, outcome);

        EXPECT_TRUE(outcome.done) << wantsPdf;
        EXPECT_EQ(script.messages.size(), 1U) << wantsPdf;
        EXPECT_EQ(script.suggestedFiles.size(), wantsPdf ? 1U : 0U);
    }
    // Looked at after both rounds: neither way of declining may leave a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A PDF that cannot be written is the printout's failure, with its reason.
TEST_F(PrintingTest, WithoutAPrinterAPdfThatCannotBeWrittenIsReported) {
    script.printerInstalled = false;
    // The chosen file lies in a folder that does not exist, so the write fails only after the user
    // has agreed and chosen.
    script.chosenFiles = {test::PathText(folder / "manca" / "elenco.pdf")};

    const OutputOutcome outcome = PrintReport(host, nullptr, report);
    ShowPrintFailure(host, nullptr, outcome);

    ASSERT_FALSE(outcome.done);
    // The question comes first and the error second; the count is asserted before the second
    // message is read.
    ASSERT_EQ(script.messages.size(), 2U);
    EXPECT_EQ(script.messages[1].kind, MessageKind::Error);
    EXPECT_TRUE(script.messages[1].text.contains(QStringLiteral("elenco.pdf")));
}

}  // namespace
}  // namespace brevano
