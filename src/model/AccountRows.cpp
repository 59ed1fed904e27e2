/*
 * Keeps the 300-row account table: clears its row bands, maps type codes to names, adds missing
 * beginning-balance categories, and sums or sets balances over rows 1 to 100. kTypes is indexed by
 * code minus one. kCategories lists each balance category with its type and its inventory and
 * credit-line marks. Each query scans the balance rows in order and filters by type and by the
 * IsInventory and IsCreditLine flags. Several queries also read plan.MaintainInventory, so the
 * same rows give different sums depending on that plan flag.
 */
#include "model/AccountRows.h"

#include "model/Error.h"

#include <array>
#include <cctype>
#include <limits>
#include <string>

namespace cindral {

namespace {

struct TypeNames {
    std::string_view Package;
    std::string_view Display;
};

// Position i holds type code i + 1, so the order must follow AccountTypeCode; index 3 is code 4,
// "Other Current Asset".
constexpr std::array<TypeNames, 17> kTypes = {{
    {"CheckingBank", "Not Used"},
    {"Bank", "Bank"},
    {"AccountsReceivable", "Accounts Receivable"},
    {"OtherCurrentAsset", "Other Current Asset"},
    {"FixedAsset", "Fixed Asset"},
    {"OtherAsset", "Other Asset"},
    {"AccountsPayable", "Accounts Payable"},
    {"CreditCard", "Credit Card"},
    {"OtherCurrentLiability", "Other Current Liability"},
    {"LongTermLiability", "Long Term Liability"},
    {"Equity", "Equity"},
    {"NonPosting", "Non Posting"},
    {"Income", "Income"},
    {"OtherIncome", "Other Income"},
    {"CostOfGoodsSold", "Cost Of Goods Sold"},
    {"Expense", "Expense"},
    {"OtherExpense", "Other Expense"},
}};

struct Category {
    std::string_view Name;
    Integer Type;
    bool Inventory;
    bool CreditLine;
};

// The order here is the order in which missing categories take free rows. Two pairs share a type
// and differ only by a flag: Inventory Asset and Other Current Assets, and Credit Lines and Other
// Current Liabilities.
constexpr std::array<Category, 11> kCategories = {{
    {"Bank", AccountBank, false, false},
    {"Accounts Receivable", AccountReceivable, false, false},
    {"Inventory Asset", AccountOtherCurrentAsset, true, false},
    {"Other Current Assets", AccountOtherCurrentAsset, false, false},
    {"Fixed Assets", AccountFixedAsset, false, false},
    {"Other Assets", AccountOtherAsset, false, false},
    {"Accounts Payable", AccountPayable, false, false},
    {"Credit Cards", AccountCreditCard, false, false},
    {"Credit Lines", AccountOtherCurrentLiability, false, true},
    {"Other Current Liabilities", AccountOtherCurrentLiability, false, false},
    {"Long Term Liabilities", AccountLongTermLiability, false, false},
}};

// Bounds are inclusive. The name becomes 100 spaces and every amount is zeroed, so the row reads
// as free (type 0).
void ClearRows(AccountRowTable& table, int first, int last) {
    for (int r = first; r <= last; ++r) {
        AccountRow& row = table.Rows[r];
        row.Name = std::string(100, ' ');
        row.AccountType = 0;
        row.Amount.Fill(0);
        row.IsInventory = 0;
        row.IsCreditLine = 0;
        row.Reserved = 0;
        row.Excluded = 0;
        // SheetRow keeps its value.
    }
}

bool Represents(const AccountRow& row, const Category& cat) {
    // An Other Current Liability row whose trimmed name is "Credit Lines" stands for no category
    // at all.
    if (row.AccountType == AccountOtherCurrentLiability && row.Name.Trimmed() == "Credit Lines") return false;
    if (row.AccountType != cat.Type) return false;
    // An inventory-marked type-4 row counts only for Inventory Asset. A single unmarked type-4 row
    // counts for both type-4 categories.
    if (cat.Name == "Other Current Assets") return row.IsInventory == 0;
    // "Inventory Asset" is represented by any row of its type (marked, so named, or not marked);
    // every other category by any row of its type.
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char keeps tolower defined for bytes above 0x7F.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string_view AccountTypeName(long long code) {
    // Codes outside 1..17, including 0 for a free row, give an empty view. Code 1 gives "Not
    // Used".
    if (code < 1 || code > 17) return {};
    return kTypes[static_cast<std::size_t>(code - 1)].Display;
}

Integer AccountTypeFromPackageName(std::string_view name) {
    // The input is trimmed and lowercased and matched against each lowercased package name. For
    // example, " bank " yields 2; no match yields 0.
    const std::string wanted = Lower(Trim(name));
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (Lower(kTypes[i].Package) == wanted) return static_cast<Integer>(i + 1);
    }
    return 0;
}

void ClearBalanceRows(AccountRowTable& t) {
    ClearRows(t, AccountRowTable::FirstBalanceRow, AccountRowTable::LastBalanceRow);
}
void ClearIncomeRows(AccountRowTable& t) {
    ClearRows(t, AccountRowTable::FirstIncomeRow, AccountRowTable::LastIncomeRow);
}
void ClearExpenseRows(AccountRowTable& t) {
    ClearRows(t, AccountRowTable::FirstExpenseRow, AccountRowTable::LastExpenseRow);
}

void ResetAccountRowTable(AccountRowTable& table) {
    ClearBalanceRows(table);
    ClearIncomeRows(table);
    ClearExpenseRows(table);
}

// For each category, the first loop stops at the first row that represents it. Otherwise the
// category's name, type and flags go into the first row with type 0, and Amount(0) is set to 1 as
// SetBalanceOfType does. When all 100 rows are taken, the category is skipped without notice.
void EnsureBalanceCategoryRows(AccountRowTable& table) {
    for (const Category& cat : kCategories) {
        bool found = false;
        for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow && !found; ++r) {
            found = Represents(table.Rows[r], cat);
        }
        if (found) continue;
        for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
            AccountRow& row = table.Rows[r];
            if (row.AccountType != 0) continue;
            row.Name = cat.Name;
            row.AccountType = cat.Type;
            row.Amount[0] = 1;
            row.Amount[1] = 0;
            if (cat.Inventory) row.IsInventory = 1;
            if (cat.CreditLine) row.IsCreditLine = 1;
            break;
        }
    }
}

bool HasBalanceOfType(const AccountRowTable& table, long long type) {
    for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
        const AccountRow& row = table.Rows[r];
        // A row with a zero balance does not count.
        if (row.AccountType != type || row.Amount[1] == 0) continue;
        // Credit-line rows are excluded only for Long Term Liability; credit-line rows of other
        // types still count.
        if (type == AccountLongTermLiability && row.IsCreditLine == 1) continue;
        return true;
    }
    return false;
}

std::int64_t SumBalanceOfType(const AccountRowTable& table, const PlanRecord& plan, long long type) {
    std::int64_t sum = 0;
    // When inventory is kept, inventory-marked type-4 rows leave this sum; SumInventoryBalance
    // counts them instead.
    const bool skipInventory = type == AccountOtherCurrentAsset && plan.MaintainInventory == 1;
    for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
        const AccountRow& row = table.Rows[r];
        if (row.AccountType != type) continue;
        if (skipInventory && row.IsInventory == 1) continue;
        sum += row.Amount[1];
    }
    return sum;
}

bool HasInventoryBalance(const AccountRowTable& table, const PlanRecord& plan) {
    // Without inventory the answer is false, whatever the rows hold.
    if (plan.MaintainInventory != 1) return false;
    for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
        const AccountRow& row = table.Rows[r];
        if (row.AccountType == AccountOtherCurrentAsset && row.IsInventory == 1 && row.Amount[1] != 0) return true;
    }
    return false;
}

std::int64_t SumInventoryBalance(const AccountRowTable& table, const PlanRecord& plan) {
    if (plan.MaintainInventory != 1) return 0;
    std::int64_t sum = 0;
    for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
        const AccountRow& row = table.Rows[r];
        if (row.AccountType == AccountOtherCurrentAsset && row.IsInventory == 1) sum += row.Amount[1];
    }
    return sum;
}

std::int64_t SumCreditBalances(const AccountRowTable& table) {
    std::int64_t sum = 0;
    for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
        const AccountRow& row = table.Rows[r];
        const bool card = row.AccountType == AccountCreditCard;
        // Every credit card row counts, plus Other Current or Long Term Liability rows marked as
        // credit lines.
        const bool line =
            (row.AccountType == AccountOtherCurrentLiability || row.AccountType == AccountLongTermLiability) &&
            row.IsCreditLine == 1;
        if (card || line) sum += row.Amount[1];
    }
    return sum;
}

std::int64_t SumCurrentPayables(const AccountRowTable& table, const PlanRecord& plan) {
    std::int64_t sum = SumBalanceOfType(table, plan, AccountPayable);
    // Payables 500 with InventoryPayables 120 gives 380. Non-credit-line Other Current Liability
    // rows are then added, so a row of 50 makes 430.
    if (plan.MaintainInventory == 1) sum = (Currency::FromWhole(sum) - plan.InventoryPayables).RoundToWhole();
    for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
        const AccountRow& row = table.Rows[r];
        if (row.AccountType == AccountOtherCurrentLiability && row.IsCreditLine != 1) sum += row.Amount[1];
    }
    return sum;
}

void ClampInventoryPayables(const AccountRowTable& table, PlanRecord& plan) {
    // InventoryPayables is capped at the payables total and then zeroed below 1. For example, a
    // total of 300 turns 450 into 300, and 0.40 becomes 0. Without inventory, or with no nonzero
    // payable row, it is always zero.
    if (plan.MaintainInventory == 1 && HasBalanceOfType(table, AccountPayable)) {
        const Currency payables = Currency::FromWhole(SumBalanceOfType(table, plan, AccountPayable));
        if (plan.InventoryPayables > payables) plan.InventoryPayables = payables;
        if (plan.InventoryPayables < Currency::FromWhole(1)) plan.InventoryPayables = Currency();
    } else {
        plan.InventoryPayables = Currency();
    }
}

void SetBalanceOfType(AccountRowTable& table, Integer type, Currency amount) {
    for (int r = AccountRowTable::FirstBalanceRow; r <= AccountRowTable::LastBalanceRow; ++r) {
        AccountRow& row = table.Rows[r];
        // Only the first row of the type is set; later rows of that type keep their values.
        if (row.AccountType != type) continue;
        const std::int64_t whole = amount.RoundToWhole();
        // The range is checked before narrowing to Long. On overflow nothing is written and Error
        // is thrown.
        if (whole > std::numeric_limits<Long>::max() || whole < std::numeric_limits<Long>::min()) {
            throw Error("The amount " + amount.ToString() + " is too large for an account balance.");
        }
        row.Amount[0] = 1;
        row.Amount[1] = static_cast<Long>(whole);
        return;
    }
}

}  // namespace cindral
