#pragma once

#include "model/PlanRecord.h"
#include "sheets/logic/SheetGeometry.h"

#include <array>
#include <string>

namespace cindral {

// What a sheet's grid shows of the plan: the 20 row headers (UTF-8) and the month cells.
struct SheetContents {
    std::array<std::string, SheetRowCount> RowHeaders;  // index 0 is row 1
    SheetValues Values;

    const std::string& Header(int row) const { return RowHeaders.at(static_cast<std::size_t>(row - 1)); }
    std::string& Header(int row) { return RowHeaders.at(static_cast<std::size_t>(row - 1)); }
    bool operator==(const SheetContents&) const = default;
};

// Rows 1 to 20 of the side's categories as the grid shows them: a header "NN. description",
// and each month empty when its blank flag is set, else its amount.
SheetContents LoadSheetContents(const PlanRecord& plan, SheetSide side);

// Writes the grid back into rows 1 to 20 of the side's categories: each description from its
// header (cut to 25 characters), each non-empty month as its amount with the blank flag clear,
// each empty month as amount 0 with the flag set. Nothing else in the plan changes.
void StoreSheetContents(const SheetContents& contents, PlanRecord& plan, SheetSide side);

}  // namespace cindral
