#pragma once

#include "import/BeginningBalances.h"
#include "import/ImportLists.h"
#include "import/ImportText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cindral {

// Gives each row (a balance or history row) the index and type of the first account, in the
// list's order, whose account key, upper-cased and trimmed, equals the row's; a row that
// matches none keeps what it had.
template <class Row>
void MatchRowsByAccountKey(std::vector<Row>& rows, const std::vector<LedgrinAccount>& accounts) {
    // AccountKey without a copy of its own: the name up to its first colon.
    const auto key = [](const std::string& name) {
        return UpperTrimmed(std::string_view(name).substr(0, name.find(':')));
    };
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(accounts.size());
    for (std::size_t a = 0; a < accounts.size(); ++a) first.emplace(key(accounts[a].FullName), a);
    for (Row& row : rows) {
        const auto match = first.find(key(row.Name));
        if (match == first.end()) continue;
        row.AccountIndex = static_cast<std::int32_t>(match->second);
        row.AccountType = accounts[match->second].AccountType;
    }
}

}  // namespace cindral
