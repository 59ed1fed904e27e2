/*
 * Runs ImportIncomeHistory and ImportExpenseHistory over a LedgrinSession backed by
 * LocalProcessorFactory, which reads an XML company file. Each test writes its file into a
 * temporary directory named after the test. Run opens the session, calls the import with a start
 * month, copies the error state, then closes the session. The checks cover which block the rows
 * land in, the cost ratio, and stored rows kept on failure.
 */
#include "import/HistoryImport.h"
#include "import/LocalProcessor.h"
#include "import/Projections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace cindral {
namespace {

const std::string kShipped = std::string(CINDRAL_TEST_SOURCE_ROOT) + "/data/ledgrin/clearpath-advisory.xml";

// An account of a company file with amounts from July 2003 to June 2004: `first` in July,
// rising by `step` a month.
std::string Account(const std::string& name, const std::string& type, long long first, long long step) {
    // For i = 0 the month is (6 + 0) % 12 + 1 = 7 of the first year. i = 6 wraps to month 1 of the
    // next year, and i = 11 gives month 6.
    std::string text = "<Account name=\"" + name + "\" type=\"" + type + "\">";
    for (int i = 0; i < 12; ++i) {
        const int year = i < 6 ? 2003 : 2004;
        const int month = (6 + i) % 12 + 1;
        text += "<Month of=\"" + std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) +
                "\" amount=\"" + std::to_string(first + step * i) + "\"/>";
    }
    return text + "</Account>";
}

// History imports over our processor, from a company file whose balance sheet is dated 15 June
// 2004; the plan starts in July.
class HistoryImport : public ::testing::Test {
protected:
    HistoryImport() {
        // The test name keeps each test's directory apart, and the destructor removes it.
        dir = std::filesystem::temp_directory_path() /
              ("cindral-history-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        table = std::make_unique<AccountRowTable>();
        table->Rows[101].Name = "Stored income";
        table->Rows[201].Name = "Stored expense";
    }
    ~HistoryImport() override { std::filesystem::remove_all(dir); }

    std::string Books(const std::string& extra = "") {
        const std::string path = (dir / "books.xml").string();
        // Sales rises 100 a month from 1,000, while the other accounts stay flat. extra goes in
        // before the closing tag, so tests can add accounts or Fail elements.
        std::ofstream(path, std::ios::binary)
            << "<CompanyFile asOf=\"2004-06-15\" versions=\"2.0\"><Company><CompanyName>Books</CompanyName></Company>"
            << Account("Sales", "Income", 1000, 100) << Account("Sales:Online", "Income", 200, 0)
            << Account("Parts", "CostOfGoodsSold", 300, 0) << Account("Rent", "Expense", 500, 0)
            << Account("Rent:Storage", "Expense", 50, 0) << Account("Depreciation", "Expense", 80, 0)
            << Account("Owner's equity", "Equity", 1, 0) << extra << "</CompanyFile>";
        return path;
    }
    template <class Import>
    bool Run(const std::string& path, Import import, int startMonth = 7) {
        LedgrinSession session(LocalProcessorFactory(path), facts, clock, "Cindral");
        session.Open();
        EXPECT_TRUE(session.Opened());
        const bool done = import(session, startMonth, lists, *table, failure);
        errors = session.Errors();
        session.Close();
        return done;
    }

    std::filesystem::path dir;
    LedgrinFacts facts;
    FixedClock clock{{2004, 6, 20}};
    HistoryLists lists;
    std::unique_ptr<AccountRowTable> table;
    std::string failure;
    ImportErrorState errors;
};

TEST_F(HistoryImport, IncomeRowsLineUpWithThePlansFirstYear) {
    ASSERT_TRUE(Run(Books(), ImportIncomeHistory));
    const AccountRow& sales = table->Rows[101];
    EXPECT_EQ(sales.Name.Trimmed(), "Sales");
    EXPECT_EQ(sales.AccountType, AccountIncome);
    EXPECT_EQ(sales.Amount[0], 1200);   // July 2003, with the online sales
    EXPECT_EQ(sales.Amount[10], 2200);  // May 2004
    EXPECT_EQ(sales.Amount[11], 2200);  // June 2004 repeats May: the balance sheet's month
    // (1200 + 1300 + ... + 2200 + 2200) / 12 = 1741.67, rounded.
    EXPECT_EQ(sales.Amount[12], 1742);
    EXPECT_TRUE(table->Rows[102].Name.IsBlank());
    // Sales:Online merges into Sales, so Sales is the only income row. The 3,600 is Parts at 300 x
    // 12. The 20,900 is 1,200 + 1,300 + ... + 2,200 = 18,700, plus the repeated 2,200.
    EXPECT_EQ(lists.ImportedCostRatio.ToString(), "0.1722");  // 3,600 on 20,900
    EXPECT_EQ(table->Rows[201].Name.Trimmed(), "Stored expense");
    EXPECT_EQ(errors.Flags, 0);
}

TEST_F(HistoryImport, ExpenseRowsMarkTheParentAndExcludeDepreciation) {
    // Rent has amounts of its own beside Rent:Storage, so it becomes "Rent:-Other". Rows follow
    // totals of 500, 80 and 50, and Parts gives no expense row.
    ASSERT_TRUE(Run(Books(), ImportExpenseHistory, 13));  // as December
    EXPECT_EQ(table->Rows[201].Name.Trimmed(), "Rent:-Other");
    EXPECT_EQ(table->Rows[202].Name.Trimmed(), "Depreciation");
    EXPECT_EQ(table->Rows[202].Excluded, 1);
    EXPECT_EQ(table->Rows[203].Name.Trimmed(), "Rent:Storage");
    EXPECT_EQ(table->Rows[203].Excluded, 0);
    EXPECT_EQ(table->Rows[101].Name.Trimmed(), "Stored income");
}

TEST_F(HistoryImport, AFailedAccountQueryKeepsTheStoredRows) {
    lists.ImportedCostRatio = Currency::Parse("0.5");
    const AccountRowTable before = *table;
    EXPECT_FALSE(Run(Books("<Fail call=\"ProcessRequest\" request=\"AccountQueryRq\" number=\"0x80040416\" "
                           "description=\"Closed\"/>"),
                     ImportIncomeHistory));
    EXPECT_TRUE(*table == before);
    EXPECT_EQ(errors.Number, 0x80040416);
    // The failed query also resets the cost ratio from 0.5 to zero. The error number comes back in
    // the session's error state, not in failure.
    EXPECT_EQ(lists.ImportedCostRatio, Currency());
    EXPECT_TRUE(failure.empty());
}

TEST_F(HistoryImport, AMonthBeyond32BitsSetsFlag32AndKeepsTheStoredRows) {
    const AccountRowTable before = *table;
    // Windfall's month i holds 300,000,000 x i, so i = 8 gives 2,400,000,000, past 2,147,483,647.
    // The import then fails with flag 32, names the account in failure and keeps the stored rows.
    EXPECT_FALSE(Run(Books(Account("Windfall", "OtherIncome", 0, 300'000'000)), ImportIncomeHistory));
    EXPECT_EQ(errors.Flags, 32);
    EXPECT_NE(failure.find("\"Windfall\""), std::string::npos);
    EXPECT_TRUE(*table == before);
}

TEST_F(HistoryImport, TheShippedCompanyFileGivesItsIncomeAndExpenseRows) {
    clock.Set({2026, 1, 10});
    ASSERT_TRUE(Run(kShipped, ImportIncomeHistory, 1));
    EXPECT_EQ(table->Rows[101].Name.Trimmed(), "Consulting fees");
    EXPECT_FALSE(table->Rows[102].Name.IsBlank());
    EXPECT_GT(lists.ImportedCostRatio, Currency());
    ASSERT_TRUE(Run(kShipped, ImportExpenseHistory, 1));
    EXPECT_EQ(table->Rows[201].Name.Trimmed(), "Salaries and wages");
    int named = 0;
    for (int r = 201; r <= 300; ++r) named += table->Rows[r].Name.IsBlank() ? 0 : 1;
    EXPECT_EQ(named, 7);
}

// The shipped books run to 31 December 2025: December is a whole month of history, so a plan
// from January 2026 projects each month from its own month, and the average takes all twelve.
TEST_F(HistoryImport, TheShippedCompanyFilesDecemberIsHistoryOfItsOwn) {
    clock.Set({2026, 1, 10});
    ASSERT_TRUE(Run(kShipped, ImportIncomeHistory, 1));
    const AccountRow& fees = table->Rows[101];
    ASSERT_EQ(fees.Name.Trimmed(), "Consulting fees");
    // Each month of Consulting fees is the sum of three amounts in the file: 90,290 in month 1 and
    // 83,080 in month 12.
    EXPECT_EQ(fees.Amount[0], 31510 + 43750 + 15030);
    EXPECT_EQ(fees.Amount[10], 37960 + 56750 + 18570);
    EXPECT_EQ(fees.Amount[11], 28560 + 40340 + 14180);

    auto plan = std::make_unique<PlanRecord>();
    // On the history basis with 10, each first-year month is its own history month times 1.1, so
    // December differs from November. Month 24 is 91,388 x 1.1, which rounds to 100,527.
    BuildWizardRows(*plan, *table, HistorySide::Income, kHistoryBasis, 10, lists.ImportedCostRatio);
    const SalesCategory& projected = plan->SalesCategories[1];
    EXPECT_EQ(projected.Amount[1], 99319);   // January 2026: 90,290 x 1.1
    EXPECT_EQ(projected.Amount[12], 91388);  // December 2026: 83,080 x 1.1
    EXPECT_EQ(projected.Amount[24], 100527);
    EXPECT_NE(projected.Amount[12], projected.Amount[11]);
    const SalesCategory& workshops = plan->SalesCategories[2];
    ASSERT_EQ(workshops.Description.Trimmed(), "Workshops");
    EXPECT_EQ(workshops.Amount[12], 6336);  // 5,760 x 1.1

    ASSERT_TRUE(Run(kShipped, ImportExpenseHistory, 1));
    const AccountRow& salaries = table->Rows[201];
    ASSERT_EQ(salaries.Name.Trimmed(), "Salaries and wages");
    EXPECT_EQ(salaries.Amount[11], 72200);
    EXPECT_EQ(salaries.Amount[12], 72099);  // 865,190 / 12
    // The average basis starts every month from the average, 72,099, instead of from the month's
    // own amount.
    BuildWizardRows(*plan, *table, HistorySide::Expense, kAverageBasis, 10, Currency());
    EXPECT_EQ(plan->ExpenseCategories[1].Amount[1], 72700);   // 72,099 x (1 + 10 / 1200)
    EXPECT_EQ(plan->ExpenseCategories[1].Amount[12], 79309);  // 72,099 x 1.1
}

}  // namespace
}  // namespace cindral
