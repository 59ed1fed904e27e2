/*
 * Carries out the sheet's block functions, annual growth and percent change, over a grid of
 * optional whole amounts. Both public calls clip the block to the month cells and pass each row to
 * a row worker through ForEachRow. ForEachRow works on a copy and writes it back only if no row
 * was refused. Put is the only place results are stored: a value outside the cell range stops the
 * work and records the first such cell, which Message turns into text.
 */
#include "sheets/logic/BlockOperations.h"

#include <algorithm>
#include <cmath>

namespace cindral {

namespace {

// Gives the direction for rounding halves away from zero: trunc(v + Sign(v) x 0.5) turns 2.5 into
// 3 and -2.5 into -3.
double Sign(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// The block limited to the month cells; empty when a first bound exceeds its last.
struct Span {
    int FirstRow, LastRow, FirstCol, LastCol;
    bool Empty() const { return FirstRow > LastRow || FirstCol > LastCol; }
};

// Clips the block to the month cells; for example, rows 0 to 5 become rows 1 to 5, and a last
// column past ForecastMonths becomes ForecastMonths.
Span MonthCellsOf(const BlockBounds& b) {
    return {std::max(b.FirstRow, 1), std::min(b.LastRow, SheetRowCount), std::max(b.FirstCol, 1),
            std::min(b.LastCol, ForecastMonths)};
}

// Takes a computed value (already whole) into a cell, or marks the operation refused.
bool Put(SheetValues& work, int row, int col, double whole, BlockOpResult& result) {
    // The test is written negated so that a NaN result is refused as well as one out of range.
    if (!(whole >= static_cast<double>(SheetCellMin) && whole <= static_cast<double>(SheetCellMax))) {
        result = {true, row, col};
        return false;
    }
    work.At(row, col) = static_cast<std::int64_t>(whole);
    return true;
}

// Cells before the first value keep their contents. Example: base 100 and percent 12 give g =
// 0.01, so the next cells become 101, 102 and so on up to 112; 112 then becomes the base, and the
// cell after it gets 1.01 x 112 = 113.12, which is stored as 113.
bool GrowRow(SheetValues& work, int row, const Span& s, double g, BlockOpResult& result) {
    int c0 = s.FirstCol;
    while (c0 <= s.LastCol && !work.At(row, c0)) ++c0;
    if (c0 > s.LastCol) return true;
    double base = static_cast<double>(*work.At(row, c0));
    int k = 0;
    for (int c = c0 + 1; c <= s.LastCol; ++c) {
        ++k;
        const double v = (static_cast<double>(k) * g + 1.0) * base;
        if (!Put(work, row, c, std::trunc(v + Sign(v) * 0.5), result)) return false;
        if (k == 12) {
            base = v;
            k = 0;
        }
    }
    return true;
}

// Example: 255 raised by 10 gives f = 1.1, and trunc(280.5 + 0.05) = 280; lowered by 10 gives f =
// 0.1, and 255 - trunc(25.5 + 0.05) = 230.
bool ChangeRow(SheetValues& work, int row, const Span& s, int percent, BlockOpResult& result) {
    const double size = std::abs(static_cast<double>(percent)) / 100.0;
    const bool raise = percent >= 0;
    const double f = raise ? size + 1.0 : size;
    for (int c = s.FirstCol; c <= s.LastCol; ++c) {
        const SheetCell& cell = work.At(row, c);
        if (!cell) continue;
        const double v = static_cast<double>(*cell);
        const double part = std::trunc(f * v + Sign(v) * 0.05);
        if (!Put(work, row, c, raise ? part : v - part, result)) return false;
    }
    return true;
}

// Runs the row work over a copy of the values and keeps the copy only when every row succeeded.
template <class RowWork>
BlockOpResult ForEachRow(SheetValues& values, const BlockBounds& block, RowWork&& rowWork) {
    BlockOpResult result;
    const Span s = MonthCellsOf(block);
    if (s.Empty()) return result;
    SheetValues work = values;
    for (int r = s.FirstRow; r <= s.LastRow; ++r) {
        if (!rowWork(work, r, s, result)) return result;
    }
    values = work;
    return result;
}

}  // namespace

std::string BlockOpResult::Message() const {
    if (!Refused) return {};
    return "The result in row " + std::to_string(Row) + ", month " + std::to_string(Col) +
           " would lie outside the range a month can hold (-99,999,999 to 99,999,999). Nothing was changed.";
}

BlockOpResult SheetGrowthFill(SheetValues& values, BlockBounds block, int percent) {
    const double g = static_cast<double>(percent) / 100.0 / 12.0;
    // A block of one column returns a result that is not refused and changes nothing.
    if (block.LastCol <= block.FirstCol) return {};  // growth needs two columns
    return ForEachRow(values, block, [g](SheetValues& work, int row, const Span& s, BlockOpResult& result) {
        return GrowRow(work, row, s, g, result);
    });
}

BlockOpResult SheetPercentChange(SheetValues& values, BlockBounds block, int percent) {
    if (block.LastCol < block.FirstCol) return {};
    return ForEachRow(values, block, [percent](SheetValues& work, int row, const Span& s, BlockOpResult& result) {
        return ChangeRow(work, row, s, percent, result);
    });
}

}  // namespace cindral
