#pragma once

#include "platform/grid/GridSheet.h"

#include <vector>

namespace cindral {

struct GridCellRef {
    int Col = 0;
    int Row = 0;
    bool operator==(const GridCellRef&) const = default;
};

// Moves (or copies) the block drop.Source of the sheet to drop.Target as the drop's flags
// say: values only, or whole cells with their types and formats. Locked cells are left as
// they are; a value a target cell refuses is not written; without Overwrite nothing moves
// when a target cell outside the source holds a value. Source and target may overlap.
// Returns the cells whose content changed; empty when nothing moved.
std::vector<GridCellRef> MoveGridBlock(GridSheet& sheet, const GridBlockDrop& drop);

}  // namespace cindral
