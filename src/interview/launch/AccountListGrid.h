#pragma once

#include "interview/launch/AccountTable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace cindral {

class RichTextDocument;
class SpreadsheetGrid;

// The account list of pages 2 and 16: "Description" and "Account Type" locked, "Balance" a
// whole number from -999,999,999 to 999,999,999 the user edits; 100 rows, each keeping the
// index of the account row it shows, the rows not in use hidden.
void SetUpAccountListGrid(SpreadsheetGrid& grid);
// Shows the lines; the balance of the first line becomes the active cell.
void FillAccountList(SpreadsheetGrid& grid, const std::vector<AccountListLine>& lines);
// The balances shown, by account row, up to the first hidden row. A cell being edited is
// stored first; an emptied balance counts as 0.
std::vector<std::pair<int, std::int64_t>> ReadAccountList(SpreadsheetGrid& grid);

// Puts the table into a guidance text at a character position: as wide as its longest texts
// in the text's font there, all text 9 points, the header bold and centred, the balances
// right-aligned, "Total:" centred, header and total shaded darker than the body.
void InsertAccountTable(RichTextDocument& document, int position, const AccountTable& table);

}  // namespace cindral
