/*
 * Checks MoveGridBlock on a 4 by 6 sheet, columns and rows counted from 1, whose cells all start
 * from their column's whole-number template. A drop names a source range, a target range and the
 * Copy, ValuesOnly and Overwrite choices, and the call returns the cells it changed. The tests
 * cover formats left behind or carried, overlapping moves, copies, target cells that refuse a
 * value, blocks running off the sheet, locked sources and refused overwrites.
 */
#include "platform/grid/GridBlockMove.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A sheet of whole-number months with a block of two values in column 1.
class BlockMove : public ::testing::Test {
protected:
    // Every cell is copied from its column's template, so an untouched cell has the type
    // Integer(0, 999) and no text colour.
    void SetUp() override {
        for (int col = 1; col <= 4; ++col) {
            sheet.ColumnInfo(col).Template.Type = CellType::Integer(0, 999);
            for (int row = 1; row <= 6; ++row) sheet.At(col, row) = sheet.ColumnInfo(col).Template;
        }
        Set(1, 1, 5);
        Set(1, 2, 6);
        sheet.At(1, 1).Style.TextColor = Qt::blue;
        sheet.At(1, 2).Style.TextColor = Qt::blue;
    }
    // Stores the number directly, without the cell type's accept check.
    void Set(int col, int row, double value) { sheet.At(col, row).Value = CellValue::OfNumber(value); }
    QString Value(int col, int row) const { return sheet.At(col, row).Type.ValueText(sheet.At(col, row).Value); }
    // The source is always the two blue values at (1,1) and (1,2); the target is two rows tall,
    // starting at the given column and row.
    GridBlockDrop Drop(int col, int row) const {
        GridBlockDrop drop;
        drop.Source = GridRange::Block(1, 1, 1, 2);
        drop.Target = GridRange::Block(col, row, col, row + 1);
        return drop;
    }

    GridSheet sheet{4, 6};
};

TEST_F(BlockMove, ValuesOnlyLeaveTheFormatsWhereTheyAre) {
    GridBlockDrop drop = Drop(3, 4);
    drop.ValuesOnly = true;
    const auto changed = MoveGridBlock(sheet, drop);
    // The changed list holds the emptied source cells, then the filled target cells.
    EXPECT_EQ(changed, (std::vector<GridCellRef>{{1, 1}, {1, 2}, {3, 4}, {3, 5}}));
    EXPECT_EQ(Value(1, 1), QString());
    EXPECT_EQ(Value(3, 4), QStringLiteral("5"));
    EXPECT_EQ(Value(3, 5), QStringLiteral("6"));
    EXPECT_EQ(sheet.At(1, 1).Style.TextColor, QColor(Qt::blue));
    EXPECT_FALSE(sheet.At(3, 4).Style.TextColor.isValid());
}

TEST_F(BlockMove, WholeCellsCarryTheirFormatsAndTypes) {
    sheet.At(1, 2).Type = CellType::Text(10);
    sheet.At(1, 2).Value = CellValue::OfText(QStringLiteral("note"));
    const auto changed = MoveGridBlock(sheet, Drop(2, 1));
    EXPECT_EQ(changed.size(), 4u);
    EXPECT_EQ(sheet.At(2, 1).Style.TextColor, QColor(Qt::blue));
    EXPECT_EQ(sheet.At(2, 2).Type.Kind(), CellKind::Text);
    EXPECT_EQ(Value(2, 2), QStringLiteral("note"));
    EXPECT_FALSE(sheet.At(1, 1).Style.TextColor.isValid());
    // The emptied source cell goes back to the column's whole-number type.
    EXPECT_EQ(sheet.At(1, 2).Type.Kind(), CellKind::WholeNumber);
}

// The block moves one row down onto itself, so the test passes only if each value is taken before
// the cell below it is written over.
TEST_F(BlockMove, OverlappingMoveKeepsEveryValue) {
    Set(1, 3, 7);
    GridBlockDrop drop;
    drop.Source = GridRange::Block(1, 1, 1, 3);
    drop.Target = GridRange::Block(1, 2, 1, 4);
    drop.ValuesOnly = true;
    MoveGridBlock(sheet, drop);
    EXPECT_EQ(Value(1, 1), QString());
    EXPECT_EQ(Value(1, 2), QStringLiteral("5"));
    EXPECT_EQ(Value(1, 3), QStringLiteral("6"));
    EXPECT_EQ(Value(1, 4), QStringLiteral("7"));
}

TEST_F(BlockMove, CopyLocksRefusalsAndNoOverwrite) {
    GridBlockDrop drop = Drop(2, 5);
    drop.Copy = true;
    drop.ValuesOnly = true;
    // The target cell refuses 5 and stays empty, while 6 still lands in the cell below it.
    sheet.At(2, 5).Type = CellType::Integer(0, 4);  // refuses 5
    MoveGridBlock(sheet, drop);
    EXPECT_EQ(Value(1, 1), QStringLiteral("5"));
    EXPECT_EQ(Value(2, 5), QString());
    EXPECT_EQ(Value(2, 6), QStringLiteral("6"));

    // A block dropped on the last row keeps only what fits.
    drop = Drop(3, 6);
    drop.Copy = true;
    // Rows 6 and 7 are targeted but the sheet has 6 rows, so only (3,6) changes.
    EXPECT_EQ(MoveGridBlock(sheet, drop), (std::vector<GridCellRef>{{3, 6}}));
    EXPECT_EQ(Value(3, 6), QStringLiteral("5"));

    // Drop builds a fresh drop without Copy, so this is a move whose locked source must stay as it
    // is.
    sheet.At(1, 1).Style.Locked = true;
    drop = Drop(3, 1);
    drop.ValuesOnly = true;
    MoveGridBlock(sheet, drop);
    EXPECT_EQ(Value(1, 1), QStringLiteral("5"));  // a locked source cell keeps its value

    Set(4, 2, 9);
    drop = Drop(4, 1);
    drop.Overwrite = false;
    // (4,2) already holds 9, so the whole block is refused and nothing changes, not even the empty
    // (4,1).
    EXPECT_TRUE(MoveGridBlock(sheet, drop).empty());
    EXPECT_EQ(Value(4, 2), QStringLiteral("9"));
}

}  // namespace
}  // namespace cindral
