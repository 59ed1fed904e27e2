/*
 * Writes one report row of 36 month cells and three year cells, and returns whether any exact
 * amount in it was non-zero. Flow rows and balance rows differ only in how their year cells are
 * derived before they reach WriteMonthlyRow.
 */
#include "statements/logic/MonthlyRows.h"

#include "statements/logic/ReportTable.h"

namespace cindral {

RowContent WriteMonthlyRow(ReportTable& table, int row, const MonthlyAmounts& months, const YearAmounts& years,
                           const ReportLocale& locale) {
    RowContent content;
    // Every cell is written, zeros included, so the caller decides afterwards from the returned
    // flags whether to hide the row.
    for (int m = 1; m <= 36; ++m) {
        table.SetValue(ReportGridLayout::MonthColumn(m), row, months[m], FormatMonthlyMoney(months[m], locale));
        if (!months[m].IsZero()) content.AnyMonth = true;
    }
    for (int y = 1; y <= 3; ++y) {
        const Currency value = years[static_cast<std::size_t>(y - 1)];
        table.SetValue(ReportGridLayout::YearColumn(y), row, value, FormatMonthlyMoney(value, locale));
        if (!value.IsZero()) content.AnyYear = true;
    }
    return content;
}

RowContent WriteFlowRow(ReportTable& table, int row, const MonthlyAmounts& months, const ReportLocale& locale) {
    return WriteMonthlyRow(table, row, months, YearSums(months), locale);
}

RowContent WriteBalanceRow(ReportTable& table, int row, const MonthlyAmounts& months, const ReportLocale& locale) {
    // The year cells copy the balances of months 12, 24 and 36. Month balances ending at 500, 0
    // and 800 give year cells 500, 0 and 800, not sums.
    return WriteMonthlyRow(table, row, months, {months[12], months[24], months[36]}, locale);
}

YearAmounts YearSums(const MonthlyAmounts& months) {
    return {YearTotal(months, 1), YearTotal(months, 2), YearTotal(months, 3)};
}

MonthlyAmounts Negated(const MonthlyAmounts& months) {
    MonthlyAmounts out;
    for (int m = 1; m <= 36; ++m) out[m] = Currency() - months[m];
    return out;
}

}  // namespace cindral
