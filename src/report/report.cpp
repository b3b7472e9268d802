/*
 * Lays a report out into pages. PreparePages runs through the bands with a cursor that measures
 * the height used on the current page, cuts bands that do not fit where they may be split, and
 * hands each finished page to the taker. PageBuilder turns the objects of each slice into placed
 * items in sheet coordinates, and both its choice of cuts and its placing of text rest on the same
 * LineGrid, so lines are not cut or repeated at a break as long as that grid stays common to both.
 */
#include "report/report.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace brevano {
namespace {

// Tolerance in millimetres for sums of rounded heights, far below anything visible.
constexpr double kEpsilon = 1e-6;

QString ExpandedText(const ReportObject& object, const ReportVariables& variables) {
    if (!object.expandsVariables) return object.text;
    return QString(object.text).replace(QStringLiteral("[DATE]"), variables.date);
}

QStringList SplitIntoLines(const QString& text) {
    // Splitting an empty text would give one empty line; an empty memo must have none.
    if (text.isEmpty()) return {};
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        // Texts with Windows line ends would otherwise keep a carriage return at the end of each
        // line.
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

// Where the lines of a memo lie, in the coordinates of its box's parent.
struct LineGrid {
    double top = 0;
    double pitch = 0;
    qsizetype count = 0;
};

LineGrid GridOf(const ReportObject& memo, qsizetype count) {
    // A single line takes the whole box as its pitch, so the painter's vertical centring centres
    // it in the memo.
    if (count <= 1) return {memo.box.top(), memo.box.height(), count};
    // Without a set pitch, 1.2 times the font size converted from points to millimetres: 10 points
    // give 12 points, about 4.23 mm.
    const double pitch = memo.linePitch > 0 ? memo.linePitch : memo.font.pointSizeF() * 1.2 * 25.4 / 72.0;
    // Vertically centred when the lines fit, from the top when they do not.
    const double spare = memo.box.height() - pitch * static_cast<double>(count);
    return {memo.box.top() + std::max(0.0, spare / 2), pitch, count};
}

class PageBuilder {
  public:
    // Places into page, which the caller hands on and renews at each page break.
    PageBuilder(const ReportVariables& variables, PreparedPage& page) : variables_(variables), page_(page) {}

    // The highest line boundary at or above cut, so that no line of a memo is cut in two.
    double BreakAboveLines(const std::vector<ReportObject>& objects, double cut) {
        // Raising the cut for one memo can move it into a line of another, so the objects are gone
        // through again until none moves it.
        bool moved = true;
        while (moved) {
            moved = false;
            for (const ReportObject& object : objects) {
                if (object.kind != ReportObjectKind::Memo) continue;
                // An empty memo counts as one line here, so its box is kept whole as well.
                const LineGrid grid = GridOf(object, std::max<qsizetype>(1, LinesOf(object).Count()));
                if (grid.pitch <= kEpsilon) continue;
                const double index = std::floor((cut - grid.top) / grid.pitch);
                // The cut lies above the first line or below the last, so it splits no line of
                // this memo.
                if (index < 0 || index >= static_cast<double>(grid.count)) continue;
                const double lineTop = grid.top + index * grid.pitch;
                if (lineTop < cut - kEpsilon) {
                    cut = lineTop;
                    moved = true;
                }
            }
        }
        return cut;
    }

    // Places the part of object between from and to (in its parent's coordinates) moved by shift.
    void Place(const ReportObject& object, double from, double to, QPointF shift) {
        std::vector<PlacedItem>& items = page_.items;
        const QRectF& box = object.box;
        const double top = std::max(box.top(), from);
        const double bottom = std::min(box.bottom(), to);
        // The range is half open: an object whose top lies exactly on a cut belongs to the slice
        // below it and is not placed twice.
        const bool startsHere = box.top() >= from - kEpsilon && box.top() < to - kEpsilon;
        // Skips what lies outside the slice or merely touches its edge, yet keeps objects without
        // height, such as lines, in the slice where they start.
        if (bottom < top || (bottom - top < kEpsilon && !startsHere)) return;
        const QRectF part = QRectF(box.left(), top, box.width(), bottom - top).translated(shift);
        auto add = [&](PlacedKind kind, QRectF placed, QColor colour) -> PlacedItem& {
            items.push_back({kind, object.name, placed, placed, {}, object.font, colour, object.alignment, {}});
            return items.back();
        };
        switch (object.kind) {
            case ReportObjectKind::Shape:
                // A shape cut by a page break is filled and bordered separately on each page.
                if (object.fill.isValid()) add(PlacedKind::Fill, part, object.fill);
                if (object.outline.isValid()) add(PlacedKind::Outline, part, object.outline);
                break;
            case ReportObjectKind::Line:
                // Lines and pictures are never divided: they go whole into the slice that holds
                // their top edge.
                if (startsHere) add(PlacedKind::Line, box.translated(shift), object.outline);
                break;
            case ReportObjectKind::Picture:
                if (startsHere) add(PlacedKind::Picture, box.translated(shift), {}).picture = object.picture;
                break;
            case ReportObjectKind::Memo: {
                if (object.fill.isValid()) add(PlacedKind::Fill, part, object.fill);
                const MemoLines& lines = LinesOf(object);
                const LineGrid grid = GridOf(object, lines.Count());
                // Only the lines whose top lies in [from, to) belong to this part.
                qsizetype first = 0;
                qsizetype last = lines.Count();
                if (grid.pitch > kEpsilon) {
                    auto index = [&](double y) { return std::ceil((y - grid.top) / grid.pitch - kEpsilon); };
                    // The clamp comes before the cast because page objects pass the largest
                    // doubles as limits, and casting those to an integer would be undefined.
                    first = static_cast<qsizetype>(std::clamp(index(from), 0.0, static_cast<double>(last)));
                    last = static_cast<qsizetype>(std::clamp(index(to), 0.0, static_cast<double>(last)));
                }
                for (qsizetype i = first; i < last; ++i) {
                    const double lineTop = grid.top + static_cast<double>(i) * grid.pitch;
                    // This reference into items holds only until the next add, so clip and text
                    // are filled in at once.
                    PlacedItem& text =
                        add(PlacedKind::Text, QRectF(box.left(), lineTop, box.width(), grid.pitch).translated(shift),
                            object.textColour);
                    // The line may reach past the slice; the clip holds it to the memo's part on
                    // this page.
                    text.clip = part;
                    text.text = lines.Line(i);
                }
                break;
            }
        }
    }

  private:
    // A memo's text is split once per preparation.
    const MemoLines& LinesOf(const ReportObject& memo) {
        if (memo.lines) return *memo.lines;
        // The key is the object's address, so the report's objects must stay where they are while
        // a PageBuilder lives.
        auto split = split_.find(&memo);
        if (split == split_.end()) split = split_.emplace(&memo, SplitIntoLines(ExpandedText(memo, variables_))).first;
        return split->second;
    }

    const ReportVariables& variables_;
    PreparedPage& page_;
    std::unordered_map<const ReportObject*, ListedMemoLines> split_;
};

}  // namespace

ReportObject* Report::FindObject(const QString& name) {
    auto named = [&](const ReportObject& object) { return object.name == name; };
    // Page objects are searched before the bands, and the first match wins when a name occurs
    // twice.
    if (auto found = std::ranges::find_if(pageObjects_, named); found != pageObjects_.end()) return &*found;
    for (ReportBand& band : bands_) {
        if (auto found = std::ranges::find_if(band.objects, named); found != band.objects.end()) return &*found;
    }
    return nullptr;
}

ReportBand* Report::FindBand(const QString& name) {
    auto found = std::ranges::find_if(bands_, [&](const ReportBand& band) { return band.name == name; });
    return found == bands_.end() ? nullptr : &*found;
}

ReportObject& Report::Object(const QString& name) {
    if (ReportObject* object = FindObject(name)) return *object;
    throw std::invalid_argument("report " + name_.toStdString() + " has no object " + name.toStdString());
}

ReportBand& Report::Band(const QString& name) {
    if (ReportBand* band = FindBand(name)) return *band;
    throw std::invalid_argument("report " + name_.toStdString() + " has no band " + name.toStdString());
}

QSizeF Report::PaperSize() const {
    const QSizeF portrait = QPageSize(page_.size).size(QPageSize::Millimeter);
    return page_.orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

void Report::Prepare(const ReportVariables& variables) {
    prepared_.clear();
    PreparePages(variables, [&](const PreparedPage& page) {
        // Must copy: PreparePages fills the same page object again after this returns.
        prepared_.push_back(page);
        return true;
    });
}

void Report::PreparePages(const ReportVariables& variables, const PageTaker& take) const {
    const QSizeF paper = PaperSize();
    const QMarginsF& margins = page_.margins;
    const QRectF content(margins.left(), margins.top(), paper.width() - margins.left() - margins.right(),
                         paper.height() - margins.top() - margins.bottom());
    constexpr double kAll = std::numeric_limits<double>::max();
    PreparedPage page;
    PageBuilder builder(variables, page);
    double cursor = 0;
    auto startPage = [&] {
        // Assigned in place, because builder holds a reference to this very object.
        page = {paper, {}};
        // Page objects are placed uncut, whatever their height, and come first, so the bands are
        // drawn over them.
        for (const ReportObject& object : pageObjects_) builder.Place(object, -kAll, kAll, content.topLeft());
        cursor = 0;
    };
    // Hands the page on and starts the next; false when no more pages are wanted.
    auto nextPage = [&] {
        if (!take(page)) return false;
        startPage();
        return true;
    };
    auto placeSlice = [&](const ReportBand& band, double from, double to) {
        // Taking from away brings the start of the slice to the cursor: with content at 10, cursor
        // 0 and from 100, an object at 120 lands at 30.
        const QPointF shift(content.left(), content.top() + cursor - from);
        for (const ReportObject& object : band.objects) builder.Place(object, from, to, shift);
        cursor += to - from;
    };

    startPage();
    for (const ReportBand& band : bands_) {
        double from = 0;
        while (true) {
            const double room = content.height() - cursor;
            // The tolerance keeps a band that exactly fills the page from being pushed on by
            // rounding.
            if (band.height - from <= room + kEpsilon) {
                placeSlice(band, from, band.height);
                break;
            }
            if (!band.canSplit) {
                // Tries again on a fresh page. There the cursor is 0, so this branch cannot be
                // taken twice in a row.
                if (cursor > kEpsilon) {
                    if (!nextPage()) return;
                    continue;
                }
                placeSlice(band, from, from + room);  // taller than a page: what passes its foot is lost
                break;
            }
            double cut = builder.BreakAboveLines(band.objects, from + room);
            // Not one line fits in the room left. Cutting here would place an empty slice and make
            // no progress.
            if (cut <= from + kEpsilon) {
                if (cursor > kEpsilon) {
                    if (!nextPage()) return;
                    continue;
                }
                cut = from + room;  // not one line fits an empty page: cut it
            }
            placeSlice(band, from, cut);
            // More of the band remains, so the page is full even if the cut left some room at its
            // foot.
            if (!nextPage()) return;
            from = cut;
        }
    }
    // The last page goes out even when there are no bands, so a report has at least one page. A
    // taker that has refused a page is not called again, as the returns above leave first.
    take(page);
}

PageSource PagesOf(const std::vector<PreparedPage>& pages) {
    return [&pages](const PageTaker& take) {
        for (const PreparedPage& page : pages) {
            if (!take(page)) return;
        }
    };
}

PageSource PagesLaidOut(const Report& report, ReportVariables variables) {
    // The closure owns its variables, so the caller's may go before the source is read.
    return [&report, variables = std::move(variables)](const PageTaker& take) { report.PreparePages(variables, take); };
}

}  // namespace brevano
