/*
 * Tests SpreadsheetGrid. Calls take (column, row), and a range is a Block of (column, row, column,
 * row). Row 0 and column 0 hold header texts, which are stored exactly as given. In data cells the
 * cell type decides what a program write keeps: text is cut to its length, list cells store the
 * item index, and numbers must fit their range. Locks stop pastes but not program writes. Copy,
 * cut and paste move blocks through the system clipboard as tab-separated lines, and rows added
 * later take their column's settings.
 */
#include "platform/grid/SpreadsheetGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// The start-up loan grid of the interview: 6 columns, 20 lines.
class LoanGrid : public ::testing::Test {
protected:
    // The types are set column by column. The Block on column 6, rows 1 to 2, is set after
    // Column(6), so those two cells take the wider 0..9999 range.
    void SetUp() override {
        grid.SetColumnCount(6);
        grid.SetRowCount(20);
        grid.SetCellType(GridRange::Column(1), CellType::Text(30));
        grid.SetCellType(GridRange::Column(2), CellType::List({QStringLiteral("Standard"), QStringLiteral("One-pay")}));
        grid.SetCellType(GridRange::Column(3), CellType::Integer(0, 99999999, true));
        grid.SetCellType(GridRange::Column(4), CellType::Number(2, 0, 100));
        grid.SetCellType(GridRange::Column(5), CellType::Number(2, 0, 999999.99));
        grid.SetCellType(GridRange::Column(6), CellType::Integer(0, 999));
        grid.SetCellType(GridRange::Block(6, 1, 6, 2), CellType::Integer(0, 9999));
        // Row 0 is the header row, so this writes the header text of column 1.
        grid.SetText(1, 0, QStringLiteral("Loan Description"));
    }
    SpreadsheetGrid grid;
};

TEST_F(LoanGrid, ProgramWritesFollowTheCellTypes) {
    // The 41-character text is cut to the column's 30 characters, and the write still reports
    // success.
    EXPECT_TRUE(grid.SetText(1, 1, QStringLiteral("A description that is longer than thirty")));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("A description that is longer t"));
    // A list cell's value is the item index. With two items only 0 and 1 fit, so 2 is refused.
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("Standard"));  // a new list cell shows its first item
    EXPECT_TRUE(grid.SetValue(2, 1, 1));
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("One-pay"));
    EXPECT_EQ(grid.Value(2, 1), QStringLiteral("1"));
    EXPECT_FALSE(grid.SetValue(2, 1, 2));

    // Value() keeps the number as written, 313.3637, while Text() shows it formatted to the
    // column's 2 decimals.
    EXPECT_TRUE(grid.SetValue(5, 1, 313.3637));
    EXPECT_EQ(grid.Value(5, 1), QStringLiteral("313.3637"));
    EXPECT_EQ(grid.Text(5, 1), FormatGridNumber(313.3637, 2, false));
    EXPECT_DOUBLE_EQ(grid.NumberValue(5, 1), 313.3637);

    // Column 6 takes four digits only in rows 1 and 2, which the Block in SetUp covers. Row 3
    // keeps the column's 0..999.
    EXPECT_TRUE(grid.SetValue(6, 1, 9999));  // rows 1 and 2 take four digits
    EXPECT_FALSE(grid.SetValue(6, 3, 9999));
    EXPECT_TRUE(grid.SetValue(6, 3, 999));
    // 100.5 is above the column's maximum of 100, so it is refused and the cell keeps its empty
    // value.
    EXPECT_FALSE(grid.SetValue(4, 1, 100.5));
    EXPECT_EQ(grid.Value(4, 1), QString());

    // An emptied number cell reads as empty text and as 0.
    EXPECT_TRUE(grid.SetValue(3, 1, 10000));
    EXPECT_TRUE(grid.SetValueText(3, 1, QString()));
    EXPECT_TRUE(grid.IsEmpty(3, 1));
    EXPECT_EQ(grid.NumberValue(3, 1), 0);
    EXPECT_TRUE(grid.SetValueText(3, 1, QStringLiteral("2500")));
    EXPECT_EQ(grid.NumberValue(3, 1), 2500);
}

TEST_F(LoanGrid, HeaderTextsReadBackExactly) {
    // A header text keeps its line break and surrounding spaces, which a data cell's type might
    // change.
    const QString month = QStringLiteral("Jan\r\n   2025   ");
    EXPECT_TRUE(grid.SetText(3, 0, month));
    EXPECT_EQ(grid.Text(3, 0), month);
    // Column 0 is the header column, so this names row 7.
    EXPECT_TRUE(grid.SetText(0, 7, QStringLiteral("07. Rent")));
    EXPECT_EQ(grid.Text(0, 7), QStringLiteral("07. Rent"));
    EXPECT_TRUE(grid.SetText(0, 0, QStringLiteral("Income Category")));
    EXPECT_EQ(grid.Text(0, 0), QStringLiteral("Income Category"));
}

TEST_F(LoanGrid, ListItemsCanBeReplaced) {
    // Width of column 2's widest text, measured before its list items change.
    const double standardWidth = grid.WidestTextWidth(2);
    grid.SetValue(2, 4, 1);
    // Cells keep their index, not their text. Row 4 held index 1 and now shows the new second
    // item.
    grid.SetListItems(GridRange::Column(2), {QStringLiteral("Repayment"), QStringLiteral("Interest Only")});
    EXPECT_EQ(grid.Text(2, 4), QStringLiteral("Interest Only"));
    EXPECT_EQ(grid.Value(2, 4), QStringLiteral("1"));
    // The widest text of a list column is its widest item, whatever the cells show.
    EXPECT_GT(grid.WidestTextWidth(2), standardWidth);
    const double widest = grid.WidestTextWidth(2);
    grid.SetValue(2, 4, 0);
    EXPECT_DOUBLE_EQ(grid.WidestTextWidth(2), widest);
}

TEST_F(LoanGrid, LocksStopTheUserButNotTheProgram) {
    // The lock is on column 5, row 2.
    grid.SetLocked(GridRange::Cell(5, 2), true);
    EXPECT_TRUE(grid.IsLocked(5, 2));
    // The program can still write a locked cell.
    EXPECT_TRUE(grid.SetValue(5, 2, 0));
    grid.SetActiveCell(5, 2);
    // A paste into the locked active cell is ignored, so the earlier 0 stays.
    grid.PasteText(QStringLiteral("120.5"));
    EXPECT_EQ(grid.Value(5, 2), QStringLiteral("0"));
    grid.SetLocked(GridRange::Cell(5, 2), false);
    grid.PasteText(QStringLiteral("120.5"));
    EXPECT_EQ(grid.Value(5, 2), QStringLiteral("120.5"));
}

// The projection sheet: 20 rows of 36 months of whole numbers.
class SheetGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // Every cell, headers aside, takes whole numbers between -99999999 and 99999999.
        grid.SetColumnCount(36);
        grid.SetRowCount(20);
        grid.SetCellType(GridRange::All(), CellType::Integer(-99999999, 99999999));
    }
    SpreadsheetGrid grid;
};

TEST_F(SheetGrid, CopyAndPasteRoundTripThroughTheClipboard) {
    for (int row = 2; row <= 3; ++row) {
        // Each cell gets row*1000 - col*7. For example, row 2 gives 1993, 1986, 1979 and 1972 in
        // columns 1 to 4.
        for (int col = 1; col <= 12; ++col) grid.SetValue(col, row, row * 1000 - col * 7);
    }
    // Column 5 of row 2 is emptied. The copied text therefore shows nothing between two tabs after
    // 1972.
    grid.SetValueText(5, 2, QString());  // an empty month travels as an empty cell
    grid.SetValue(1, 3, -99999999);
    grid.SelectBlock(GridRange::Block(1, 2, 12, 3));
    ASSERT_TRUE(grid.HasBlockSelection());
    grid.CopySelection();
    const QString copied = QApplication::clipboard()->text();
    // Cells are separated by tabs, and each row ends with a newline, so two rows give two
    // newlines.
    EXPECT_TRUE(copied.startsWith(QStringLiteral("1993\t1986\t1979\t1972\t\t")));
    EXPECT_EQ(copied.count(QLatin1Char('\n')), 2);

    // Counts cellChanged emissions from the paste only.
    QSignalSpy changed(&grid, &SpreadsheetGrid::cellChanged);
    // Selecting one cell pastes the whole clipboard block from there. Column 1, row 2 lands at
    // column 20, row 10, so the offset is +19 columns and +8 rows.
    grid.SelectBlock(GridRange::Block(20, 10, 20, 10));
    ASSERT_TRUE(grid.PasteSelection());
    for (int row = 2; row <= 3; ++row) {
        for (int col = 1; col <= 12; ++col) {
            EXPECT_EQ(grid.Value(col + 19, row + 8), grid.Value(col, row)) << col << "," << row;
        }
    }
    // The block has 24 cells, and the cell pasted empty onto an empty cell sends no signal, which
    // gives 23.
    EXPECT_EQ(changed.count(), 23);  // every pasted cell but the empty one, which was empty already
}

TEST_F(SheetGrid, PasteKeepsCellsThatRefuseAndStopsAtTheEdge) {
    // There is no block selection, so the paste starts at the active cell, column 35 of 36. "abc"
    // is not a whole number, so that cell keeps its 7. The third value of each line falls past
    // column 36 and is dropped, and the final newline adds no row.
    grid.SetValue(35, 1, 7);
    grid.SetActiveCell(35, 1);
    grid.ClearSelection();
    grid.PasteText(QStringLiteral("abc\t12\t13\n14\t15\t16\n"));
    EXPECT_EQ(grid.Value(35, 1), QStringLiteral("7"));
    EXPECT_EQ(grid.Value(36, 1), QStringLiteral("12"));
    EXPECT_EQ(grid.Value(35, 2), QStringLiteral("14"));
    EXPECT_EQ(grid.Value(36, 2), QStringLiteral("15"));
}

TEST_F(SheetGrid, CutAndClearEmptyValuesButKeepFormats) {
    grid.SetValue(1, 1, 5);
    grid.SetValue(2, 1, 6);
    grid.SetTextColor(GridRange::Block(1, 1, 2, 1), Qt::red);
    grid.SelectBlock(GridRange::Block(1, 1, 2, 1));
    // A cut copies the values to the clipboard and then empties the cells. Formats such as text
    // colour stay.
    grid.CutSelection();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5\t6\n"));
    EXPECT_TRUE(grid.IsEmpty(1, 1));
    EXPECT_TRUE(grid.IsEmpty(2, 1));
    EXPECT_EQ(grid.TextColor(1, 1), QColor(Qt::red));

    grid.SetValue(3, 3, 1);
    grid.SetValue(4, 3, 2);
    grid.SetLocked(GridRange::Cell(4, 3), true);
    // Clearing a whole row empties the unlocked cells and skips the locked one at column 4, row 3.
    grid.ClearRange(GridRange::Row(3));
    EXPECT_TRUE(grid.IsEmpty(3, 3));
    EXPECT_EQ(grid.Value(4, 3), QStringLiteral("2"));
}

TEST_F(SheetGrid, BlocksAndBordersReadBack) {
    // The corners are given swapped, and SelectedBlock returns them ordered.
    grid.SelectBlock(GridRange::Block(36, 20, 3, 4));  // bounds in any order
    EXPECT_EQ(grid.SelectedBlock(), GridRange::Block(3, 4, 36, 20));
    // Selecting a row selects all 36 columns of it.
    grid.SelectBlock(GridRange::Row(7));
    EXPECT_EQ(grid.SelectedBlock(), GridRange::Block(1, 7, 36, 7));
    grid.ClearSelection();
    EXPECT_FALSE(grid.HasBlockSelection());

    // The block reaches column 40, past the 36 columns, and is applied up to column 36. The sums
    // below read Top as 4 and Bottom as 8.
    grid.SetBorder(GridRange::Block(2, 8, 40, 8), BorderSide::Top | BorderSide::Bottom);
    grid.SetBorder(GridRange::Cell(2, 19), BorderSide::Top);
    EXPECT_EQ(int(grid.BorderSides(2, 8)), 12);
    EXPECT_EQ(int(grid.BorderSides(36, 8)), 12);
    EXPECT_EQ(int(grid.BorderSides(2, 19)), 4);
    // The top border set on row 19 does not appear as a side of the cell below it.
    EXPECT_EQ(int(grid.BorderSides(2, 20)), 0);
}

TEST(GridStructure, RowsAddedLaterTakeTheirColumnsSettings) {
    SpreadsheetGrid grid;
    grid.SetColumnCount(2);
    grid.SetRowCount(1);
    grid.SetCellType(GridRange::Column(1), CellType::Check());
    grid.SetBold(GridRange::Column(2), true);
    // Rows 2 to 5 are added after the column settings and take the check type and bold from their
    // columns.
    grid.SetRowCount(5);
    EXPECT_EQ(grid.CellTypeAt(1, 5).Kind(), CellKind::Check);
    // A new check cell reads as "0".
    EXPECT_EQ(grid.Value(1, 5), QStringLiteral("0"));
    EXPECT_TRUE(grid.IsBold(2, 5));
    grid.SetBold(GridRange::Cell(2, 5), false);
    EXPECT_FALSE(grid.IsBold(2, 5));

    grid.SetRowHidden(3, true);
    grid.SetRowData(4, 87);
    EXPECT_TRUE(grid.IsRowHidden(3));
    EXPECT_EQ(grid.RowData(4), 87);
    // Shrinking to 2 rows drops rows 3 to 5. A dropped row reads back with row data 0 and empty
    // text.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.RowData(4), 0);
    EXPECT_TRUE(grid.Text(1, 4).isEmpty());
}

TEST(GridStructure, ChangingATypeKeepsValuesItCanHold) {
    SpreadsheetGrid grid;
    grid.SetColumnCount(1);
    grid.SetRowCount(3);
    grid.SetCellType(GridRange::Column(1), CellType::Integer(0, 100));
    grid.SetValue(1, 1, 50);
    grid.SetValue(1, 2, 100);
    // Narrowing the range keeps 50, which fits, and empties the 100, which no longer fits.
    grid.SetCellType(GridRange::Column(1), CellType::Integer(0, 60));
    EXPECT_EQ(grid.Value(1, 1), QStringLiteral("50"));
    EXPECT_TRUE(grid.IsEmpty(1, 2));
}

}  // namespace
}  // namespace cindral
