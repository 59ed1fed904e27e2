#pragma once

#include "model/AccountRows.h"
#include "model/PlanState.h"

#include <string>

namespace cindral::testing {

// Puts an account into a balance row: imported and in-use balance both `amount`.
inline void SetAccount(PlanState& state, int row, const std::string& name, Integer type, Long amount,
                       bool inventory = false, bool creditLine = false) {
    AccountRow& r = state.Accounts.Rows[row];
    r.Name = name;
    r.AccountType = type;
    r.Amount[0] = amount;
    r.Amount[1] = amount;
    r.IsInventory = inventory ? 1 : 0;
    r.IsCreditLine = creditLine ? 1 : 0;
}

// Empties every balance row.
inline void ClearAccounts(PlanState& state) {
    ClearBalanceRows(state.Accounts);
}

}  // namespace cindral::testing
