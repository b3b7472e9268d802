// Driving the two certificate list windows: records laid into "Certificati.pro", a
// certificate window stand-in that records what the lists show on it, and list helpers.
#pragma once

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QStyle>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "certificates/certificate_fixture.h"
#include "certificates/certificate_targets.h"
#include "ui/summary_list.h"

namespace brevano::test {

struct ShownCertificate {
    std::string name;
    int n;
    bool operator==(const ShownCertificate&) const = default;
};

class RecordingCertificateCard final : public CertificateCardTarget {
  public:
    void ShowCertificateRecord(const TSchedaCertificato& record, int n) override {
        shown.push_back({record.Text(CertificateField::Paziente), n});
        records.push_back(record);
    }
    std::vector<ShownCertificate> shown;
    std::vector<TSchedaCertificato> records;
};

// A stored certificate of name with the given dates, doctor and Completato flag.
inline TSchedaCertificato Certificate(const std::string& name, const std::string& issued,
                                      std::optional<bool> completato = false) {
    TSchedaCertificato record = SampleRecord(QString::fromStdString(name), completato);
    record.SetText(CertificateField::Data, issued);
    return record;
}

inline QStringList ItemsOf(const QWidget& window) {
    QStringList items;
    for (const std::string_view line : Find<SummaryList>(window, "lstRecords").Lines())
        items.push_back(QString::fromUtf8(line));
    return items;
}

// The names at the head of the listed lines.
inline QStringList ListedNames(const QWidget& window) {
    QStringList names;
    for (const QString& item : ItemsOf(window)) names.push_back(item.section(QStringLiteral("  "), 0, 0).trimmed());
    return names;
}

// Where the list paints the end of a row's first characters, from the left of its viewport; the
// glyphs stand one advance apart from the style's text margin.
inline qreal PaintedEnd(const SummaryList& list, int row, qsizetype characters) {
    const QRect item = list.visualRect(list.model()->index(row, 0));
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return item.left() + margin + characters * QFontMetricsF(list.font()).horizontalAdvance(u'M');
}

inline void DoubleClickRow(const QWidget& window, int row) {
    auto& list = Find<SummaryList>(window, "lstRecords");
    const QRect item = list.visualRect(list.model()->index(row, 0));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item.center());
}

// Chooses the row with a click, then presses Return on the list.
inline void EnterOnRow(const QWidget& window, int row) {
    auto& list = Find<SummaryList>(window, "lstRecords");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 0)).center());
    QTest::keyClick(&list, Qt::Key_Return);
}

inline void FindInListOf(const QWidget& window, const QString& text) {
    auto& box = Find<QLineEdit>(window, "txtTrova");
    box.clear();
    TypeText(&box, text);
    QTest::mouseClick(&Find<QPushButton>(window, "btnTrova"), Qt::LeftButton);
}

}  // namespace brevano::test
