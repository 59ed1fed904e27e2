#pragma once

#include "import/ImportLists.h"
#include "import/LedgrinSession.h"
#include "model/AccountRows.h"

#include <string>
#include <vector>

namespace cindral {

// What the last history import read and computed, kept for the rest of the run (not with the
// plan): the profit and loss rows, the account list, and the cost of goods sold as a share of
// income, which the income sheet's projection takes as the material cost of sales.
struct HistoryLists {
    std::vector<HistoryRow> HistoryRows;
    std::vector<LedgrinAccount> ImportedAccounts;
    Currency ImportedCostRatio;
};

// The history import over an open session: the profit and loss of the twelve months that
// begin with `startMonth` (clamped into 1 to 12) and line up with the plan's first year, and
// the account list; the rows are averaged, matched to their accounts, sorted, and the side's
// rows written into rows 101 to 200 (income) or 201 to 300 (expense, at most 20 rows).
//
// True when both queries succeeded and the block was written (or no row of the side was
// there to take, which leaves it as it was). False when a query failed (the session's error
// state says why; the cost ratio becomes 0) or an amount did not fit (flag 32 is set and
// `failure` holds the message): the block then stays as it was.
bool ImportIncomeHistory(LedgrinSession& session, int startMonth, HistoryLists& lists, AccountRowTable& table,
                         std::string& failure);
bool ImportExpenseHistory(LedgrinSession& session, int startMonth, HistoryLists& lists, AccountRowTable& table,
                          std::string& failure);

// The stages after the queries, on lists already read: averages, matching, the cost ratio,
// the sort and the side's rows. Throws cindral::Error, leaving the block as it was, when an
// amount does not fit.
void AssembleIncomeHistory(HistoryLists& lists, AccountRowTable& table);
void AssembleExpenseHistory(HistoryLists& lists, AccountRowTable& table);

}  // namespace cindral
