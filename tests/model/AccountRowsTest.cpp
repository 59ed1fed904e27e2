/*
 * Checks a plan's account row table: the eleven category rows a new plan starts with, the reset,
 * and the balance queries and edits that pick rows by account type and by their inventory and
 * credit-line flags. Most tests clear the default plan and then fill rows through the fixture's
 * helper.
 */
#include "model/AccountRows.h"
#include "model/PlanDefaults.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Each test gets a fresh default plan, and t and p are references into it, so they stay valid only
// while s owns the plan.
struct AccountRowsTest : ::testing::Test {
    std::unique_ptr<PlanState> s = testing::MakeDefaultPlan();
    AccountRowTable& t = s->Accounts;
    PlanRecord& p = s->Plan;

    void Clear() { ResetAccountRows(*s); }
    // Writes the same amount into slots 0 and 1 and sets both flags. Other fields, such as the
    // name, keep their values, and the row is returned so a test can also set its name.
    AccountRow& Row(int r, Integer type, Long amount, Byte inventory = 0, Byte creditLine = 0) {
        AccountRow& row = t.Rows[r];
        row.AccountType = type;
        row.Amount[0] = amount;
        row.Amount[1] = amount;
        row.IsInventory = inventory;
        row.IsCreditLine = creditLine;
        return row;
    }
};

TEST_F(AccountRowsTest, NewPlanHasElevenCategoryRows) {
    const char* names[] = {"Bank",
                           "Accounts Receivable",
                           "Inventory Asset",
                           "Other Current Assets",
                           "Fixed Assets",
                           "Other Assets",
                           "Accounts Payable",
                           "Credit Cards",
                           "Credit Lines",
                           "Other Current Liabilities",
                           "Long Term Liabilities"};
    // Two categories share type 4 and two share type 9. The flags tell them apart: row 3 is the
    // inventory row and row 9 holds the credit lines.
    const Integer types[] = {2, 3, 4, 4, 5, 6, 7, 8, 9, 9, 10};
    for (int r = 1; r <= 11; ++r) {
        EXPECT_EQ(t.Rows[r].Name.Trimmed(), names[r - 1]);
        EXPECT_EQ(t.Rows[r].AccountType, types[r - 1]);
        EXPECT_EQ(t.Rows[r].Amount[0], 1);
        EXPECT_EQ(t.Rows[r].Amount[1], 0);
        EXPECT_EQ(t.Rows[r].IsInventory, r == 3 ? 1 : 0);
        EXPECT_EQ(t.Rows[r].IsCreditLine, r == 9 ? 1 : 0);
    }
    EXPECT_EQ(t.Rows[12].AccountType, 0);
}

TEST_F(AccountRowsTest, ResetClearsEverythingButSheetRow) {
    t.Rows[150].Name = "Sales";
    t.Rows[150].AccountType = AccountIncome;
    t.Rows[150].Amount[12] = 5;
    t.Rows[150].Excluded = 1;
    // SheetRow is the one field the reset must keep, so it is given a nonzero value to check
    // afterwards.
    t.Rows[150].SheetRow = 4;
    s->BalanceDateDiffers = true;
    Clear();
    for (const AccountRow& row : t.Rows) {
        EXPECT_EQ(row.Name.Bytes(), std::string(100, ' '));
        EXPECT_EQ(row.AccountType, 0);
        for (Long a : row.Amount) EXPECT_EQ(a, 0);
        EXPECT_EQ(row.IsInventory + row.IsCreditLine + row.Excluded + row.Reserved, 0);
    }
    EXPECT_EQ(t.Rows[150].SheetRow, 4);
    EXPECT_FALSE(s->BalanceDateDiffers);
    // 18 lies beyond the named types and gives an empty name.
    EXPECT_EQ(AccountTypeName(1), "Not Used");
    EXPECT_EQ(AccountTypeName(15), "Cost Of Goods Sold");
    EXPECT_EQ(AccountTypeName(18), "");
    // Package names match whatever their case and surrounding blanks, and an unknown name gives 0.
    EXPECT_EQ(AccountTypeFromPackageName("  otherCURRENTasset "), 4);
    EXPECT_EQ(AccountTypeFromPackageName("Savings"), 0);
}

TEST_F(AccountRowsTest, HasBalanceOfType) {
    Clear();
    // Both rows are credit lines, so the type 10 row counts toward type 9 and not toward type 10.
    Row(1, AccountLongTermLiability, 500, 0, 1);
    Row(2, AccountOtherCurrentLiability, 300, 0, 1);
    Row(3, AccountBank, 0);
    EXPECT_FALSE(HasBalanceOfType(t, 10));  // only a credit-line row holds a balance
    EXPECT_TRUE(HasBalanceOfType(t, 9));    // type 9 counts credit lines
    EXPECT_FALSE(HasBalanceOfType(t, 2));   // a zero balance does not count
    Row(4, AccountLongTermLiability, 100);
    EXPECT_TRUE(HasBalanceOfType(t, 10));
}

TEST_F(AccountRowsTest, InventorySumsFollowMaintainInventory) {
    Clear();
    Row(1, AccountOtherCurrentAsset, 400, 1);
    Row(2, AccountOtherCurrentAsset, 250);
    p.MaintainInventory = 0;
    // While inventory is not maintained the inventory flag is ignored, so 400 + 250 = 650 all fall
    // under type 4 and nothing counts as inventory.
    EXPECT_EQ(SumBalanceOfType(t, p, 4), 650);
    EXPECT_EQ(SumInventoryBalance(t, p), 0);
    EXPECT_FALSE(HasInventoryBalance(t, p));
    p.MaintainInventory = 1;
    // Once inventory is maintained, the flagged 400 moves out of the type 4 sum and into the
    // inventory sum.
    EXPECT_EQ(SumBalanceOfType(t, p, 4), 250);
    EXPECT_EQ(SumInventoryBalance(t, p), 400);
    EXPECT_TRUE(HasInventoryBalance(t, p));
}

TEST_F(AccountRowsTest, CreditAndPayableSums) {
    Clear();
    Row(1, AccountPayable, 1000);
    Row(2, AccountCreditCard, 70);
    Row(3, AccountOtherCurrentLiability, 30, 0, 1);
    Row(4, AccountLongTermLiability, 200, 0, 1);
    Row(5, AccountLongTermLiability, 900);
    Row(6, AccountOtherCurrentLiability, 45);
    // The card's 70 plus the two credit lines, 30 and 200, give 300. The payable, the plain
    // long-term 900 and the plain 45 are left out.
    EXPECT_EQ(SumCreditBalances(t), 300);
    p.MaintainInventory = 1;
    // Current payables take the payable 1000 less the inventory payables of 250.50, plus the 45
    // that is not a credit line.
    p.InventoryPayables = Currency::Parse("250.50");
    EXPECT_EQ(SumCurrentPayables(t, p), 750 + 45);  // 749.50 rounds to the even 750
    p.MaintainInventory = 0;
    EXPECT_EQ(SumCurrentPayables(t, p), 1000 + 45);
}

TEST_F(AccountRowsTest, SumsDoNotWrap) {
    Clear();
    // Each 2,000,000,000 fits in 32 bits, but the total of 100 of them needs 64.
    for (int r = 1; r <= 100; ++r) Row(r, AccountBank, 2'000'000'000);
    EXPECT_EQ(SumBalanceOfType(t, p, 2), 200'000'000'000LL);
    EXPECT_TRUE(AccountRowTable::LastBalanceRow == 100);
}

TEST_F(AccountRowsTest, ClampInventoryPayables) {
    struct Case {
        Byte maintain;
        Long payables;
        const char* before;
        const char* after;
    };
    // Half a unit clamps to 0, a value above the payable balance is cut to that balance, and one
    // within it stays. With inventory not maintained, or with no payables, the value becomes 0.
    const Case cases[] = {
        {1, 1000, "0.5", "0.0000"}, {1, 1000, "1500", "1000.0000"}, {1, 1000, "400", "400.0000"},
        {0, 1000, "400", "0.0000"}, {1, 0, "400", "0.0000"},
    };
    for (const Case& c : cases) {
        Clear();
        Row(1, AccountPayable, c.payables);
        p.MaintainInventory = c.maintain;
        p.InventoryPayables = Currency::Parse(c.before);
        ClampInventoryPayables(t, p);
        EXPECT_EQ(p.InventoryPayables.ToString(), c.after) << c.before;
    }
}

TEST_F(AccountRowsTest, SetBalanceOfType) {
    SetBalanceOfType(t, AccountFixedAsset, Currency::Parse("1234.5"));
    // On the default plan row 5 is the fixed-asset category row. Its slot 1 gets the rounded whole
    // 1234 and slot 0 keeps its 1.
    EXPECT_EQ(t.Rows[5].Amount[1], 1234);  // halves to even
    EXPECT_EQ(t.Rows[5].Amount[0], 1);
    Clear();
    const AccountRowTable before = t;
    // After a clear no row has the type, and no row is added for it.
    SetBalanceOfType(t, AccountFixedAsset, Currency::FromWhole(5));
    EXPECT_EQ(t, before);
}

TEST_F(AccountRowsTest, EnsureCategoryRowsAfterImport) {
    Clear();
    Row(1, AccountBank, 100).Name = "Checking";
    Row(2, AccountOtherCurrentAsset, 50).Name = "Prepaid";
    Row(3, AccountOtherCurrentLiability, 20).Name = "Credit Lines";  // never represents a category
    // Missing categories are appended in category order after the last used row.
    EnsureBalanceCategoryRows(t);
    // Bank and both type-4 categories are represented by rows 1 and 2; every other category,
    // "Credit Lines" and "Other Current Liabilities" included, gets a row from row 4 on.
    EXPECT_EQ(t.Rows[4].Name.Trimmed(), "Accounts Receivable");
    EXPECT_EQ(t.Rows[5].Name.Trimmed(), "Fixed Assets");
    EXPECT_EQ(t.Rows[9].Name.Trimmed(), "Credit Lines");
    EXPECT_EQ(t.Rows[9].IsCreditLine, 1);
    EXPECT_EQ(t.Rows[10].Name.Trimmed(), "Other Current Liabilities");
    EXPECT_EQ(t.Rows[11].Name.Trimmed(), "Long Term Liabilities");
    EXPECT_EQ(t.Rows[12].AccountType, 0);

    // A full table gets nothing.
    Clear();
    // With all 100 balance rows in use there is no room, and the table stays the same.
    for (int r = 1; r <= 100; ++r) Row(r, AccountEquity, 1);
    const AccountRowTable full = t;
    EnsureBalanceCategoryRows(t);
    EXPECT_EQ(t, full);
}

}  // namespace
}  // namespace cindral
