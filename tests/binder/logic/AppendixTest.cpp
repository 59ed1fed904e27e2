#include "binder/logic/Appendix.h"
#include "binder/logic/FrontPageText.h"
#include "binder/logic/PageFacts.h"

#include <gtest/gtest.h>

namespace cindral::binder {
namespace {

AppendixReportSelection Select(std::initializer_list<int> entries) {
    AppendixReportSelection reports{};
    reports.Fill(0);
    for (int entry : entries) reports[entry] = 1;
    return reports;
}

TEST(AppendixTest, CashPlanYearsOneAndThree) {
    const auto reports = Select({13, 15});
    EXPECT_EQ(AppendixPages(reports), (std::vector<AppendixPage>{{5, 1}, {5, 3}}));
    EXPECT_EQ(AppendixItems(reports, ""), std::vector<std::string>{"Cash Plan"});
    EXPECT_EQ(AppendixIntroduction(true), "This section contains the following reports and supporting documentation:");
}

TEST(AppendixTest, OnlyEntriesHoldingOneCount) {
    auto reports = Select({1});
    reports[2] = 2;
    reports[19] = 1;  // beyond the eighteen entries in use
    EXPECT_EQ(AppendixPages(reports), (std::vector<AppendixPage>{{1, 1}}));
    EXPECT_EQ(AppendixItems(reports, ""), std::vector<std::string>{"Income Projection"});
}

TEST(AppendixTest, AllReportsThenTheDocuments) {
    AppendixReportSelection reports{};
    reports.Fill(0);
    for (int entry = 1; entry <= 18; ++entry) reports[entry] = 1;
    EXPECT_EQ(AppendixPages(reports).size(), 18U);
    EXPECT_EQ(AppendixPages(reports).back(), (AppendixPage{6, 3}));
    EXPECT_EQ(AppendixItems(reports, "  Lease  \r\n\r\n   \r\nResumes"),
              (std::vector<std::string>{"Income Projection", "Expense Projection", "Profit & Loss", "Balance Sheet",
                                        "Cash Plan", "Ratio Analysis", "Lease", "Resumes"}));
}

TEST(AppendixTest, DocumentsOnlyAndNothing) {
    const auto none = Select({});
    EXPECT_EQ(AppendixItems(none, "Lease\r\nPermits\r\n"), (std::vector<std::string>{"Lease", "Permits"}));
    EXPECT_EQ(AppendixIntroduction(false),
              "This section contains the following information and supporting documentation:");
    EXPECT_TRUE(AppendixItems(none, " \r\n  ").empty());
    EXPECT_TRUE(AppendixPages(none).empty());
}

TEST(FrontPageTextTest, TitleLinesTrimmedEmptyOnesSkippedAtMostFifteen) {
    EXPECT_EQ(TitleLines("  12 Main Street  \r\n\r\nSpringfield"),
              (std::vector<std::string>{"12 Main Street", "Springfield"}));
    std::string twenty;
    for (int i = 1; i <= 20; ++i) twenty += "Line " + std::to_string(i) + "\r\n";
    const auto lines = TitleLines(twenty);
    ASSERT_EQ(lines.size(), 15U);
    EXPECT_EQ(lines.back(), "Line 15");
    EXPECT_TRUE(TitleLines("").empty());
}

TEST(FrontPageTextTest, PlaceholdersAndCompanyName) {
    EXPECT_EQ(InfoPlaceholder(1), "<INFO01>");
    EXPECT_EQ(InfoPlaceholder(15), "<INFO15>");
    EXPECT_EQ(FrontPageCompanyName("  Acme Inc.  "), "Acme Inc.");
    EXPECT_TRUE(EndsWithFullStop("Acme Inc."));
    EXPECT_FALSE(EndsWithFullStop("Acme"));
    EXPECT_FALSE(EndsWithFullStop(""));
}

TEST(PageFactsTest, FrontPagesShiftTheReportPages) {
    // Non-disclosure, title and one contents page; the first report page on body page 12.
    const PageFacts facts = FinishPageFacts(20, 23, 12, {{5, 1}, {5, 3}});
    EXPECT_EQ(facts.FrontPageCount, 3);
    EXPECT_EQ(facts.FirstBodyPage, 4);
    EXPECT_EQ(facts.FirstReportPage, 15);
    ASSERT_NE(facts.ReportOnPage(16), nullptr);
    EXPECT_EQ(*facts.ReportOnPage(16), (AppendixPage{5, 3}));
    EXPECT_EQ(facts.ReportOnPage(14), nullptr);
    EXPECT_EQ(facts.ReportOnPage(17), nullptr);
}

TEST(PageFactsTest, NoFrontPagesAndNoReports) {
    const PageFacts noFront = FinishPageFacts(9, 9, 7, {{1, 1}});
    EXPECT_EQ(noFront.FrontPageCount, 0);
    EXPECT_EQ(noFront.FirstBodyPage, 1);
    EXPECT_EQ(noFront.FirstReportPage, 7);
    const PageFacts noReports = FinishPageFacts(9, 11, 0, {});
    EXPECT_EQ(noReports.FirstReportPage, 111);
    EXPECT_EQ(noReports.ReportOnPage(111), nullptr);
}

}  // namespace
}  // namespace cindral::binder
