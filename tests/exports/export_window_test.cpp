// The look of both export windows, their hints, the guide page and the exit.
#include <QLabel>
#include <QMouseEvent>

#include "exports/export_fixture.h"

namespace brevano::test {
namespace {

// What differs between the two windows in these tests. The blank at the start of each caption
// belongs to the title and is compared with it.
struct WindowCase {
    QString caption;
    QString helpTitle;
    std::function<std::unique_ptr<QDialog>(Host&)> make;
};

std::vector<WindowCase> Windows() {
    return {
        {QStringLiteral(" Esporta archivio pazienti in Excel"),
         QStringLiteral("Esportazione archivio pazienti in Excel"),
         [](Host& host) { return std::make_unique<TfrmExpClienti>(host); }},
        {QStringLiteral(" Esporta archivio certificati medici in Excel"),
         QStringLiteral("Esportazione archivio certificati medici in Excel"),
         [](Host& host) { return std::make_unique<TfrmExpCertificati>(host); }},
    };
}

// Both window classes pass through each test here, so the fixture holds no window of its own. The
// folder has to be declared before host, which is built from its path.
class ExportWindowTest : public testing::Test {
  protected:
    ExportWindowTest() : host(folder.path()) { QCursor::setPos(QPoint(5000, 5000)); }

    TempFolder folder;
    ScriptedHost host;
};

// Sends the event straight to the widget and leaves the real pointer where it is. sendEvent
// returns after the event has been handled, so the hint can be read at once.
void MoveMouseOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST_F(ExportWindowTest, BothWindowsShareOneShape) {
    const std::vector<std::pair<const char*, QSize>> sizes = {
        {"panContainer", {837, 533}}, {"shpSfondo", {821, 65}}, {"imgLogo", {505, 55}}, {"cmdEsporta", {49, 50}},
        {"cmdEsportaXlsx", {49, 50}}, {"cmdGuida", {50, 55}},   {"cmdEsci", {40, 50}},  {"grdRecords", {821, 409}},
    };
    // Left to right in the top band, none over another.
    const char* const band[] = {"imgLogo", "icoHand", "cmdEsporta", "cmdEsportaXlsx", "cmdGuida", "cmdEsci"};
    for (const WindowCase& c : Windows()) {
        const std::unique_ptr<QDialog> window = c.make(host);
        ShowActive(*window);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(window->size(), QSize(862, 560));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xEE, 0xED, 0xED));
        for (const auto& [name, size] : sizes) EXPECT_EQ(Find<QWidget>(*window, name).size(), size) << name;
        const QRect container = Find<QWidget>(*window, "panContainer").geometry();
        // One pixel of tolerance is needed because the spare space is odd: 862 less 837 leaves 25
        // pixels, which split into 12 and 13. The height leaves 27, with the same effect.
        EXPECT_LE(std::abs(container.center().x() - window->rect().center().x()), 1);
        EXPECT_LE(std::abs(container.center().y() - window->rect().center().y()), 1);
        for (const char* picture : {"cmdEsporta", "cmdEsportaXlsx", "cmdGuida", "cmdEsci"}) {
            EXPECT_EQ(Find<QWidget>(*window, picture).cursor().shape(), Qt::PointingHandCursor) << picture;
        }
        const QRect top = Find<QWidget>(*window, "shpSfondo").geometry();
        for (std::size_t i = 0; i < std::size(band); ++i) {
            const QRect picture = Find<QWidget>(*window, band[i]).geometry();
            // geometry() is relative to the parent widget, so this check and the next rely on the
            // band and its pictures having the same parent.
            EXPECT_TRUE(top.contains(picture)) << band[i];
            if (i > 0) {
                // QRect::right() is the last column inside the rectangle, so neighbours that touch
                // still pass: a picture ending at 99 may be followed by one starting at 100.
                EXPECT_LT(Find<QWidget>(*window, band[i - 1]).geometry().right(), picture.left()) << band[i];
            }
        }
        EXPECT_TRUE(Find<QWidget>(*window, "icoHand").isVisible());
        // This text stands in the bar until the mouse first moves over something; afterwards the
        // hints take over.
        EXPECT_EQ(Find<QLabel>(*window, "panInfo").text(), "Esportazione archivio in Microsoft Excel.");
    }
}

TEST_F(ExportWindowTest, TheHintBarNamesTheCommandUnderTheMouse) {
    const std::vector<std::pair<const char*, QString>> hints = {
        {"cmdEsporta", QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {"cmdEsportaXlsx", QStringLiteral("Esporta l'archivio in formato Excel moderno (.xlsx).")},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", QStringLiteral("Esci da questo ambiente di lavoro.")},
    };
    for (const WindowCase& c : Windows()) {
        const std::unique_ptr<QDialog> window = c.make(host);
        ShowActive(*window);
        QLabel& panInfo = Find<QLabel>(*window, "panInfo");
        for (const auto& [command, hint] : hints) {
            MoveMouseOver(&Find<QWidget>(*window, command));
            EXPECT_EQ(panInfo.text(), hint) << command;
            EXPECT_EQ(Find<QWidget>(*window, command).toolTip(), hint) << command;
            // The grid is represented by its viewport, the child widget that receives the mouse
            // events of a scroll area.
            for (QWidget* background :
                 {static_cast<QWidget*>(window.get()), &Find<QWidget>(*window, "panContainer"),
                  &Find<QWidget>(*window, "shpSfondo"), &Find<QWidget>(*window, "shpInfo"), Grid(*window).viewport()}) {
                // Brings the hint back before each background. Otherwise the first background
                // would empty the bar, and the remaining four would pass without clearing
                // anything.
                MoveMouseOver(&Find<QWidget>(*window, command));
                MoveMouseOver(background);
                EXPECT_EQ(panInfo.text(), "") << background->objectName().toStdString();
            }
        }
    }
}

TEST_F(ExportWindowTest, GuideOpensTheWindowsHelpPageAndExitCloses) {
    for (const WindowCase& c : Windows()) {
        const std::unique_ptr<QDialog> window = c.make(host);
        ShowActive(*window);
        // The host is shared by both rounds, so the caption left by the first guide must go before
        // the second is compared.
        host.modalCaptions.clear();
        QString title;
        const QWidget* owner = nullptr;
        // Queued before the click, because the guide is up while the click is still being handled.
        // The title is copied out at that moment, so that it can be compared after the guide has
        // gone; the owner is kept as a mere address.
        host.inTaskWindow.push_back([&](QDialog& guide) {
            owner = guide.parentWidget();
            title = Find<QLabel>(guide, "lblTitolo").text();
        });
        Click(*window, "cmdGuida");
        EXPECT_EQ(host.modalCaptions, std::vector<QString>{QStringLiteral(" Guida all'utilizzo del software")});
        EXPECT_EQ(title, c.helpTitle);
        EXPECT_EQ(owner, window.get());
        EXPECT_TRUE(window->isVisible());

        Click(*window, "cmdEsci");
        EXPECT_FALSE(window->isVisible()) << c.caption.toStdString();
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(ExportWindowTest, EscapeKeepsItOpenAndTheCloseBoxActsAsEsci) {
    for (const WindowCase& c : Windows()) {
        const std::unique_ptr<QDialog> window = c.make(host);
        ShowActive(*window);
        // The key goes to the grid, as when a user has been working there. A plain QDialog closes
        // on Escape, so staying visible is behaviour of these windows.
        QTest::keyClick(&Find<QTableView>(*window, "grdRecords"), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << c.caption.toStdString() << " stays open on Escape";

        // The window has no close button hint, so the request is made through close(), which
        // returns true when the window accepts it.
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible()) << c.caption.toStdString();
        EXPECT_TRUE(host.messages.empty()) << "nothing is exported";
    }
    // Checked once after both rounds: neither Escape nor closing may have started an export in
    // either window.
    EXPECT_FALSE(std::filesystem::exists(folder / "Pazienti.xls"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Certificati.xls"));
}

}  // namespace
}  // namespace brevano::test
