/*
 * Supports the Functions dialog, which applies growth, raise, lower or repeat to a sheet's cells.
 * GrowthDisabledFor and InitialFunctionOption decide which option the dialog starts on.
 * PercentBoxKey filters keystrokes in the percentage box, and ReadPercentBox checks its text on
 * OK. ApplyFunction then routes the choice to SheetGrowthFill or SheetPercentChange over the saved
 * block or the current cell.
 */
#include "sheets/logic/SheetFunctions.h"

#include "sheets/logic/ProgramNumbers.h"

namespace cindral {

bool GrowthDisabledFor(const SavedBlock& block) {
    // A block whose last column is not past its first column counts as one column, which is too
    // narrow for growth.
    return !block.BlockSaved || block.SavedCol >= block.SavedCol2;
}

int InitialFunctionOption(int functionChoice, bool growthDisabled) {
    if (functionChoice < 0 || functionChoice > 3) return -1;
    const auto kind = static_cast<FunctionKind>(functionChoice);
    // Example: a last choice of 3 (Repeat) with growth disabled opens on 1 (Raise).
    if (growthDisabled && (kind == FunctionKind::AnnualGrowth || kind == FunctionKind::Repeat)) {
        return static_cast<int>(FunctionKind::Raise);
    }
    return functionChoice;
}

bool PercentageEnabledFor(int option) {
    return option != static_cast<int>(FunctionKind::Repeat);
}

std::string FormatPercentBoxText(int percent) {
    return std::to_string(percent);
}

PercentBoxEdit PercentBoxKey(std::string_view text, bool hasSelection, char typed) {
    PercentBoxEdit edit{hasSelection ? std::string() : std::string(text), false};
    const bool digit = typed >= '0' && typed <= '9';
    const bool minus = typed == '-' && edit.Text.find('-') == std::string::npos;
    // Example: "-12" has 3 characters against a limit of 4, so a digit gives "-123". "123" is
    // already at its limit of 3 and beeps.
    const std::size_t limit = (!edit.Text.empty() && edit.Text.front() == '-') ? 4 : 3;
    if ((digit || minus) && edit.Text.size() < limit) {
        edit.Text.push_back(typed);
    } else {
        edit.Beep = true;
    }
    return edit;
}

std::optional<int> ReadPercentBox(std::string_view text) {
    const std::optional<long long> n = LeadingNumber(text);
    // LeadingNumber returns nothing only for numbers too large to round. Everything it does return
    // is then bounded to -999..999 here.
    if (!n || *n < -FunctionPercentLimit || *n > FunctionPercentLimit) return std::nullopt;
    return static_cast<int>(*n);
}

BlockOpResult ApplyFunction(SheetValues& values, int functionChoice, int functionPercent, const SavedBlock& block,
                            int currentRow, int currentCol) {
    const BlockBounds current{currentRow, currentRow, currentCol, currentCol};
    switch (functionChoice) {
        case static_cast<int>(FunctionKind::AnnualGrowth):
            return SheetGrowthFill(values, block.Bounds(), functionPercent);
        case static_cast<int>(FunctionKind::Raise):
            // Clearing BlockSaved keeps the bounds, so the flag alone decides between the saved
            // block and the single current cell.
            return SheetPercentChange(values, block.BlockSaved ? block.Bounds() : current, functionPercent);
        case static_cast<int>(FunctionKind::Lower):
            return SheetPercentChange(values, block.BlockSaved ? block.Bounds() : current, -functionPercent);
        case static_cast<int>(FunctionKind::Repeat):
            return SheetGrowthFill(values, block.Bounds(), 0);
        // An unknown choice changes nothing and returns a default result.
        default:
            return {};
    }
}

}  // namespace cindral
