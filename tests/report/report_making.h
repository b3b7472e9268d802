// Small reports for the tests of the report layer, and lookups in prepared pages.
#pragma once

#include <QStringList>
#include <vector>

#include "report/report.h"

namespace brevano::test {

inline ReportObject MakeMemo(const QString& name, QRectF box, const QString& text, int points = 10) {
    ReportObject memo;
    memo.name = name;
    memo.box = box;
    memo.text = text;
    memo.font = QFont(QStringLiteral("Arial"), points);
    return memo;
}

// The text items of page that come from the object named name.
inline std::vector<PlacedItem> TextsOf(const PreparedPage& page, const QString& name) {
    std::vector<PlacedItem> texts;
    for (const PlacedItem& item : page.items) {
        if (item.kind == PlacedKind::Text && item.name == name) texts.push_back(item);
    }
    return texts;
}

// The lines of the numbered list "Riga 1" ... "Riga count".
inline QStringList NumberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines.push_back(QStringLiteral("Riga %1").arg(i));
    return lines;
}

// A landscape A4 report with a title band, a memo of lines that may split, and a footer.
inline Report ListReport(const QStringList& lines, double pitch = 4.0) {
    Report report(QStringLiteral("Elenco"), {QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)});
    report.AddBand({QStringLiteral("Titolo"),
                    BandKind::Title,
                    8,
                    false,
                    {MakeMemo(QStringLiteral("txtTitolo"), {2, 1, 273, 5}, QStringLiteral("Elenco"))}});
    ReportObject memo = MakeMemo(QStringLiteral("txtRighe"), {3, 0, 273, pitch * lines.size()}, lines.join(u'\n'));
    memo.linePitch = pitch;
    report.AddBand({QStringLiteral("Dati"), BandKind::MasterData, pitch * lines.size() + 2, true, {memo}});
    report.AddBand({QStringLiteral("Piede"),
                    BandKind::Footer,
                    8,
                    false,
                    {MakeMemo(QStringLiteral("txtPiede"), {3, 2, 272, 5}, QStringLiteral("Fine"))}});
    return report;
}

}  // namespace brevano::test
