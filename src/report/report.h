// Our small report layer: a report is data (page, bands, named objects in millimetres) that
// is prepared into pages of placed items, which the painter then draws on any device.
#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace brevano {

// Report units are pixels at 96 per inch.
constexpr double ReportUnitsToMm(double units) { return units * 25.4 / 96.0; }

// Thin lines and outlines: one report unit.
inline constexpr double kThinLineMm = ReportUnitsToMm(1.0);

enum class ReportObjectKind { Memo, Shape, Line, Picture };

// The lines of a memo, read one at a time as pages are laid out, so that a list of many
// thousands of lines is neither copied nor joined into one text to be printed.
class MemoLines {
  public:
    virtual ~MemoLines() = default;
    virtual qsizetype Count() const = 0;
    virtual QString Line(qsizetype index) const = 0;
};

// Lines kept in a list, shared with it rather than copied.
class ListedMemoLines final : public MemoLines {
  public:
    explicit ListedMemoLines(QStringList lines) : lines_(std::move(lines)) {}
    qsizetype Count() const override { return lines_.size(); }
    QString Line(qsizetype index) const override { return lines_[index]; }

  private:
    QStringList lines_;
};

struct ReportObject {
    QString name;
    ReportObjectKind kind = ReportObjectKind::Memo;
    // Millimetres from the top-left corner of its band, or of the page inside its margins.
    // A line runs along the top edge of its box.
    QRectF box;
    QString text;
    QFont font;
    QColor textColour = Qt::black;
    QColor fill;     // invalid: no fill
    QColor outline;  // shapes: the border (invalid: none); lines: their colour
    Qt::Alignment alignment = Qt::AlignLeft;
    // Only memos whose design text holds "[DATE]" say so; texts set at run time print literally.
    bool expandsVariables = false;
    // Millimetres between the lines of a memo of several lines; 0: the font's line spacing.
    double linePitch = 0;
    QString picture;  // a resource path of an SVG drawing
    // Memos whose lines are kept elsewhere: these print instead of text, literally.
    std::shared_ptr<const MemoLines> lines;
};

enum class BandKind { Title, MasterData, Footer };

struct ReportBand {
    QString name;
    BandKind kind = BandKind::MasterData;
    double height = 0;  // millimetres
    bool canSplit = false;
    std::vector<ReportObject> objects;
};

struct PageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins;  // millimetres
};

// The values of the variables a design text may hold.
struct ReportVariables {
    QString date;  // "[DATE]": the date of printing, already formatted
};

enum class PlacedKind { Fill, Outline, Line, Picture, Text };

// One thing drawn on a prepared page, in millimetres from the sheet's top-left corner.
struct PlacedItem {
    PlacedKind kind;
    QString name;  // the object it comes from
    QRectF box;    // text: the line's box, the text vertically centred in it
    QRectF clip;   // text: what of the line may be drawn (the memo's box on this page)
    QString text;
    QFont font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString picture;
};

struct PreparedPage {
    QSizeF paper;  // millimetres, as oriented
    std::vector<PlacedItem> items;
};

// Takes prepared pages one at a time, in order; false: no more pages are wanted.
using PageTaker = std::function<bool(const PreparedPage& page)>;
// Hands its pages to a taker until they end or the taker stops: pages already prepared, or
// pages laid out one at a time as they are taken.
using PageSource = std::function<void(const PageTaker& take)>;

class Report {
  public:
    Report(QString name, PageSetup page) : name_(std::move(name)), page_(page) {}

    const QString& Name() const { return name_; }
    const PageSetup& Page() const { return page_; }
    void SetOrientation(QPageLayout::Orientation orientation) { page_.orientation = orientation; }

    // Objects on the page itself print on every page; bands print once each, in order.
    void AddObject(ReportObject object) { pageObjects_.push_back(std::move(object)); }
    void AddBand(ReportBand band) { bands_.push_back(std::move(band)); }

    // Nothing when the report has no object or band of that name.
    ReportObject* FindObject(const QString& name);
    ReportBand* FindBand(const QString& name);
    // The object of that name, which the report's own code knows is there.
    ReportObject& Object(const QString& name);
    ReportBand& Band(const QString& name);

    // Lays the report out into pages, discarding those prepared before.
    void Prepare(const ReportVariables& variables);
    const std::vector<PreparedPage>& PreparedPages() const { return prepared_; }
    // Lays the report out as Prepare does, handing each page to take as soon as it is complete
    // and keeping none; stops when take does.
    void PreparePages(const ReportVariables& variables, const PageTaker& take) const;

    QSizeF PaperSize() const;  // millimetres, as oriented

  private:
    QString name_;
    PageSetup page_;
    std::vector<ReportObject> pageObjects_;
    std::vector<ReportBand> bands_;
    std::vector<PreparedPage> prepared_;
};

// The pages prepared before, which must stay as they are while the source is read.
PageSource PagesOf(const std::vector<PreparedPage>& pages);
// The pages of report laid out one at a time as they are taken; the report, and the lines its
// memos read, must stay as they are while the source is read.
PageSource PagesLaidOut(const Report& report, ReportVariables variables);

}  // namespace brevano
