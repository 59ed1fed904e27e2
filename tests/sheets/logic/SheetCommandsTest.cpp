/*
 * Checks the sheet-command helpers that need no window. It covers how typed control characters and
 * key presses become sheet commands, and how a selection that spans whole rows or columns is
 * clamped to the month area. It also covers when a paste fills the saved block and how that fill
 * spreads the first value.
 */
#include "sheets/logic/SheetCommands.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(SheetCommands, ControlCharactersBecomeCommands) {
    struct Case {
        int character;
        int command;
    };
    // Any character without a command maps to 0: the other control codes in the list, a letter, a
    // digit and 0 itself.
    const Case cases[] = {{3, SheetCopy},
                          {24, SheetCut},
                          {22, SheetPaste},
                          {6, SheetFunctions},
                          {18, SheetRowProperties},
                          {1, 0},
                          {'c', 0},
                          {'5', 0},
                          {0, 0},
                          {26, 0}};
    // Streaming the character into the failure message names the case that failed.
    for (const Case& c : cases) EXPECT_EQ(SheetCommandForCharacter(c.character), c.command) << c.character;
}

TEST(SheetCommands, KeyDownTable) {
    struct Case {
        SheetKey key;
        bool shift, ctrl;
        SheetKeyAction action;
    };
    // Ctrl is tested before Shift, so Ctrl+Shift+Insert still copies. An empty action {} means no
    // command and no clear. Delete alone gives command 0 with the clear flag set.
    const Case cases[] = {
        {SheetKey::Insert, false, true, {SheetCopy, false}},   // Ctrl+Insert copies
        {SheetKey::Insert, true, true, {SheetCopy, false}},    // Ctrl wins over Shift
        {SheetKey::Delete, false, true, {}},                   // Ctrl+Delete does nothing
        {SheetKey::Other, false, true, {}},                    //
        {SheetKey::Insert, true, false, {SheetPaste, false}},  // Shift+Insert pastes
        {SheetKey::Delete, true, false, {SheetCut, false}},    // Shift+Delete cuts
        {SheetKey::Other, true, false, {}},                    //
        {SheetKey::Delete, false, false, {0, true}},           // Delete clears
        {SheetKey::Insert, false, false, {}},                  //
        {SheetKey::Other, false, false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SheetKeyDown(c.key, c.shift, c.ctrl), c.action)
            << static_cast<int>(c.key) << " shift " << c.shift << " ctrl " << c.ctrl;
    }
}

TEST(SheetCommands, SelectedBlocksOfWholeRowsOrColumnsBecomeTheMonthArea) {
    struct Case {
        int c1, r1, c2, r2;
        BlockBounds saved;
        bool adjusted;
    };
    // The saved bounds read first row, last row, first column, last column. A row or column of -1
    // or 0 stands for a whole header and is widened to rows 1 to 20 or columns 1 to 36, and any
    // such widening sets Adjusted. For example, -1,2 to -1,9 becomes rows 2 to 9 over columns 1 to
    // 36.
    const Case cases[] = {
        {2, 3, 5, 4, {3, 4, 2, 5}, false},      {4, -1, 6, -1, {1, 20, 4, 6}, true},  // whole columns
        {4, 0, 6, 0, {1, 20, 4, 6}, true},                                            //
        {-1, 2, -1, 9, {2, 9, 1, 36}, true},                                          // whole rows
        {-1, -1, -1, -1, {1, 20, 1, 36}, true},                                       // everything
        {0, 7, 36, 7, {7, 7, 1, 36}, true},                                           // from the row header
    };
    for (const Case& c : cases) {
        const SelectedBlock b = NormalizeSelectedBlock(c.c1, c.r1, c.c2, c.r2);
        EXPECT_EQ(b.Bounds, c.saved) << c.c1 << "," << c.r1 << " " << c.c2 << "," << c.r2;
        EXPECT_EQ(b.Adjusted, c.adjusted);
    }
}

TEST(SheetCommands, PasteFillsOnlyAOneRowBlockWithoutTabs) {
    struct Case {
        const char* text;
        int firstRow, lastRow;
        bool fills;
    };
    // A fill happens only for text without a tab, with or without one trailing line break, pasted
    // into a block of a single row. A tab, or rows 4 to 5, makes it an ordinary paste.
    const Case cases[] = {
        {"500", 4, 4, true},       {"500\r\n", 4, 4, true}, {"500\n", 4, 4, true},
        {"500\t600", 4, 4, false}, {"500", 4, 5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PasteFillsBlock(c.text, c.firstRow, c.lastRow), c.fills) << c.text;
}

TEST(SheetCommands, PasteFillRepeatsTheFirstValueAcrossTheSavedBlock) {
    SheetValues v;
    v.At(4, 3) = 500;  // pasted into the block's first cell
    v.At(4, 9) = 42;
    v.At(4, 15) = 8;  // beyond the block: kept
    // The block is row 4, months 3 to 14, marked in use. The fill copies the 500 at month 3 over
    // the 42 at month 9, leaves month 2 empty and keeps the 8 at month 15.
    SavedBlock block{4, 4, 3, 14, true};
    EXPECT_FALSE(PasteFill(v, block).Refused);
    for (int m = 3; m <= 14; ++m) EXPECT_EQ(v.At(4, m), 500) << m;
    EXPECT_FALSE(v.At(4, 2).has_value());
    EXPECT_EQ(v.At(4, 15), 8);
}

}  // namespace
}  // namespace cindral
