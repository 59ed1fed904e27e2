/*
 * Decides the widget-free rules of the asset and loan grids: the list entries, the term and month
 * ranges, which loan value the cursor's column picks, how the calculator button reads and which
 * solver runs. A page first maps the cursor's column to a target with LoanCalcTargetOf, then
 * passes that target to LoanCalcButtonFor to set up the button and to SolveLoanTarget when the
 * button is pressed.
 */
#include "interview/launch/ListGridRules.h"

#include "model/AssetCategories.h"

#include <string>

namespace cindral {
namespace {

constexpr int kLongTermRows = 2;  // rows whose term takes four digits

// Only blanks are stripped; tabs and other whitespace stay in the caption.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// Both lists are function-local statics, built on the first call, so the returned references stay
// valid for the rest of the program.
const std::vector<std::string>& LoanTypeItems(bool uk) {
    static const std::vector<std::string> general{"Standard", "One-pay"};
    static const std::vector<std::string> british{"Repayment", "Interest Only"};
    return uk ? british : general;
}

const std::vector<std::string>& AssetCategoryItems(bool uk) {
    return AssetCategoryEntries(uk);
}

// Row 2 gives 9999 and row 3 gives 999; row 0 or a negative row also gets the four-digit limit.
int LoanTermMaximum(int row) {
    return row <= kLongTermRows ? 9999 : 999;
}

int ProjectionMonthOrFirst(double month) {
    // The range test is negated so that NaN, which fails both comparisons, also becomes month 1.
    if (!(month >= 1 && month <= ProjectionMonths)) return 1;
    // A fraction is truncated, so 12.7 gives month 12.
    return static_cast<int>(month);
}

// Month, Description, Type or any other column number falls through to None.
LoanCalcTarget LoanCalcTargetOf(const LoanGridColumns& columns, int column) {
    if (column == columns.Amount) return LoanCalcTarget::Amount;
    if (column == columns.Rate) return LoanCalcTarget::Rate;
    if (column == columns.Payment) return LoanCalcTarget::Payment;
    if (column == columns.Term) return LoanCalcTarget::Months;
    return LoanCalcTarget::None;
}

LoanCalcButtonState LoanCalcButtonFor(LoanCalcTarget target, std::string_view columnCaption, const LoanRowValues& row) {
    const std::string plain = "Calculate";
    if (row.OnePay || target == LoanCalcTarget::None) return {false, plain};
    const double a = row.Amount;
    const double r = row.Rate;
    const double p = row.Payment;
    const double t = row.Months;
    bool enabled = false;
    double current = 0;
    switch (target) {
        case LoanCalcTarget::Amount:
            // Each target needs the product of the other values to be positive, so a single zero
            // among them disables the button; the Amount target ignores the rate, so a rate of 0
            // still allows it.
            enabled = p * t > 0;
            current = a;
            break;
        case LoanCalcTarget::Rate:
            enabled = a * p * t > 0;
            current = r;
            break;
        case LoanCalcTarget::Payment:
            enabled = a * t > 0;
            current = p;
            break;
        case LoanCalcTarget::Months:
            enabled = a * p > 0;
            current = t;
            break;
        case LoanCalcTarget::None:
            break;
    }
    // Example: target Payment, caption " Payment ", amount 10000, months 36: enabled; payment 0
    // gives "Calculate Payment", payment 250 gives "Recalculate Payment".
    const std::string caption(Trimmed(columnCaption));
    if (enabled && current != 0) return {true, "Recalculate " + caption};
    // A disabled button keeps the "Calculate" wording even when its cell already holds a value.
    return {enabled, plain + " " + caption};
}

// Each solver gets the three values other than its target, and only the term solver takes the
// currency sign; None returns a default-built result.
LoanCalcResult SolveLoanTarget(LoanCalcTarget target, const LoanCalcValues& values, std::string_view sign) {
    switch (target) {
        case LoanCalcTarget::Amount:
            return SolveLoanBalance(values.LoanCalcPayment, values.LoanCalcRate, values.LoanCalcMonths);
        case LoanCalcTarget::Rate:
            return SolveLoanRate(values.LoanCalcPayment, values.LoanCalcAmount, values.LoanCalcMonths);
        case LoanCalcTarget::Payment:
            return SolveLoanPayment(values.LoanCalcAmount, values.LoanCalcRate, values.LoanCalcMonths);
        case LoanCalcTarget::Months:
            return SolveLoanMonths(values.LoanCalcAmount, values.LoanCalcRate, values.LoanCalcPayment, sign);
        case LoanCalcTarget::None:
            break;
    }
    return {};
}

}  // namespace cindral
