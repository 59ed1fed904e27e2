#pragma once

#include "sheets/logic/SheetFunctions.h"
#include "sheets/logic/SheetGeometry.h"

#include <string_view>

namespace cindral {

// The codes a sheet's EditFunctions takes: the control codes of their shortcuts.
enum SheetCommand : int {
    SheetCopy = 3,            // Ctrl+C
    SheetCut = 24,            // Ctrl+X
    SheetPaste = 22,          // Ctrl+V
    SheetFunctions = 6,       // Ctrl+F
    SheetRowProperties = 18,  // Ctrl+R
};

// The command of a typed control character (Ctrl+C is 3 and so on); 0 for any other.
int SheetCommandForCharacter(int characterCode);

// A key pressed on the grid and what it does. Ctrl+Insert copies (Ctrl wins over Shift);
// Shift+Insert pastes and Shift+Delete cuts; Delete alone clears; Alt changes nothing.
enum class SheetKey { Insert, Delete, Other };
struct SheetKeyAction {
    int Command = 0;     // a SheetCommand, or 0
    bool Clear = false;  // clear the saved block, or the current cell
    bool operator==(const SheetKeyAction&) const = default;
};
SheetKeyAction SheetKeyDown(SheetKey key, bool shift, bool ctrl);

// A block the grid reports as selected, made into the block the sheet saves: rows below 1
// (whole columns) become rows 1 to 20, columns below 1 (whole rows) columns 1 to 36.
// Adjusted tells that the grid's selection must be set to the result.
struct SelectedBlock {
    BlockBounds Bounds;
    bool Adjusted = false;
};
SelectedBlock NormalizeSelectedBlock(int firstCol, int firstRow, int lastCol, int lastRow);

// A paste into a selected block fills it when the block is one row high and the clipboard text
// holds no tab: each row's first value is repeated across the saved block.
bool PasteFillsBlock(std::string_view clipboardText, int firstRow, int lastRow);

// The paste fill itself: Repeat over the saved block.
BlockOpResult PasteFill(SheetValues& values, const SavedBlock& block);

}  // namespace cindral
