/*
 * Stages applied to the rows of the monthly profit-and-loss history. They choose the twelve-month
 * period before the balance-sheet month, find the first month with amounts and average each row
 * from it, match rows to accounts, and take cost of goods sold as a share of income. They also
 * sort rows and fold sub-account rows into their top-level account or into a "-Other" row. Each
 * function changes the vector it is given in place, with no shared state. CollapseSubAccounts
 * depends on SortRowsByName putting emptied names last.
 */
#include "import/HistoryRows.h"

#include "import/AccountMatching.h"
#include "import/BeginningBalances.h"
#include "import/ImportText.h"
#include "import/SelectionSort.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace cindral {

// Trace for 15 June 2004 with month 7: index starts at 2004*12+5 and steps back through May,
// April, and so on down to July 2003. That gives from 1 July 2003, and to is day 0 of July 2004,
// which is 30 June 2004.
void GetHistoryPeriod(int& month, CalendarDate balanceSheetDate, CalendarDate& from, CalendarDate& to) {
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    const CalendarDate first = MakeDateWithCarry(balanceSheetDate.Year, balanceSheetDate.Month, 1);
    // Months counted from year 0; step back at least once, to the wanted calendar month.
    long long index = static_cast<long long>(first.Year) * 12 + (first.Month - 1);
    // A do-while always steps back at least once, so the balance-sheet month itself is never
    // chosen: month 6 with a June date gives June of the year before.
    do {
        --index;
    } while (index % 12 + 1 != month);
    from = CalendarDate{static_cast<int>(index / 12), month, 1};
    to = MakeDateWithCarry(from.Year + 1, from.Month, 0);
}

int FirstActiveMonth(const std::vector<HistoryRow>& rows) {
    int first = 12;
    for (const HistoryRow& row : rows) {
        // Only months before the current best are scanned, so each row can only move the answer
        // earlier, and a row with no amounts leaves it unchanged.
        for (int k = 1; k < first; ++k) {
            if (!row.Month[static_cast<std::size_t>(k - 1)].IsZero()) {
                first = k;
                break;
            }
        }
    }
    return first;
}

void ComputeRowAverages(std::vector<HistoryRow>& rows, int firstMonth) {
    for (HistoryRow& row : rows) {
        Currency sum;
        for (int k = firstMonth; k <= 12; ++k) sum += row.Month[static_cast<std::size_t>(k - 1)];
        // 13 - firstMonth is the count of months firstMonth to 12 (firstMonth 4 gives 9 months),
        // so firstMonth must stay within 1 to 12.
        row.Average = sum.IsZero() ? Currency() : Currency::FromDouble(sum.ToDouble() / (13 - firstMonth));
    }
}

void MatchRowsToAccounts(std::vector<HistoryRow>& rows, const std::vector<LedgrinAccount>& accounts) {
    MatchRowsByAccountKey(rows, accounts);
}

Currency CostOfSalesRatio(const std::vector<HistoryRow>& rows) {
    Currency income, cost;
    for (const HistoryRow& row : rows) {
        // Rows emptied by CollapseSubAccounts have no name and are skipped.
        if (row.Name.empty()) continue;
        const bool isIncome = row.AccountType == AccountIncome || row.AccountType == AccountOtherIncome;
        const bool isCost = row.AccountType == AccountCostOfGoodsSold;
        if (!isIncome && !isCost) continue;
        Currency& sum = isIncome ? income : cost;
        for (const Currency& month : row.Month) sum += month;
    }
    // Guards the division. Cost 300 against income 1200 gives 0.25.
    if (cost <= Currency() || income <= Currency()) return Currency();
    return Currency::FromDouble(cost.ToDouble() / income.ToDouble());
}

void SortRowsByTotal(std::vector<HistoryRow>& rows) {
    SelectionSortBy(
        rows, [](const HistoryRow& row) { return AbsoluteAmount(row.Total); },
        [](Currency a, Currency b) { return a > b; });
}

void SortHistoryByTotal(std::vector<HistoryRow>& rows) {
    SortRowsByTotal(rows);
}

void SortRowsByName(std::vector<HistoryRow>& rows) {
    // char_traits<char> compares as unsigned bytes: UTF-8 keeps the order of the code points.
    SelectionSortBy(
        rows, [](const HistoryRow& row) { return row.Name; },
        [](const std::string& a, const std::string& b) { return a > b; });
}

void AddHistoryRow(HistoryRow& target, const HistoryRow& source) {
    target.Total += source.Total;
    target.Average += source.Average;
    for (std::size_t k = 0; k < target.Month.size(); ++k) target.Month[k] += source.Month[k];
}

void MarkParentOther(std::vector<HistoryRow>& rows) {
    // The keys of the sub-account rows. A row renamed here gains a colon, but its key equals its
    // own name, whose sub-accounts are in the set already, so the set need not grow.
    std::unordered_set<std::string> parents;
    for (const HistoryRow& row : rows) {
        if (row.Name.find(':') != std::string::npos) parents.insert(UpperTrimmed(AccountKey(row.Name)));
    }
    for (HistoryRow& row : rows) {
        // Sub-account rows and parents with a zero total keep their names.
        if (row.Name.find(':') != std::string::npos || row.Total.IsZero()) continue;
        if (parents.count(UpperTrimmed(row.Name)) != 0) row.Name += ":-Other";
    }
}

void CollapseSubAccounts(std::vector<HistoryRow>& rows) {
    for (HistoryRow& row : rows) row.Name = AccountKey(row.Name);
    // Maps each name to the index of its first row; later rows of that name are added into that
    // one.
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (rows[j].Name.empty()) continue;
        const auto [at, inserted] = first.emplace(rows[j].Name, j);
        if (inserted) continue;
        AddHistoryRow(rows[at->second], rows[j]);
        // The duplicate is zeroed and its name cleared, so sorting moves it to the end, where it
        // is dropped. Any row whose name was already empty goes the same way.
        rows[j].Month.fill(Currency());
        rows[j].Total = Currency();
        rows[j].Average = Currency();
        rows[j].Name.clear();
    }
    SortRowsByName(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Name.empty()) {
            rows.resize(i);
            break;
        }
    }
}

std::string FirstTwoLevels(const std::string& name) {
    const std::size_t firstColon = name.find(':');
    if (firstColon == std::string::npos) return name;
    // With no second colon, find gives npos, and substr then keeps the whole name, so
    // "Office:Supplies" comes back unchanged.
    return name.substr(0, name.find(':', firstColon + 1));
}

}  // namespace cindral
