/*
 * Builds the income or expense block of the account rows from sorted profit and loss rows.
 * TakeRows keeps the side's rows under two-level names and merges rows of one name. The Build
 * functions then collapse, sort and cap them. WriteBlock turns each amount into a whole number in
 * a copy of the table and assigns the copy back only after every row is written, so a thrown
 * cindral::Error leaves the table as it was.
 */
#include "import/HistoryAssembly.h"

#include "import/HistoryRows.h"
#include "import/ImportText.h"
#include "model/Codepage.h"
#include "model/Error.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

namespace cindral {
namespace {

using Side = HistorySide;

bool TakesType(Side side, Integer type) {
    if (side == Side::Income) return type == AccountIncome || type == AccountOtherIncome;
    return type == AccountExpense || type == AccountOtherExpense;
}

// Steps 1 to 3: the side's rows, with sub-sub-accounts cut to two levels, a parent's own
// amounts marked "-Other" and rows of one name added into the first of them.
std::vector<HistoryRow> TakeRows(const std::vector<HistoryRow>& history, Side side) {
    // Names are cut in a copy, so the caller's history keeps its full names.
    std::vector<HistoryRow> work = history;
    for (HistoryRow& row : work) row.Name = FirstTwoLevels(row.Name);
    MarkParentOther(work);
    std::vector<HistoryRow> taken;
    std::unordered_map<std::string, std::size_t> takenByName;
    for (HistoryRow& row : work) {
        if (row.Name.empty()) continue;
        const auto earlier = takenByName.find(row.Name);
        if (earlier != takenByName.end()) {
            AddHistoryRow(taken[earlier->second], row);
            continue;
        }
        // A parent's "-Other" row whose total is zero is not taken as a row of its own.
        const bool emptyOther = row.Name.find("-Other") != std::string::npos && row.Total.IsZero();
        if (!TakesType(side, row.AccountType) || emptyOther) continue;
        takenByName.emplace(row.Name, taken.size());
        taken.push_back(row);
    }
    return taken;
}

// RoundToWhole gives 64 bits; anything outside Long's range throws instead of being cut.
Long WholeMonth(const Currency& amount, const std::string& name) {
    const std::int64_t whole = amount.RoundToWhole();
    if (whole < std::numeric_limits<Long>::min() || whole > std::numeric_limits<Long>::max()) {
        throw Error("The history of the account \"" + name + "\" holds an amount (" + std::to_string(whole) +
                    ") too large for a business plan. Nothing was imported.");
    }
    return static_cast<Long>(whole);
}

// Steps 8 to 10: the side's block cleared and filled from the rows, in a copy of the table
// that replaces it once every row was written.
void WriteBlock(const std::vector<HistoryRow>& rows, Side side, AccountRowTable& table) {
    auto work = std::make_unique<AccountRowTable>(table);
    int next = AccountRowTable::FirstIncomeRow;
    if (side == Side::Income) {
        ClearIncomeRows(*work);
    } else {
        ClearExpenseRows(*work);
        next = AccountRowTable::FirstExpenseRow;
    }
    // k caps the block at 100 rows while next walks the table from the side's first row.
    for (std::size_t k = 0; k < rows.size() && k < 100; ++k, ++next) {
        const HistoryRow& from = rows[k];
        AccountRow& row = work->Rows[next];
        row.AccountType = from.AccountType;
        bool allZero = true;
        for (int m = 0; m < 12; ++m) {
            // allZero looks only at the twelve months, not at the average stored in Amount(12).
            row.Amount[m] = WholeMonth(from.Month[static_cast<std::size_t>(m)], from.Name);
            allZero = allZero && row.Amount[m] == 0;
        }
        row.Amount[12] = WholeMonth(from.Average, from.Name);
        row.Name = Utf8ToWindows1252(from.Name);
        // Only expense rows get Excluded set here; income rows keep what ClearIncomeRows left.
        if (side == Side::Expense) {
            const std::string upper = UpperTrimmed(row.Name.Trimmed());
            const bool excluded = upper.find("DEPRECIATION") != std::string::npos ||
                                  upper.find("INTEREST") != std::string::npos || allZero;
            row.Excluded = excluded ? 1 : 0;
        }
    }
    table = *work;
}

}  // namespace

bool BuildIncomeRows(const std::vector<HistoryRow>& history, AccountRowTable& table) {
    std::vector<HistoryRow> rows = TakeRows(history, Side::Income);
    if (rows.empty()) return false;
    CollapseSubAccounts(rows);
    SortRowsByTotal(rows);
    WriteBlock(rows, Side::Income, table);
    return true;
}

bool BuildExpenseRows(const std::vector<HistoryRow>& history, int maxRows, AccountRowTable& table) {
    std::vector<HistoryRow> rows = TakeRows(history, Side::Expense);
    if (rows.empty()) return false;
    // A maxRows below 1 counts as 1. With maxRows 20 and 25 rows still over 20 after collapsing,
    // the 20th row is renamed "Misc. Expense", rows 21 to 25 are added into it, and the list is
    // cut to 20.
    const std::size_t limit = static_cast<std::size_t>(maxRows < 1 ? 1 : maxRows);
    // Sub-accounts are collapsed only when the rows do not fit, so two-level names survive
    // otherwise.
    if (rows.size() > limit) CollapseSubAccounts(rows);
    SortRowsByTotal(rows);
    if (rows.size() > limit) {
        HistoryRow& misc = rows[limit - 1];
        misc.Name = "Misc. Expense";
        for (std::size_t k = limit; k < rows.size(); ++k) AddHistoryRow(misc, rows[k]);
        rows.resize(limit);
    }
    WriteBlock(rows, Side::Expense, table);
    return true;
}

}  // namespace cindral
