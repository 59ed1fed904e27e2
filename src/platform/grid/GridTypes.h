#pragma once

#include <QFlags>
#include <QString>
#include <Qt>

namespace cindral {

// Cells are addressed by column and row, both counted from 1; column 0 is the row-header
// column and row 0 the column-header row. In a range, -1 (GridAll) stands for every column
// or every row.
inline constexpr int GridAll = -1;

struct GridRange {
    int Col1 = 1;
    int Row1 = 1;
    int Col2 = 1;
    int Row2 = 1;

    static constexpr GridRange Cell(int col, int row) { return {col, row, col, row}; }
    static constexpr GridRange Block(int col1, int row1, int col2, int row2) { return {col1, row1, col2, row2}; }
    // Every row of one column, or every column of one row.
    static constexpr GridRange Column(int col) { return {col, GridAll, col, GridAll}; }
    static constexpr GridRange Row(int row) { return {GridAll, row, GridAll, row}; }
    static constexpr GridRange All() { return {GridAll, GridAll, GridAll, GridAll}; }

    constexpr bool AllColumns() const { return Col1 == GridAll || Col2 == GridAll; }
    constexpr bool AllRows() const { return Row1 == GridAll || Row2 == GridAll; }
    constexpr bool operator==(const GridRange&) const = default;
};

// Border sides of a cell; their values add up as the grid reports a cell's border type
// (4 top, 8 bottom, 12 both).
enum class BorderSide : unsigned { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Borders, BorderSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(Borders)

// The move of the cursor from one cell to another; NewCol and NewRow are -1 when the focus
// leaves the grid. A handler may set Cancel to keep the cursor where it was (ignored when the
// focus leaves).
struct GridLeaveCell {
    int Col = 0;
    int Row = 0;
    int NewCol = 0;
    int NewRow = 0;
    bool Cancel = false;
};

// A key pressed while the grid (not a cell editor) has the focus. Key is a Qt::Key; a handler
// that sets Handled keeps the grid from acting on it.
struct GridKeyDown {
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
    bool Handled = false;
};

// The character a key produces, control characters included (Ctrl+C is 3, Ctrl+V 22); a
// handler that sets Character to 0 swallows it.
struct GridKeyPress {
    int Character = 0;
};

// A selected block dragged onto another place of the grid. Before the move, handlers may
// change the flags: ValuesOnly moves values and keeps the cells' formats and types where
// they are; Copy leaves the source as it was; Cancel drops nothing.
struct GridBlockDrop {
    GridRange Source;
    GridRange Target;
    bool Overwrite = true;
    bool Copy = false;
    bool ValuesOnly = false;
    bool Cancel = false;
};

}  // namespace cindral
