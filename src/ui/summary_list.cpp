#include "ui/summary_list.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "ui/qt_text.h"

namespace brevano {
namespace {

// Lists are at least this wide, so that long lines scroll sideways.
constexpr int kItemWidth = 1600;

// Lines ordered by their text with A to Z folded to capitals, equal ones as given. Each line's
// first bytes, folded, are packed into integers once, so that most comparisons are integer
// comparisons; only lines that agree on those are compared further.
struct SortKey {
    std::array<std::uint64_t, 6> head;
    std::size_t index;
};

constexpr std::size_t kHeadBytes = sizeof(SortKey::head);

unsigned char Folded(char c) {
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Eight bytes at once: each of a to z loses 0x20, every other byte stays.
std::uint64_t FoldedWord(std::uint64_t bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x80 * kOnes;
    const std::uint64_t low = bytes & ~kHighBits;
    const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;      // high bit: at least 'a'
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;  // high bit: beyond 'z'
    const std::uint64_t lower = fromA & ~pastZ & ~bytes & kHighBits;
    return bytes - (lower >> 2);
}

// Bytes past the end count as 0, below every byte: a line sorts before its longer copies.
SortKey KeyOf(const std::string& line, std::size_t index) {
    std::array<unsigned char, kHeadBytes> head{};
    std::memcpy(head.data(), line.data(), std::min(line.size(), kHeadBytes));
    SortKey key{{}, index};
    for (std::size_t word = 0; word < key.head.size(); ++word) {
        std::uint64_t bigEndian = 0;  // the first byte most significant, as the comparison reads it
        for (std::size_t i = 0; i < 8; ++i) bigEndian = bigEndian << 8 | head[word * 8 + i];
        key.head[word] = FoldedWord(bigEndian);
    }
    return key;
}

// The folded comparison of what follows the heads; bytes that are equal as they stand need no
// folding.
int CompareTails(std::string_view a, std::string_view b) {
    a.remove_prefix(std::min(a.size(), kHeadBytes));
    b.remove_prefix(std::min(b.size(), kHeadBytes));
    while (true) {
        const auto [inA, inB] = std::ranges::mismatch(a, b);
        if (inA == a.end() || inB == b.end()) return static_cast<int>(inB == b.end()) - static_cast<int>(inA == a.end());
        if (Folded(*inA) != Folded(*inB)) return Folded(*inA) < Folded(*inB) ? -1 : 1;
        a.remove_prefix(static_cast<std::size_t>(inA - a.begin()) + 1);
        b.remove_prefix(static_cast<std::size_t>(inB - b.begin()) + 1);
    }
}

void SortWithoutRegardToCase(std::vector<std::string>& lines) {
    std::vector<SortKey> keys(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) keys[i] = KeyOf(lines[i], i);
    std::ranges::sort(keys, [&](const SortKey& a, const SortKey& b) {
        if (a.head != b.head) return a.head < b.head;
        if (const int tails = CompareTails(lines[a.index], lines[b.index]); tails != 0) return tails < 0;
        return a.index < b.index;
    });
    // Each line to its place by following the permutation's cycles: no second vector of lines.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].index == i) continue;
        std::string held = std::move(lines[i]);
        std::size_t place = i;
        while (keys[place].index != i) {
            const std::size_t from = keys[place].index;
            lines[place] = std::move(lines[from]);
            keys[place].index = place;
            place = from;
        }
        lines[place] = std::move(held);
        keys[place].index = place;
    }
}

qsizetype Characters(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// In characters; a line of no more bytes than the longest so far cannot be longer, so most
// lines are not looked into.
qsizetype LongestLine(const std::vector<std::string>& lines) {
    qsizetype longest = 0;
    for (const std::string& line : lines) {
        if (static_cast<qsizetype>(line.size()) > longest) longest = std::max(longest, Characters(line));
    }
    return longest;
}

}  // namespace

QFont SummaryLineFont() { return QFont(QStringLiteral("Courier New"), 12); }

void SummaryLines::Reset(std::vector<std::string> lines, bool sorted) {
    beginResetModel();
    lines_ = std::move(lines);
    if (sorted) SortWithoutRegardToCase(lines_);
    // Wide enough for the longest line, and never narrower than the list's usual width.
    const QFontMetrics metrics(SummaryLineFont());
    const qsizetype width = std::max<qsizetype>(kItemWidth, LongestLine(lines_) * metrics.horizontalAdvance(u'M') + 8);
    itemSize_ = QSize(static_cast<int>(width), metrics.height() + 2);
    endResetModel();
}

int SummaryLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant SummaryLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(lines_[static_cast<std::size_t>(index.row())]);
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

SummaryList::SummaryList(QWidget* parent) : QListView(parent), model_(this) {
    setModel(&model_);
    setFont(SummaryLineFont());
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setStyleSheet(QStringLiteral("QListView { background: white; color: black; }"));
}

void SummaryList::SetLines(std::vector<std::string> lines, bool sorted) { model_.Reset(std::move(lines), sorted); }

QStringList SummaryList::LinesAsText() const {
    QStringList text;
    text.reserve(static_cast<qsizetype>(Lines().size()));
    for (const std::string& line : Lines()) text.push_back(ToQString(line));
    return text;
}

std::optional<std::size_t> SummaryList::Selected() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(selected.front().row());
}

void SummaryList::Select(std::size_t row) {
    const QModelIndex index = model_.index(static_cast<int>(row));
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void SummaryList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

}  // namespace brevano
