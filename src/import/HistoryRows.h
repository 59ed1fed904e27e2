#pragma once

#include "import/ImportLists.h"
#include "model/Clock.h"
#include "model/Currency.h"

#include <string>
#include <vector>

namespace cindral {

// The stages of the income and expense history import, on the list of the monthly profit and
// loss report's rows (HistoryRow: a name of account levels joined by colons, twelve months,
// their total and average, and the account it matched).

// The twelve calendar months that begin with the latest first day of month `month` lying
// strictly before the month of the balance-sheet date. `month` is clamped into 1 to 12 in
// place. A balance-sheet date of 15 June 2004 with month 7 gives 1 July 2003 to 30 June 2004.
void GetHistoryPeriod(int& month, CalendarDate balanceSheetDate, CalendarDate& from, CalendarDate& to);

// The earliest month (1 to 12) that holds a non-zero amount in any row; 12 when months 1 to
// 11 are all 0.
int FirstActiveMonth(const std::vector<HistoryRow>& rows);

// Each row's Average: the sum of months firstMonth to 12 divided by their count (in floating
// point, stored to four decimals); 0 when that sum is 0.
void ComputeRowAverages(std::vector<HistoryRow>& rows, int firstMonth);

// Each row takes the index and type of the first account whose key (the part of its name
// before the first colon), upper-cased and trimmed, equals the row's. Rows that match none
// keep type 0, which no later stage takes.
void MatchRowsToAccounts(std::vector<HistoryRow>& rows, const std::vector<LedgrinAccount>& accounts);

// The cost of goods sold (type 15) as a share of income (types 13 and 14) over the named rows'
// twelve months; 0 when either is 0 or less. Throws cindral::Error when a sum does not fit.
Currency CostOfSalesRatio(const std::vector<HistoryRow>& rows);

// Selection sorts: by the absolute Total, largest first; by Name, greatest first, comparing
// character codes (so case counts), an empty name last.
void SortHistoryByTotal(std::vector<HistoryRow>& rows);
void SortRowsByTotal(std::vector<HistoryRow>& rows);
void SortRowsByName(std::vector<HistoryRow>& rows);

// Adds source's months, Total and Average into target's. Throws cindral::Error when a sum
// does not fit.
void AddHistoryRow(HistoryRow& target, const HistoryRow& source);

// A top-level row with a non-zero total whose account also has sub-account rows is renamed
// "<name>:-Other", so that the parent's own amounts stand beside its sub-accounts.
void MarkParentOther(std::vector<HistoryRow>& rows);

// Cuts every name to its top-level account, adds rows of the same name (case counts) into the
// first of them, sorts by name and drops the emptied rows.
void CollapseSubAccounts(std::vector<HistoryRow>& rows);

// The name cut to its first two levels: "Office:Supplies:Paper" gives "Office:Supplies".
std::string FirstTwoLevels(const std::string& name);

}  // namespace cindral
