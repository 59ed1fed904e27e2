#pragma once

#include "engine/EngineResults.h"
#include "statements/logic/ReportText.h"

#include <array>

namespace cindral {

class ReportTable;

// The three year cells of a row.
using YearAmounts = std::array<Currency, 3>;

// What a written row held, by the exact amounts (0.40 counts though it shows as 0).
struct RowContent {
    bool AnyMonth = false;  // some month is not 0
    bool AnyYear = false;   // some year cell is not 0 (a year whose months cancel out is 0)
};

// Writes months 1 to 36 into columns 2 to 37 and the year cells into columns 38 to 40.
RowContent WriteMonthlyRow(ReportTable& table, int row, const MonthlyAmounts& months, const YearAmounts& years,
                           const ReportLocale& locale);
// A flow: each year cell is the sum of the year's twelve months.
RowContent WriteFlowRow(ReportTable& table, int row, const MonthlyAmounts& months, const ReportLocale& locale);
// A balance: each year cell is the balance of the year's last month (12, 24, 36).
RowContent WriteBalanceRow(ReportTable& table, int row, const MonthlyAmounts& months, const ReportLocale& locale);

YearAmounts YearSums(const MonthlyAmounts& months);
// 0 less every month.
MonthlyAmounts Negated(const MonthlyAmounts& months);

}  // namespace cindral
