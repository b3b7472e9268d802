// The export grid's contents: the record number, then one text per column. Only the columns
// marked editable take the user's changes, which stay in the grid for the next export.
#pragma once

#include <QAbstractTableModel>
#include <span>

#include "exports/export_definition.h"

namespace brevano {

class ExportGridModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    ExportGridModel(std::span<const GridColumn> columns, QObject* parent = nullptr);

    // Replaces every row with those read from the archive.
    void Fill(const ExportDefinition& definition, const std::filesystem::path& programFolder);

    // The rows without the record number, edits included.
    std::span<const SpreadsheetRow> Rows() const { return rows_.cells; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The record number's column, in front of the definition's columns.
    static constexpr GridColumn kNumberColumn{"colNum", "N.", 60, false};
    const GridColumn& Column(int section) const;

  private:
    std::span<const GridColumn> columns_;
    ExportRows rows_;
};

}  // namespace brevano
