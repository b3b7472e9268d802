// The preview window: opens at 100 %, zooms, goes full screen, prints through the host's
// print dialog and closes; nothing in it edits the report.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"
#include "report/report_making.h"
#include "report/report_preview.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"
#include "ui/report_output.h"

namespace brevano {
namespace {

using test::Find;

// Opens the preview of a three-page report and works its controls from inside. PreviewReport is
// modal and returns only when the window is done, so each test first queues a function in
// script.inTaskWindow, which receives the open window and does the clicking and checking. The host
// under test wraps the scripted one: it counts print dialogs and prints into stampa.pdf, while
// captions, messages and answers stay with the script. The constructor prepares the report,
// without which no window opens.
class PreviewTest : public testing::Test {
  protected:
    PreviewTest() : script(folder.path()), host(script, test::PathText(folder / "stampa.pdf")) { report.Prepare({}); }

    // The order of declaration matters: the script takes the folder's path, and the host takes the
    // script and a file in that folder.
    test::TempFolder folder;
    test::ScriptedHost script;
    test::PrintToFileHost host;
    Report report = test::ListReport(test::NumberedLines(100));  // three pages
};

TEST_F(PreviewTest, OpensModallyAtOneHundredPercentWithEveryPage) {
    // If the queued function never ran, its checks would be passed over in silence; this flag
    // makes that a failure.
    bool looked = false;
    script.inTaskWindow.push_back([&](QDialog& window) {
        looked = true;
        auto& preview = dynamic_cast<ReportPreview&>(window);
        EXPECT_DOUBLE_EQ(preview.Zoom(), 1.0);
        EXPECT_EQ(Find<QComboBox>(window, "cboZoom").currentText(), "100 %");
        EXPECT_FALSE(Find<QComboBox>(window, "cboZoom").isEditable());
        EXPECT_TRUE(window.findChildren<QLineEdit*>().isEmpty()) << "nothing to type into";
        EXPECT_EQ(Find<QLabel>(window, "lblPagine").text(), "Pagine: 3");
        // Three landscape sheets at 96 dpi, one under the other.
        const QWidget& pages = Find<QWidget>(window, "pagAnteprima");
        // 297 mm at 96 dpi is 1122.5 pixels; with 32 more for the margins the width is about
        // 1154.5, give or take rounding.
        EXPECT_NEAR(pages.width(), 297 * 96 / 25.4 + 32, 2);
        // Each sheet is 793.7 pixels high and has a gap of 16, with one more gap for the whole: 3
        // x 809.7 + 16 is about 2445.
        EXPECT_NEAR(pages.height(), 3 * (210 * 96 / 25.4 + 16) + 16, 4);
        QTest::mouseClick(&Find<QPushButton>(window, "btnChiudi"), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });

    EXPECT_TRUE(PreviewReport(host, nullptr, report).done);

    EXPECT_TRUE(looked);
    EXPECT_EQ(script.modalCaptions, (std::vector<QString>{QStringLiteral(" Anteprima di stampa - Elenco")}));
}

TEST_F(PreviewTest, AReportWithoutPreparedPagesHasNothingToShow) {
    // Left without a call to Prepare on purpose, so it has no pages.
    const Report unprepared = test::ListReport(test::NumberedLines(3));
    EXPECT_FALSE(PreviewReport(host, nullptr, unprepared).done);
    EXPECT_TRUE(script.modalCaptions.empty());
}

TEST_F(PreviewTest, ZoomAndFullScreenChangeOnlyTheView) {
    script.inTaskWindow.push_back([&](QDialog& window) {
        QComboBox& zoom = Find<QComboBox>(window, "cboZoom");
        const QWidget& pages = Find<QWidget>(window, "pagAnteprima");
        const int width = pages.width();
        zoom.setCurrentIndex(zoom.findText(QStringLiteral("200 %")));
        EXPECT_DOUBLE_EQ(dynamic_cast<ReportPreview&>(window).Zoom(), 2.0);
        // The margin of 32 pixels does not grow with the zoom, so it is taken off both widths
        // before they are compared.
        EXPECT_NEAR(pages.width() - 32, 2 * (width - 32), 2);
        QTest::mouseClick(&Find<QPushButton>(window, "btnSchermoIntero"), Qt::LeftButton);
        EXPECT_TRUE(window.isFullScreen());
        // The same button leads into full screen and back out.
        QTest::mouseClick(&Find<QPushButton>(window, "btnSchermoIntero"), Qt::LeftButton);
        EXPECT_FALSE(window.isFullScreen());
    });
    PreviewReport(host, nullptr, report);
    EXPECT_EQ(host.printDialogs, 0);
}

TEST_F(PreviewTest, StampaPrintsThePreviewedPagesThroughThePrintDialog) {
    // Answers to the print dialog in the order of the clicks: the first is cancelled, the second
    // confirmed.
    script.printAnswers = {false, true};
    script.inTaskWindow.push_back([&](QDialog& window) {
        QTest::mouseClick(&Find<QPushButton>(window, "btnStampa"), Qt::LeftButton);
        // Checked between the two clicks, since after the second one the file is there.
        EXPECT_FALSE(std::filesystem::exists(folder / "stampa.pdf")) << "cancelled";
        QTest::mouseClick(&Find<QPushButton>(window, "btnStampa"), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible()) << "the preview stays open after printing";
    });

    PreviewReport(host, nullptr, report);

    EXPECT_EQ(host.printDialogs, 2);
    // The confirmed click alone printed, and at the end the file holds the three previewed pages
    // once.
    EXPECT_EQ(test::PdfPages(folder / "stampa.pdf").size(), 3);
    EXPECT_TRUE(script.messages.empty());
}

}  // namespace
}  // namespace brevano
