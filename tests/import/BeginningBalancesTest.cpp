/*
 * Checks the beginning-balance stages. Import runs SortAccountsByBalance, CollapseBalanceRows,
 * MatchBalanceRows and FillBalanceAccountRows in that order on a fresh table, and
 * EnsureBalanceCategoryRows then adds category rows after the imported ones. The cases cover
 * sub-account rows adding into their top-level account, rows that give no table row, half-to-even
 * rounding, the inventory mark and the 100-row limit. They also cover failures that leave the
 * table as it was, both from an amount past 32 bits and from a query failing through a scripted
 * processor.
 */
#include "import/BeginningBalances.h"
#include "import/LedgrinRequests.h"
#include "model/Error.h"

#include "ScriptedProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace cindral {
namespace {

LedgrinAccount Account(const std::string& name, Integer type, std::int64_t balance = 0, bool active = true) {
    LedgrinAccount a;
    a.FullName = name;
    a.AccountType = type;
    a.TotalBalance = Currency::FromWhole(balance);
    a.IsActive = active;
    return a;
}

BalanceRow Row(const std::string& name, const std::string& amount) {
    BalanceRow r;
    r.Name = name;
    r.Amount = Currency::Parse(amount);
    return r;
}

// The stages as the import runs them, into a fresh table.
std::unique_ptr<AccountRowTable> Import(std::vector<LedgrinAccount> accounts, std::vector<BalanceRow> rows) {
    auto table = std::make_unique<AccountRowTable>();
    SortAccountsByBalance(accounts);
    CollapseBalanceRows(rows);
    MatchBalanceRows(rows, accounts);
    FillBalanceAccountRows(rows, accounts, *table);
    return table;
}

TEST(BeginningBalances, SubAccountsAddIntoTheirTopLevelAccount) {
    const auto t =
        Import({Account("Checking", AccountBank, 1500)}, {Row("Checking", "1200"), Row("Checking:Payroll", "300")});
    // The two report rows, 1,200 + 300, collapse into one row of 1,500, so table row 2 stays
    // empty.
    EXPECT_EQ(t->Rows[1].Name.Trimmed(), "Checking");
    EXPECT_EQ(t->Rows[1].AccountType, AccountBank);
    EXPECT_EQ(t->Rows[1].Amount[0], 1500);
    EXPECT_EQ(t->Rows[1].Amount[1], 1500);
    EXPECT_EQ(t->Rows[2].AccountType, 0);
}

TEST(BeginningBalances, NamesDifferingInCaseStayApartButMatchOneAccount) {
    const auto t = Import({Account("Savings", AccountBank, 10)}, {Row("Savings", "10"), Row("SAVINGS", "20")});
    // Collapsing keeps "Savings" and "SAVINGS" as two rows. Matching ignores case, so both find
    // the one account and each gets its own table row.
    EXPECT_EQ(t->Rows[1].Name.Trimmed(), "Savings");
    EXPECT_EQ(t->Rows[2].Name.Trimmed(), "SAVINGS");
    EXPECT_EQ(t->Rows[2].Amount[1], 20);
}

TEST(BeginningBalances, InactiveEquityAndUnmatchedRowsGiveNoRow) {
    const auto t =
        Import({Account("Old bank", AccountBank, 5, false), Account("Owner's equity", AccountEquity, 900),
                Account("Sales", AccountIncome, 50)},
               {Row("Old bank", "5"), Row("Owner's equity", "900"), Row("Sales", "50"), Row("Nowhere", "7")});
    // None of the four rows yields a table row: the inactive account, the equity account, the
    // income account and the row with no account all drop out.
    EXPECT_EQ(t->Rows[1].AccountType, 0);
    EXPECT_TRUE(t->Rows[1].Name.IsBlank());
}

TEST(BeginningBalances, AmountsRoundHalvesToEvenAndZeroBalancesStay) {
    const auto t = Import({Account("A", AccountBank), Account("B", AccountBank), Account("C", AccountBank)},
                          {Row("A", "1234.50"), Row("B", "1235.50"), Row("C", "0")});
    // 1,234.50 rounds down and 1,235.50 rounds up, each to the even whole number. All three
    // balances are 0, so the sort leaves A, B and C in their order.
    EXPECT_EQ(t->Rows[1].Amount[1], 1234);
    EXPECT_EQ(t->Rows[2].Amount[1], 1236);
    EXPECT_EQ(t->Rows[3].Name.Trimmed(), "C");
    EXPECT_EQ(t->Rows[3].Amount[0], 0);
}

TEST(BeginningBalances, OnlyOtherCurrentAssetsNamedInventoryAreMarked) {
    const auto t = Import({Account("Inventory Asset", AccountOtherCurrentAsset),
                           Account("Raw inventory", AccountOtherAsset), Account("Prepaid", AccountOtherCurrentAsset)},
                          {Row("Inventory Asset", "1"), Row("Raw inventory", "2"), Row("Prepaid", "3")});
    // Only "Inventory Asset" is marked: "Raw inventory" has another account type, and "Prepaid"
    // has another name.
    EXPECT_EQ(t->Rows[1].IsInventory, 1);
    EXPECT_EQ(t->Rows[2].IsInventory, 0);
    EXPECT_EQ(t->Rows[3].IsInventory, 0);
}

TEST(BeginningBalances, AHundredRowsAtMostInBalanceSheetOrder) {
    std::vector<LedgrinAccount> accounts;
    std::vector<BalanceRow> rows;
    for (int i = 0; i < 120; ++i) {
        const std::string name = "Account " + std::to_string(i);
        accounts.push_back(Account(name, AccountFixedAsset, 1000 - i));
        rows.push_back(Row(name, std::to_string(i + 1)));
    }
    auto t = Import(accounts, rows);
    // Balances run from 1,000 down to 881, so the sort puts Account 0 first even though its report
    // amount, 1, is the smallest. Accounts past the hundredth get no row.
    EXPECT_EQ(t->Rows[1].Name.Trimmed(), "Account 0");
    EXPECT_EQ(t->Rows[100].Name.Trimmed(), "Account 99");
    EXPECT_EQ(t->Rows[101].AccountType, 0);
    EnsureBalanceCategoryRows(*t);  // no room left for a category row
    EXPECT_EQ(t->Rows[100].Name.Trimmed(), "Account 99");
}

TEST(BeginningBalances, CategoryRowsFollowTheImportedRows) {
    auto t = Import({Account("Checking", AccountBank, 1)}, {Row("Checking", "1")});
    EnsureBalanceCategoryRows(*t);
    std::vector<std::string> names;
    for (int r = 1; r <= 11; ++r) names.push_back(t->Rows[r].Name.Trimmed());
    EXPECT_EQ(names.front(), "Checking");
    // No "Bank" category row appears among the first eleven rows while the imported Checking bank
    // row is there.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Bank"), 0);
    const auto credit = std::find(names.begin(), names.end(), "Credit Lines");
    ASSERT_NE(credit, names.end());
    EXPECT_EQ(*(credit + 1), "Other Current Liabilities");
    const int row = static_cast<int>(credit - names.begin()) + 1;
    EXPECT_EQ(t->Rows[row].IsCreditLine, 1);
    EXPECT_EQ(t->Rows[row].Amount[0], 1);
    EXPECT_EQ(t->Rows[row].Amount[1], 0);
}

TEST(BeginningBalances, AnAmountBeyond32BitsFailsAndChangesNothing) {
    auto table = std::make_unique<AccountRowTable>();
    table->Rows[1].Name = "Before";
    std::vector<BalanceRow> rows = {Row("Huge", "3000000000")};
    std::vector<LedgrinAccount> accounts = {Account("Huge", AccountBank)};
    // Only matching runs before the fill here. 3,000,000,000 is past 2,147,483,647, so the fill
    // throws, and row 1 still reads "Before".
    MatchBalanceRows(rows, accounts);
    EXPECT_THROW(FillBalanceAccountRows(rows, accounts, *table), Error);
    EXPECT_EQ(table->Rows[1].Name.Trimmed(), "Before");
}

TEST(BeginningBalances, SortKeepsTheFirstOfEqualBalances) {
    std::vector<LedgrinAccount> a = {Account("a", 2, 5), Account("b", 2, -9), Account("c", 2, 9), Account("d", 2, 1)};
    SortAccountsByBalance(a);
    // Balances 5, -9, 9 and 1 come out by size, largest first. -9 and 9 tie on size, so b, listed
    // first, stays ahead of c; then come 5 and 1.
    EXPECT_EQ(a[0].FullName, "b");
    EXPECT_EQ(a[1].FullName, "c");
    EXPECT_EQ(a[2].FullName, "a");
    EXPECT_EQ(a[3].FullName, "d");
}

TEST(BeginningBalances, AQueryFailingMidwayChangesNothing) {
    testing::ProcessorScript script;
    script.Responses[AccountRequest("")] =
        "<LedgrinXML><LedgrinXMLMsgsRs><AccountQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"OK\">"
        "<AccountRet><FullName>Checking</FullName><AccountType>Bank</AccountType><IsActive>true</IsActive>"
        "<TotalBalance>5</TotalBalance></AccountRet></AccountQueryRs></LedgrinXMLMsgsRs></LedgrinXML>";
    // The account query answers with one Checking account, but every balance-sheet request fails
    // with the scripted ProcessorError.
    script.RequestFailures.emplace(BalanceSheetRequest(""), ProcessorError(0x80040416, "gone"));
    LedgrinFacts facts;
    FixedClock clock({2003, 12, 31});
    LedgrinSession session(testing::ScriptedFactory(script), facts, clock, "Cindral");
    session.Open();
    session.Errors().Clear();  // the opening's own balance-sheet request failed too
    auto table = std::make_unique<AccountRowTable>();
    table->Rows[1].Name = "Kept";
    std::string failure;
    // A failed fetch leaves the table untouched and puts nothing in failure. The error shows up
    // only in the session's flags.
    EXPECT_FALSE(FetchBeginningBalances(session, *table, failure));
    EXPECT_EQ(session.Errors().Flags, 1 | 64);
    EXPECT_EQ(table->Rows[1].Name.Trimmed(), "Kept");
    EXPECT_TRUE(failure.empty());
}

}  // namespace
}  // namespace cindral
