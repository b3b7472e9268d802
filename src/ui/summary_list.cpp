/*
 * Keeps the lines of a list window in a flat model and shows them in a list view. SetLines hands
 * the lines to Reset, which sorts them if asked and works out one size that serves every item. The
 * view then asks index, rowCount and data for what it lays out, and the delegate paints it.
 * Selected and Select speak in row numbers of the model, so after sorting a row is a place in the
 * sorted lines.
 */
#include "ui/summary_list.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "ui/qt_text.h"
#include "ui/summary_line_delegate.h"

namespace brevano {
namespace {

// Lists are at least this wide, so that long lines scroll sideways.
constexpr int kItemWidth = 1600;

}  // namespace

QFont SummaryLineFont() { return QFont(QStringLiteral("Courier New"), 12); }

void SummaryLines::Reset(LineList lines, bool sorted) {
    // The lines and the item size both change between the begin and end calls. The reset makes the
    // view drop its old indexes and selection, so Selected() is empty afterwards.
    beginResetModel();
    lines_ = std::move(lines);
    if (sorted) lines_.SortWithoutRegardToCase();
    // Wide enough for the longest line, and never narrower than the list's usual width.
    const QFontMetrics metrics(SummaryLineFont());
    // With an advance of 10, a longest line of 200 gives 2008 pixels, while one of 100 gives 1008
    // and the list stays at 1600. The delegate insets the text at both sides and clips it there,
    // so the glyphs' width alone would not be enough.
    const qsizetype width = std::max<qsizetype>(
        kItemWidth, static_cast<qsizetype>(lines_.LongestLine()) * metrics.horizontalAdvance(u'M') + 8);
    itemSize_ = QSize(static_cast<int>(width), metrics.height() + 2);
    endResetModel();
}

// Asked for every line when the list lays out: answered without the generic checks' calls.
QModelIndex SummaryLines::index(int row, int column, const QModelIndex& parent) const {
    const bool exists = row >= 0 && static_cast<std::size_t>(row) < lines_.size() && column == 0 && !parent.isValid();
    return exists ? createIndex(row, column) : QModelIndex();
}

int SummaryLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant SummaryLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(lines_[static_cast<std::size_t>(index.row())]);
        // The same font that Reset measures with, so the widths agree.
        case Qt::FontRole:
            return SummaryLineFont();
        case Qt::ForegroundRole:
            return QColor(Qt::black);
        case Qt::SizeHintRole:
            return itemSize_;
        default:
            return {};
    }
}

// The model is both a member and a child of the list. Members are destroyed before the base class
// deletes its children, and the model then leaves that list, so it is deleted once.
SummaryList::SummaryList(QWidget* parent) : QListView(parent), model_(this) {
    setModel(&model_);
    // The view does not own its delegate; the parent given here deletes it.
    setItemDelegate(new SummaryLineDelegate(this));
    setFont(SummaryLineFont());
    // Holds because data gives the same size hint for each line, and spares the view from asking
    // for it line by line.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setStyleSheet(QStringLiteral("QListView { background: white; color: black; }"));
}

void SummaryList::SetLines(LineList lines, bool sorted) { model_.Reset(std::move(lines), sorted); }

QStringList SummaryList::LinesAsText() const {
    QStringList text;
    text.reserve(static_cast<qsizetype>(Lines().size()));
    for (const std::string_view line : Lines()) text.push_back(ToQString(line));
    return text;
}

std::optional<std::size_t> SummaryList::Selected() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(selected.front().row());
}

void SummaryList::Select(std::size_t row) {
    // A row past the end gives an invalid index, which selects nothing.
    const QModelIndex index = model_.index(static_cast<int>(row));
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void SummaryList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

// Return opens the selected line as a double-click does, so the keyboard alone finds a card.
void SummaryList::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries the keypad modifier, which is masked out below; with Shift
    // or Ctrl the key goes to the base class.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Selected()) {
        event->accept();
        emit DoubleClicked();
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace brevano
