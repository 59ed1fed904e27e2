/*
 * Fills the wizard's category rows from imported history and projects each row over 36 months.
 * BuildWizardRows clears rows 1 to kWizardRows on the chosen side and stops there for the manual
 * basis. Otherwise it imports the history through ApplyIncomeImport or ApplyExpenseImport, then
 * runs ProjectFromHistory or ProjectFromAverage on every row. Values are rounded to 64-bit
 * integers and clamped by Store, which sets a held flag that each step ORs into the return value.
 */
#include "import/Projections.h"

#include "import/ApplyHistory.h"
#include "sheets/logic/SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cindral {
namespace {

// Stores a computed value within the sheet's range; `held` notes a value that was not.
Long Store(std::int64_t value, bool& held) {
    // A value above SheetCellMax is stored as SheetCellMax, and held becomes true.
    const std::int64_t kept = std::clamp(value, SheetCellMin, SheetCellMax);
    held = held || kept != value;
    return static_cast<Long>(kept);
}

// Halves away from zero: the whole part of v + 0.5 x the sign of v.
std::int64_t RoundAway(double v) {
    // Examples: 2.5 gives 3, and -2.5 gives -3.
    const double shifted = v + (v > 0 ? 0.5 : v < 0 ? -0.5 : 0.0);
    // The limit keeps the conversion within the 64-bit range, whose maximum is about 9.22e18.
    const double limit = 9.0e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(shifted), -limit, limit));
}

// Halves to even, within the 64-bit range.
std::int64_t RoundEven(double v) {
    const double limit = 9.0e18;
    // nearbyint uses the current rounding mode, which is to-nearest-even by default, so 2.5 gives
    // 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(v, -limit, limit)));
}

template <class Category>
void ClearRow(Category& category) {
    category.Description = "";
    // A blank flag of -1 in every month marks the whole row blank.
    category.Amount.Fill(0);
    category.Blank.Fill(-1);
}

}  // namespace

bool ProjectFromHistory(MonthAmounts& amount, MonthBlanks& blank, int percent) {
    // For example, a percent of 10 gives g = 1.1, and a percent of -10 gives g = 0.9.
    const double g = 1.0 + static_cast<double>(percent) / 100.0;
    bool held = false;
    for (int m = 1; m <= 12; ++m) {
        // At 10%, an amount of 100 gives 110, then 121, then 133 (from 133.1). Each year is grown
        // from the unclamped value of the year before.
        const std::int64_t year1 = RoundEven(g * static_cast<double>(amount[m]));
        const std::int64_t year2 = RoundEven(g * static_cast<double>(year1));
        const std::int64_t year3 = RoundEven(g * static_cast<double>(year2));
        amount[m] = Store(year1, held);
        amount[m + 12] = Store(year2, held);
        amount[m + 24] = Store(year3, held);
        // The blank flags of years 2 and 3 copy those of months 1 to 12.
        blank[m + 12] = blank[m];
        blank[m + 24] = blank[m];
    }
    return held;
}

bool ProjectFromAverage(MonthAmounts& amount, MonthBlanks& blank, int percent) {
    // A row whose month 1 is blank is left untouched and reports no clamping.
    if (blank[1] != 0) return false;
    const double rate = static_cast<double>(percent) / 100.0 / 12.0;
    double base = static_cast<double>(amount[1]);
    bool held = false;
    int k = 0;
    for (int m = 1; m <= 36; ++m) {
        ++k;
        // With a base of 1000 at 12%, month 1 is 1010 and month 12 is 1120. Month 13 is then 1120
        // x 1.01 = 1131.2, which is stored as 1131.
        const double v = (1.0 + k * rate) * base;
        amount[m] = Store(RoundAway(v), held);
        blank[m] = 0;
        if (k == 12) {
            base = v;
            k = 0;
        }
    }
    return held;
}

bool BuildWizardRows(PlanRecord& plan, AccountRowTable& table, HistorySide side, int basis, int percent,
                     Currency costRatio) {
    const bool income = side == HistorySide::Income;
    for (int r = 1; r <= kWizardRows; ++r) {
        if (income) {
            SalesCategory& category = plan.SalesCategories[r];
            ClearRow(category);
            category.InDollars = -1;
            category.UnitPrice = Currency::FromWhole(1);
            category.MaterialCost = Currency();
            category.LaborCost = Currency();
            category.OtherCost = Currency();
        } else {
            ClearRow(plan.ExpenseCategories[r]);
        }
    }
    // Under the manual basis the rows stay cleared and nothing is reported as held.
    if (basis == kManualBasis) return false;
    // Any basis other than kHistoryBasis, including an out-of-range one, projects from the
    // average.
    const bool useAverage = basis != kHistoryBasis;
    bool held = income ? ApplyIncomeImport(plan, table, costRatio, useAverage, kWizardRows)
                       : ApplyExpenseImport(plan, table, useAverage, kWizardRows);
    for (int r = 1; r <= kWizardRows; ++r) {
        MonthAmounts& amount = income ? plan.SalesCategories[r].Amount : plan.ExpenseCategories[r].Amount;
        MonthBlanks& blank = income ? plan.SalesCategories[r].Blank : plan.ExpenseCategories[r].Blank;
        const bool rowHeld =
            useAverage ? ProjectFromAverage(amount, blank, percent) : ProjectFromHistory(amount, blank, percent);
        held = held || rowHeld;
    }
    return held;
}

}  // namespace cindral
