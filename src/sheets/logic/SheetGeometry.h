#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace cindral {

// The shape of a projection sheet: 20 category rows by 36 forecast months. Row 0 is the
// header row and column 0 the row-header column, as in the grid.
inline constexpr int SheetRowCount = 20;
inline constexpr int ForecastMonths = 36;

// What a month cell accepts.
inline constexpr std::int64_t SheetCellMin = -99'999'999;
inline constexpr std::int64_t SheetCellMax = 99'999'999;

inline constexpr bool InSheetCellRange(std::int64_t v) {
    return v >= SheetCellMin && v <= SheetCellMax;
}

// The two sheets: the income sheet binds the sales categories, the expense sheet the expense
// categories.
enum class SheetSide { Income, Expense };

// A month cell: empty, or a whole number. Empty and 0 are different things.
using SheetCell = std::optional<std::int64_t>;

// A rectangle of month cells, bounds inclusive and 1-based (grid rows and columns).
struct BlockBounds {
    int FirstRow = 0;
    int LastRow = 0;
    int FirstCol = 0;
    int LastCol = 0;
    bool operator==(const BlockBounds&) const = default;
};

// The month cells of one sheet, rows 1..20 by columns 1..36.
class SheetValues {
public:
    static constexpr bool IsMonthCell(int row, int col) {
        return row >= 1 && row <= SheetRowCount && col >= 1 && col <= ForecastMonths;
    }
    // Bound-checked; throws std::out_of_range outside the month cells.
    SheetCell& At(int row, int col);
    const SheetCell& At(int row, int col) const;

    bool operator==(const SheetValues&) const = default;

private:
    std::array<SheetCell, static_cast<std::size_t>(SheetRowCount* ForecastMonths)> cells_{};
};

}  // namespace cindral
