/*
 * Holds a report grid as one flat row-major vector of cells, with per-row vectors for hidden flags
 * and page breaks and per-column vectors for hidden flags, widths and alignment. Every accessor
 * turns its 1-based address into a vector index through RowIndex or ColumnIndex. Both throw
 * std::out_of_range, so no address reaches a vector unchecked. A cell's alignment falls back to
 * its column's when the cell sets none.
 */
#include "statements/logic/ReportTable.h"

#include <stdexcept>

namespace cindral {

// The throw expressions reject a size below 1 before any vector is built. New columns are 8
// characters wide and aligned left, and no row or column starts hidden.
ReportTable::ReportTable(int columns, int rows)
    : columns_(columns < 1 ? throw std::out_of_range("a report has at least one column") : columns),
      rows_(rows < 1 ? throw std::out_of_range("a report has at least one row") : rows),
      cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)),
      rowHidden_(static_cast<std::size_t>(rows), 0),
      columnHidden_(static_cast<std::size_t>(columns), 0),
      rowBreak_(static_cast<std::size_t>(rows), 0),
      widths_(static_cast<std::size_t>(columns), 8.0),
      alignment_(static_cast<std::size_t>(columns), CellAlignment::Left) {}

std::size_t ReportTable::ColumnIndex(int col) const {
    if (col < 1 || col > columns_) throw std::out_of_range("report column " + std::to_string(col));
    return static_cast<std::size_t>(col - 1);
}

std::size_t ReportTable::RowIndex(int row) const {
    if (row < 1 || row > rows_) throw std::out_of_range("report row " + std::to_string(row));
    return static_cast<std::size_t>(row - 1);
}

std::size_t ReportTable::CellIndex(int col, int row) const {
    // Row-major: in a 40-column table, cell (3, 2) is at 1 * 40 + 2 = 42.
    return RowIndex(row) * static_cast<std::size_t>(columns_) + ColumnIndex(col);
}

const ReportCell& ReportTable::Cell(int col, int row) const {
    return cells_[CellIndex(col, row)];
}
ReportCell& ReportTable::Cell(int col, int row) {
    return cells_[CellIndex(col, row)];
}

void ReportTable::SetText(int col, int row, std::string text) {
    ReportCell& cell = Cell(col, row);
    cell.Text = std::move(text);
    // Clearing the amount keeps a cell that held a value from still being read as one once it
    // shows a caption.
    cell.Value.reset();
}

void ReportTable::SetValue(int col, int row, Currency value, std::string text) {
    ReportCell& cell = Cell(col, row);
    cell.Text = std::move(text);
    cell.Value = value;
}

void ReportTable::SetRule(int col1, int col2, int row, CellRule rule) {
    // When col1 > col2 nothing changes. A bad column throws only after the cells before it have
    // been set.
    for (int col = col1; col <= col2; ++col) Cell(col, row).Rule = rule;
}

void ReportTable::SetCellAlignment(int col1, int col2, int row, CellAlignment alignment) {
    for (int col = col1; col <= col2; ++col) Cell(col, row).Align = alignment;
}

CellAlignment ReportTable::AlignmentOf(int col, int row) const {
    const ReportCell& cell = Cell(col, row);
    // The cell's own alignment wins; otherwise the column's applies.
    return cell.Align ? *cell.Align : Alignment(col);
}

bool ReportTable::HasRowPageBreak(int row) const {
    return rowBreak_[RowIndex(row)] != 0;
}
void ReportTable::SetRowPageBreak(int row, bool pageBreak) {
    // Stored as 0 or 1, which is what the readers compare against.
    rowBreak_[RowIndex(row)] = pageBreak ? 1 : 0;
}

bool ReportTable::IsRowHidden(int row) const {
    return rowHidden_[RowIndex(row)] != 0;
}
void ReportTable::SetRowHidden(int row, bool hidden) {
    rowHidden_[RowIndex(row)] = hidden ? 1 : 0;
}
bool ReportTable::IsColumnHidden(int col) const {
    return columnHidden_[ColumnIndex(col)] != 0;
}
void ReportTable::SetColumnHidden(int col, bool hidden) {
    columnHidden_[ColumnIndex(col)] = hidden ? 1 : 0;
}

std::vector<int> ReportTable::VisibleRows() const {
    std::vector<int> rows;
    // Rows come out in ascending order, so a caller can lay them out directly.
    for (int row = 1; row <= rows_; ++row) {
        if (!IsRowHidden(row)) rows.push_back(row);
    }
    return rows;
}

std::vector<int> ReportTable::VisibleColumns() const {
    std::vector<int> columns;
    for (int col = 1; col <= columns_; ++col) {
        if (!IsColumnHidden(col)) columns.push_back(col);
    }
    return columns;
}

double ReportTable::ColumnWidth(int col) const {
    return widths_[ColumnIndex(col)];
}
void ReportTable::SetColumnWidth(int col, double characters) {
    widths_[ColumnIndex(col)] = characters;
}
CellAlignment ReportTable::Alignment(int col) const {
    return alignment_[ColumnIndex(col)];
}
void ReportTable::SetAlignment(int col, CellAlignment alignment) {
    alignment_[ColumnIndex(col)] = alignment;
}

void ReportTable::SetScroll(int leftColumn, int frozenColumns) {
    // Called only for its range check; the index it returns is not used.
    ColumnIndex(leftColumn);
    // At least one column must still scroll: a 40-column table allows 0 to 39 frozen columns.
    if (frozenColumns < 0 || frozenColumns >= columns_) throw std::out_of_range("frozen report columns");
    leftColumn_ = leftColumn;
    frozenColumns_ = frozenColumns;
}

}  // namespace cindral
