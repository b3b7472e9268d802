/*
 * Builds the one-page patient card template and fills it with values. MakeCardReport creates the
 * named objects with design texts, and FillCardReport finds them again by name and replaces those
 * texts. CaptionMemo and ValueMemo produce the row names for both steps, so the two cannot drift
 * apart.
 */
#include "patients/card_report.h"

#include "ui/qt_text.h"

namespace brevano {
namespace {

const QColor kDarkOrange(255, 140, 0);
const QColor kTeal(0, 128, 128);

ReportObject Memo(const QString& name, QRectF box, int points, QString text) {
    ReportObject memo;
    memo.name = name;
    memo.box = box;
    memo.font = QFont(QStringLiteral("Arial"), points);
    memo.text = std::move(text);
    return memo;
}

ReportObject Banner(const QString& name, QRectF box, int points, QString text, QColor fill) {
    ReportObject memo = Memo(name, box, points, std::move(text));
    memo.textColour = Qt::white;
    memo.fill = fill;
    return memo;
}

// A horizontal line is a box of zero height.
ReportObject Rule(const QString& name, double left, double top, double width) {
    ReportObject line;
    line.name = name;
    line.kind = ReportObjectKind::Line;
    line.box = QRectF(left, top, width, 0);
    line.outline = Qt::black;
    return line;
}

}  // namespace

// Row numbers are padded to two digits: 3 gives "titCampo03" and 24 gives "titCampo24".
QString CaptionMemo(std::size_t n) { return QStringLiteral("titCampo%1").arg(n, 2, 10, QLatin1Char('0')); }
QString ValueMemo(std::size_t n) { return QStringLiteral("txtCampo%1").arg(n, 2, 10, QLatin1Char('0')); }

Report MakeCardReport() {
    Report report(QStringLiteral("Scheda informativa"),
                  {QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)});
    ReportObject logo;
    logo.name = QStringLiteral("imgLogo");
    logo.kind = ReportObjectKind::Picture;
    logo.box = QRectF(3, 3, 17, 13);
    logo.picture = QStringLiteral(":/art/sheet_folder.svg");
    report.AddObject(logo);

    // The title, the rows, both rules and the foot share a right edge at 188 (23 + 165, 60 + 128,
    // 3 + 185); a change to one width has to keep that sum.
    ReportObject title =
        Banner(QStringLiteral("txtTitolo"), {23, 3, 165, 9}, 16, QStringLiteral("Titolo Scheda"), kDarkOrange);
    title.alignment = Qt::AlignHCenter;
    report.AddObject(title);
    report.AddObject(Rule(QStringLiteral("linSepara01"), 23, 16, 165));

    for (std::size_t n = 1; n <= kCardSheetRows.size(); ++n) {
        // Rows are 10 apart: row 1 starts at 24 and row 24 at 254, ending at 260, just above the
        // rule at 265. A 25th row would start at 264 and run across that rule into the foot at
        // 269, so adding one means changing the spacing.
        const double top = 24 + 10 * static_cast<double>(n - 1);
        const QString design = QStringLiteral("Campo %1").arg(n);
        report.AddObject(Banner(CaptionMemo(n), {3, top, 52, 6}, 9, design, kTeal));
        report.AddObject(Memo(ValueMemo(n), {60, top, 128, 6}, 10, design));
    }

    report.AddObject(Rule(QStringLiteral("linSepara02"), 3, 265, 185));
    ReportObject foot =
        Banner(QStringLiteral("txtCalce"), {3, 269, 185, 6}, 10, QStringLiteral("Termine scheda"), kDarkOrange);
    foot.alignment = Qt::AlignHCenter;
    report.AddObject(foot);
    return report;
}

// Expects a report from MakeCardReport, since each object is looked up by the name given there.
void FillCardReport(Report& repScheda, const std::array<std::string, kCardSheetRows.size()>& values,
                    const QString& footLine) {
    repScheda.SetOrientation(QPageLayout::Portrait);
    repScheda.Object(QStringLiteral("txtTitolo")).text = ToQString(kCardSheetTitle);
    // Memo names count from 1 and the arrays from 0, hence n - 1.
    for (std::size_t n = 1; n <= kCardSheetRows.size(); ++n) {
        repScheda.Object(CaptionMemo(n)).text = ToQString(kCardSheetRows[n - 1].caption);
        repScheda.Object(ValueMemo(n)).text = ToQString(values[n - 1]);
    }
    repScheda.Object(QStringLiteral("txtCalce")).text = footLine;
}

}  // namespace brevano
