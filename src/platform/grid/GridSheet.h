#pragma once

#include "platform/grid/CellType.h"
#include "platform/grid/GridTypes.h"

#include <QColor>

#include <vector>

namespace cindral {

// How a cell looks; each setting unset (invalid colour, size 0, empty alignment) takes the
// grid's own.
struct CellStyle {
    QColor TextColor;
    QColor Background;
    double FontSize = 0;
    bool Bold = false;
    // Empty: numbers right-aligned, everything else left-aligned.
    Qt::Alignment Alignment;
    Borders BorderSides;
    QColor BorderColor = Qt::black;
    Qt::PenStyle BorderStyle = Qt::SolidLine;
    bool Locked = false;

    bool operator==(const CellStyle&) const = default;
};

struct GridCell {
    CellType Type;
    CellValue Value;
    CellStyle Style;
};

struct GridRowInfo {
    bool Hidden = false;
    // Points; 0 sizes the row to its text.
    double Height = 0;
    qint32 Data = 0;
    // A printed page ends before this row.
    bool PageBreak = false;
};

struct GridColumnInfo {
    bool Hidden = false;
    // In character units (CharacterUnitPoints); 0 takes the default width.
    double Width = 0;
    // What a row added later holds in this column.
    GridCell Template;
};

// The cells of a grid with their header row and column, and the rows' and columns'
// settings. Plain data: the grid widget shows it, the printer prints it.
class GridSheet {
public:
    static constexpr double DefaultColumnWidth = 9.0;
    // The grid's character unit of column widths, in points (135 twips): a column 8 units
    // wide holds "(99,999,999)" in 8-point type.
    static constexpr double CharacterUnitPoints = 6.75;

    GridSheet(int columns, int rows);

    int ColumnCount() const { return columns_; }
    int RowCount() const { return rows_; }
    // Rows and columns added take their column's template; removed ones are gone.
    void SetColumnCount(int columns);
    void SetRowCount(int rows);

    bool Contains(int col, int row) const { return col >= 0 && col <= columns_ && row >= 0 && row <= rows_; }
    // Cells 0..ColumnCount x 0..RowCount; callers check Contains first.
    GridCell& At(int col, int row) { return cells_[Index(col, row)]; }
    const GridCell& At(int col, int row) const { return cells_[Index(col, row)]; }
    GridRowInfo& RowInfo(int row) { return rowInfo_[static_cast<std::size_t>(row)]; }
    const GridRowInfo& RowInfo(int row) const { return rowInfo_[static_cast<std::size_t>(row)]; }
    GridColumnInfo& ColumnInfo(int col) { return columnInfo_[static_cast<std::size_t>(col)]; }
    const GridColumnInfo& ColumnInfo(int col) const { return columnInfo_[static_cast<std::size_t>(col)]; }
    double ColumnWidth(int col) const;

    // Left-aligned text wider than its cell runs on over the empty cells to its right, as in
    // report layouts with narrow columns; off by default.
    bool TextOverflow() const { return textOverflow_; }
    void SetTextOverflow(bool on) { textOverflow_ = on; }
    // The last column the text of cell (col, row) runs over: col itself unless TextOverflow is
    // on and the text is left-aligned, else up to the cell before the first one that holds a
    // text or is hidden.
    int OverflowEndColumn(int col, int row) const;
    // For an empty cell: the column of the text that runs over it, 0 for none.
    int OverflowSourceColumn(int col, int row) const;

    // The range's bounds within the sheet: GridAll becomes 1..count, bounds are put in
    // order and clamped. False when nothing of the range lies in the sheet.
    bool Resolve(const GridRange& range, int& col1, int& row1, int& col2, int& row2) const;

    // Runs fn(GridCell&) on every cell of the range; for a range over all rows, the
    // templates of its columns too, so that rows added later get the same setting.
    template <class Fn>
    void ForEach(const GridRange& range, Fn fn) {
        int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        if (!Resolve(range, c1, r1, c2, r2)) return;
        for (int r = r1; r <= r2; ++r) {
            for (int c = c1; c <= c2; ++c) fn(At(c, r));
        }
        if (range.AllRows()) {
            for (int c = c1; c <= c2; ++c) fn(ColumnInfo(c).Template);
        }
    }

private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_ + 1) + static_cast<std::size_t>(col);
    }
    GridCell NewCell(int col, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<GridCell> cells_;
    std::vector<GridRowInfo> rowInfo_;
    std::vector<GridColumnInfo> columnInfo_;
    bool textOverflow_ = false;
};

}  // namespace cindral
