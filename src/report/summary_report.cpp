/*
 * Lays out a report of title, list and footer bands, then fills in its title and list. The fill
 * functions find their targets by the names given in MakeSummaryReport, so a name changed there
 * must change here too, and the report must be made before it is filled.
 */
#include "report/summary_report.h"

namespace brevano {
namespace {

const QColor kSlateGrey(112, 128, 144);

QFont Font(const QString& family, int points, bool bold = false) {
    QFont font(family, points);
    font.setBold(bold);
    return font;
}

ReportObject Memo(const char* name, QRectF box, QFont font, QString text) {
    ReportObject memo;
    memo.name = QString::fromLatin1(name);
    memo.box = box;
    memo.font = std::move(font);
    memo.text = std::move(text);
    return memo;
}

ReportObject Banner(const char* name, QRectF box, int points, QString text) {
    ReportObject memo = Memo(name, box, Font(QStringLiteral("Verdana"), points, true), std::move(text));
    memo.textColour = Qt::white;
    memo.fill = kSlateGrey;
    memo.alignment = Qt::AlignHCenter;
    return memo;
}

}  // namespace

Report MakeSummaryReport() {
    Report report(QStringLiteral("Riepilogo dati"), {QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)});
    report.AddBand({QStringLiteral("ReportTitle"),
                    BandKind::Title,
                    8,
                    false,
                    {Banner("txtTitolo", {2, 1, 273, 5}, 9, QStringLiteral("Riepilogo"))}});

    // The height of 28, here and in the band below, lasts only until FillSummaryReportWith sets
    // both from the number of lines.
    ReportObject lines = Memo("txtRiepilogo", {3, 0, 273, 28}, Font(QStringLiteral("Courier New"), 8), {});
    // The same constant gives the memo's height when it is filled, so pitch and height stay in
    // step.
    lines.linePitch = ReportUnitsToMm(kSummaryLineUnits);
    report.AddBand({QStringLiteral("MasterData"), BandKind::MasterData, 28, true, {std::move(lines)}});

    ReportObject footer = Banner("txtPagina", {3, 2, 272, 5}, 8, QStringLiteral("Stampa eseguita in data [DATE]"));
    footer.expandsVariables = true;
    report.AddBand({QStringLiteral("Footer"), BandKind::Footer, 8, false, {std::move(footer)}});
    return report;
}

void FillSummaryReport(Report& report, const QString& title, const QStringList& lines) {
    FillSummaryReportWith(report, title, std::make_shared<ListedMemoLines>(lines));
}

// Sets text, lines and both heights anew, so a second call replaces the first list. For 100 lines
// the memo is 1282.2 units high and the band 1292.2; with null lines the memo has no height and
// the band keeps its 10 units.
void FillSummaryReportWith(Report& report, const QString& title, std::shared_ptr<const MemoLines> lines) {
    report.Object(QStringLiteral("txtTitolo")).text = title;
    // Counted before lines is moved into the memo below, which leaves this pointer null.
    const double units = static_cast<double>(lines ? lines->Count() : 0) * kSummaryLineUnits;
    ReportObject& memo = report.Object(QStringLiteral("txtRiepilogo"));
    memo.lines = std::move(lines);
    memo.box.setHeight(ReportUnitsToMm(units));
    report.Band(QStringLiteral("MasterData")).height = ReportUnitsToMm(units + 10);
}

}  // namespace brevano
