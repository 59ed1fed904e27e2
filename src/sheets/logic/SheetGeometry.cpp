/*
 * Stores a sheet's 20 x 36 month cells row by row in one flat array. Every access goes through
 * Slot, which rejects any position outside the month cells.
 */
#include "sheets/logic/SheetGeometry.h"

#include <stdexcept>
#include <string>

namespace cindral {

namespace {

std::size_t Slot(int row, int col) {
    if (!SheetValues::IsMonthCell(row, col)) {
        throw std::out_of_range("sheet cell " + std::to_string(row) + "," + std::to_string(col) + " outside 20 x 36");
    }
    // Row-major order: row 2, column 3 is slot 1 * 36 + 2 = 38.
    return static_cast<std::size_t>((row - 1) * ForecastMonths + (col - 1));
}

}  // namespace

SheetCell& SheetValues::At(int row, int col) {
    return cells_[Slot(row, col)];
}
const SheetCell& SheetValues::At(int row, int col) const {
    return cells_[Slot(row, col)];
}

}  // namespace cindral
