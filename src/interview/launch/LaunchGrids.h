#pragma once

#include "interview/launch/LaunchPages.h"

class QPushButton;

namespace cindral {

class PageHost;
class SpreadsheetGrid;

// The asset and loan grids of the interview window and the loan calculator button over them:
// IHave (page 13), LoanTBL (pages 15, 22 and 24), FutureItems (page 26) and FutureLoans
// (page 28). The window makes them; these operations give them their columns and events,
// fill a grid from its list when its page is shown and store the grid back into the list,
// all 20 lines, whenever the page is left. The events keep the payment of a one-pay loan and
// the cost of an item without category locked at 0, bring a projection month outside 1 to 36
// back to 1, and keep LoanCalc's caption on the value the cursor is in; a click on LoanCalc
// solves that value from the three others of its row (ListGridRules.h).
struct LaunchListGrids {
    SpreadsheetGrid* IHave = nullptr;
    SpreadsheetGrid* LoanTBL = nullptr;
    SpreadsheetGrid* FutureItems = nullptr;
    SpreadsheetGrid* FutureLoans = nullptr;
    QPushButton* LoanCalc = nullptr;
};

// Once, when the window is made.
void SetUpListGrids(const LaunchListGrids& grids, PageHost& host);
// The grid of the list shows the list's 20 lines. The page has already written its header
// captions.
void FillListGrid(const LaunchListGrids& grids, LaunchList list, PageHost& host);
// The list takes the grid's 20 lines.
void SaveListGrid(const LaunchListGrids& grids, LaunchList list, PageHost& host);

}  // namespace cindral
