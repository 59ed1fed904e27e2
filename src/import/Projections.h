#pragma once

#include "import/HistoryAssembly.h"
#include "model/AccountRows.h"
#include "model/Currency.h"
#include "model/PlanRecord.h"

namespace cindral {

// The projection wizard's bases.
enum ProjectionBasis : int {
    kManualBasis = 0,   // "I want to project manually."
    kHistoryBasis = 1,  // "Use the last 12 months of history."
    kAverageBasis = 2,  // "Compute a monthly average from last 12 months."
};

// The category rows the wizard fills.
inline constexpr int kWizardRows = 20;

// The projections of one category row over the 36 months at an annual growth of `percent`
// (negative for a decline). Values are computed in 64 bits and stored within the sheet's
// range of +/-99,999,999; the result is true when a value had to be held at that limit.
using MonthAmounts = IndexedArray<Long, 1, 36>;
using MonthBlanks = IndexedArray<Integer, 1, 36>;

// The last 12 months of history: year 1 is the history grown by g = 1 + percent / 100, year 2
// year 1 grown by g, year 3 year 2 grown by g, month by month, each value rounded to a whole
// number (halves to even) before it is grown again; the blank flags follow month 1 to 12's.
bool ProjectFromHistory(MonthAmounts& amount, MonthBlanks& blank, int percent);

// The monthly average (month 1's amount) of a row whose month 1 is not blank: month m of each
// year is the year's base x (1 + m x percent / 1200), rounded halves away from zero; the base
// of the next year is the unrounded value of month 12. Every month is no longer blank. A row
// whose month 1 is blank stays as it is.
bool ProjectFromAverage(MonthAmounts& amount, MonthBlanks& blank, int percent);

// What Finish does to the side's categories: rows 1 to 20 are cleared (descriptions blank,
// amounts 0, every month blank; on the income side also in money, unit price 1 and the three
// cost shares 0; the expense type stays), and with a history basis filled from the history
// rows that are not excluded (the average in every month with kAverageBasis) and projected at
// `percent`. The history rows' SheetRow notes the category each went to. The result is true
// when an amount had to be held at a limit.
bool BuildWizardRows(PlanRecord& plan, AccountRowTable& table, HistorySide side, int basis, int percent,
                     Currency costRatio);

}  // namespace cindral
