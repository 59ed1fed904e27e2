/*
 * Stores the grid as one row-major vector with columns+1 cells per row, where slot 0 of each row
 * and all of row 0 are headers, kept beside per-row and per-column settings. Resizing keeps cells
 * at their column and row and builds new ones from column templates. Resolve clamps ranges, and
 * the overflow queries decide which empty cells a left-aligned text runs over.
 */
#include "platform/grid/GridSheet.h"

#include <algorithm>

namespace cindral {

// Starts from the lone header cell (0,0). Columns are set first because new rows copy the column
// templates.
GridSheet::GridSheet(int columns, int rows) {
    columnInfo_.resize(1);
    rowInfo_.resize(1);
    cells_.resize(1);
    SetColumnCount(columns);
    SetRowCount(rows);
}

GridCell GridSheet::NewCell(int col, int row) const {
    if (row == 0 || col == 0 || static_cast<std::size_t>(col) >= columnInfo_.size()) return {};
    GridCell cell = ColumnInfo(col).Template;
    cell.Value = cell.Type.Initial();
    return cell;
}

void GridSheet::SetColumnCount(int columns) {
    columns = std::max(0, columns);
    if (columns == columns_) return;
    const int oldColumns = columns_;
    columnInfo_.resize(static_cast<std::size_t>(columns + 1));
    // The row stride changes with the column count, so kept cells are copied into a fresh vector;
    // from 2 to 3 columns, cell (c, r) moves from index r*3+c to r*4+c.
    std::vector<GridCell> cells(static_cast<std::size_t>((columns + 1) * (rows_ + 1)));
    for (int r = 0; r <= rows_; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const auto target = static_cast<std::size_t>(r * (columns + 1) + c);
            if (c <= oldColumns) {
                cells[target] = cells_[static_cast<std::size_t>(r * (oldColumns + 1) + c)];
            }
        }
    }
    cells_ = std::move(cells);
    columns_ = columns;
    for (int r = 0; r <= rows_; ++r) {
        for (int c = oldColumns + 1; c <= columns_; ++c) At(c, r) = NewCell(c, r);
    }
}

void GridSheet::SetRowCount(int rows) {
    rows = std::max(0, rows);
    const int oldRows = rows_;
    rowInfo_.resize(static_cast<std::size_t>(rows + 1));
    // Rows sit at the end of the row-major vector, so resizing adds or drops whole rows without
    // moving any cell.
    cells_.resize(static_cast<std::size_t>((columns_ + 1) * (rows + 1)));
    rows_ = rows;
    for (int r = oldRows + 1; r <= rows_; ++r) {
        rowInfo_[static_cast<std::size_t>(r)] = {};
        for (int c = 0; c <= columns_; ++c) At(c, r) = NewCell(c, r);
    }
}

double GridSheet::ColumnWidth(int col) const {
    const double width = ColumnInfo(col).Width;
    return width > 0 ? width : DefaultColumnWidth;
}

bool GridSheet::Resolve(const GridRange& range, int& col1, int& row1, int& col2, int& row2) const {
    col1 = range.AllColumns() ? 1 : std::min(range.Col1, range.Col2);
    col2 = range.AllColumns() ? columns_ : std::max(range.Col1, range.Col2);
    row1 = range.AllRows() ? 1 : std::min(range.Row1, range.Row2);
    // With 4 columns, Block(5, 3, 2, 7) yields columns 2..4 and rows 3..7 before the row clamp;
    // lower bounds stop at 0, so header cells stay reachable.
    row2 = range.AllRows() ? rows_ : std::max(range.Row1, range.Row2);
    col1 = std::max(col1, 0);
    row1 = std::max(row1, 0);
    col2 = std::min(col2, columns_);
    row2 = std::min(row2, rows_);
    return col1 <= col2 && row1 <= row2;
}

namespace {

bool HoldsText(const GridCell& cell) {
    return !cell.Type.Display(cell.Value).isEmpty();
}

bool LeftAligned(const GridCell& cell) {
    const Qt::Alignment horizontal = cell.Style.Alignment & Qt::AlignHorizontal_Mask;
    // With no horizontal alignment set, text counts as left-aligned and numbers do not; justified
    // counts as left.
    if (!horizontal) return !cell.Type.IsNumber();
    return (horizontal & (Qt::AlignLeft | Qt::AlignJustify)) != 0;
}

}  // namespace

int GridSheet::OverflowEndColumn(int col, int row) const {
    if (!textOverflow_ || row < 1 || row > rows_ || col < 1 || col > columns_) return col;
    const GridCell& cell = At(col, row);
    if (!HoldsText(cell) || !LeftAligned(cell)) return col;
    int end = col;
    while (end < columns_ && !ColumnInfo(end + 1).Hidden && !HoldsText(At(end + 1, row))) ++end;
    return end;
}

int GridSheet::OverflowSourceColumn(int col, int row) const {
    if (!textOverflow_ || row < 1 || row > rows_ || col < 2 || col > columns_) return 0;
    if (HoldsText(At(col, row))) return 0;
    // Walks left to the nearest text. A hidden column in between stops the search, and the text
    // counts only if its run reaches col.
    for (int c = col - 1; c >= 1; --c) {
        if (ColumnInfo(c).Hidden) return 0;
        if (HoldsText(At(c, row))) return OverflowEndColumn(c, row) >= col ? c : 0;
    }
    return 0;
}

}  // namespace cindral
