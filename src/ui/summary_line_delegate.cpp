#include "ui/summary_line_delegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>

namespace brevano {

const QRawFont& SummaryLineDelegate::GlyphsOf(const QFont& font) const {
    if (!glyphs_.isValid() || font != font_) {
        font_ = font;
        glyphs_ = QRawFont::fromFont(font);
        advance_ = QFontMetricsF(font).horizontalAdvance(u'M');
    }
    return glyphs_;
}

void SummaryLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QRawFont& glyphs = GlyphsOf(item.font);
    const QList<quint32> indexes = glyphs.glyphIndexesForString(item.text);
    // A character the font has no glyph for is left to the style, which falls back on another.
    if (!glyphs.isValid() || std::ranges::find(indexes, quint32{0}) != indexes.end()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    item.text.clear();  // the style draws the item, the glyphs below are its text
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    if (indexes.isEmpty()) return;

    // Where the style puts a line: its text margin in from the left, centred from top to bottom.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRectF textRect = QRectF(item.rect).adjusted(margin, 0, -margin, 0);
    const qreal lineHeight = glyphs.ascent() + glyphs.descent();
    const qreal baseline = textRect.top() + (textRect.height() - lineHeight) / 2 + glyphs.ascent();
    QList<QPointF> positions;
    positions.reserve(indexes.size());
    for (qsizetype i = 0; i < indexes.size(); ++i) positions.append({textRect.left() + i * advance_, baseline});

    QGlyphRun run;
    run.setRawFont(glyphs);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    const bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(textRect, Qt::IntersectClip);
    painter->drawGlyphRun({}, run);
    painter->restore();
}

}  // namespace brevano
