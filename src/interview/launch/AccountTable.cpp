/*
 * Turns the account row table into what the interview pages show (account tables for guidance
 * texts, the editable balance list, and the inventory and line-of-credit checklists) and writes
 * the user's edits back into it. Every walk covers rows FirstBalanceRow to LastBalanceRow in row
 * order. Amount[1] is the balance in use, and tables and checklists take a row only when it is
 * nonzero, while the balance list selects rows by a nonzero Amount[0]. The save functions skip
 * rows outside the range and report whether any stored field changed.
 */
#include "interview/launch/AccountTable.h"

#include "model/Codepage.h"

#include <algorithm>
#include <limits>

namespace cindral {
namespace {

constexpr int kFirstRow = AccountRowTable::FirstBalanceRow;
constexpr int kLastRow = AccountRowTable::LastBalanceRow;

// An account whose balance in use is 0 therefore never appears in a table or a checklist.
bool InUse(const AccountRow& row) {
    return row.Amount[1] != 0;
}

// The rows of a table kind, in the order the table lists them.
std::vector<int> TableRows(const AccountRowTable& accounts, AccountTableKind kind) {
    std::vector<int> rows;
    const auto take = [&](auto&& wanted) {
        for (int r = kFirstRow; r <= kLastRow; ++r) {
            const AccountRow& row = accounts.Rows[r];
            if (InUse(row) && wanted(row)) rows.push_back(r);
        }
    };
    // This builds a predicate that matches one account type exactly.
    const auto ofType = [](Integer type) { return [type](const AccountRow& row) { return row.AccountType == type; }; };
    switch (kind) {
        case AccountTableKind::Bank:
        case AccountTableKind::FixedAssets:
        case AccountTableKind::OtherAssets:
        case AccountTableKind::Payables:
        case AccountTableKind::CreditCards:
            // For these five kinds the enum value is the account type number itself, so Bank (2)
            // selects type 2.
            take(ofType(static_cast<Integer>(kind)));
            break;
        case AccountTableKind::Inventory:
            take([](const AccountRow& row) {
                return row.AccountType == AccountOtherCurrentAsset && row.IsInventory != 0;
            });
            break;
        case AccountTableKind::LongTermLoans:
            // Any IsCreditLine value other than 1 counts as not a line of credit.
            take([](const AccountRow& row) {
                return row.AccountType == AccountLongTermLiability && row.IsCreditLine != 1;
            });
            break;
        case AccountTableKind::CreditLines:
            // There are two passes, so all credit cards come before the marked liabilities. A row
            // cannot match both passes because their types differ.
            take(ofType(AccountCreditCard));
            take([](const AccountRow& row) {
                return (row.AccountType == AccountOtherCurrentLiability ||
                        row.AccountType == AccountLongTermLiability) &&
                       row.IsCreditLine == 1;
            });
            break;
    }
    return rows;
}

// A balance beyond Long's range is held at the nearest end, so 3,000,000,000 becomes Long's
// maximum.
Long ClampToLong(std::int64_t value) {
    return static_cast<Long>(
        std::clamp<std::int64_t>(value, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
}

// mark selects the flag field to read, and an item is checked only when that flag is exactly 1.
std::vector<ChecklistItem> Checklist(const AccountRowTable& accounts, Integer firstType, Integer lastType,
                                     Byte AccountRow::*mark) {
    std::vector<ChecklistItem> items;
    for (int r = kFirstRow; r <= kLastRow; ++r) {
        const AccountRow& row = accounts.Rows[r];
        if (row.AccountType < firstType || row.AccountType > lastType || !InUse(row)) continue;
        items.push_back(ChecklistItem{r, AccountDisplayName(row), row.*mark == 1});
    }
    return items;
}

bool SaveMarks(AccountRowTable& accounts, const std::vector<std::pair<int, bool>>& ticks, Byte AccountRow::*mark) {
    bool changed = false;
    for (const auto& [r, ticked] : ticks) {
        if (r < kFirstRow || r > kLastRow) continue;
        const Byte value = ticked ? 1 : 0;
        Byte& field = accounts.Rows[r].*mark;
        // The comparison runs before the write, so it sees the old value. Every in-range tick is
        // written whether or not it differs.
        changed = changed || field != value;
        field = value;
    }
    return changed;
}

}  // namespace

std::string AccountDisplayName(const AccountRow& row) {
    return Windows1252ToUtf8(row.Name.Trimmed());
}

// Taking 0 minus the unsigned value gives the magnitude even for the smallest 64-bit number, which
// cannot be negated as a signed value.
std::string GroupDigits(std::int64_t value, std::string_view groupSeparator) {
    // The magnitude as unsigned, so that the smallest 64-bit number is written too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it: for
        // 1234567 that is before the "2" and before the "5", giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string FormatSignedAmount(Currency amount, std::string_view currencySign, std::string_view groupSeparator) {
    const std::int64_t raw = amount.Raw();
    const std::int64_t half = Currency::Scale / 2;
    // Whole units, halves away from zero, computed on the magnitude without overflow.
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    // Adding half a unit before dividing rounds halves away from zero on the magnitude: 2.5 units
    // becomes 3, and -2.5 becomes -3 once the sign is restored.
    const std::uint64_t whole =
        (magnitude + static_cast<std::uint64_t>(half)) / static_cast<std::uint64_t>(Currency::Scale);
    std::string text(currencySign);
    text += GroupDigits(static_cast<std::int64_t>(whole), groupSeparator);
    // The minus goes before the currency sign and only when the rounded amount is nonzero, so an
    // amount that rounds to 0 shows no minus.
    return raw < 0 && whole > 0 ? "-" + text : text;
}

AccountTable BuildAccountTable(const AccountRowTable& accounts, AccountTableKind kind, bool withTotal,
                               std::string_view groupSeparator) {
    AccountTable table;
    table.Lines.push_back({"Account Name", "Balance"});
    for (const int r : TableRows(accounts, kind)) {
        const AccountRow& row = accounts.Rows[r];
        table.Lines.push_back({AccountDisplayName(row), GroupDigits(row.Amount[1], groupSeparator)});
        // The total sums the balances in use as 64-bit values.
        table.Total += row.Amount[1];
    }
    // More than two lines means the header plus at least two accounts, so a single account never
    // gets a total line.
    if (table.Lines.size() > 2 && withTotal) {
        table.Lines.push_back({"Total:", GroupDigits(table.Total, groupSeparator)});
        table.HasTotal = true;
    }
    // When only the header is present, a "None" line is added. HasTotal stays false and Total
    // stays 0.
    if (table.Lines.size() < 2) table.Lines.push_back({"None", "0"});
    return table;
}

AccountTableCellStyle AccountTableStyle(const AccountTable& table, std::size_t line, int column) {
    AccountTableCellStyle style;
    style.Background = kAccountTableBody;
    style.Align = column == 2 ? CellAlign::Right : CellAlign::Left;
    const bool header = line == 0;
    // Only the last line counts as the total, and only when HasTotal is set, so a "None" line is
    // drawn as body.
    const bool total = table.HasTotal && line + 1 == table.Lines.size();
    if (header) {
        style.Bold = true;
        style.Align = CellAlign::Centre;
    }
    if (total && column == 1) style.Align = CellAlign::Centre;
    // For example, the header's balance cell is bold, centred and shaded, while the total's
    // balance cell stays right-aligned but shaded.
    if (header || total) style.Background = kAccountTableShade;
    return style;
}

std::vector<AccountListLine> ListAccounts(const AccountRowTable& accounts, int firstType, int lastType) {
    std::vector<AccountListLine> lines;
    // The outer loop runs over types and the inner loop over rows, which groups the lines by type
    // in type order and by row within each type.
    for (int type = firstType; type <= lastType; ++type) {
        for (int r = kFirstRow; r <= kLastRow; ++r) {
            const AccountRow& row = accounts.Rows[r];
            // Rows are chosen by Amount[0] but show Amount[1], so an account whose balance in use
            // was set to 0 stays listed.
            if (row.AccountType != type || row.Amount[0] == 0) continue;
            lines.push_back(
                AccountListLine{r, AccountDisplayName(row), std::string(AccountTypeName(type)), row.Amount[1]});
        }
    }
    return lines;
}

bool SaveAccountBalances(AccountRowTable& accounts, const std::vector<std::pair<int, std::int64_t>>& balances) {
    bool changed = false;
    for (const auto& [r, balance] : balances) {
        // Rows outside the balance range are skipped silently.
        if (r < kFirstRow || r > kLastRow) continue;
        const Long value = ClampToLong(balance);
        Long& field = accounts.Rows[r].Amount[1];
        changed = changed || field != value;
        field = value;
    }
    return changed;
}

std::vector<ChecklistItem> InventoryChecklist(const AccountRowTable& accounts) {
    return Checklist(accounts, AccountOtherCurrentAsset, AccountOtherCurrentAsset, &AccountRow::IsInventory);
}

std::vector<ChecklistItem> CreditLineChecklist(const AccountRowTable& accounts) {
    // The credit-line checklist covers every type number from AccountOtherCurrentLiability to
    // AccountLongTermLiability inclusive.
    return Checklist(accounts, AccountOtherCurrentLiability, AccountLongTermLiability, &AccountRow::IsCreditLine);
}

bool SaveInventoryMarks(AccountRowTable& accounts, const std::vector<std::pair<int, bool>>& ticks) {
    return SaveMarks(accounts, ticks, &AccountRow::IsInventory);
}

bool SaveCreditLineMarks(AccountRowTable& accounts, const std::vector<std::pair<int, bool>>& ticks) {
    return SaveMarks(accounts, ticks, &AccountRow::IsCreditLine);
}

}  // namespace cindral
