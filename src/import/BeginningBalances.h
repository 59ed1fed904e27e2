#pragma once

#include "import/ImportLists.h"
#include "import/LedgrinSession.h"
#include "model/AccountRows.h"

#include <string>
#include <vector>

namespace cindral {

// The beginning-balance import's stages, over the account list and the balance sheet's rows.

// Largest absolute balance first; among equal balances the earlier stays first.
void SortAccountsByBalance(std::vector<LedgrinAccount>& accounts);
// The part of a name before its first colon (the top-level account), or the whole name.
std::string AccountKey(const std::string& name);
// Cuts every row's name to its account key and adds later rows of the same name (exact case)
// into the first one; a merged row keeps its place with an empty name and no amount.
void CollapseBalanceRows(std::vector<BalanceRow>& rows);
// Gives each row the index and type of the first account (in the list's order) whose key,
// upper-cased and trimmed, equals the row's; a row that matches none keeps index -1.
void MatchBalanceRows(std::vector<BalanceRow>& rows, const std::vector<LedgrinAccount>& accounts);
// Writes the rows into the balance rows 1 to 100 (cleared first), in order: rows merged away,
// rows of no account, of an inactive account or of an account of type 11 or above are passed
// over, and rows past 100 dropped. The amount is stored rounded to a whole number (halves to
// even) in Amount(0) and Amount(1); an other-current-asset row named with "INVENTORY" (any
// case) is marked as inventory. Throws cindral::Error, leaving the table as it was, when an
// amount does not fit a 32-bit whole number.
void FillBalanceAccountRows(const std::vector<BalanceRow>& rows, const std::vector<LedgrinAccount>& accounts,
                            AccountRowTable& table);

// The whole fetch over an open session: the account list and the balance sheet into lists of
// its own, then the stages above into `table`'s balance rows. False, with `table` untouched,
// when a query failed (the session's error state says why) or an amount does not fit
// (`failure` holds the message).
bool FetchBeginningBalances(LedgrinSession& session, AccountRowTable& table, std::string& failure);

}  // namespace cindral
