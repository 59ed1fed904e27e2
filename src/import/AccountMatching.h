#pragma once

#include "import/BeginningBalances.h"
#include "import/ImportLists.h"
#include "import/ImportText.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cindral {

// Gives each row (a balance or history row) the index and type of the first account, in the
// list's order, whose account key, upper-cased and trimmed, equals the row's; a row that
// matches none keeps what it had.
template <class Row>
void MatchRowsByAccountKey(std::vector<Row>& rows, const std::vector<LedgrinAccount>& accounts) {
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(accounts.size());
    for (std::size_t a = 0; a < accounts.size(); ++a) first.emplace(UpperTrimmed(AccountKey(accounts[a].FullName)), a);
    for (Row& row : rows) {
        const auto match = first.find(UpperTrimmed(AccountKey(row.Name)));
        if (match == first.end()) continue;
        row.AccountIndex = static_cast<std::int32_t>(match->second);
        row.AccountType = accounts[match->second].AccountType;
    }
}

}  // namespace cindral
