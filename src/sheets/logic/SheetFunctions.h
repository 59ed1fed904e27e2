#pragma once

#include "sheets/logic/BlockOperations.h"
#include "sheets/logic/SheetGeometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// The functions of the Functions dialog, by the index of their option button.
enum class FunctionKind : int { AnnualGrowth = 0, Raise = 1, Lower = 2, Repeat = 3 };

// The block of cells a sheet selected last. Clearing BlockSaved keeps the bounds; before the
// first selection they are all 0.
struct SavedBlock {
    int SavedRow = 0;
    int SavedRow2 = 0;
    int SavedCol = 0;
    int SavedCol2 = 0;
    bool BlockSaved = false;

    BlockBounds Bounds() const { return {SavedRow, SavedRow2, SavedCol, SavedCol2}; }
};

// Annual Growth and Repeat need a saved block of at least two columns.
bool GrowthDisabledFor(const SavedBlock& block);

// The option selected when the dialog opens: the last choice, moved to Raise when growth is
// disabled and the last choice needs it; -1 (none) for a choice outside 0..3.
int InitialFunctionOption(int functionChoice, bool growthDisabled);

// Repeat takes no percentage: the percentage box and its label are disabled while it is chosen.
bool PercentageEnabledFor(int option);

// The percentage box as the dialog shows it ("###0": 10, -5, 0).
std::string FormatPercentBoxText(int percent);

// One typed character in the percentage box. A selection empties the box first (even when the
// character is then refused); a digit, or "-" while the box holds none, is appended while the
// text is shorter than 3 characters (4 when it starts with "-"); anything else beeps.
struct PercentBoxEdit {
    std::string Text;
    bool Beep = false;
};
PercentBoxEdit PercentBoxKey(std::string_view text, bool hasSelection, char typed);

// The largest percentage the box takes either way.
inline constexpr int FunctionPercentLimit = 999;

// OK: the number the box's text begins with (0 when none), rounded halves to even; nothing
// when it lies outside -999..999 (only a pasted text can do that).
std::optional<int> ReadPercentBox(std::string_view text);

// Applies a confirmed function to the sheet: Annual Growth and Repeat over the saved block;
// Raise and Lower over the saved block while one is in force, else over the current cell.
BlockOpResult ApplyFunction(SheetValues& values, int functionChoice, int functionPercent, const SavedBlock& block,
                            int currentRow, int currentCol);

}  // namespace cindral
