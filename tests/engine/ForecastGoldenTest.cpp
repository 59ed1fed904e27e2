// Every number of the whole forecast of a few rich plans, to the ten-thousandth, compared with
// the checked-in files of tests/engine/golden: the forecast may be reorganised or sped up, but
// never change a result.
#include "engine/BalanceSheet.h"
#include "engine/LoanMath.h"
#include "engine/MonthSums.h"
#include "support/EngineFixtures.h"
#include "support/ForecastFixtures.h"
#include "support/GoldenFile.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace cindral {
namespace {

// One parameter of the suite: Make builds the plan for Country, Change edits it afterwards, and
// Name picks both the golden file and the test name.
struct GoldenPlan {
    const char* Name;  // golden file
    const char* Country;
    std::function<std::unique_ptr<PlanState>(const std::string&)> Make;
    std::function<void(PlanRecord&)> Change;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a parameter as its name
// rather than as raw bytes.
void PrintTo(const GoldenPlan& plan, std::ostream* os) {
    *os << plan.Name;
}

// Loans that do not run to the cent: overpaid ones that are repaid early, underpaid ones that
// leave a balance, interest-free and negative-rate ones, long ones and a projection loan
// outside the horizon.
void MakeLoansUneven(PlanRecord& p) {
    // Works on slots 1 to 20 of each loan list.
    for (int i = 1; i <= 20; ++i) {
        LoanLine& in = p.LoansTransferredIn[i];
        // FromRaw counts ten-thousandths, so 11,000 is 1.1: each transferred-in loan pays 10 %
        // more than its schedule and is repaid early.
        in.Payment = in.Payment * Currency::FromRaw(11000);
        LoanLine& vendor = p.VendorFinancing[i];
        // Drops the vendor payment to one whole unit below its rounding, so 888.49 becomes 887 and
        // the loan leaves a balance.
        vendor.Payment = Currency::FromWhole(vendor.Payment.RoundToWhole() - 1);
        LoanLine& extra = p.AdditionalFinancing[i];
        // Slots 1, 5, 9, 13 and 17 turn interest-free and repay their amount evenly over their
        // term.
        if (i % 4 == 1) {
            extra.Rate = Currency();
            extra.Payment = extra.Amount / Currency::FromWhole(extra.Term);
        } else if (i % 4 == 2) {
            // Slots 2, 6, 10, 14 and 18 run 242 to 258 months, far past the 36-month forecast.
            extra.Term = static_cast<Integer>(240 + i);
        } else if (i % 4 == 3) {
            // Slots 3, 7, 11, 15 and 19 take a rate of −2 %, while slots divisible by 4 keep their
            // own rate.
            extra.Rate = Currency::FromWhole(-2);
        }
        // Slots 5, 10, 15 and 20 of the projection loans start in month 40, outside the horizon.
        if (i % 5 == 0) p.FinancingDuringOp[i].Month = 40;
    }
}

// reconciling-us and reconciling-uk differ only in country, and uneven-loans-uk starts from the
// same plan, then reshapes its loans with MakeLoansUneven.
const GoldenPlan kGoldenPlans[] = {
    {"reconciling-us", "", testing::MakeReconcilingPlan, [](PlanRecord&) {}},
    {"reconciling-uk", "UK", testing::MakeReconcilingPlan, [](PlanRecord&) {}},
    {"unpaid-loans-us", "", testing::MakeRichPlan, [](PlanRecord&) {}},
    {"uneven-loans-uk", "UK", testing::MakeReconcilingPlan, MakeLoansUneven},
};

// Writes one line: the name, a bar, then each value the container yields, in order and in
// Currency's own text form.
template <class Amounts>
void Series(std::ostream& out, const char* name, const Amounts& amounts) {
    out << name << '|';
    for (const Currency value : amounts) out << ' ' << value.ToString();
    out << '\n';
}

// Member pointers pair each opening balance with the name written before it. The table's order is
// the order of lines in the file, so reordering it changes every golden file.
const std::pair<const char*, Currency OpeningBalances::*> kOpening[] = {
    {"OpeningCash", &OpeningBalances::OpeningCash},
    {"OpeningReceivables", &OpeningBalances::OpeningReceivables},
    {"OpeningInventory", &OpeningBalances::OpeningInventory},
    {"OpeningOtherCurrentAssets", &OpeningBalances::OpeningOtherCurrentAssets},
    {"OpeningLand", &OpeningBalances::OpeningLand},
    {"OpeningFixedAssets", &OpeningBalances::OpeningFixedAssets},
    {"OpeningOtherAssets", &OpeningBalances::OpeningOtherAssets},
    {"OpeningTotalAssets", &OpeningBalances::OpeningTotalAssets},
    {"OpeningPayables", &OpeningBalances::OpeningPayables},
    {"DebtTransferredIn", &OpeningBalances::DebtTransferredIn},
    {"OpeningVendorFinancing", &OpeningBalances::OpeningVendorFinancing},
    {"OpeningLineOfCredit", &OpeningBalances::OpeningLineOfCredit},
    {"OpeningAdditionalFinancing", &OpeningBalances::OpeningAdditionalFinancing},
    {"OpeningTotalLiabilities", &OpeningBalances::OpeningTotalLiabilities},
    {"ContributedCash", &OpeningBalances::ContributedCash},
    {"AssetsTransferredIn", &OpeningBalances::AssetsTransferredIn},
    {"LessDebtTransferredIn", &OpeningBalances::LessDebtTransferredIn},
    {"OpeningEquity", &OpeningBalances::OpeningEquity},
    {"OpeningLiabilitiesAndEquity", &OpeningBalances::OpeningLiabilitiesAndEquity},
    {"OpeningDebtToEquity", &OpeningBalances::OpeningDebtToEquity},
    {"OpeningNotesPayable", &OpeningBalances::OpeningNotesPayable},
    {"OpeningCurrentMaturities", &OpeningBalances::OpeningCurrentMaturities},
    {"OpeningLongTermDebt", &OpeningBalances::OpeningLongTermDebt},
    {"OpeningAccrued", &OpeningBalances::OpeningAccrued},
    {"StartupCashNeed", &OpeningBalances::StartupCashNeed},
};

// A name paired with a pointer to one series member of Lines.
template <class Lines, class Amounts>
using NamedSeries = std::pair<const char*, Amounts Lines::*>;

// InventoryPurchasesByMonth is not in this table; it is written on its own after the table, so
// moving it in would change the line order.
const NamedSeries<CashPlanResults, MonthlyAmounts> kCashResults[] = {
    {"CashReceiptsByMonth", &CashPlanResults::CashReceiptsByMonth},
    {"CashRequiredByMonth", &CashPlanResults::CashRequiredByMonth},
    {"LineOfCreditInterestByMonth", &CashPlanResults::LineOfCreditInterestByMonth},
    {"EstimatedTaxesByMonth", &CashPlanResults::EstimatedTaxesByMonth},
    {"EndingCashByMonth", &CashPlanResults::EndingCashByMonth},
    {"EndingInventoryByMonth", &CashPlanResults::EndingInventoryByMonth},
    {"LineOfCreditByMonth", &CashPlanResults::LineOfCreditByMonth},
    {"ChangeInCashByMonth", &CashPlanResults::ChangeInCashByMonth},
};
const NamedSeries<CashPlanLines, MonthlyAmounts> kCashLines[] = {
    {"Receipts", &CashPlanLines::Receipts},
    {"InventoryPayments", &CashPlanLines::InventoryPayments},
    {"CashCostOfSales", &CashPlanLines::CashCostOfSales},
    {"ExpensePayments", &CashPlanLines::ExpensePayments},
    {"EstimatedTaxes", &CashPlanLines::EstimatedTaxes},
    {"OperatingCashOut", &CashPlanLines::OperatingCashOut},
    {"CashFromOperations", &CashPlanLines::CashFromOperations},
    {"CapitalSpending", &CashPlanLines::CapitalSpending},
    {"NewDebt", &CashPlanLines::NewDebt},
    {"Principal", &CashPlanLines::Principal},
    {"Interest", &CashPlanLines::Interest},
    {"DebtFlow", &CashPlanLines::DebtFlow},
    {"NetFlow", &CashPlanLines::NetFlow},
    {"Distribution", &CashPlanLines::Distribution},
    {"Change", &CashPlanLines::Change},
    {"BeginningCash", &CashPlanLines::BeginningCash},
    {"CashBeforeBorrowing", &CashPlanLines::CashBeforeBorrowing},
    {"LineOfCreditActivity", &CashPlanLines::LineOfCreditActivity},
    {"EndingCash", &CashPlanLines::EndingCash},
};
// The balance-sheet results are BalanceAmounts rather than MonthlyAmounts, so they need a table of
// their own type.
const NamedSeries<BalanceSheetResults, BalanceAmounts> kSheetResults[] = {
    {"EquityByMonth", &BalanceSheetResults::EquityByMonth},
    {"TotalAssetsByMonth", &BalanceSheetResults::TotalAssetsByMonth},
    {"TotalLiabilitiesByMonth", &BalanceSheetResults::TotalLiabilitiesByMonth},
    {"CurrentAssetsByMonth", &BalanceSheetResults::CurrentAssetsByMonth},
    {"CurrentLiabilitiesByMonth", &BalanceSheetResults::CurrentLiabilitiesByMonth},
    {"ReceivablesByMonth", &BalanceSheetResults::ReceivablesByMonth},
    {"InventoryByMonth", &BalanceSheetResults::InventoryByMonth},
};
const NamedSeries<BalanceSheetLines, MonthlyAmounts> kSheetLines[] = {
    {"Cash", &BalanceSheetLines::Cash},
    {"Receivables", &BalanceSheetLines::Receivables},
    {"Inventory", &BalanceSheetLines::Inventory},
    {"OtherCurrentAssets", &BalanceSheetLines::OtherCurrentAssets},
    {"TotalCurrentAssets", &BalanceSheetLines::TotalCurrentAssets},
    {"Land", &BalanceSheetLines::Land},
    {"FixedAssets", &BalanceSheetLines::FixedAssets},
    {"FixedAssetsNet", &BalanceSheetLines::FixedAssetsNet},
    {"OtherAssets", &BalanceSheetLines::OtherAssets},
    {"TotalAssets", &BalanceSheetLines::TotalAssets},
    {"AccountsPayable", &BalanceSheetLines::AccountsPayable},
    {"LineOfCredit", &BalanceSheetLines::LineOfCredit},
    {"NotesPayable", &BalanceSheetLines::NotesPayable},
    {"CurrentMaturities", &BalanceSheetLines::CurrentMaturities},
    {"AccruedLiabilities", &BalanceSheetLines::AccruedLiabilities},
    {"TotalCurrentLiabilities", &BalanceSheetLines::TotalCurrentLiabilities},
    {"LongTermLiabilities", &BalanceSheetLines::LongTermLiabilities},
    {"TotalLiabilities", &BalanceSheetLines::TotalLiabilities},
    {"Equity", &BalanceSheetLines::Equity},
    {"TotalLiabilitiesAndEquity", &BalanceSheetLines::TotalLiabilitiesAndEquity},
};

// Applies each member pointer to lines with .* and writes the series it selects, in table order.
template <class Lines, class Table>
void SeriesOf(std::ostream& out, const Lines& lines, const Table& table) {
    for (const auto& [name, field] : table) Series(out, name, lines.*field);
}

// A single value, written in the same name-and-bar layout as a series.
void Value(std::ostream& out, const char* name, Currency value) {
    out << name << "| " << value.ToString() << '\n';
}

// The month-by-month sums the statements ask for besides the balance sheet.
void MonthSums(std::ostream& out, const EngineContext& context, const CashPlanResults& cash) {
    using Sum = std::function<Currency(int)>;
    // Each sum is asked for the one-month range m to m, so the file holds month-by-month values
    // rather than totals. Interest also needs the cash results.
    const std::pair<const char*, Sum> sums[] = {
        {"Sales", [&](int m) { return SalesForMonths(context, m, m); }},
        {"CostOfSales", [&](int m) { return CostOfSalesForMonths(context, m, m); }},
        {"MaterialCost", [&](int m) { return MaterialCostForMonths(context, m, m); }},
        {"Expenses", [&](int m) { return ExpensesForMonths(context, m, m); }},
        {"BadDebts", [&](int m) { return BadDebtsForMonths(context, m, m); }},
        {"Depreciation", [&](int m) { return DepreciationForMonths(context, m, m); }},
        {"Amortization", [&](int m) { return AmortizationForMonths(context, m, m); }},
        {"Interest", [&](int m) { return InterestForMonths(context, cash, m, m); }},
    };
    for (const auto& [name, sum] : sums) {
        MonthlyAmounts amounts;
        // Only months 1 to 36 are filled.
        for (int m = 1; m <= 36; ++m) amounts[m] = sum(m);
        Series(out, name, amounts);
    }
}

// Computes the balance sheet once, which carries the cash plan. It then writes the opening
// balances, the scalar results, the cash plan's series, the balance sheet's series and the month
// sums, in that fixed order.
std::string ForecastText(const EngineContext& context) {
    const BalanceSheet sheet = ComputeBalanceSheet(context);
    std::ostringstream out;
    for (const auto& [name, field] : kOpening) Value(out, name, sheet.Cash.Opening.*field);

    const CashPlan& c = sheet.Cash;
    Value(out, "MonthlyDistribution", c.MonthlyDistribution);
    // The bools go out as 1 or 0, since the stream is not set to boolalpha.
    out << "PaysIncomeTax KeepsInventory ExceededMonth ExceededAtStartUp| " << c.PaysIncomeTax << ' '
        << c.KeepsInventory << ' ' << c.ExceededMonth << ' ' << c.ExceededAtStartUp << '\n';
    const CashPlanResults& cr = c.Results;
    SeriesOf(out, cr, kCashResults);
    Series(out, "InventoryPurchasesByMonth", cr.InventoryPurchasesByMonth);
    SeriesOf(out, c.Lines, kCashLines);
    SeriesOf(out, sheet.Results, kSheetResults);
    SeriesOf(out, sheet.Lines, kSheetLines);

    MonthSums(out, context, cr);
    return out.str();
}

class ForecastGolden : public ::testing::TestWithParam<GoldenPlan> {};

// Change must run before Context is taken, so that the forecast sees the edited plan.
TEST_P(ForecastGolden, MatchesTheCheckedInNumbers) {
    const GoldenPlan& plan = GetParam();
    testing::EngineFixture fixture(plan.Make(plan.Country), plan.Country);
    plan.Change(fixture.Plan());
    const std::string text = ForecastText(fixture.Context());
    const std::string difference =
        testing::CompareWithGoldenFile(std::string("engine/golden/") + plan.Name + ".txt", text);
    EXPECT_TRUE(difference.empty()) << difference;
}

// GoogleTest parameter names allow only letters, digits and underscores, so each hyphen in Name
// becomes an underscore, as in reconciling_us.
INSTANTIATE_TEST_SUITE_P(RichPlans, ForecastGolden, ::testing::ValuesIn(kGoldenPlans),
                         [](const ::testing::TestParamInfo<GoldenPlan>& param) {
                             std::string name = param.param.Name;
                             for (char& ch : name) {
                                 if (ch == '-') ch = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace cindral
