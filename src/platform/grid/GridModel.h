#pragma once

#include "platform/grid/GridSheet.h"

#include <QAbstractTableModel>
#include <QFont>

namespace cindral {

// The sheet as a Qt item model: data rows and columns 1.. become model rows and columns
// 0..; the header row and column are the model's header data. Internal to the grid.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(QObject* parent = nullptr);

    GridSheet& Sheet() { return sheet_; }
    const GridSheet& Sheet() const { return sheet_; }
    void SetBaseFont(const QFont& font);
    const QFont& BaseFont() const { return font_; }
    QFont CellFont(const CellStyle& style) const;

    QModelIndex IndexOf(int col, int row) const { return index(row - 1, col - 1); }
    static int ColumnOf(const QModelIndex& index) { return index.column() + 1; }
    static int RowOf(const QModelIndex& index) { return index.row() + 1; }
    const GridCell& CellOf(const QModelIndex& index) const { return sheet_.At(ColumnOf(index), RowOf(index)); }

    // Repaints the cells of the range (headers included); while changes are held back, the
    // whole sheet is repainted once when they are released.
    void CellsChanged(const GridRange& range);
    void HoldChanges(bool hold);
    // Row or column counts change.
    void SetSize(int columns, int rows);

    // Stores user input in a cell when its type accepts it; false (and no change) otherwise.
    bool SetUserInput(int col, int row, const QString& input);
    bool SetUserNumber(int col, int row, double number);
    bool SetUserValue(int col, int row, const CellValue& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    // The user changed a cell's value (editor, check box).
    void cellEdited(int col, int row);
    void checkClicked(int col, int row);

private:
    QVariant CellData(const GridCell& cell, int role, bool header, bool columnHeader) const;
    bool Store(int col, int row, const std::optional<CellValue>& value);

    GridSheet sheet_{0, 0};
    QFont font_;
    bool holding_ = false;
    bool heldChanges_ = false;
};

}  // namespace cindral
