#pragma once

#include "engine/LoanCalculator.h"

#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// The rules of the interview's asset and loan grids apart from the widgets: which column holds
// what, the entries of their lists, the ranges that depend on the row, and what the loan
// calculator solves and how its button reads.

inline constexpr int ListGridRows = 20;
inline constexpr int ProjectionMonths = 36;

// The columns of a loan grid; Month is 0 where the grid has no month column.
struct LoanGridColumns {
    int Month;
    int Description;
    int Type;
    int Amount;
    int Rate;
    int Payment;
    int Term;
    int Count() const { return Term; }
};
// LoanTBL: the loans at the start (pages 15, 22 and 24).
inline constexpr LoanGridColumns StartLoanColumns{0, 1, 2, 3, 4, 5, 6};
// FutureLoans: the loans during the projection (page 28), the month in front.
inline constexpr LoanGridColumns ProjectionLoanColumns{1, 2, 3, 4, 5, 6, 7};

// The columns of an asset grid; Month is 0 where the grid has no month column.
struct AssetGridColumns {
    int Month;
    int Description;
    int Category;
    int Cost;
    int Count() const { return Cost; }
};
// IHave: the items bought for the start (page 13).
inline constexpr AssetGridColumns StartAssetColumns{0, 1, 2, 3};
// FutureItems: the items bought during the projection (page 26).
inline constexpr AssetGridColumns ProjectionAssetColumns{1, 2, 3, 4};

// The loan types, values 0 (standard) and 1 (one-pay); the UK names them differently.
const std::vector<std::string>& LoanTypeItems(bool uk);
// The asset categories by index: 18 entries, in the UK 12.
const std::vector<std::string>& AssetCategoryItems(bool uk);

// The largest term a loan line takes: rows 1 and 2 take four digits, the others three.
int LoanTermMaximum(int row);

// A projection month left outside 1 to 36 (an emptied cell reads 0) becomes month 1.
int ProjectionMonthOrFirst(double month);

// The value of a loan row that the calculator solves when the cursor is in a column.
enum class LoanCalcTarget { None, Amount, Rate, Payment, Months };
LoanCalcTarget LoanCalcTargetOf(const LoanGridColumns& columns, int column);

// The numbers of a loan row as its cells hold them.
struct LoanRowValues {
    bool OnePay = false;
    double Amount = 0;
    double Rate = 0;
    double Payment = 0;
    double Months = 0;
};

struct LoanCalcButtonState {
    bool Enabled = false;
    std::string Caption;
};

// The calculator button while the cursor is on a row in the column of `target`, whose
// caption is `columnCaption`: enabled when the three other values allow a solve, its caption
// "Calculate " or, when the cell already holds a value, "Recalculate " followed by the column
// caption (without surrounding blanks). One-pay rows and columns without a target give a
// disabled "Calculate".
LoanCalcButtonState LoanCalcButtonFor(LoanCalcTarget target, std::string_view columnCaption, const LoanRowValues& row);

// Runs the solver of the target with the row's values; nothing is solved for no target. The
// solvers' messages carry the currency sign (UTF-8).
LoanCalcResult SolveLoanTarget(LoanCalcTarget target, const LoanCalcValues& values, std::string_view sign = "$");

}  // namespace cindral
