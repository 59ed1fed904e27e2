#pragma once

class QPushButton;

namespace cindral {

class SpreadsheetGrid;
struct LoanGridColumns;

// The size of the interview's asset and loan grids and of the loan calculator button over them.

// Widens every shown column of a list grid to its caption and contents (never narrower than
// its design width) and sizes the grid to show all of them beside its row headers and a
// vertical scroll bar, at most maxWidth wide, and `height` high.
void FitListGrid(SpreadsheetGrid& grid, int maxWidth, int height);

// Makes the calculator button wide enough for the longest caption it can take over the loan
// grid's columns ("Recalculate Monthly Payment" and the like), keeping its right edge.
void FitLoanCalcButton(QPushButton& button, const SpreadsheetGrid& grid, const LoanGridColumns& columns);

}  // namespace cindral
