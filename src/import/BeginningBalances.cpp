/*
 * Imports the balance sheet's beginning balances into the account rows. FetchBeginningBalances
 * reads the account list and the balance sheet rows, then runs the stages in a fixed order:
 * accounts sorted by absolute balance, rows cut to their top-level key and merged, rows matched to
 * accounts, and matched rows written. Sorting comes before matching so that, among accounts
 * sharing a key, the first match is the larger balance. Any cindral::Error from a stage becomes
 * false with its message in failure.
 */
#include "import/BeginningBalances.h"

#include "import/AccountMatching.h"
#include "import/ImportText.h"
#include "import/LedgrinQueries.h"
#include "import/SelectionSort.h"
#include "model/Codepage.h"
#include "model/Error.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace cindral {

void SortAccountsByBalance(std::vector<LedgrinAccount>& accounts) {
    SelectionSortBy(
        accounts, [](const LedgrinAccount& a) { return AbsoluteAmount(a.TotalBalance); },
        [](Currency a, Currency b) { return a > b; });
}

// Without a colon, find gives npos and substr keeps the whole name: "Assets:Bank:Checking" gives
// "Assets", "Petty Cash" stays, and ":Sub" gives an empty key.
std::string AccountKey(const std::string& name) {
    return name.substr(0, name.find(':'));
}

void CollapseBalanceRows(std::vector<BalanceRow>& rows) {
    for (BalanceRow& row : rows) row.Name = AccountKey(row.Name);
    // The views stay valid because the vector is never resized and a row whose name became a key
    // is never renamed afterwards; only later duplicates are cleared.
    std::unordered_map<std::string_view, std::size_t> first;  // views into the names of kept rows
    first.reserve(rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // Empty names, including keys cut from a name that starts with a colon, are neither merged
        // nor used as a merge target.
        if (rows[j].Name.empty()) continue;
        const auto [at, isNew] = first.emplace(rows[j].Name, j);
        if (isNew) continue;
        BalanceRow& into = rows[at->second];
        // The catch turns an out-of-range sum into a message that shows both amounts rounded to
        // whole numbers.
        try {
            into.Amount += rows[j].Amount;
        } catch (const Error&) {
            throw Error("The balance of the account \"" + into.Name + "\" (" +
                        std::to_string(into.Amount.RoundToWhole()) + " + " +
                        std::to_string(rows[j].Amount.RoundToWhole()) +
                        ") is too large for a business plan. Nothing was imported.");
        }
        // The merged row keeps its slot but is emptied, so FillBalanceAccountRows passes over it.
        rows[j].Amount = Currency();
        rows[j].Name.clear();
    }
}

void MatchBalanceRows(std::vector<BalanceRow>& rows, const std::vector<LedgrinAccount>& accounts) {
    MatchRowsByAccountKey(rows, accounts);
}

void FillBalanceAccountRows(const std::vector<BalanceRow>& rows, const std::vector<LedgrinAccount>& accounts,
                            AccountRowTable& table) {
    // Writing into a copy leaves table untouched when a later row throws; the copy is assigned
    // back only at the end.
    auto filled = std::make_unique<AccountRowTable>(table);
    ClearBalanceRows(*filled);
    int next = AccountRowTable::FirstBalanceRow;
    for (const BalanceRow& row : rows) {
        if (next > AccountRowTable::LastBalanceRow) break;
        if (row.Name.empty()) continue;
        // An unmatched row keeps index -1 and is passed over here.
        if (row.AccountIndex < 0 || static_cast<std::size_t>(row.AccountIndex) >= accounts.size()) continue;
        const LedgrinAccount& account = accounts[static_cast<std::size_t>(row.AccountIndex)];
        if (account.AccountType >= AccountEquity || !account.IsActive) continue;
        const std::int64_t whole = row.Amount.RoundToWhole();
        if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) {
            throw Error("The balance of the account \"" + row.Name + "\" (" + std::to_string(whole) +
                        ") is too large for a business plan. Nothing was imported.");
        }
        AccountRow& target = filled->Rows[next];
        const std::string name = Utf8ToWindows1252(row.Name);
        target.AccountType = account.AccountType;
        target.Name = name;
        target.Amount[0] = static_cast<Long>(whole);
        target.Amount[1] = static_cast<Long>(whole);
        target.IsInventory =
            account.AccountType == AccountOtherCurrentAsset && UpperTrimmed(name).find("INVENTORY") != std::string::npos
                ? 1
                : 0;
        ++next;
    }
    table = *filled;
}

bool FetchBeginningBalances(LedgrinSession& session, AccountRowTable& table, std::string& failure) {
    std::vector<LedgrinAccount> accounts;
    std::vector<BalanceRow> rows;
    if (!QueryAccounts(session, accounts)) return false;
    if (!QueryBalanceSheet(session, rows)) return false;
    try {
        SortAccountsByBalance(accounts);
        CollapseBalanceRows(rows);
        MatchBalanceRows(rows, accounts);
        FillBalanceAccountRows(rows, accounts, table);
    } catch (const Error& error) {
        failure = error.what();
        return false;
    }
    return true;
}

}  // namespace cindral
