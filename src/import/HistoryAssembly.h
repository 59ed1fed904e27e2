#pragma once

#include "import/ImportLists.h"
#include "model/AccountRows.h"

#include <vector>

namespace cindral {

// The two sides of the history: income rows 101 to 200, expense rows 201 to 300.
enum class HistorySide { Income, Expense };

// The most expense rows the history import keeps; the last of them takes the rest.
inline constexpr int kExpenseHistoryRows = 20;

// The row assembly of the history import: from the profit and loss rows (matched to their
// accounts and sorted), the rows of one side are taken, combined and written into that side's
// block of the account rows. The block is built apart and written whole.

// Income (types 13 and 14) into rows 101 to 200: whole top-level accounts, largest total first,
// up to 100 rows. False, with the block as it was, when no row is taken.
bool BuildIncomeRows(const std::vector<HistoryRow>& history, AccountRowTable& table);

// Expense (types 16 and 17) into rows 201 to 300: two-level names (top-level accounts once
// there are more than maxRows rows), largest total first, at most maxRows rows, the last named
// "Misc. Expense" holding the rest. Rows naming depreciation or interest, and rows without an
// amount, are marked Excluded. False, with the block as it was, when no row is taken.
bool BuildExpenseRows(const std::vector<HistoryRow>& history, int maxRows, AccountRowTable& table);

// Both throw cindral::Error, leaving the block as it was, when an amount does not fit a 32-bit
// whole number or a sum does not fit the currency type.

}  // namespace cindral
