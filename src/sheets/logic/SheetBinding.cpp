/*
 * Copies rows 1 to 20 of a plan's sales or expense categories into a sheet's grid contents and
 * back again. On load, each description becomes a numbered UTF-8 header and each month becomes an
 * empty cell or an amount, depending on the row's blank flag. On store, the header is stripped
 * back to its description in Windows-1252, and each cell sets the amount and the blank flag
 * together. Rows beyond SheetRowCount in the 1 to 50 arrays are neither read nor written.
 */
#include "sheets/logic/SheetBinding.h"

#include "model/Codepage.h"
#include "sheets/logic/SheetHeaders.h"

#include <algorithm>
#include <limits>

namespace cindral {

namespace {

template <class Category>
void LoadRows(const IndexedArray<Category, 1, 50>& rows, SheetContents& out) {
    for (int r = 1; r <= SheetRowCount; ++r) {
        const Category& row = rows[r];
        // The description is trimmed while still in record bytes and is then converted to UTF-8
        // for the grid.
        out.Header(r) = RowHeaderText(r, Windows1252ToUtf8(row.Description.Trimmed()));
        for (int j = 1; j <= ForecastMonths; ++j) {
            SheetCell& cell = out.Values.At(r, j);
            // Any nonzero blank flag makes an empty cell, whatever amount the record holds.
            if (row.Blank[j] != 0) {
                cell.reset();
            } else {
                cell = row.Amount[j];
            }
        }
    }
}

Long ToAmount(std::int64_t value) {
    // The cells hold far less than a 32-bit amount; saturate rather than wrap all the same.
    constexpr std::int64_t lo = std::numeric_limits<Long>::min();
    constexpr std::int64_t hi = std::numeric_limits<Long>::max();
    // Values outside the Long range are pinned to its nearest end rather than truncated.
    return static_cast<Long>(std::clamp(value, lo, hi));
}

template <class Category>
void StoreRows(const SheetContents& in, IndexedArray<Category, 1, 50>& rows) {
    for (int r = 1; r <= SheetRowCount; ++r) {
        Category& row = rows[r];
        // Each character of a record text is one byte, so the header is cut in record bytes.
        row.Description = Utf8ToWindows1252(DescriptionFromHeader(in.Header(r)));
        for (int j = 1; j <= ForecastMonths; ++j) {
            const SheetCell& cell = in.Values.At(r, j);
            if (cell) {
                row.Blank[j] = 0;
                row.Amount[j] = ToAmount(*cell);
            } else {
                // An empty cell stores amount 0 and flag -1. This pairing is what LoadRows reads
                // back as empty.
                row.Amount[j] = 0;
                row.Blank[j] = -1;
            }
        }
    }
}

}  // namespace

SheetContents LoadSheetContents(const PlanRecord& plan, SheetSide side) {
    SheetContents out;
    if (side == SheetSide::Income) {
        LoadRows(plan.SalesCategories, out);
    } else {
        LoadRows(plan.ExpenseCategories, out);
    }
    return out;
}

void StoreSheetContents(const SheetContents& contents, PlanRecord& plan, SheetSide side) {
    if (side == SheetSide::Income) {
        StoreRows(contents, plan.SalesCategories);
    } else {
        StoreRows(contents, plan.ExpenseCategories);
    }
}

}  // namespace cindral
