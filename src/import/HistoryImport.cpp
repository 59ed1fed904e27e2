/*
 * Runs the history import for one side over an open session. It sets the period, runs the profit
 * and loss and account queries, then Assemble computes averages, matching, the cost ratio, the
 * sort and the block. A thrown failure sets kFlagOtherCall with its message in failure; a query
 * that only returns false leaves both to the session's error state.
 */
#include "import/HistoryImport.h"

#include "import/HistoryAssembly.h"
#include "import/HistoryRows.h"
#include "import/LedgrinQueries.h"
#include "model/Error.h"

namespace cindral {
namespace {

using Side = HistorySide;

void Assemble(HistoryLists& lists, AccountRowTable& table, Side side) {
    ComputeRowAverages(lists.HistoryRows, FirstActiveMonth(lists.HistoryRows));
    MatchRowsToAccounts(lists.HistoryRows, lists.ImportedAccounts);
    try {
        lists.ImportedCostRatio = CostOfSalesRatio(lists.HistoryRows);
    } catch (const Error&) {
        // Sums beyond the currency's range: the ratio of the import before stays.
    }
    SortHistoryByTotal(lists.HistoryRows);
    if (side == Side::Income) {
        // The Build result is not used: a side with no rows leaves the block as it was, and the
        // import still counts as done.
        BuildIncomeRows(lists.HistoryRows, table);
    } else {
        BuildExpenseRows(lists.HistoryRows, kExpenseHistoryRows, table);
    }
}

bool ImportHistory(LedgrinSession& session, int startMonth, HistoryLists& lists, AccountRowTable& table,
                   std::string& failure, Side side) {
    int month = startMonth;
    CalendarDate from, to;
    GetHistoryPeriod(month, session.Facts().BalanceSheetDate, from, to);
    lists.ImportedAccounts.clear();
    // A failed query takes nothing: not even the rows read before the failure.
    bool queried = false;
    try {
        // The && stops after a failed profit and loss query, so the account list then stays empty.
        queried =
            QueryProfitAndLoss(session, from, to, lists.HistoryRows) && QueryAccounts(session, lists.ImportedAccounts);
    } catch (const AmountTooLarge& error) {
        session.Errors().Flags |= kFlagOtherCall;
        failure = error.what();
    }
    if (!queried) {
        // A single empty row, not an empty list, is what a failed query leaves behind.
        lists.HistoryRows.assign(1, HistoryRow());
        lists.ImportedCostRatio = Currency();
        return false;
    }
    try {
        // The block is rebuilt in a copy, so a throw leaves it as it was, but the history rows may
        // already be averaged and reordered.
        Assemble(lists, table, side);
    } catch (const Error& error) {
        session.Errors().Flags |= kFlagOtherCall;
        failure = error.what();
        return false;
    }
    return true;
}

}  // namespace

bool ImportIncomeHistory(LedgrinSession& session, int startMonth, HistoryLists& lists, AccountRowTable& table,
                         std::string& failure) {
    return ImportHistory(session, startMonth, lists, table, failure, Side::Income);
}

bool ImportExpenseHistory(LedgrinSession& session, int startMonth, HistoryLists& lists, AccountRowTable& table,
                          std::string& failure) {
    return ImportHistory(session, startMonth, lists, table, failure, Side::Expense);
}

void AssembleIncomeHistory(HistoryLists& lists, AccountRowTable& table) {
    Assemble(lists, table, Side::Income);
}

void AssembleExpenseHistory(HistoryLists& lists, AccountRowTable& table) {
    Assemble(lists, table, Side::Expense);
}

}  // namespace cindral
