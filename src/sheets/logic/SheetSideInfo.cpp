/*
 * Holds the fixed settings of the income and expense sheet pages as two constant tables. SideInfo
 * picks one by side, and SheetVisibleRows chooses the grid's row count from the height of the page
 * area. Both pages read the same fields, so the pages differ only through the values in these
 * tables.
 */
#include "sheets/logic/SheetSideInfo.h"

#include "platform/help/HelpIds.h"

namespace cindral {

namespace {

// Tabs of the main window's section strip.
constexpr int kGeneralTab = 2;
constexpr int kSalesTab = 3;
constexpr int kExpensesTab = 4;
constexpr int kLaunchTab = 5;

// The income page sits between the general tab and the expenses tab.
constexpr SheetSideInfo kIncome{.Side = SheetSide::Income,
                                .WindowName = "Sales",
                                .Caption = " Income",
                                .HelpContextId = help::kIncomeSheet,
                                .TextHostSlot = 2,
                                .GuidanceFile = "SLS.WTF",
                                .ImportCaption = "Import Income from Ledgrin",
                                .TabIndex = kSalesTab,
                                .PreviousTab = kGeneralTab,
                                .NextTab = kExpensesTab,
                                .NextRestartsInterview = false,
                                .Variant = 0,
                                .MonthColumnWidth = 7.7};
// The expense page is followed by the launch tab, and its Next button restarts the interview
// instead of moving on.
constexpr SheetSideInfo kExpense{.Side = SheetSide::Expense,
                                 .WindowName = "Expense",
                                 .Caption = " Expenses",
                                 .HelpContextId = help::kExpenseSheet,
                                 .TextHostSlot = 3,
                                 .GuidanceFile = "EXP.WTF",
                                 .ImportCaption = "Import Expenses from Ledgrin",
                                 .TabIndex = kExpensesTab,
                                 .PreviousTab = kSalesTab,
                                 .NextTab = kLaunchTab,
                                 .NextRestartsInterview = true,
                                 .Variant = 1,
                                 .MonthColumnWidth = 7.75};

}  // namespace

const SheetSideInfo& SideInfo(SheetSide side) {
    // Any side other than Income gets the expense settings.
    return side == SheetSide::Income ? kIncome : kExpense;
}

int SheetVisibleRows(long areaHeightTwips) {
    // Example: 5000 twips gives 5 rows, 5001 gives 10 and 7501 gives 15. A negative height matches
    // neither range and also gives 15.
    if (areaHeightTwips >= 0 && areaHeightTwips <= 5000) return 5;
    if (areaHeightTwips >= 5001 && areaHeightTwips <= 7500) return 10;
    return 15;
}

}  // namespace cindral
