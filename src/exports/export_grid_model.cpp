/*
 * Serves an archive's rows to a table view, with a computed record number in front of the stored
 * texts. Grid column c therefore reads cell c - 1 of a row. Fill loads the rows through the
 * definition's own reader, and accepted edits overwrite the same rows that the export later takes.
 */
#include "exports/export_grid_model.h"

#include "ui/qt_text.h"

namespace brevano {

// The columns are kept as a span, not copied, so the definition they come from must outlive the
// model.
ExportGridModel::ExportGridModel(std::span<const GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns) {}

void ExportGridModel::Fill(const ExportDefinition& definition, const std::filesystem::path& programFolder) {
    beginResetModel();
    // A failure is not reported: the grid keeps what was read before it.
    (void)definition.fill(programFolder, rows_);
    endResetModel();
}

int ExportGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.cells.size());
}

int ExportGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size()) + 1;
}

const GridColumn& ExportGridModel::Column(int section) const {
    // Section 1 is the definition's column 0.
    return section == 0 ? kNumberColumn : columns_[static_cast<std::size_t>(section - 1)];
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // Rows from filled on were sized but not read, so their number stays blank.
    if (index.column() == 0) return index.row() < rows_.filled ? QString::number(index.row() + 1) : QString();
    return ToQString(rows_.cells[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column() - 1)]);
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The record number is not editable, so column 0 is refused here, before the subtraction below
    // could give -1.
    if (!index.isValid() || role != Qt::EditRole || !Column(index.column()).editable) return false;
    rows_.cells[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column() - 1)] =
        ToUtf8(value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Column(index.column()).editable ? flags | Qt::ItemIsEditable : flags;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
    return ToQString(Column(section).header);
}

}  // namespace brevano
