#pragma once

#include "platform/richtext/rtf/RtfDocument.h"

#include <vector>

// Where the cells of a table stand: the right edges the writer gives them, and the column grid
// an editor that only knows whole columns places them on.
namespace cindral::rtf {

// The narrowest a cell without a width of its own is made when the page has no room left.
inline constexpr int kMinDefaultCellWidth = 360;

// The right edge of each cell of a row (at most kMaxTableColumns), in twips from the left
// margin, strictly increasing and within kMaxTwips. Cells without a width share what the cells
// with one leave of usableWidth (the page between its margins) right of the table's left offset.
std::vector<int> CellRightEdges(const Row& row, int leftOffset, int usableWidth);

// One cell on the grid: its first column and how many columns it covers.
struct GridPlace {
    int column = 0;
    int span = 1;
    bool operator==(const GridPlace&) const = default;
};

struct TableGrid {
    std::vector<int> columnWidths;             // twips; 0 when no cell states one
    std::vector<std::vector<GridPlace>> rows;  // a place for each cell of each row
};

// The grid of a table. When every cell has a width, the columns are the distinct right edges
// of all rows and a cell covers the columns up to its own right edge, so that a row written
// with merged cells keeps each text under its heading. Otherwise, or when the edges do not
// make a grid of at most kMaxTableColumns columns, cell n of each row stands in column n.
TableGrid PlaceCells(const Table& table);

}  // namespace cindral::rtf
