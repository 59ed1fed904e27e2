/*
 * Maps keyboard input on a sheet's grid to sheet commands and prepares selected blocks for saving
 * and pasting. Typed control characters and Insert/Delete with modifiers both resolve to
 * SheetCommand codes. Selections of whole rows or columns are widened to the full sheet, and a
 * one-row paste without tabs fills the saved block through SheetGrowthFill at 0 percent.
 */
#include "sheets/logic/SheetCommands.h"

namespace cindral {

int SheetCommandForCharacter(int characterCode) {
    switch (characterCode) {
        case SheetCopy:
        case SheetCut:
        case SheetPaste:
        case SheetFunctions:
        case SheetRowProperties:
            // The command codes are the control characters themselves, so a recognised character
            // is returned unchanged.
            return characterCode;
        default:
            return 0;
    }
}

SheetKeyAction SheetKeyDown(SheetKey key, bool shift, bool ctrl) {
    // Ctrl is checked first, so Ctrl+Shift+Delete does nothing and Ctrl+Shift+Insert copies.
    if (ctrl) return key == SheetKey::Insert ? SheetKeyAction{SheetCopy, false} : SheetKeyAction{};
    if (shift) {
        if (key == SheetKey::Insert) return {SheetPaste, false};
        if (key == SheetKey::Delete) return {SheetCut, false};
        return {};
    }
    return key == SheetKey::Delete ? SheetKeyAction{0, true} : SheetKeyAction{};
}

// The arguments come column first, but BlockBounds is row first. Each axis is widened on its own,
// so a corner selection (-1, -1) becomes the whole 20 x 36 sheet.
SelectedBlock NormalizeSelectedBlock(int firstCol, int firstRow, int lastCol, int lastRow) {
    SelectedBlock out{{firstRow, lastRow, firstCol, lastCol}, false};
    if (firstRow < 1 || lastRow < 1) {
        out.Bounds.FirstRow = 1;
        out.Bounds.LastRow = SheetRowCount;
        out.Adjusted = true;
    }
    if (firstCol < 1 || lastCol < 1) {
        out.Bounds.FirstCol = 1;
        out.Bounds.LastCol = ForecastMonths;
        out.Adjusted = true;
    }
    return out;
}

bool PasteFillsBlock(std::string_view clipboardText, int firstRow, int lastRow) {
    return firstRow == lastRow && clipboardText.find('\t') == std::string_view::npos;
}

BlockOpResult PasteFill(SheetValues& values, const SavedBlock& block) {
    // A 0 percent growth fill repeats the block's first values, exactly as Repeat does in
    // ApplyFunction.
    return SheetGrowthFill(values, block.Bounds(), 0);
}

}  // namespace cindral
