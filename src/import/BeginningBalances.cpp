#include "import/BeginningBalances.h"

#include "import/LedgrinQueries.h"
#include "model/Codepage.h"
#include "model/Error.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>

namespace cindral {
namespace {

std::string UpperTrimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    std::string out = text.substr(begin, end - begin);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

Currency Magnitude(Currency value) {
    if (value.Raw() == std::numeric_limits<std::int64_t>::min())
        return Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    return value < Currency() ? -value : value;
}

}  // namespace

void SortAccountsByBalance(std::vector<LedgrinAccount>& accounts) {
    // A selection sort, whose exchanges decide the order of equal balances.
    std::vector<Currency> size;
    size.reserve(accounts.size());
    for (const LedgrinAccount& account : accounts) size.push_back(Magnitude(account.TotalBalance));
    for (std::size_t i = 0; i + 1 < accounts.size(); ++i) {
        std::size_t largest = i;
        for (std::size_t j = i + 1; j < accounts.size(); ++j) {
            if (size[j] > size[largest]) largest = j;
        }
        if (largest != i) {
            std::swap(accounts[i], accounts[largest]);
            std::swap(size[i], size[largest]);
        }
    }
}

std::string AccountKey(const std::string& name) {
    return name.substr(0, name.find(':'));
}

void CollapseBalanceRows(std::vector<BalanceRow>& rows) {
    for (BalanceRow& row : rows) row.Name = AccountKey(row.Name);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Name.empty()) continue;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[j].Name.empty() || rows[j].Name != rows[i].Name) continue;
            rows[i].Amount += rows[j].Amount;
            rows[j].Amount = Currency();
            rows[j].Name.clear();
        }
    }
}

void MatchBalanceRows(std::vector<BalanceRow>& rows, const std::vector<LedgrinAccount>& accounts) {
    // The first account of each key, in the list's order.
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(accounts.size());
    for (std::size_t a = 0; a < accounts.size(); ++a) first.emplace(UpperTrimmed(AccountKey(accounts[a].FullName)), a);
    for (BalanceRow& row : rows) {
        const auto match = first.find(UpperTrimmed(AccountKey(row.Name)));
        if (match == first.end()) continue;
        row.AccountIndex = static_cast<std::int32_t>(match->second);
        row.AccountType = accounts[match->second].AccountType;
    }
}

void FillBalanceAccountRows(const std::vector<BalanceRow>& rows, const std::vector<LedgrinAccount>& accounts,
                            AccountRowTable& table) {
    auto filled = std::make_unique<AccountRowTable>(table);
    ClearBalanceRows(*filled);
    int next = AccountRowTable::FirstBalanceRow;
    for (const BalanceRow& row : rows) {
        if (next > AccountRowTable::LastBalanceRow) break;
        if (row.Name.empty()) continue;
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
    SortAccountsByBalance(accounts);
    if (!QueryBalanceSheet(session, rows)) return false;
    CollapseBalanceRows(rows);
    MatchBalanceRows(rows, accounts);
    try {
        FillBalanceAccountRows(rows, accounts, table);
    } catch (const Error& error) {
        failure = error.what();
        return false;
    }
    return true;
}

}  // namespace cindral
