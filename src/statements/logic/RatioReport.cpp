/*
 * Computes the ratio analysis in three steps. ComputeRatioSource gathers the engine's month flows
 * and balances once. RatioPeriodForMonth and RatioPeriodForYear turn that source into the working
 * values of one column. ComputeRatioFigures derives the figures indexed by grid row, and
 * RatioCellText formats each one. BuildRatioReport walks the 36 months and writes a year column
 * after every twelfth month. Figures made by Floating stay doubles, while Rounded and Money keep a
 * Currency, so the formatter picks the matching overload.
 */
#include "statements/logic/RatioReport.h"

#include "engine/AssetValues.h"
#include "engine/LoanMath.h"
#include "engine/MonthSums.h"
#include "engine/PlanRules.h"
#include "statements/logic/ReportDesigns.h"
#include "statements/logic/ReportNumbers.h"

namespace cindral {

namespace {

namespace layout = ReportGridLayout;

constexpr const char* kNotApplicable = "       n/a ";

// Both operands become doubles; every caller checks the divisor for zero first.
double Quotient(Currency numerator, Currency divisor) {
    return numerator.ToDouble() / divisor.ToDouble();
}

RatioFigure Floating(RatioFigure::Kind kind, double value, bool notApplicable = false) {
    RatioFigure f;
    f.Shown = kind;
    f.Value = value;
    f.NotApplicable = notApplicable;
    return f;
}

// Value is taken back from the rounded money, so Value and Money always agree.
RatioFigure Rounded(RatioFigure::Kind kind, double value, bool notApplicable = false) {
    RatioFigure f;
    f.Shown = kind;
    f.Money = Currency::FromDouble(value);
    f.Value = f.Money.ToDouble();
    f.RoundedToMoney = true;
    f.NotApplicable = notApplicable;
    return f;
}

RatioFigure Money(Currency amount) {
    RatioFigure f;
    f.Shown = RatioFigure::Kind::Money;
    f.Money = amount;
    f.Value = amount.ToDouble();
    f.RoundedToMoney = true;
    return f;
}

// Interest to the cent: the whole cents, the fraction of a cent dropped toward zero.
Currency ToTheCent(Currency amount) {
    constexpr std::int64_t rawPerCent = Currency::Scale / 100;
    // Integer division truncates the raw value. For example, if Scale were 10000, raw 12345
    // (1.2345) would become 123 * 100 = 12300 (1.23).
    return Currency::FromRaw(amount.Raw() / rawPerCent * rawPerCent);
}

}  // namespace

// The balance sheet is computed once, and its cash plan results supply interest, estimated taxes
// and ending cash. Interest is asked for the single-month range m to m.
RatioSource ComputeRatioSource(const EngineContext& context) {
    const PlanRecord& plan = context.Plan;
    const BalanceSheet sheet = ComputeBalanceSheet(context);
    const AssetWriteOff assets(context);
    const Currency burden = PayrollBurden(plan);
    RatioSource s;
    for (int m = 1; m <= kForecastMonths; ++m) {
        s.Sales[m] = SalesForMonth(plan, m);
        s.CostOfSales[m] = CostOfSalesForMonth(plan, burden, m);
        s.Expenses[m] = ExpensesForMonth(plan, burden, m);
        s.BadDebts[m] = BadDebtsOfSales(plan, s.Sales[m]);
        s.Depreciation[m] = DepreciationForMonth(assets, m);
        s.Amortization[m] = AmortizationForMonth(assets, m);
        s.Interest[m] = InterestForMonths(context, sheet.Cash.Results, m, m);
        s.Material[m] = MaterialCostForMonth(plan, m);
        s.Taxes[m] = sheet.Cash.Results.EstimatedTaxesByMonth[m];
        s.EndingCash[m] = sheet.Cash.Results.EndingCashByMonth[m];
    }
    // Bad debts are a share of the period's sales, not the sum of the months' shares.
    for (int y = 1; y <= 3; ++y) s.YearBadDebts[y] = BadDebtsOfSales(plan, YearTotal(s.Sales, y));
    // The balance rows, including month 0, are kept for the averages and the balance-month values.
    s.Balances = sheet.Results;
    s.CreditSalesShare = plan.CreditSalesShare;
    return s;
}

namespace {

// Reads the balances at one balance month: the month itself for a month column, or 12 * y for a
// year column.
void SetBalances(RatioPeriod& p, const RatioSource& s, int month) {
    const BalanceSheetResults& b = s.Balances;
    p.TotalAssets = b.TotalAssetsByMonth[month];
    p.Equity = b.EquityByMonth[month];
    p.TotalLiabilities = b.TotalLiabilitiesByMonth[month];
    p.CurrentAssets = b.CurrentAssetsByMonth[month];
    p.CurrentLiabilities = b.CurrentLiabilitiesByMonth[month];
    p.Receivables = b.ReceivablesByMonth[month];
    p.Inventory = b.InventoryByMonth[month];
    p.EndingCash = s.EndingCash[month];
    p.CreditSalesShare = s.CreditSalesShare;
}

// Returns the mean of the opening (month - 1) and closing balance. For month 1 the opening value
// is month 0, the opening balance sheet.
double AverageOfMonth(const BalanceAmounts& values, int month) {
    return (values[month - 1].ToDouble() + values[month].ToDouble()) / 2;
}

// The money version divides by a Currency 2, so its rounding is Currency division rather than
// floating point.
Currency MoneyAverageOfMonth(const BalanceAmounts& values, int month) {
    return (values[month - 1] + values[month]) / Currency::FromWhole(2);
}

}  // namespace

RatioPeriod RatioPeriodForMonth(const RatioSource& s, int m) {
    RatioPeriod p;
    p.Sales = s.Sales[m];
    p.CostOfSales = s.CostOfSales[m];
    p.Expenses = s.Expenses[m];
    p.BadDebts = s.BadDebts[m];
    p.Depreciation = s.Depreciation[m];
    p.Amortization = s.Amortization[m];
    p.Interest = s.Interest[m];
    p.Material = s.Material[m];
    p.Taxes = s.Taxes[m];
    p.AverageTotalAssets = AverageOfMonth(s.Balances.TotalAssetsByMonth, m);
    p.AverageEquity = MoneyAverageOfMonth(s.Balances.EquityByMonth, m);
    p.AverageInventory = AverageOfMonth(s.Balances.InventoryByMonth, m);
    SetBalances(p, s, m);
    p.DaysBasis = 30;
    return p;
}

RatioPeriod RatioPeriodForYear(const RatioSource& s, int y) {
    RatioPeriod p;
    p.Sales = YearTotal(s.Sales, y);
    p.CostOfSales = YearTotal(s.CostOfSales, y);
    p.Expenses = YearTotal(s.Expenses, y);
    p.BadDebts = s.YearBadDebts[y];
    p.Depreciation = YearTotal(s.Depreciation, y);
    p.Amortization = YearTotal(s.Amortization, y);
    p.Interest = YearTotal(s.Interest, y);
    p.Material = YearTotal(s.Material, y);
    p.Taxes = YearTotal(s.Taxes, y);
    // The year's averages are the mean of its twelve month averages.
    double totalAssets = 0;
    double inventory = 0;
    Currency equity;
    // For year 2, k runs from 13 to 24.
    for (int k = 12 * y - 11; k <= 12 * y; ++k) {
        totalAssets += AverageOfMonth(s.Balances.TotalAssetsByMonth, k);
        inventory += AverageOfMonth(s.Balances.InventoryByMonth, k);
        equity += MoneyAverageOfMonth(s.Balances.EquityByMonth, k);
    }
    p.AverageTotalAssets = totalAssets / 12;
    p.AverageInventory = inventory / 12;
    p.AverageEquity = equity / Currency::FromWhole(12);
    SetBalances(p, s, 12 * y);
    p.DaysBasis = 360;
    return p;
}

// Net income is sales less every cost, interest and taxes included; operating income adds interest
// and taxes back. Example: sales 1000, cost of sales 400, expenses 300, interest 50, taxes 50 and
// no other costs give net 200 and operating 300.
std::array<RatioFigure, 29> ComputeRatioFigures(const RatioPeriod& p) {
    using Kind = RatioFigure::Kind;
    const Currency& S = p.Sales;
    const Currency net =
        S - p.CostOfSales - p.Expenses - p.BadDebts - p.Depreciation - p.Amortization - p.Interest - p.Taxes;
    const Currency operating = net + p.Interest + p.Taxes;
    const Currency interestToCent = ToTheCent(p.Interest);
    const Currency& M = p.Material;
    const Currency& CL = p.CurrentLiabilities;
    const Currency days = Currency::FromWhole(p.DaysBasis);

    std::array<RatioFigure, 29> f{};
    const bool sales = !S.IsZero();
    // With the numbers above, the gross margin quotient is (1000 - 400) / 1000 = 0.6.
    f[3] = Rounded(Kind::Percent, sales ? Quotient(S - p.CostOfSales, S) : 0);
    f[4] = Rounded(Kind::Percent, sales ? Quotient(operating, S) : 0);
    f[5] = Floating(Kind::Percent, sales ? Quotient(net, S) : 0);
    // The guard is on the average equity, but the cell shows n/a whenever the balance-month equity
    // is negative.
    f[6] = Floating(Kind::Percent, p.AverageEquity.IsZero() ? 0 : Quotient(net, p.AverageEquity), p.Equity.Raw() < 0);
    // Return on assets adds interest back to net income before dividing by the average total
    // assets.
    f[7] = Rounded(Kind::Percent, p.AverageTotalAssets == 0 ? 0 : (net + p.Interest).ToDouble() / p.AverageTotalAssets);
    const bool noCurrentLiabilities = CL.IsZero();
    // The current and quick ratios show n/a when current liabilities are zero.
    f[10] = Floating(Kind::Number, noCurrentLiabilities ? 0 : Quotient(p.CurrentAssets, CL), noCurrentLiabilities);
    f[11] = Floating(Kind::Number, noCurrentLiabilities ? 0 : Quotient(p.EndingCash + p.Receivables, CL),
                     noCurrentLiabilities);
    f[12] = Rounded(Kind::Number, sales ? Quotient(p.CurrentAssets - CL, S) : 0);
    // The daily credit sales as money: the guard is on that divisor, so a tiny share whose
    // daily amount rounds to 0 never divides by zero.
    const Currency dailyCreditSales = (S * p.CreditSalesShare) / days;
    // Example: yearly sales 3600, a credit share of 0.5 and a days basis of 360 give 5 a day, so
    // receivables of 50 are 10 days. The cell shows n/a when sales are not positive.
    f[15] =
        Floating(Kind::Number, dailyCreditSales.IsZero() ? 0 : Quotient(p.Receivables, dailyCreditSales), S.Raw() <= 0);
    const bool material = !M.IsZero();
    // Inventory days divide the inventory by the material cost per day of the basis. The cell
    // shows n/a unless material cost is positive.
    f[16] = Rounded(Kind::Number, material ? p.Inventory.ToDouble() / (M.ToDouble() / p.DaysBasis) : 0, M.Raw() <= 0);
    // Turnover shows n/a unless both the average inventory and the material cost are positive.
    f[17] = Rounded(Kind::Number, material && p.AverageInventory != 0 ? M.ToDouble() / p.AverageInventory : 0,
                    !(p.AverageInventory > 0 && M.Raw() > 0));
    f[18] = Rounded(Kind::Number, p.AverageTotalAssets == 0 ? 0 : S.ToDouble() / p.AverageTotalAssets,
                    p.AverageTotalAssets == 0);
    // The leverage ratios have no n/a flag, so a zero divisor shows as 0.
    f[21] = Rounded(Kind::Number, p.Equity.IsZero() ? 0 : Quotient(p.TotalLiabilities, p.Equity));
    f[22] = Rounded(Kind::Number, p.TotalAssets.IsZero() ? 0 : Quotient(p.TotalLiabilities, p.TotalAssets));
    // Rows 25 and 26 are money rows, and row 27 divides one by the other.
    f[25] = Money(operating);
    f[26] = Money(interestToCent);
    // Operating income is divided by interest truncated to the cent. The cell shows n/a when that
    // interest is not positive.
    f[27] = Floating(Kind::Number, interestToCent.IsZero() ? 0 : Quotient(operating, interestToCent),
                     interestToCent.Raw() <= 0);
    return f;
}

// NotApplicable is checked first, so a guarded figure never shows its 0. The Money kind falls
// through to the statements' money format.
std::string RatioCellText(const RatioFigure& figure, const ReportLocale& locale) {
    if (figure.NotApplicable) return kNotApplicable;
    switch (figure.Shown) {
        case RatioFigure::Kind::Percent:
            return figure.RoundedToMoney ? FormatPercent(figure.Money, locale) : FormatPercent(figure.Value, locale);
        case RatioFigure::Kind::Number:
            return figure.RoundedToMoney ? FormatRatio(figure.Money, locale) : FormatRatio(figure.Value, locale);
        case RatioFigure::Kind::Money:
            break;
    }
    return FormatMonthlyMoney(figure.Money, locale);
}

namespace {

// Only rows listed in kRatioRows are written. Money figures get both their value and their text,
// while the other figures get text only.
void WriteColumn(ReportTable& t, int col, const RatioPeriod& period, const ReportLocale& locale) {
    const std::array<RatioFigure, 29> figures = ComputeRatioFigures(period);
    for (int row : kRatioRows) {
        const RatioFigure& figure = figures[static_cast<std::size_t>(row)];
        if (figure.Shown == RatioFigure::Kind::Money) {
            t.SetValue(col, row, figure.Money, RatioCellText(figure, locale));
        } else {
            t.SetText(col, row, RatioCellText(figure, locale));
        }
    }
}

}  // namespace

// Year y's column is written right after month 12 * y, from the same source.
Report BuildRatioReport(const RatioSource& source, int startMonth, int startYear, bool largeNumbers,
                        const ReportLocale& locale) {
    Report report = MakeReportDesign(ReportWindowId::RRatio);
    report.LargeNumbers = largeNumbers;
    report.StartMonth = startMonth;
    report.StartYear = startYear;
    ReportTable& t = report.Table;
    WriteMonthHeadings(t, startMonth, locale);
    for (int m = 1; m <= kForecastMonths; ++m) {
        WriteColumn(t, layout::MonthColumn(m), RatioPeriodForMonth(source, m), locale);
        if (m % 12 == 0) WriteColumn(t, layout::YearColumn(m / 12), RatioPeriodForYear(source, m / 12), locale);
    }
    return report;
}

// This overload computes the source afresh and takes the start month, start year and large-numbers
// flag from the plan.
Report BuildRatioReport(const EngineContext& context, const ReportLocale& locale) {
    return BuildRatioReport(ComputeRatioSource(context), context.Plan.StartMonth, context.Plan.StartYear,
                            HasLargeNumbers(context), locale);
}

}  // namespace cindral
