#include "sheets/logic/SheetSideInfo.h"

namespace cindral {

namespace {

// Tabs of the main window's section strip.
constexpr int kGeneralTab = 2;
constexpr int kSalesTab = 3;
constexpr int kExpensesTab = 4;
constexpr int kLaunchTab = 5;

constexpr SheetSideInfo kIncome{
    SheetSide::Income, "Sales",     " Income",    21,    2, "SLS.WTF", "Import Income from Ledgrin",
    kSalesTab,         kGeneralTab, kExpensesTab, false, 0, 7.7};
constexpr SheetSideInfo kExpense{
    SheetSide::Expense, "Expense", " Expenses", 24,   3, "EXP.WTF", "Import Expenses from Ledgrin",
    kExpensesTab,       kSalesTab, kLaunchTab,  true, 1, 7.75};

}  // namespace

const SheetSideInfo& SideInfo(SheetSide side) {
    return side == SheetSide::Income ? kIncome : kExpense;
}

int SheetVisibleRows(long areaHeightTwips) {
    if (areaHeightTwips >= 0 && areaHeightTwips <= 5000) return 5;
    if (areaHeightTwips >= 5001 && areaHeightTwips <= 7500) return 10;
    return 15;
}

}  // namespace cindral
