/*
 * Checks the pure helpers of the launch pages: building an account table for each account kind,
 * with its header, lines, total and cell styles, and grouping digits. It also checks formatting
 * amounts with a currency sign, and listing assets or liabilities for the balance grid. Finally,
 * it checks saving edited balances and credit-line marks. Each fixture clears the balance rows
 * first, and SetAccount fills a row's name, type, both amounts and marks.
 */
#include "interview/launch/AccountTable.h"

#include "LaunchFixtures.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace cindral {
namespace {

using testing::ClearAccounts;
using testing::SetAccount;

// Keeps the table's order, so the header and total lines appear in the result as well.
std::vector<std::string> Names(const AccountTable& table) {
    std::vector<std::string> names;
    for (const AccountTableLine& line : table.Lines) names.push_back(line.Name);
    return names;
}

std::vector<std::string> Balances(const AccountTable& table) {
    std::vector<std::string> balances;
    for (const AccountTableLine& line : table.Lines) balances.push_back(line.Balance);
    return balances;
}

struct AccountTableTest : ::testing::Test {
    // The member initializer runs before the constructor body, so the plan already exists when it
    // is cleared.
    AccountTableTest() { ClearAccounts(*state); }
    std::unique_ptr<PlanState> state = testing::MakeDefaultPlan();
};

TEST_F(AccountTableTest, ThreeAccountsGiveHeaderLinesAndTotal) {
    // Names are trimmed, and the rows (4, 9, 30) come out in row order. The total is 1000 - 250 +
    // 2500 = 3,250.
    SetAccount(*state, 4, "  Checking  ", AccountBank, 1000);
    SetAccount(*state, 9, "Overdraft", AccountBank, -250);
    SetAccount(*state, 30, "Savings", AccountBank, 2500);
    const AccountTable table = BuildAccountTable(state->Accounts, AccountTableKind::Bank);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Account Name", "Checking", "Overdraft", "Savings", "Total:"}));
    EXPECT_EQ(Balances(table), (std::vector<std::string>{"Balance", "1,000", "-250", "2,500", "3,250"}));
    EXPECT_TRUE(table.HasTotal);
    EXPECT_EQ(table.Total, 3250);

    // Header and total rows are shaded darker than the body; header bold and centred, the
    // balances right-aligned, "Total:" centred.
    EXPECT_EQ(AccountTableStyle(table, 0, 1).Background, kAccountTableShade);
    EXPECT_TRUE(AccountTableStyle(table, 0, 2).Bold);
    EXPECT_EQ(AccountTableStyle(table, 0, 2).Align, CellAlign::Centre);
    EXPECT_EQ(AccountTableStyle(table, 1, 1).Background, kAccountTableBody);
    EXPECT_EQ(AccountTableStyle(table, 1, 1).Align, CellAlign::Left);
    EXPECT_EQ(AccountTableStyle(table, 2, 2).Align, CellAlign::Right);
    EXPECT_FALSE(AccountTableStyle(table, 2, 2).Bold);
    EXPECT_EQ(AccountTableStyle(table, 4, 1).Background, kAccountTableShade);
    EXPECT_EQ(AccountTableStyle(table, 4, 1).Align, CellAlign::Centre);
    EXPECT_EQ(AccountTableStyle(table, 4, 2).Align, CellAlign::Right);
}

TEST_F(AccountTableTest, OneAccountHasNoTotalAndOnlyItsHeaderShaded) {
    SetAccount(*state, 1, "Checking", AccountBank, 1234567);
    const AccountTable table = BuildAccountTable(state->Accounts, AccountTableKind::Bank);
    // A single account gets no total line; its balance is still grouped.
    EXPECT_EQ(Balances(table), (std::vector<std::string>{"Balance", "1,234,567"}));
    EXPECT_FALSE(table.HasTotal);
    EXPECT_EQ(AccountTableStyle(table, 1, 1).Background, kAccountTableBody);
}

TEST_F(AccountTableTest, NoAccountGivesNoneAndAZeroBalanceIsLeftOut) {
    // With no account, the table holds a "None" line after its header.
    EXPECT_EQ(Names(BuildAccountTable(state->Accounts, AccountTableKind::Bank)),
              (std::vector<std::string>{"Account Name", "None"}));
    // An account whose balance in use was set to 0 is not a balance of the table.
    SetAccount(*state, 1, "Checking", AccountBank, 500);
    state->Accounts.Rows[1].Amount[1] = 0;
    const AccountTable table = BuildAccountTable(state->Accounts, AccountTableKind::Bank);
    // An account whose in-use amount is 0 is left out, even though its imported amount is 500.
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Account Name", "None"}));
    EXPECT_EQ(Balances(table), (std::vector<std::string>{"Balance", "0"}));
    EXPECT_FALSE(table.HasTotal);
}

TEST_F(AccountTableTest, TotalLineOnlyWhenAsked) {
    SetAccount(*state, 1, "A", AccountPayable, 10);
    SetAccount(*state, 2, "B", AccountPayable, 20);
    const AccountTable table = BuildAccountTable(state->Accounts, AccountTableKind::Payables, false);
    // Passing false drops the total, leaving the header and two lines.
    EXPECT_EQ(table.Lines.size(), 3u);
    EXPECT_FALSE(table.HasTotal);
}

TEST_F(AccountTableTest, CreditLinesListCardsFirstThenMarkedLines) {
    SetAccount(*state, 40, "Card B", AccountCreditCard, 300);
    SetAccount(*state, 7, "Card A", AccountCreditCard, 200);
    SetAccount(*state, 3, "Line", AccountOtherCurrentLiability, 5000, false, true);
    SetAccount(*state, 5, "Unmarked", AccountOtherCurrentLiability, 700);
    SetAccount(*state, 6, "Long line", AccountLongTermLiability, 900, false, true);
    // Credit cards come first in row order (Card A, row 7, before Card B, row 40). Then come the
    // liabilities marked as credit lines, whatever their type. The unmarked current liability is
    // left out.
    EXPECT_EQ(Names(BuildAccountTable(state->Accounts, AccountTableKind::CreditLines)),
              (std::vector<std::string>{"Account Name", "Card A", "Card B", "Line", "Long line", "Total:"}));
    // The long-term loans leave the line of credit out.
    SetAccount(*state, 8, "Mortgage", AccountLongTermLiability, 90000);
    // The long-term loan table leaves out the long-term account marked as a credit line.
    EXPECT_EQ(Names(BuildAccountTable(state->Accounts, AccountTableKind::LongTermLoans)),
              (std::vector<std::string>{"Account Name", "Mortgage"}));
}

TEST_F(AccountTableTest, InventoryListsOnlyMarkedOtherCurrentAssets) {
    SetAccount(*state, 1, "Stock", AccountOtherCurrentAsset, 4000, true);
    SetAccount(*state, 2, "Prepaid", AccountOtherCurrentAsset, 600);
    EXPECT_EQ(Names(BuildAccountTable(state->Accounts, AccountTableKind::Inventory)),
              (std::vector<std::string>{"Account Name", "Stock"}));
}

TEST_F(AccountTableTest, AHundredLargeBalancesFitTheTable) {
    // 100 × 2,147,483,647 = 214,748,364,700. The total is kept wider than a single balance, and
    // there are 102 lines: the header, 100 cards and the total.
    for (int r = 1; r <= 100; ++r) SetAccount(*state, r, "Card", AccountCreditCard, std::numeric_limits<Long>::max());
    const AccountTable table = BuildAccountTable(state->Accounts, AccountTableKind::CreditLines);
    ASSERT_EQ(table.Lines.size(), 102u);
    EXPECT_EQ(table.Total, 100LL * std::numeric_limits<Long>::max());
    EXPECT_EQ(table.Lines.back().Balance, "214,748,364,700");
}

TEST(GroupDigits, WritesSeparatorsAndSign) {
    EXPECT_EQ(GroupDigits(0), "0");
    EXPECT_EQ(GroupDigits(999), "999");
    EXPECT_EQ(GroupDigits(1000), "1,000");
    EXPECT_EQ(GroupDigits(-1500), "-1,500");
    EXPECT_EQ(GroupDigits(1234567, "."), "1.234.567");
    // The most negative 64-bit value is grouped and signed without overflowing.
    EXPECT_EQ(GroupDigits(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(FormatSignedAmount, RoundsToWholeUnitsAfterTheSign) {
    EXPECT_EQ(FormatSignedAmount(Currency::FromWhole(12500), "$"), "$12,500");
    // Raw amounts have four decimals: 2500.4999 rounds down to 2,500 and 2500.5 up to 2,501.
    EXPECT_EQ(FormatSignedAmount(Currency::FromRaw(25'004'999), "\xC2\xA3"),
              "\xC2\xA3"
              "2,500");
    EXPECT_EQ(FormatSignedAmount(Currency::FromRaw(25'005'000), "$"), "$2,501");
    // The minus sign goes before the currency sign.
    EXPECT_EQ(FormatSignedAmount(Currency::FromWhole(-5), "$"), "-$5");
}

TEST_F(AccountTableTest, AccountListGroupsByTypeAndKeepsZeroedAccounts) {
    SetAccount(*state, 1, "Fixtures", AccountFixedAsset, 8000);
    SetAccount(*state, 2, " Checking ", AccountBank, 1200);
    SetAccount(*state, 3, "Savings", AccountBank, 300);
    SetAccount(*state, 4, "Payables", AccountPayable, 900);
    SetAccount(*state, 5, "Never imported", AccountBank, 0);
    state->Accounts.Rows[3].Amount[1] = 0;  // set to 0 by the user: still listed
    // Only the asset types are listed, grouped by type, so Bank rows 2 and 3 come before the Fixed
    // Asset row 1. A row zeroed by the user stays, and a row with both amounts 0 is left out.
    const std::vector<AccountListLine> list = ListAccounts(state->Accounts, kFirstAssetType, kLastAssetType);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Row, 2);
    EXPECT_EQ(list[0].Name, "Checking");
    EXPECT_EQ(list[0].TypeName, "Bank");
    EXPECT_EQ(list[1].Row, 3);
    EXPECT_EQ(list[1].Balance, 0);
    EXPECT_EQ(list[2].Row, 1);
    EXPECT_EQ(list[2].TypeName, "Fixed Asset");

    // The return value tells whether anything changed. Only the in-use amount is written, and
    // 5,000,000,000 is clamped to the largest Long.
    EXPECT_FALSE(SaveAccountBalances(state->Accounts, {{2, 1200}, {3, 0}}));
    EXPECT_TRUE(SaveAccountBalances(state->Accounts, {{3, 450}, {2, 5'000'000'000LL}}));
    EXPECT_EQ(state->Accounts.Rows[3].Amount[1], 450);
    EXPECT_EQ(state->Accounts.Rows[3].Amount[0], 300);
    EXPECT_EQ(state->Accounts.Rows[2].Amount[1], std::numeric_limits<Long>::max());
}

TEST_F(AccountTableTest, ChecklistsOfferAccountsWithABalanceInUse) {
    SetAccount(*state, 2, "Line", AccountOtherCurrentLiability, 400, false, true);
    SetAccount(*state, 5, "Loan", AccountLongTermLiability, 900);
    SetAccount(*state, 6, "Zero", AccountLongTermLiability, 0);
    SetAccount(*state, 7, "Card", AccountCreditCard, 50);
    // Only liability rows with a nonzero in-use balance are offered. Each item is ticked when its
    // row is already marked as a credit line.
    const std::vector<ChecklistItem> items = CreditLineChecklist(state->Accounts);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Row, 2);
    EXPECT_TRUE(items[0].Checked);
    EXPECT_EQ(items[1].Row, 5);
    EXPECT_FALSE(items[1].Checked);

    // The first save changes both marks and returns true. Repeating it changes nothing and returns
    // false.
    EXPECT_TRUE(SaveCreditLineMarks(state->Accounts, {{2, false}, {5, true}}));
    EXPECT_EQ(state->Accounts.Rows[2].IsCreditLine, 0);
    EXPECT_EQ(state->Accounts.Rows[5].IsCreditLine, 1);
    EXPECT_FALSE(SaveCreditLineMarks(state->Accounts, {{2, false}, {5, true}}));
}

}  // namespace
}  // namespace cindral
