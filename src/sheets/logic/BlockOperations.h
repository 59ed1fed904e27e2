#pragma once

#include "sheets/logic/SheetGeometry.h"

#include <string>

namespace cindral {

// The outcome of a block operation. The whole block is computed first; when any result falls
// outside what a month cell holds, nothing at all is changed and the first such cell is named.
struct BlockOpResult {
    bool Refused = false;
    int Row = 0;  // the first cell whose result is out of range
    int Col = 0;
    // For the user, titled "Cindral"; empty when nothing was refused.
    std::string Message() const;
};

// Annual growth over a block (also Repeat and the paste fill, with percent 0). In each row the
// first non-empty cell of the block is the base; every later cell of the block gets
// (k x g + 1) x base with g = percent / 100 / 12 and k counting the cells after the base,
// rounded with halves away from zero; after 12 cells the unrounded value becomes the new base
// and k starts again. Needs at least two columns; rows without a value are left alone.
BlockOpResult SheetGrowthFill(SheetValues& values, BlockBounds block, int percent);

// Raise (percent >= 0) or lower (percent < 0) every non-empty cell of the block by |percent| %.
// Raise: v := whole part of f x v + sgn(v) x 0.05 with f = |p| / 100 + 1; lower:
// v := v - whole part of f x v + sgn(v) x 0.05 with f = |p| / 100. Empty cells stay empty.
BlockOpResult SheetPercentChange(SheetValues& values, BlockBounds block, int percent);

}  // namespace cindral
