/*
 * Checks the helpers that turn a history report into table rows. They cover the period before the
 * balance sheet, the first active month and the averages taken from it, and the cost-of-sales
 * ratio. They also cover matching rows to accounts by top-level name, the sorts, parent and
 * sub-account handling, and the assembly of the income and expense blocks. The Assembly fixture
 * puts marker rows in both blocks, so each test can see which block a build changed.
 */
#include "import/HistoryAssembly.h"
#include "import/HistoryImport.h"
#include "import/HistoryRows.h"
#include "import/ImportText.h"
#include "import/SelectionSort.h"
#include "model/Error.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace cindral {
namespace {

// A report row of the type given whose twelve months all hold `monthly`.
HistoryRow Row(const std::string& name, Integer type, std::int64_t monthly) {
    HistoryRow row;
    row.Name = name;
    row.AccountType = type;
    row.Month.fill(Currency::FromWhole(monthly));
    SumRowMonths(row);
    return row;
}

std::vector<std::string> Names(const AccountRowTable& table, int first, int count) {
    std::vector<std::string> names;
    for (int r = first; r < first + count; ++r) names.push_back(table.Rows[r].Name.Trimmed());
    return names;
}

// Months and days are written without zero padding, as the expected strings show.
std::string Date(CalendarDate d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

TEST(HistoryPeriod, TwelveMonthsFromTheLatestStartMonthBeforeTheBalanceSheetMonth) {
    struct Case {
        int month, clamped;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {1, 1, "2004-1-1", "2004-12-31"}, {6, 6, "2003-6-1", "2004-5-31"},     {7, 7, "2003-7-1", "2004-6-30"},
        {0, 1, "2004-1-1", "2004-12-31"}, {13, 12, "2003-12-1", "2004-11-30"}, {2, 2, "2004-2-1", "2005-1-31"},
    };
    for (const Case& c : cases) {
        int month = c.month;
        CalendarDate from, to;
        // The balance sheet is in month 6. The period starts at the latest given start month that
        // falls before that month: months 1 and 2 of the same year, and months 6, 7 and 12 of the
        // year before. It ends on the last day of its twelfth month. Months 0 and 13 are clamped
        // to 1 and 12 and written back through the reference.
        GetHistoryPeriod(month, {2004, 6, 15}, from, to);
        EXPECT_EQ(month, c.clamped) << c.month;
        EXPECT_EQ(Date(from), c.from) << c.month;
        EXPECT_EQ(Date(to), c.to) << c.month;
    }
    // A balance sheet dated on the first of January looks back into the year before.
    int month = 1;
    CalendarDate from, to;
    GetHistoryPeriod(month, {2026, 1, 1}, from, to);
    EXPECT_EQ(Date(from), "2025-1-1");
}

TEST(HistoryRows, AveragesRunFromTheFirstMonthWithAnAmountInAnyRow) {
    std::vector<HistoryRow> rows(3);
    rows[1].Month[5] = Currency::FromWhole(900);  // month 6
    rows[2].Month[3] = Currency::FromWhole(90);   // month 4
    rows[2].Month[11] = Currency::FromWhole(9);
    ASSERT_EQ(FirstActiveMonth(rows), 4);
    // The earliest amount in any row is in month 4, so averages divide by the nine months 4 to 12:
    // 900 / 9 = 100 and (90 + 9) / 9 = 11.
    ComputeRowAverages(rows, 4);
    EXPECT_EQ(rows[1].Average, Currency::FromWhole(100));
    EXPECT_EQ(rows[2].Average, Currency::FromWhole(11));
    EXPECT_EQ(rows[0].Average, Currency());
    // Nothing before December: the average is December's.
    std::vector<HistoryRow> late(1);
    late[0].Month[11] = Currency::FromWhole(5);
    EXPECT_EQ(FirstActiveMonth(late), 12);
    EXPECT_EQ(FirstActiveMonth(std::vector<HistoryRow>(2)), 12);
    // A third stored to four decimals.
    ComputeRowAverages(late, 10);
    EXPECT_EQ(late[0].Average.ToString(), "1.6667");
}

TEST(HistoryRows, CostOfSalesRatio) {
    std::vector<HistoryRow> rows = {Row("Sales", AccountIncome, 9000), Row("Other", AccountOtherIncome, 1000),
                                    Row("Parts", AccountCostOfGoodsSold, 2500), Row("", AccountCostOfGoodsSold, 900)};
    // Income is 9,000 x 12 + 1,000 x 12 = 120,000, and cost is 2,500 x 12 = 30,000; the unnamed
    // cost row adds nothing. Without a cost row, or with negative income, the ratio is zero.
    EXPECT_EQ(CostOfSalesRatio(rows).ToString(), "0.2500");  // 30,000 on 120,000
    EXPECT_EQ(CostOfSalesRatio({Row("Sales", AccountIncome, 10)}), Currency());
    EXPECT_EQ(CostOfSalesRatio({Row("Sales", AccountIncome, -10), Row("Parts", AccountCostOfGoodsSold, 5)}),
              Currency());
}

TEST(HistoryRows, MatchingUsesTheTopLevelAccountInAnyCase) {
    std::vector<LedgrinAccount> accounts(3);
    accounts[0].FullName = "Rent:Storage";
    accounts[0].AccountType = AccountExpense;
    accounts[1].FullName = "RENT";
    accounts[1].AccountType = AccountOtherExpense;
    accounts[2].FullName = "Sales";
    accounts[2].AccountType = AccountIncome;
    std::vector<HistoryRow> rows = {Row(" rent :Office", 0, 1), Row("Unknown", 0, 1), Row("Sales", 0, 1)};
    // Each row's part before the first colon is trimmed and compared, ignoring case, with each
    // account's top level. " rent " finds "Rent:Storage" at index 0 ahead of "RENT" at index 1.
    MatchRowsToAccounts(rows, accounts);
    EXPECT_EQ(rows[0].AccountType, AccountExpense);
    EXPECT_EQ(rows[0].AccountIndex, 0);
    EXPECT_EQ(rows[1].AccountType, 0);
    EXPECT_EQ(rows[2].AccountIndex, 2);
}

TEST(HistoryRows, SortsKeepTheSelectionSortsOrder) {
    std::vector<HistoryRow> rows = {Row("a", 0, 5), Row("b", 0, -9), Row("c", 0, 9), Row("d", 0, 1)};
    // Totals 60, -108, 108 and 12 sort by size, largest first. b and c tie, and b, the earlier,
    // leads.
    SortRowsByTotal(rows);
    EXPECT_EQ(rows[0].Name + rows[1].Name + rows[2].Name + rows[3].Name, "bcad");
    // Capitals come before small letters; the greatest name first, an empty one last.
    std::vector<HistoryRow> named = {Row("apple", 0, 1), Row("", 0, 0), Row("Zebra", 0, 1), Row("banana", 0, 1)};
    // Names compare as in ASCII, where every capital sorts below every small letter, so Zebra
    // follows apple.
    SortRowsByName(named);
    EXPECT_EQ(named[0].Name, "banana");
    EXPECT_EQ(named[1].Name, "apple");
    EXPECT_EQ(named[2].Name, "Zebra");
    EXPECT_EQ(named[3].Name, "");
}

// The order of equal keys is the plain selection sort's (its exchanges move later entries of
// a key ahead of earlier ones): the fast sort must give exactly that order.
TEST(HistoryRows, TheSortKeepsTheSelectionSortsOrderOfEqualKeys) {
    // The reference picks the first greatest key from p onward with a strict > and swaps it into
    // p. That swap can carry the entry at p behind later entries with the same key.
    const auto plain = [](std::vector<std::pair<int, int>>& items) {
        for (std::size_t p = 0; p + 1 < items.size(); ++p) {
            std::size_t c = p;
            for (std::size_t j = p + 1; j < items.size(); ++j) {
                if (items[j].first > items[c].first) c = j;
            }
            std::swap(items[p], items[c]);
        }
    };
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        // Each round has up to 39 items with one to six keys. The second field is the original
        // index, so any change in the order of ties shows.
        std::vector<std::pair<int, int>> items(random() % 40);
        const unsigned keys = 1 + static_cast<unsigned>(random() % 6);  // few keys: many ties
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i] = {static_cast<int>(random() % keys), static_cast<int>(i)};
        std::vector<std::pair<int, int>> expected = items;
        plain(expected);
        // a > b asks for the greatest key first, as the reference does.
        SelectionSortBy(
            items, [](const std::pair<int, int>& item) { return item.first; }, [](int a, int b) { return a > b; });
        ASSERT_EQ(items, expected) << "round " << round;
    }
}

TEST(HistoryRows, ParentsWithTheirOwnAmountsAreMarkedOther) {
    std::vector<HistoryRow> rows = {Row("Rent", AccountExpense, 500), Row("Rent:Storage", AccountExpense, 100),
                                    Row("Fees", AccountExpense, 0), Row("fees:Bank", AccountExpense, 3),
                                    Row("Travel", AccountExpense, 10)};
    MarkParentOther(rows);
    EXPECT_EQ(rows[0].Name, "Rent:-Other");
    EXPECT_EQ(rows[2].Name, "Fees");  // a parent without amounts of its own
    EXPECT_EQ(rows[4].Name, "Travel");
    // Collapsing groups rows by top-level name with case kept. Rent:-Other and Rent:Storage merge
    // into Rent, (500 + 100) x 12 = 7,200, while "fees" from fees:Bank stays apart from "Fees".
    CollapseSubAccounts(rows);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Name, "fees");
    EXPECT_EQ(rows[1].Name, "Travel");
    EXPECT_EQ(rows[2].Name, "Rent");
    EXPECT_EQ(rows[2].Total, Currency::FromWhole(7200));
    EXPECT_EQ(rows[3].Name, "Fees");
}

// The assembly's examples, each on a fresh table whose history blocks hold a marker row.
class Assembly : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_unique<AccountRowTable>();
        table->Rows[101].Name = "Stored income";
        table->Rows[201].Name = "Stored expense";
        // SheetRow 7 on row 205 shows whether clearing a block leaves SheetRow in place.
        table->Rows[205].SheetRow = 7;
    }
    void Expense(std::vector<HistoryRow> rows) {
        SortHistoryByTotal(rows);
        ASSERT_TRUE(BuildExpenseRows(rows, kExpenseHistoryRows, *table));
    }
    std::unique_ptr<AccountRowTable> table;
};

TEST_F(Assembly, ExpenseNamesKeepTwoLevelsWhileTwentyRowsOrFewer) {
    Expense({Row("Office:Supplies:Paper", AccountExpense, 30), Row("Utilities:Electric", AccountExpense, 20),
             Row("Utilities:Water", AccountExpense, 10), Row("Rent", AccountExpense, 500),
             Row("Rent:Storage", AccountExpense, 5)});
    // Office:Supplies:Paper is cut to two levels. Rows follow totals of 6,000, 360, 240, 120 and
    // 60, and the sixth row stays empty.
    EXPECT_EQ(Names(*table, 201, 6), (std::vector<std::string>{"Rent:-Other", "Office:Supplies", "Utilities:Electric",
                                                               "Utilities:Water", "Rent:Storage", ""}));
    EXPECT_EQ(table->Rows[201].Amount[0], 500);
    EXPECT_EQ(table->Rows[201].Amount[12], 0);  // averages come from the import, not the assembly
    EXPECT_EQ(table->Rows[205].SheetRow, 7);    // the block is cleared but keeps SheetRow
    EXPECT_EQ(table->Rows[101].Name.Trimmed(), "Stored income");
}

TEST_F(Assembly, ARentWithoutAmountsKeepsItsName) {
    Expense({Row("Rent", AccountExpense, 0), Row("Rent:Storage", AccountExpense, 5)});
    // Rent, with no amounts of its own, keeps its name and follows Rent:Storage's total of 60.
    EXPECT_EQ(Names(*table, 201, 2), (std::vector<std::string>{"Rent:Storage", "Rent"}));
    EXPECT_EQ(table->Rows[202].Excluded, 1);  // no amount at all
}

TEST_F(Assembly, TwentyOneRowsCollapseIntoTopLevelAccounts) {
    std::vector<HistoryRow> rows = {Row("Utilities:Electric", AccountExpense, 20),
                                    Row("Utilities:Water", AccountExpense, 10)};
    for (int i = 0; i < 19; ++i) rows.push_back(Row("Expense " + std::to_string(100 + i), AccountExpense, 100 + i));
    // Twenty-one rows exceed the limit of 20, so sub-accounts fold into their top level.
    // Utilities, at 20 + 10 = 30 a month, is the smallest of the twenty rows and lands last, at
    // 220.
    Expense(rows);
    EXPECT_EQ(table->Rows[220].Name.Trimmed(), "Utilities");
    EXPECT_EQ(table->Rows[220].Amount[0], 30);
    EXPECT_TRUE(table->Rows[221].Name.IsBlank());
}

TEST_F(Assembly, TwentyFiveExpenseAccountsGiveNineteenRowsAndMiscExpense) {
    std::vector<HistoryRow> rows;
    for (int i = 1; i <= 25; ++i) rows.push_back(Row("Account " + std::to_string(100 + i), AccountExpense, i));
    Expense(rows);
    // The nineteen largest, monthly 25 down to 7, fill rows 201 to 219. Misc. Expense at 220
    // gathers the six smallest, 1 to 6.
    EXPECT_EQ(table->Rows[201].Name.Trimmed(), "Account 125");
    EXPECT_EQ(table->Rows[219].Name.Trimmed(), "Account 107");
    EXPECT_EQ(table->Rows[220].Name.Trimmed(), "Misc. Expense");
    EXPECT_EQ(table->Rows[220].Amount[0], 1 + 2 + 3 + 4 + 5 + 6);
    EXPECT_TRUE(table->Rows[221].Name.IsBlank());
    EXPECT_EQ(table->Rows[221].AccountType, 0);
}

TEST_F(Assembly, DepreciationInterestAndEmptyExpenseRowsAreExcluded) {
    Expense({Row("Rent", AccountExpense, 50), Row("Depreciation expense", AccountExpense, 40),
             Row("Loan interest", AccountOtherExpense, 30), Row("Bank fees", AccountExpense, 0)});
    // Rows stay in total order: 50, 40, 30 and 0. The depreciation row, the interest row and the
    // row with no amounts are excluded but keep their account type.
    EXPECT_EQ(Names(*table, 201, 4),
              (std::vector<std::string>{"Rent", "Depreciation expense", "Loan interest", "Bank fees"}));
    EXPECT_EQ(table->Rows[201].Excluded, 0);
    EXPECT_EQ(table->Rows[202].Excluded, 1);
    EXPECT_EQ(table->Rows[203].Excluded, 1);
    EXPECT_EQ(table->Rows[204].Excluded, 1);
    EXPECT_EQ(table->Rows[203].AccountType, AccountOtherExpense);
}

TEST_F(Assembly, IncomeRowsAreWholeTopLevelAccountsAndNeverExcluded) {
    std::vector<HistoryRow> rows = {
        Row("Sales:Retail", AccountIncome, 10),         Row("Sales:Online", AccountIncome, 20),
        Row("Interest income", AccountOtherIncome, 40), Row("Rent", AccountExpense, 99),
        Row("Parts", AccountCostOfGoodsSold, 99),       Row("Bank", AccountBank, 99)};
    SortHistoryByTotal(rows);
    ASSERT_TRUE(BuildIncomeRows(rows, *table));
    // Only income and other-income rows are used. Sales:Retail and Sales:Online merge into Sales
    // at 10 + 20 = 30 a month, below Interest income's 40.
    EXPECT_EQ(Names(*table, 101, 3), (std::vector<std::string>{"Interest income", "Sales", ""}));
    EXPECT_EQ(table->Rows[102].Amount[5], 30);
    EXPECT_EQ(table->Rows[101].Excluded, 0);
    EXPECT_EQ(table->Rows[201].Name.Trimmed(), "Stored expense");
}

TEST_F(Assembly, AReportWithoutRowsOfTheSideLeavesTheBlockAsItWas) {
    const AccountRowTable before = *table;
    // When no row belongs to the side, both builds return false and leave the table as it was,
    // stored rows included.
    EXPECT_FALSE(BuildIncomeRows({HistoryRow(), Row("Rent", AccountExpense, 5)}, *table));
    EXPECT_FALSE(BuildExpenseRows({Row("Sales", AccountIncome, 5), Row("Unmatched", 0, 5)}, 20, *table));
    EXPECT_TRUE(*table == before);
}

TEST_F(Assembly, AnAmountBeyond32BitsLeavesTheBlockWhole) {
    const AccountRowTable before = *table;
    std::vector<HistoryRow> rows = {Row("Small", AccountIncome, 5), Row("Huge", AccountIncome, 1)};
    // 3,000,000,000 in one month is past 2,147,483,647. BuildIncomeRows throws an Error naming the
    // row, and the table still equals its copy.
    rows[1].Month[7] = Currency::FromWhole(3'000'000'000LL);
    SumRowMonths(rows[1]);
    try {
        BuildIncomeRows(rows, *table);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("\"Huge\""), std::string::npos);
    }
    EXPECT_TRUE(*table == before);
}

TEST_F(Assembly, AmountsRoundHalvesToEvenAndLongNamesAreCut) {
    std::vector<HistoryRow> rows = {Row(std::string(120, 'x'), AccountExpense, 0)};
    rows[0].Month[0] = Currency::Parse("2.5");
    rows[0].Month[1] = Currency::Parse("3.5");
    rows[0].Average = Currency::Parse("-0.5");
    SumRowMonths(rows[0]);
    Expense(rows);
    // Half amounts round to even: 2.5 to 2, 3.5 to 4 and the average -0.5 to 0. The 120-character
    // name is cut to 100.
    EXPECT_EQ(table->Rows[201].Amount[0], 2);
    EXPECT_EQ(table->Rows[201].Amount[1], 4);
    EXPECT_EQ(table->Rows[201].Amount[12], 0);
    EXPECT_EQ(table->Rows[201].Name.Trimmed(), std::string(100, 'x'));
}

}  // namespace
}  // namespace cindral
