#pragma once

#include "model/Currency.h"
#include "model/FixedText.h"
#include "model/IndexedArray.h"
#include "model/PlanRecord.h"

#include <cstdint>
#include <string_view>

namespace cindral {

// One imported account (rows 1-100: balances) or history line (101-200 income, 201-300 expense).
struct AccountRow {
    FixedText<100> Name;
    Integer AccountType = 0;  // 1 to 17; 0 marks a free row
    IndexedArray<Long, 0, 12> Amount;
    Byte IsInventory = 0;
    Byte IsCreditLine = 0;
    Integer Reserved = 0;
    Byte Excluded = 0;
    Integer SheetRow = 0;

    template <class V>
    void Fields(V& v) {
        v(Name);
        v(AccountType);
        v(Amount);
        v(IsInventory);
        v(IsCreditLine);
        v(Reserved);
        v(Excluded);
        v(SheetRow);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<AccountRow*>(this)->Fields(v);
    }
    bool operator==(const AccountRow&) const = default;
    static constexpr std::size_t FileSize = 161;
};

struct AccountRowTable {
    IndexedArray<AccountRow, 1, 300> Rows;

    template <class V>
    void Fields(V& v) {
        v(Rows);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<AccountRowTable*>(this)->Fields(v);
    }
    bool operator==(const AccountRowTable&) const = default;
    static constexpr std::size_t FileSize = 48300;

    static constexpr int FirstBalanceRow = 1, LastBalanceRow = 100;
    static constexpr int FirstIncomeRow = 101, LastIncomeRow = 200;
    static constexpr int FirstExpenseRow = 201, LastExpenseRow = 300;
};

// Account type codes of the accounting package.
enum AccountTypeCode : Integer {
    AccountFree = 0,
    AccountCheckingBank = 1,
    AccountBank = 2,
    AccountReceivable = 3,
    AccountOtherCurrentAsset = 4,
    AccountFixedAsset = 5,
    AccountOtherAsset = 6,
    AccountPayable = 7,
    AccountCreditCard = 8,
    AccountOtherCurrentLiability = 9,
    AccountLongTermLiability = 10,
    AccountEquity = 11,
    AccountNonPosting = 12,
    AccountIncome = 13,
    AccountOtherIncome = 14,
    AccountCostOfGoodsSold = 15,
    AccountExpense = 16,
    AccountOtherExpense = 17,
};

// The display name of an account type (1 to 17), "" for any other code.
std::string_view AccountTypeName(long long code);
// The code of a type name as the accounting package reports it (trimmed, any case); 0 if none.
Integer AccountTypeFromPackageName(std::string_view name);

// Clearing.
void ClearBalanceRows(AccountRowTable& table);
void ClearIncomeRows(AccountRowTable& table);
void ClearExpenseRows(AccountRowTable& table);
// Clears every row; the caller also clears its BalanceDateDiffers flag (see PlanState).
void ResetAccountRowTable(AccountRowTable& table);
// One row for each beginning-balance category that no balance row represents yet.
void EnsureBalanceCategoryRows(AccountRowTable& table);

// Queries over the balance rows 1 to 100. Sums are 64-bit, so a hundred large balances
// never wrap.
bool HasBalanceOfType(const AccountRowTable& table, long long type);
std::int64_t SumBalanceOfType(const AccountRowTable& table, const PlanRecord& plan, long long type);
bool HasInventoryBalance(const AccountRowTable& table, const PlanRecord& plan);
std::int64_t SumInventoryBalance(const AccountRowTable& table, const PlanRecord& plan);
std::int64_t SumCreditBalances(const AccountRowTable& table);
std::int64_t SumCurrentPayables(const AccountRowTable& table, const PlanRecord& plan);
void ClampInventoryPayables(const AccountRowTable& table, PlanRecord& plan);
// The first balance row of the type gets Amount(0) = 1 and Amount(1) = amount rounded to a
// whole number (halves to even); nothing changes when no row has the type.
void SetBalanceOfType(AccountRowTable& table, Integer type, Currency amount);

}  // namespace cindral
