#pragma once

#include "model/AccountRows.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cindral {

// The balance accounts (account rows 1 to 100) as the interview shows them: the account list
// in which the user corrects the beginning balances, and the read-only account table that a
// guidance text shows at its "<TABLE>" mark.

// Which accounts an account table lists.
enum class AccountTableKind : int {
    Bank = 2,             // type 2
    FixedAssets = 5,      // type 5
    OtherAssets = 6,      // type 6
    Payables = 7,         // type 7
    CreditCards = 8,      // type 8
    Inventory = 104,      // type 4 marked as inventory
    CreditLines = 108,    // credit cards, then types 9 and 10 marked as lines of credit
    LongTermLoans = 110,  // type 10 not marked as a line of credit
};

struct AccountTableLine {
    std::string Name;     // UTF-8
    std::string Balance;  // formatted "###,###,##0"
};

// The lines of an account table: the header first, one line for each account with a balance
// in use, and a total line when two or more accounts are listed; "None" with "0" when none is.
// The list grows with the accounts and the total is a 64-bit sum, so no number of accounts
// or size of balance overflows it.
struct AccountTable {
    std::vector<AccountTableLine> Lines;
    bool HasTotal = false;
    std::int64_t Total = 0;
};

// Builds the table of one kind. withTotal false leaves the total line out in every case.
// groupSeparator is the thousands separator of the amounts.
AccountTable BuildAccountTable(const AccountRowTable& accounts, AccountTableKind kind, bool withTotal = true,
                               std::string_view groupSeparator = ",");

// How a cell of the table is drawn: every text 9 points, the header bold and centred, the
// balances right-aligned, "Total:" centred; header and total shaded darker than the body.
struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const Rgb&) const = default;
};
enum class CellAlign { Left, Centre, Right };
struct AccountTableCellStyle {
    bool Bold = false;
    CellAlign Align = CellAlign::Left;
    Rgb Background;
};
inline constexpr double kAccountTablePointSize = 9.0;
inline constexpr Rgb kAccountTableBody{240, 240, 250};
inline constexpr Rgb kAccountTableShade{220, 220, 230};
// line counts from 0 (the header), column is 1 (name) or 2 (balance).
AccountTableCellStyle AccountTableStyle(const AccountTable& table, std::size_t line, int column);

// A whole number with thousands separators: 1234567 -> "1,234,567", -1500 -> "-1,500".
std::string GroupDigits(std::int64_t value, std::string_view groupSeparator = ",");
// An amount rounded to a whole number (halves away from zero) and written with a leading
// sign: "$12,500"; a negative amount "-$12,500".
std::string FormatSignedAmount(Currency amount, std::string_view currencySign, std::string_view groupSeparator = ",");

// One line of the account list.
struct AccountListLine {
    int Row = 0;           // the account row it stands for (1 to 100)
    std::string Name;      // UTF-8, without surrounding blanks
    std::string TypeName;  // "Bank", "Accounts Receivable", ...
    Long Balance = 0;      // the balance in use
};

// The accounts of types first to last with an imported balance (also the placeholder rows of
// the balance categories): grouped by type in type order, each group in row order. An account
// whose balance in use was set to 0 stays listed.
std::vector<AccountListLine> ListAccounts(const AccountRowTable& accounts, int firstType, int lastType);
inline constexpr int kFirstAssetType = AccountBank, kLastAssetType = AccountOtherAsset;
inline constexpr int kFirstLiabilityType = AccountPayable, kLastLiabilityType = AccountLongTermLiability;

// Stores the balances edited in the list (row, balance) into the balances in use; nothing
// else of the rows changes. Balances beyond the 32-bit range are held at its ends. True when
// some balance changed.
bool SaveAccountBalances(AccountRowTable& accounts, const std::vector<std::pair<int, std::int64_t>>& balances);

// The accounts offered on the inventory and line-of-credit pages: rows of the given types with
// a balance in use, in row order, each with its current mark.
struct ChecklistItem {
    int Row = 0;
    std::string Name;  // UTF-8, without surrounding blanks
    bool Checked = false;
};
std::vector<ChecklistItem> InventoryChecklist(const AccountRowTable& accounts);
std::vector<ChecklistItem> CreditLineChecklist(const AccountRowTable& accounts);
// Stores the ticks (row, ticked) into IsInventory or IsCreditLine. True when a mark changed.
bool SaveInventoryMarks(AccountRowTable& accounts, const std::vector<std::pair<int, bool>>& ticks);
bool SaveCreditLineMarks(AccountRowTable& accounts, const std::vector<std::pair<int, bool>>& ticks);

// An account row's name as shown: UTF-8 without surrounding blanks.
std::string AccountDisplayName(const AccountRow& row);

}  // namespace cindral
