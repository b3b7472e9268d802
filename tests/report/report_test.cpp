// Preparing reports into pages: where each text lands, in which font, and how a long band
// continues over pages.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "report/page_image.h"
#include "report/report_making.h"
#include "report/report_painter.h"

namespace brevano {
namespace {

using test::MakeMemo;
using test::TextsOf;

// Millimetres. Positions down a page are sums of many line heights, so they are compared within
// this margin; the QRectF comparisons with == already allow for small rounding.
constexpr double kTolerance = 1e-6;

TEST(ReportPrepare, ObjectsOnThePageSitInsideTheMarginsWithTheirLook) {
    // QMarginsF takes left, top, right, bottom. Left is 10 and top is 12, so an offset applied to
    // the wrong axis shows up in the positions below.
    Report report(QStringLiteral("Prova"), {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 12, 10, 10)});
    ReportObject memo = MakeMemo(QStringLiteral("txtNome"), {3, 4, 50, 6}, QStringLiteral("Mario Rossi"), 9);
    memo.font.setBold(true);
    memo.fill = QColor(0, 128, 128);
    memo.textColour = Qt::white;
    memo.alignment = Qt::AlignHCenter;
    report.AddObject(memo);
    ReportObject rule;
    rule.name = QStringLiteral("linRiga");
    rule.kind = ReportObjectKind::Line;
    rule.box = QRectF(3, 20, 185, 0);
    rule.outline = Qt::black;
    report.AddObject(rule);

    report.Prepare({});

    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_EQ(report.PreparedPages().size(), 1u);
    const PreparedPage& page = report.PreparedPages().front();
    EXPECT_EQ(page.paper, QSizeF(210, 297));
    ASSERT_EQ(page.items.size(), 3u);
    // The fill lies under the text: drawn first.
    EXPECT_EQ(page.items[0].kind, PlacedKind::Fill);
    // Object boxes count from the margin corner and prepared boxes from the paper's: 3 + 10 = 13
    // across and 4 + 12 = 16 down, with the size unchanged.
    EXPECT_EQ(page.items[0].box, QRectF(13, 16, 50, 6));
    EXPECT_EQ(page.items[0].colour, QColor(0, 128, 128));
    const PlacedItem& text = page.items[1];
    EXPECT_EQ(text.kind, PlacedKind::Text);
    EXPECT_EQ(text.text, "Mario Rossi");
    EXPECT_EQ(text.box, QRectF(13, 16, 50, 6));
    // The memo fits whole on the page, so its clip is its full box; the clip matters when a memo
    // continues over pages.
    EXPECT_EQ(text.clip, QRectF(13, 16, 50, 6));
    EXPECT_EQ(text.font.family(), "Arial");
    EXPECT_EQ(text.font.pointSize(), 9);
    EXPECT_TRUE(text.font.bold());
    EXPECT_EQ(text.colour, QColor(Qt::white));
    EXPECT_EQ(text.alignment, Qt::AlignHCenter);
    EXPECT_EQ(page.items[2].kind, PlacedKind::Line);
    // A line keeps its zero height and is only moved: 3 + 10 = 13 and 20 + 12 = 32.
    EXPECT_EQ(page.items[2].box, QRectF(13, 32, 185, 0));
}

TEST(ReportPrepare, OnlyDesignTextsExpandTheDateVariable) {
    Report report(QStringLiteral("Prova"), {QPageSize::A4, QPageLayout::Portrait, QMarginsF()});
    ReportObject footer =
        MakeMemo(QStringLiteral("txtPiede"), {0, 0, 100, 5}, QStringLiteral("Stampa eseguita in data [DATE]"));
    // Expansion is chosen per object. The second memo leaves the flag as MakeMemo made it, so a
    // stored value that happens to contain [DATE] is printed as it was typed.
    footer.expandsVariables = true;
    report.AddObject(footer);
    report.AddObject(MakeMemo(QStringLiteral("txtValore"), {0, 10, 100, 5}, QStringLiteral("[DATE] come scritto")));

    report.Prepare({QStringLiteral("15/12/2026")});

    const PreparedPage& page = report.PreparedPages().front();
    EXPECT_EQ(TextsOf(page, QStringLiteral("txtPiede")).front().text, "Stampa eseguita in data 15/12/2026");
    EXPECT_EQ(TextsOf(page, QStringLiteral("txtValore")).front().text, "[DATE] come scritto");
}

TEST(ReportPrepare, PreparingAgainDiscardsTheEarlierPages) {
    // 120 lines of 4 mm need three pages: 45 lines under the title, 47 on the next page and the
    // last 28 with the footer.
    Report report = test::ListReport(test::NumberedLines(120));
    report.Prepare({});
    ASSERT_GT(report.PreparedPages().size(), 1u);

    // ListReport sized the memo and its band for 120 lines, so both heights are brought down along
    // with the text: 4 mm for one line, and 2 mm more for the band.
    report.Object(QStringLiteral("txtRighe")).text = QStringLiteral("Sola");
    report.Object(QStringLiteral("txtRighe")).box.setHeight(4);
    report.Band(QStringLiteral("Dati")).height = 6;
    report.Prepare({});

    ASSERT_EQ(report.PreparedPages().size(), 1u);
    const std::vector<PlacedItem> lines = TextsOf(report.PreparedPages().front(), QStringLiteral("txtRighe"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().text, "Sola");
}

// Every line of a long list once, in order, whole lines only, inside the margins; the title
// once at the top, the footer once after the last line.
TEST(ReportPrepare, ALongMemoContinuesOverPagesAtLineBoundaries) {
    const QStringList lines = test::NumberedLines(150);
    Report report = test::ListReport(lines);
    report.Prepare({});

    const std::vector<PreparedPage>& pages = report.PreparedPages();
    // With 4 mm a line, 182 mm hold 45 whole lines and 190 mm hold 47. That makes 45 + 47 + 47 =
    // 139, and the last 11 lines go to the fourth page.
    ASSERT_EQ(pages.size(), 4u);  // 182 mm of lines on the first page, 190 on the next
    QStringList printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].paper, QSizeF(297, 210));
        const std::vector<PlacedItem> texts = TextsOf(pages[p], QStringLiteral("txtRighe"));
        ASSERT_FALSE(texts.empty()) << "page " << p;
        // The first page starts its lines at 18 mm, the 10 mm margin plus the 8 mm title band; the
        // title is not repeated, so later pages start them at the margin.
        EXPECT_NEAR(texts.front().box.top(), p == 0 ? 18.0 : 10.0, kTolerance) << "page " << p;
        for (const PlacedItem& text : texts) {
            printed.push_back(text.text);
            EXPECT_GE(text.box.top(), 10 - kTolerance);
            // 200 mm is the paper's 210 less the bottom margin. A line cut at a page break would
            // reach past it or fail the height check below.
            EXPECT_LE(text.box.bottom(), 200 + kTolerance) << text.text.toStdString();
            EXPECT_NEAR(text.box.height(), 4.0, kTolerance);
            // The box is shrunk by the tolerance at top and bottom, because contains() is exact
            // and a rounding error at a line boundary would fail it.
            EXPECT_TRUE(text.clip.contains(text.box.adjusted(0, kTolerance, 0, -kTolerance)))
                << text.text.toStdString();
        }
        EXPECT_EQ(TextsOf(pages[p], QStringLiteral("txtTitolo")).size(), p == 0 ? 1u : 0u);
        EXPECT_EQ(TextsOf(pages[p], QStringLiteral("txtPiede")).size(), p + 1 == pages.size() ? 1u : 0u);
    }
    // Comparing the whole list catches a line that is lost, printed twice or out of order at a
    // page break.
    EXPECT_EQ(printed, lines);
    // TextsOf returns a temporary vector, so the items are copied out; a reference to back() or
    // front() would dangle after the statement.
    const PlacedItem lastLine = TextsOf(pages.back(), QStringLiteral("txtRighe")).back();
    const PlacedItem footer = TextsOf(pages.back(), QStringLiteral("txtPiede")).front();
    // Traced: 11 lines end at 10 + 44 = 54 mm, the band at 56, and the footer's text starts at 58.
    EXPECT_NEAR(footer.box.top(), lastLine.box.bottom() + 2 + 2, kTolerance);  // band's spare 2 mm, memo 2 mm down
}

// Compares two prepared pages item by item, in drawing order. The ASSERT leaves only this helper,
// not the calling test, and keeps the loop from reading past the shorter list.
void ExpectSamePage(const PreparedPage& taken, const PreparedPage& whole, std::size_t number) {
    EXPECT_EQ(taken.paper, whole.paper) << "page " << number;
    ASSERT_EQ(taken.items.size(), whole.items.size()) << "page " << number;
    for (std::size_t i = 0; i < whole.items.size(); ++i) {
        const PlacedItem& a = taken.items[i];
        const PlacedItem& b = whole.items[i];
        // The fields are joined in one expectation so that a difference gives one message, with
        // the page, the item and its text, instead of one for each field.
        EXPECT_TRUE(a.kind == b.kind && a.name == b.name && a.box == b.box && a.clip == b.clip && a.text == b.text &&
                    a.font == b.font && a.colour == b.colour && a.alignment == b.alignment && a.picture == b.picture)
            << "page " << number << " item " << i << " " << a.text.toStdString();
    }
}

// Lines handed out one at a time, counting how many were read.
class CountedLines final : public MemoLines {
  public:
    explicit CountedLines(QStringList lines) : lines_(std::move(lines)) {}
    qsizetype Count() const override { return lines_.size(); }
    // The index counts from zero, so index 44 gives "Riga 45". There is no range check here: the
    // caller keeps it below Count().
    QString Line(qsizetype index) const override {
        ++read;
        return lines_[index];
    }
    // Mutable because Line() is const. It counts calls, so a line fetched twice counts twice.
    mutable int read = 0;

  private:
    QStringList lines_;
};

// Page by page or all at once, from a memo's text or from lines kept elsewhere: the same pages,
// over the breaks inside the memo, with the objects of the page on every one.
TEST(ReportPrepare, PageByPageGivesThePagesOfTheWholePreparation) {
    const QStringList lines = test::NumberedLines(150);
    Report whole = test::ListReport(lines);
    ReportObject frame;
    frame.name = QStringLiteral("shpCornice");
    frame.kind = ReportObjectKind::Shape;
    // 277 by 190 mm is the whole area inside the margins. The frame is added to the page and not
    // to a band, so it takes no room from the list and is expected again on each page.
    frame.box = QRectF(0, 0, 277, 190);
    frame.outline = Qt::blue;
    whole.AddObject(frame);
    whole.Prepare({});
    ASSERT_EQ(whole.PreparedPages().size(), 4u);

    // The first pass takes the lines from the memo's text, the second from a MemoLines object.
    for (const bool keptElsewhere : {false, true}) {
        // Each pass changes and prepares a report of its own, while whole stays as the reference.
        Report report = whole;
        if (keptElsewhere) {
            ReportObject& memo = report.Object(QStringLiteral("txtRighe"));
            // With the text emptied, matching pages can only come from the lines object. The
            // heights were set for the same 150 lines and stay.
            memo.text.clear();
            memo.lines = std::make_shared<CountedLines>(lines);
        }
        std::vector<PreparedPage> taken;
        report.PreparePages({}, [&](const PreparedPage& page) {
            // The page is copied, as the callback gets it only by reference; returning true asks
            // for the next one.
            taken.push_back(page);
            return true;
        });
        // Checked before the loop, which indexes both lists by the same number.
        ASSERT_EQ(taken.size(), whole.PreparedPages().size()) << keptElsewhere;
        for (std::size_t p = 0; p < taken.size(); ++p) ExpectSamePage(taken[p], whole.PreparedPages()[p], p);
    }
}

TEST(ReportPrepare, PageByPageStopsWhenTheTakerDoes) {
    // Built from an empty list, the memo has no height and its band only the spare 2 mm, so both
    // are set below to the 600 and 602 mm that 150 lines need.
    Report report = test::ListReport({});
    // The test keeps its own pointer to the concrete type, since the read counter is not part of
    // MemoLines.
    auto lines = std::make_shared<CountedLines>(test::NumberedLines(150));
    ReportObject& memo = report.Object(QStringLiteral("txtRighe"));
    memo.lines = lines;
    memo.box.setHeight(4.0 * 150);
    report.Band(QStringLiteral("Dati")).height = 4.0 * 150 + 2;

    int pages = 0;
    report.PreparePages({}, [&](const PreparedPage& page) {
        ++pages;
        // 182 mm under the title hold 45.5 lines of 4 mm, and only whole ones are placed.
        EXPECT_EQ(TextsOf(page, QStringLiteral("txtRighe")).back().text, "Riga 45");
        return false;
    });

    EXPECT_EQ(pages, 1);
    // Exactly 45 reads also means that no line is fetched twice and none is read ahead to find the
    // page break.
    EXPECT_EQ(lines->read, 45) << "only the lines of the first page are read";
}

TEST(ReportPrepare, ABandThatMayNotSplitStartsANewPageWhenItDoesNotFit) {
    // Portrait A4 leaves 297 - 20 = 277 mm. The first band takes 200, and the 77 left are too few
    // for the second band's 100.
    Report report(QStringLiteral("Prova"), {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)});
    report.AddBand({QStringLiteral("Uno"),
                    BandKind::Title,
                    200,
                    false,
                    {MakeMemo(QStringLiteral("txtUno"), {0, 0, 50, 5}, QStringLiteral("uno"))}});
    report.AddBand({QStringLiteral("Due"),
                    BandKind::MasterData,
                    100,
                    false,
                    {MakeMemo(QStringLiteral("txtDue"), {0, 1, 50, 5}, QStringLiteral("due"))}});

    report.Prepare({});

    ASSERT_EQ(report.PreparedPages().size(), 2u);
    EXPECT_EQ(TextsOf(report.PreparedPages()[0], QStringLiteral("txtDue")).size(), 0u);
    // The band moves as a whole to the top of the new page: the 10 mm margin plus the memo's 1 mm
    // inside its band.
    EXPECT_EQ(TextsOf(report.PreparedPages()[1], QStringLiteral("txtDue")).front().box, QRectF(10, 11, 50, 5));
}

TEST(ReportPrepare, ObjectsAndBandsAreFoundByName) {
    Report report = test::ListReport({QStringLiteral("a")});
    ASSERT_NE(report.FindObject(QStringLiteral("txtPiede")), nullptr);
    EXPECT_EQ(report.FindObject(QStringLiteral("txtPiede"))->text, "Fine");
    EXPECT_EQ(report.FindObject(QStringLiteral("txtNessuno")), nullptr);
    ASSERT_NE(report.FindBand(QStringLiteral("Dati")), nullptr);
    EXPECT_TRUE(report.FindBand(QStringLiteral("Dati"))->canSplit);
    EXPECT_EQ(report.FindBand(QStringLiteral("Nessuna")), nullptr);
    // The Find functions answer an unknown name with nullptr, while Object() returns a reference
    // and so has to throw.
    EXPECT_THROW(report.Object(QStringLiteral("txtNessuno")), std::invalid_argument);
}

bool AnyInk(const QImage& image, const QRectF& mm) {
    const QRect pixels = QRectF(mm.topLeft() * 96 / 25.4, mm.size() * 96 / 25.4).toRect();
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 160) return true;
        }
    }
    return false;
}

TEST(ReportPainter, TextStaysOnOneLineInsideItsMemo) {
    Report report(QStringLiteral("Prova"), {QPageSize::A4, QPageLayout::Portrait, QMarginsF()});
    report.AddObject(
        MakeMemo(QStringLiteral("txtLungo"), {10, 10, 30, 6}, QString(60, u'M') + QStringLiteral(" fine")));
    // A memo without text but with a fill must still paint its box.
    ReportObject filled = MakeMemo(QStringLiteral("txtVuoto"), {10, 30, 30, 6}, {});
    filled.fill = QColor(255, 140, 0);
    report.AddObject(filled);
    report.Prepare({});

    const QImage image = test::PageImage(report.PreparedPages().front());
    EXPECT_TRUE(AnyInk(image, {11, 11, 28, 4}));
    // Starts half a millimetre beyond the edge at 40 mm, so that smoothing at the edge is not
    // taken for text.
    EXPECT_FALSE(AnyInk(image, {40.5, 8, 60, 10})) << "nothing passes the memo's right edge";
    // The memo ends at 16 mm and the filled one starts at 30; this area lies between them, where
    // text wrapped at the blank before "fine" would land.
    EXPECT_FALSE(AnyInk(image, {10, 16.5, 30, 10})) << "no second line under the memo";
    // The middle of the filled memo: 10 + 15 mm across and 30 + 3 mm down.
    EXPECT_EQ(image.pixelColor(QPointF(QPointF(25, 33) * 96 / 25.4).toPoint()), QColor(255, 140, 0));
}

// A line far longer than its memo, in the fixed-pitch font of the lists, looks as if drawn whole
// and clipped, at every zoom of the preview.
TEST(ReportPainter, ALineLongerThanItsMemoLooksAsIfDrawnWhole) {
    // The clip reaches 1 mm above and below the box but has the same width, so the text is cut at
    // the sides of the memo while tall letters keep some room.
    PlacedItem line{PlacedKind::Text, QStringLiteral("txtRiepilogo"), QRectF(10, 10, 60, 4), QRectF(10, 9, 60, 6),
                    QStringLiteral("ROSSI MARIO   Tel. 333 1234567   CF: RSSMRA80A01H501U   Tessera n. 12345   "
                                   "note: più controlli; ECG nella norma; consigliata attività fisica"),
                    QFont(QStringLiteral("Courier New"), 8), Qt::black, Qt::AlignLeft, {}};
    // Glyph positions are rounded differently at each scale, so a text cut short too early could
    // show at one zoom and not at another.
    for (const double zoom : {0.5, 1.0, 1.5, 2.0}) {
        QImage cut(QSize(300, 60) * zoom, QImage::Format_RGB32);
        cut.fill(Qt::white);
        // QImage shares its data until one copy is painted on, so both drawings start from the
        // same white image.
        QImage whole = cut;
        {
            // The inner block ends the painter, and with it the drawing, before the images are
            // compared.
            QPainter painter(&cut);
            painter.scale(zoom, zoom);
            PaintPage(painter, {QSizeF(80, 16), {line}});
        }
        {
            // The same drawing with the whole text.
            QPainter painter(&whole);
            painter.scale(zoom, zoom);
            // Pixels per millimetre from the image's own resolution; the zoom is already in the
            // painter's scale and must not be applied twice.
            const double x = whole.logicalDpiX() / 25.4;
            const double y = whole.logicalDpiY() / 25.4;
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(QRectF(10 * x, 9 * y, 60 * x, 6 * y));
            painter.setFont(line.font);
            painter.setPen(line.colour);
            // The text area lies half a millimetre inside the memo at both sides. TextDontClip
            // leaves all the cutting to the clip rectangle set above.
            painter.drawText(QRectF(10.5 * x, 10 * y, 59 * x, 4 * y),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, line.text);
        }
        // QImage compares pixel by pixel with no tolerance, so even a slight shift of one letter
        // fails.
        EXPECT_EQ(cut, whole) << "zoom " << zoom;
    }
}

}  // namespace
}  // namespace brevano
