// The list of the list windows: one fixed-pitch line per item ("Courier New" 12, black),
// kept in a model so that a hundred thousand lines fill, scroll and search at once.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>
#include <optional>

#include "ui/line_list.h"

namespace brevano {

class SummaryLines final : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the lines; a sorted list orders them ascending, A to Z without regard to case
    // and every other character by its code, equal lines in the order given.
    void Reset(LineList lines, bool sorted);
    const LineList& Lines() const { return lines_; }

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    LineList lines_;
    QSize itemSize_;
};

class SummaryList final : public QListView {
    Q_OBJECT
  public:
    explicit SummaryList(QWidget* parent = nullptr);

    void SetLines(LineList lines, bool sorted);
    void Clear() { SetLines({}, false); }
    const LineList& Lines() const { return model_.Lines(); }
    QStringList LinesAsText() const;

    // The selected item's number, counted from 0.
    std::optional<std::size_t> Selected() const;
    void Select(std::size_t row);

  signals:
    // A double-click anywhere on the list, on an item or not, or Return on a selected item.
    void DoubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    SummaryLines model_;
};

// The items' font.
QFont SummaryLineFont();

}  // namespace brevano
