#pragma once

#include "engine/BalanceSheet.h"
#include "engine/EngineContext.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

#include <array>

namespace cindral {

// What one column of the ratio analysis is computed from: the flows of its month or year,
// the averages over it, the balances at its balance month (the month itself, or month 12, 24
// or 36 for a year) and its days basis (30 a month, 360 a year).
struct RatioPeriod {
    Currency Sales, CostOfSales, Expenses, BadDebts, Depreciation, Amortization, Interest, Material, Taxes;
    double AverageTotalAssets = 0;
    Currency AverageEquity;
    double AverageInventory = 0;
    Currency TotalAssets, Equity, TotalLiabilities, CurrentAssets, CurrentLiabilities, Receivables, Inventory;
    Currency EndingCash;
    Currency CreditSalesShare;
    int DaysBasis = 30;
};

// The engine's results the ratio analysis reads: the month flows and the balances of months 0
// (the opening balance sheet) to 36.
struct RatioSource {
    MonthlyAmounts Sales, CostOfSales, Expenses, Depreciation, Amortization, Interest, Material, Taxes;
    IndexedArray<Currency, 1, 3> YearBadDebts;  // bad debts of a year's sales (not the months' sum)
    MonthlyAmounts BadDebts;
    BalanceSheetResults Balances;
    MonthlyAmounts EndingCash;
    Currency CreditSalesShare;
};

// Computes the source from the plan: the balance sheet and the month sums of the engine.
// Throws cindral::Error when an amount does not fit the money type.
RatioSource ComputeRatioSource(const EngineContext& context);

// The working values of forecast month 1 to 36, and of forecast year 1 to 3.
RatioPeriod RatioPeriodForMonth(const RatioSource& source, int month);
RatioPeriod RatioPeriodForYear(const RatioSource& source, int year);

// The rows of the ratio analysis that hold figures, in the order they are written.
inline constexpr std::array<int, 17> kRatioRows{3, 4, 5, 6, 7, 10, 11, 12, 15, 16, 17, 18, 21, 22, 25, 26, 27};

// One figure: its value (0 when its guard failed), whether it was rounded to money, and
// whether its cell shows "not applicable".
struct RatioFigure {
    enum class Kind { Percent, Number, Money };
    Kind Shown = Kind::Number;
    double Value = 0;  // a floating-point figure
    Currency Money;    // a figure rounded to money, and the money rows
    bool RoundedToMoney = false;
    bool NotApplicable = false;
};

// The seventeen figures of a column, by row (rows without a figure stay empty). Every division
// is guarded on its divisor; a failed guard leaves the figure 0.
std::array<RatioFigure, 29> ComputeRatioFigures(const RatioPeriod& period);

// The cell text of a figure: "##,###,##0.00%", "##,###,##0.00 ", the money format of the
// statements, or "       n/a ".
std::string RatioCellText(const RatioFigure& figure, const ReportLocale& locale);

// The Ratio Analysis (window RRatio): the figures of the 36 months and 3 years. No row is
// hidden.
Report BuildRatioReport(const RatioSource& source, int startMonth, int startYear, bool largeNumbers,
                        const ReportLocale& locale = {});
Report BuildRatioReport(const EngineContext& context, const ReportLocale& locale = {});

}  // namespace cindral
