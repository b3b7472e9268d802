// How a list window's line is painted: the style draws the item (its background, the selection,
// the focus frame) and the line's glyphs are placed one fixed advance apart, the font being of
// fixed pitch, instead of shaping and eliding every line at each paint: a line's text never
// needs either, the item being as wide as the longest line.
#pragma once

#include <QRawFont>
#include <QStyledItemDelegate>

namespace brevano {

class SummaryLineDelegate final : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    // The font's glyphs, taken again whenever the items' font changes.
    const QRawFont& GlyphsOf(const QFont& font) const;

    mutable QFont font_;
    mutable QRawFont glyphs_;
    mutable qreal advance_ = 0;
};

}  // namespace brevano
