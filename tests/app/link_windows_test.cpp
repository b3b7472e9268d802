/*
 * Checks the guide, information and splash dialogs, first on their own and then as the launcher
 * opens them. A table built by Windows() holds the expected look of each dialog, and most tests
 * loop over it, so a new row is picked up by all of those loops at once. The fixture's scripted
 * host stands between the dialogs and the desktop: link targets land in its opened list and modal
 * captions in modalCaptions. Code queued in inTaskWindow runs while a modal window is up, which is
 * how a test looks inside a dialog whose opening call has not yet returned. Loops clear these
 * lists before each round where they compare the whole content.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>

#include "app/Avvio.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Splash.h"
#include "app/help_pages.h"
#include "checks/places_attribution.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"
#include "ui/help_page.h"
#include "ui/installation.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/text_link.h"

namespace brevano {
namespace {

using test::Find;

// The link's colour at rest; kOrange replaces it only between a mouse press and its release.
const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kOrange(0xFF, 0xA5, 0x00);

// A child widget, looked up by object name, and the size it must have in its window.
struct Part {
    const char* name;
    QSize size;
};

// One row of the expectations for a link window. The make function hides the concrete class, so
// the loops handle each window as a plain QDialog.
struct WindowCase {
    const char* objectName;
    std::function<std::unique_ptr<QDialog>(Host&, QWidget*)> make;
    QString caption;
    QSize clientSize;  // as created
    QColor top;        // of the gradient to white
    const char* icon;  // shares the link's events
    QString linkText;
    std::vector<Part> parts;
};

// Gives every window class the same signature, so that its instance fits WindowCase::make. The
// caller owns the dialog even when an owner widget is passed as parent, so the pointer must go
// before that parent does; a QObject deleted first takes itself off its parent's list.
template <typename Window>
std::unique_ptr<QDialog> Make(Host& host, QWidget* owner) {
    return std::make_unique<Window>(host, owner);
}

const QString kMakerWebSite = QString::fromUtf8(installation::kMakerWebSite);
const QString kSupportMail = QString::fromUtf8(installation::kSupportMail);

// The rows are built at the first call and then shared, so references to them stay valid for the
// whole run. Their order matters: the test of the opened targets pairs its own list with this one
// by index.
const std::vector<WindowCase>& Windows() {
    static const std::vector<WindowCase> windows = {
        {"frmGuida",
         Make<TfrmGuida>,
         QStringLiteral(" Guida all'utilizzo del software"),
         {670, 572},
         QColor(0xAD, 0xD8, 0xE6),
         "imgPDF",
         QStringLiteral("Visualizza guida in formato PDF"),
         {{"imgLogo", {587, 69}}, {"imgPDF", {27, 27}}}},
        {"frmInfo",
         Make<TfrmInfo>,
         QStringLiteral(" Informazioni su Brevano"),
         {473, 579},
         QColor(0x46, 0x82, 0xB4),
         "imgEmail",
         kSupportMail,
         {{"imgLogo", {392, 54}}, {"icoInfo01", {425, 110}}, {"icoInfo02", {425, 249}}, {"imgEmail", {23, 16}}}},
        {"frmSplash",
         Make<TfrmSplash>,
         QStringLiteral(" Brevano - ") + QString::fromUtf8(installation::kMakerNotice),
         {661, 467},
         QColor(0x3A, 0x24, 0x16),
         "imgWeb",
         kMakerWebSite,
         {{"imgLogo", {625, 380}}, {"imgWeb", {39, 36}}}},
    };
    return windows;
}

class LinkWindowsTest : public testing::Test {
protected:
    // The members are initialized in the order they are declared: the temporary folder, the path
    // inside it, then the host that receives that path. The folder's name contains blanks on
    // purpose, which the test of the link targets relies on.
    LinkWindowsTest() : folder(), programFolder(folder / "Studio Medico Rossi"), host(programFolder) {
        std::filesystem::create_directories(programFolder);
    }
    // Builds the row's window and shows it active, for tests that send mouse or key events. The
    // window disappears with the returned pointer, so the caller has to keep it.
    std::unique_ptr<QDialog> Shown(const WindowCase& window, QWidget* owner = nullptr) {
        auto dialog = window.make(host, owner);
        test::ShowActive(*dialog);
        return dialog;
    }

    test::TempFolder folder;
    std::filesystem::path programFolder;
    test::ScriptedHost host;
};

// The windows are never shown here, so the sizes and flags are those set up by construction alone.
TEST_F(LinkWindowsTest, CaptionsSizesGradientsAndPictures) {
    for (const WindowCase& window : Windows()) {
        const auto dialog = window.make(host, nullptr);
        EXPECT_EQ(dialog->objectName(), window.objectName);
        EXPECT_EQ(dialog->windowTitle(), window.caption) << window.objectName;
        EXPECT_EQ(dialog->size(), window.clientSize) << window.objectName;
        // Equal minimum and maximum sizes leave nothing to resize, which is how a fixed border
        // shows up in Qt.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << window.objectName << " has a fixed border";
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint) << window.objectName;
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint) << window.objectName;
        const QGradient* gradient = dialog->palette().brush(QPalette::Window).gradient();
        // The gradient pointer is null when the brush is a plain colour, so the test stops here
        // rather than read stops through it.
        ASSERT_NE(gradient, nullptr) << window.objectName;
        // Only the two ends are compared: the row's own colour at the first stop and white at the
        // last.
        EXPECT_EQ(gradient->stops().front().second, window.top) << window.objectName;
        EXPECT_EQ(gradient->stops().back().second, QColor(Qt::white)) << window.objectName;
        for (const Part& part : window.parts) {
            EXPECT_EQ(Find<QWidget>(*dialog, part.name).size(), part.size) << window.objectName << " " << part.name;
        }
        EXPECT_EQ(Find<QPushButton>(*dialog, "btnChiudi").text(), "Chiudi");
        EXPECT_EQ(Find<TextLink>(*dialog, "lnkWeb").text(), window.linkText);
    }
}

// The attribution text has to be complete and readable, not merely present. The window is shown
// first, because visibility and the final geometry depend on it.
TEST_F(LinkWindowsTest, InformationNamesTheSourcesOfThePlacesTable) {
    TfrmInfo info(host);
    test::ShowActive(info);
    const QLabel& sources = Find<QLabel>(info, "lblFonti");
    EXPECT_EQ(sources.text(), ToQString(kPlacesAttribution));
    EXPECT_TRUE(sources.isVisible());
    // Whole, between the pictures and the mail link.
    EXPECT_GE(sources.geometry().top(), Find<QWidget>(info, "icoInfo02").geometry().bottom());
    EXPECT_LT(sources.geometry().bottom(), Find<QWidget>(info, "lnkWeb").geometry().top());
    // The height the text needs when wrapped at the label's present width must fit in the label's
    // real height, otherwise the last lines would be cut off.
    EXPECT_LE(sources.heightForWidth(sources.width()), sources.height());
}

TEST_F(LinkWindowsTest, LinksAreTahomaUnderlinedDarkBlueWithTheHand) {
    for (const WindowCase& window : Windows()) {
        const auto dialog = window.make(host, nullptr);
        const auto& link = Find<TextLink>(*dialog, "lnkWeb");
        EXPECT_EQ(link.font().family(), "Tahoma");
        EXPECT_EQ(link.font().pointSize(), 14);
        EXPECT_TRUE(link.font().underline());
        EXPECT_EQ(link.Colour(), kDarkBlue) << window.objectName;
        EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
        // The icon acts as a second handle for the link, so it has to show the same pointer.
        EXPECT_EQ(Find<QWidget>(*dialog, window.icon).cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(LinkWindowsTest, LinkAndIconOpenTheTargetAndLeaveTheWindowOpen) {
    // Goes through UTF-16 so that the path does not depend on the narrow encoding, and ends with a
    // separator so that the file name can be appended directly.
    const QString folderText =
        QDir::toNativeSeparators(QString::fromStdU16String(programFolder.u16string())) + QDir::separator();
    // One target per row of Windows(), in the same order. The guide's path and the mail link are
    // wrapped in double quotes, while the web address is passed bare.
    const std::vector<QString> targets = {
        u'"' + folderText + QStringLiteral("Guida.pdf\""),
        QStringLiteral("\"mailto:") + kSupportMail +
            QStringLiteral("?subject=Software Brevano&body=Salve, desidererei avere le seguenti informazioni sul "
                           "software in oggetto:\""),
        kMakerWebSite,
    };
    // Guards the test itself: without a blank in the path, the quotes around the guide's target
    // would not be put to any use.
    ASSERT_TRUE(folderText.contains(u' '));
    for (std::size_t i = 0; i < Windows().size(); ++i) {
        const WindowCase& window = Windows()[i];
        // The host lives as long as the test, so the targets of the previous window must go before
        // the exact comparison below.
        host.opened.clear();
        const auto dialog = Shown(window);
        QTest::mouseClick(&Find<TextLink>(*dialog, "lnkWeb"), Qt::LeftButton);
        QTest::mouseClick(&Find<QWidget>(*dialog, window.icon), Qt::LeftButton);
        // One entry for the click on the link and one for the click on its icon, both with the
        // same target; a click that opened twice would fail as well.
        EXPECT_EQ(host.opened, (std::vector<QString>{targets[i], targets[i]})) << window.objectName;
        EXPECT_TRUE(dialog->isVisible()) << window.objectName;
    }
}

// Press and release are sent separately so that the colour can be read in between. It is the link
// that changes colour, even when the icon is the part being held.
TEST_F(LinkWindowsTest, LinkIsOrangeWhileTheButtonIsHeldOnTheLinkOrItsIcon) {
    for (const WindowCase& window : Windows()) {
        const auto dialog = Shown(window);
        const auto& link = Find<TextLink>(*dialog, "lnkWeb");
        for (const char* part : {"lnkWeb", window.icon}) {
            QWidget& pressed = Find<QWidget>(*dialog, part);
            QTest::mousePress(&pressed, Qt::LeftButton);
            EXPECT_EQ(link.Colour(), kOrange) << window.objectName << " " << part;
            QTest::mouseRelease(&pressed, Qt::LeftButton);
            EXPECT_EQ(link.Colour(), kDarkBlue) << window.objectName << " " << part;
        }
    }
}

// Dragging off before letting go cancels the click: the colour returns as after a normal release,
// but the host receives nothing.
TEST_F(LinkWindowsTest, ReleasingAwayFromTheLinkTurnsItBackWithoutOpening) {
    for (const WindowCase& window : Windows()) {
        host.opened.clear();
        const auto dialog = Shown(window);
        const auto& link = Find<TextLink>(*dialog, "lnkWeb");
        for (const char* part : {"lnkWeb", window.icon}) {
            QWidget& pressed = Find<QWidget>(*dialog, part);
            QTest::mousePress(&pressed, Qt::LeftButton);
            // The position is relative to the pressed widget, so (-40, -40) lies above and to the
            // left of it, outside its area.
            QTest::mouseRelease(&pressed, Qt::LeftButton, {}, QPoint(-40, -40));
            EXPECT_EQ(link.Colour(), kDarkBlue) << window.objectName << " " << part;
        }
        EXPECT_TRUE(host.opened.empty()) << window.objectName;
    }
}

// A QDialog normally rejects itself on Escape, so these windows have to suppress that, and the key
// press checks that they do.
TEST_F(LinkWindowsTest, OnlyChiudiClosesTheWindow) {
    for (const WindowCase& window : Windows()) {
        const auto dialog = Shown(window);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << window.objectName << " stays open on Escape";
        QTest::mouseClick(&Find<QPushButton>(*dialog, "btnChiudi"), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible()) << window.objectName;
    }
}

TEST_F(LinkWindowsTest, ACloseBoxThatAWindowManagerDrawsActsAsChiudi) {
    for (const WindowCase& window : Windows()) {
        const auto dialog = Shown(window);
        // close() returns true only when the window accepts the close event; a window that ignored
        // it would stay on the screen.
        EXPECT_TRUE(dialog->close());
        EXPECT_FALSE(dialog->isVisible()) << window.objectName;
    }
    EXPECT_TRUE(host.opened.empty());
}

// All three windows get the same opener, yet only the splash uses it for its position. The opener
// is placed off the screen's origin so that centring on it can differ from centring on the screen.
TEST_F(LinkWindowsTest, GuideAndInformationCentreOnTheScreenAndTheSplashOnItsOpener) {
    QWidget opener;
    opener.setGeometry(60, 50, 1016, 713);  // like the maximized launcher
    opener.show();
    for (const WindowCase& window : Windows()) {
        const auto dialog = Shown(window, &opener);
        // objectName is a C string, so one side is turned into a string_view to compare the
        // characters and not the pointers.
        const QRect area = std::string_view(window.objectName) == "frmSplash" ? opener.frameGeometry()
                                                                              : dialog->screen()->availableGeometry();
        // QRect::center() rounds to whole pixels, so one pixel of difference is allowed over both
        // axes together. Ignoring frames, an opener at x 60 and 1016 wide has its centre at 567; a
        // splash 661 wide centres there when placed at 237, and at 568 when placed at 238.
        EXPECT_LE((dialog->frameGeometry().center() - area.center()).manhattanLength(), 1) << window.objectName;
    }
}

// Its outer size is its client area with whatever frame the desktop draws: one computed while
// showing, before the frame exists, would take the frame into the client area.
TEST_F(LinkWindowsTest, GuideKeepsItsClientAreaWhenShown) {
    TfrmGuida guide(host);
    test::ShowActive(guide);
    EXPECT_EQ(guide.size(), QSize(670, 572));
    // The second showing must not resize the window either, for instance by adding the frame once
    // more now that it exists.
    guide.hide();
    test::ShowActive(guide);
    EXPECT_EQ(guide.size(), QSize(670, 572));
    const QWidget& container = Find<QWidget>(guide, "panContainer");
    EXPECT_EQ(container.geometry().center(), guide.rect().center()) << "the container stays centred";
}

// The topics that the page tests walk through; a topic missing from this list is not checked by
// them.
const HelpTopic kTopics[] = {HelpTopic::Overview, HelpTopic::PatientArchive, HelpTopic::CertificateIssuing,
                             HelpTopic::PatientExport, HelpTopic::CertificateExport};

// Gives the page's text in the form that toPlainText() returns it, so that the two can be compared
// directly: "a\r\nb" becomes "a\nb".
QString ShownText(const HelpPage& page) {
    // The text box keeps paragraphs, not line-end characters: CR LF reads back as one line break.
    return QString::fromStdString(HelpText(page)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TEST_F(LinkWindowsTest, GuideShowsTheTitleAndTextOfEachPage) {
    TfrmGuida guide(host);
    const auto& title = Find<QLabel>(guide, "lblTitolo");
    const auto& text = Find<QPlainTextEdit>(guide, "txtGuida");
    // The title before any page has been chosen; ShowPage replaces it below.
    EXPECT_EQ(title.text(), "Argomento della guida.");
    for (HelpTopic topic : kTopics) {
        guide.ShowPage(topic);
        const HelpPage page = HelpPageOf(topic);
        // The title is converted from its pointer and length, so the conversion does not need a
        // terminating zero.
        EXPECT_EQ(title.text(), QString::fromUtf8(page.title.data(), static_cast<qsizetype>(page.title.size())));
        EXPECT_EQ(text.toPlainText(), ShownText(page));
        // Each paragraph is a block, with one more block between neighbours: 3 paragraphs give 3 +
        // 2 = 5 blocks, and a single one gives 1.
        EXPECT_EQ(text.document()->blockCount(), static_cast<int>(2 * page.paragraphs.size() - 1));
    }
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_EQ(text.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(text.font().family(), "Verdana");
    EXPECT_EQ(text.font().pointSize(), 12);
    EXPECT_TRUE(text.font().bold());
    EXPECT_EQ(title.font().family(), "Arial");
    EXPECT_EQ(title.font().pointSize(), 16);
    EXPECT_TRUE(title.font().bold());
    EXPECT_EQ(title.palette().color(QPalette::WindowText), QColor(0xDC, 0x14, 0x3C));
}

// The window is shown before the scroll bars are read, since their ranges come from the laid-out
// text. A vertical maximum above 0 means that the page is longer than the box.
TEST_F(LinkWindowsTest, LongPagesScrollInsideTheTextBox) {
    TfrmGuida guide(host);
    guide.ShowPage(HelpTopic::Overview);
    test::ShowActive(guide);
    const auto& text = Find<QPlainTextEdit>(guide, "txtGuida");
    EXPECT_GT(text.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(text.horizontalScrollBar()->maximum(), 0) << "words wrap at the box's width";
}

TEST_F(LinkWindowsTest, AnyWindowOpensAHelpPageModallyWithItselfAsOwner) {
    QWidget owner;
    for (HelpTopic topic : kTopics) {
        host.modalCaptions.clear();
        // Filled in while the modal window is up and compared after it has closed, so nothing has
        // to be read from the dialog itself later on.
        QString shownTitle;
        QWidget* shownOwner = nullptr;
        // Queued before the call below, because ShowHelpPage comes back only after the modal
        // window is done.
        host.inTaskWindow.push_back([&](QDialog& window) {
            shownTitle = Find<QLabel>(window, "lblTitolo").text();
            shownOwner = window.parentWidget();
        });
        ShowHelpPage(host, &owner, topic);
        EXPECT_EQ(host.modalCaptions, std::vector<QString>{" Guida all'utilizzo del software"});
        EXPECT_EQ(shownTitle.toStdString(), HelpPageOf(topic).title);
        EXPECT_EQ(shownOwner, &owner);
    }
}

// One picture of the launcher, the caption of the window it opens and what to do inside that
// window while it is up.
struct LauncherCase {
    const char* image;
    QString caption;
    std::function<void(QDialog&)> check;
};

TEST_F(LinkWindowsTest, LauncherImagesOpenFreshModalWindowsItOwns) {
    TfrmAvvio launcher(host);
    launcher.resize(1016, 713);
    test::ShowActive(launcher);
    const std::vector<LauncherCase> cases = {
        {"imgGuida", QStringLiteral(" Guida all'utilizzo del software"),
         [](QDialog& window) { EXPECT_EQ(Find<QLabel>(window, "lblTitolo").text(), "Uno sguardo a Brevano"); }},
        {"imgInfo", QStringLiteral(" Informazioni su Brevano"),
         [](QDialog& window) { QTest::mouseClick(&Find<TextLink>(window, "lnkWeb"), Qt::LeftButton); }},
        {"imgCopyright", QStringLiteral(" Brevano - ") + QString::fromUtf8(installation::kMakerNotice),
         [](QDialog& window) { QTest::mouseClick(&Find<QWidget>(window, "imgWeb"), Qt::LeftButton); }},
    };
    for (const LauncherCase& launcherCase : cases) {
        // Every picture is clicked twice, so the second window has to work just like the first
        // instead of being a leftover of it.
        for (int time = 0; time < 2; ++time) {
            host.modalCaptions.clear();
            // Only tested against null afterwards; it must not be followed, as the dialog is gone
            // by then.
            QDialog* shown = nullptr;
            host.inTaskWindow.push_back([&](QDialog& window) {
                shown = &window;
                EXPECT_EQ(window.parentWidget(), &launcher);
                launcherCase.check(window);
            });
            QTest::mouseClick(&Find<PictureButton>(launcher, launcherCase.image), Qt::LeftButton);
            EXPECT_EQ(host.modalCaptions, std::vector<QString>{launcherCase.caption});
            EXPECT_NE(shown, nullptr);
            EXPECT_TRUE(launcher.findChildren<QDialog*>().empty()) << "freed when closed";
        }
    }
    // The guide opens no target, while the other two windows open one on each of their two
    // showings: 2 + 2 = 4. The mail targets are at 0 and 1, the web site at 2 and 3. The size is
    // asserted first so that the indexing below stays in range.
    ASSERT_EQ(host.opened.size(), 4u);
    EXPECT_TRUE(host.opened[0].startsWith(QStringLiteral("\"mailto:") + kSupportMail + u'?'));
    EXPECT_EQ(host.opened[2], kMakerWebSite);
}

}  // namespace
}  // namespace brevano
