// The report model: money format, month headings, year views, grid designs, the window and
// plan-document tables.
#include "logic/GoldenReport.h"
#include "statements/logic/ReportDesigns.h"
#include "statements/logic/ReportText.h"
#include "statements/logic/ReportYearView.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace cindral::testing {
namespace {

namespace layout = ReportGridLayout;

// FormatMonthlyMoney rounds to whole units with halves going away from zero, groups thousands with
// the locale's separator, and puts negatives in parentheses. A trailing blank pads non-negative
// amounts to the width of the closing parenthesis. For example, "1234.5" rounds to 1235, is
// grouped as "1,235" and gains the blank.
TEST(MonthlyMoney, FormatsWholeUnitsWithBlankOrParentheses) {
    struct Case {
        const char* Amount;
        const char* Shown;
    };
    const Case cases[] = {
        {"0", "0 "},
        {"0.4", "0 "},
        {"0.5", "1 "},  // halves away from zero
        {"-0.5", "(1)"},
        {"-0.4", "(0)"},  // a negative amount keeps its parentheses
        {"1234.5", "1,235 "},
        {"999.4999", "999 "},
        {"-2500", "(2,500)"},
        {"1000000", "1,000,000 "},
        {"99999999.5", "100,000,000 "},
        {"-922337203685477.5808", "(922,337,203,685,478)"},  // the lowest amount
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMonthlyMoney(Currency::Parse(c.Amount), ReportLocale{}), c.Shown) << c.Amount;
    }
    // Only the group separator is changed from the default locale, so this case checks dotted
    // grouping while the parentheses stay as they are.
    ReportLocale german;
    german.GroupSeparator = ".";
    EXPECT_EQ(FormatMonthlyMoney(Currency::Parse("-1234567"), german), "(1.234.567)");
}

// Column 1 holds the captions and column c shows month start + c - 2, wrapping after December.
// With start 11, column 2 shows Nov, column 13 shows month 22 (October), column 16 shows month 25
// (January) and column 37 shows month 46 (October).
TEST(MonthHeadings, CountFromTheStartMonthAndWrapAfterDecember) {
    ReportTable table(layout::Columns, 2);
    WriteMonthHeadings(table, 11, ReportLocale{});
    EXPECT_EQ(table.Text(2, 1), "Nov ");
    EXPECT_EQ(table.Text(3, 1), "Dec ");
    EXPECT_EQ(table.Text(4, 1), "Jan ");
    EXPECT_EQ(table.Text(13, 1), "Oct ");
    EXPECT_EQ(table.Text(16, 1), "Jan ");  // the second January
    EXPECT_EQ(table.Text(37, 1), "Oct ");
    // A damaged start month counts on like a calendar date: month 0 is the December before.
    EXPECT_EQ(MonthHeading(0, 1, ReportLocale{}), "Dec ");
    // Month 13 wraps forward to the January after, in the same calendar way that month 0 wraps
    // back.
    EXPECT_EQ(MonthHeading(13, 1, ReportLocale{}), "Jan ");
}

// Both ends are included, so Range(1, 13) yields thirteen column numbers; the result is empty when
// from is greater than to.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// The first vector is taken by value so the function can append to it and return it without
// touching the caller's vector.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The grid keeps captions in column 1, the months of years 1 to 3 in columns 2-13, 14-25 and
// 26-37, and the year totals in columns 38-40. A year view shows the captions, that year's months
// and its total, while the summary view shows only the captions and the three totals. In every
// case the frozen column is the one just left of the left column. View 0 behaves like year 1.
TEST(YearView, ShowsTheYearsMonthsAndColumnOrTheSummary) {
    struct Case {
        int View;
        std::vector<int> Visible;
        int Left;
        int Frozen;
        const char* Title;
        int BestFit;
    };
    const Case cases[] = {
        {1, Join(Range(1, 13), {38}), 2, 1, "      Cash Plan (Year 1)", 2},
        {2, Join(Join({1}, Range(14, 25)), {39}), 14, 13, "      Cash Plan (Year 2)", 2},
        {3, Join(Join({1}, Range(26, 37)), {40}), 26, 25, "      Cash Plan (Year 3)", 2},
        {4, {1, 38, 39, 40}, 38, 37, "      Cash Plan (Summary)", 1},
        {0, Join(Range(1, 13), {38}), 2, 1, "      Cash Plan (Year 1)", 2},  // no view pressed
    };
    for (const Case& c : cases) {
        Report report = MakeReportDesign(ReportWindowId::RCash);
        ApplyYearView(report, 4);  // from another view, so that every case changes something
        ApplyYearView(report, c.View);
        EXPECT_EQ(report.Table.VisibleColumns(), c.Visible) << c.View;
        EXPECT_EQ(report.Table.LeftColumn(), c.Left) << c.View;
        EXPECT_EQ(report.Table.FrozenColumns(), c.Frozen) << c.View;
        EXPECT_EQ(report.Title, c.Title) << c.View;
        EXPECT_EQ(BestFitOrientationFor(c.View), c.BestFit) << c.View;
    }
}

// TitleWithViewSuffix cuts the title at its first "(" and appends the new suffix, which is why
// "(Forecast)" is lost. A title with no parenthesis gets the suffix with no blank before it.
// TitleAsShown turns each stored "&&" into a single "&".
TEST(YearView, TitleSuffixReplacesEverythingFromTheFirstParenthesis) {
    EXPECT_EQ(TitleWithViewSuffix("      Profit && Loss Statement (Year 2)", 4),
              "      Profit && Loss Statement (Summary)");
    EXPECT_EQ(TitleWithViewSuffix("      Sales (Forecast) (Year 1)", 3), "      Sales (Year 3)");
    EXPECT_EQ(TitleWithViewSuffix("      No suffix", 2), "      No suffix(Year 2)");
    EXPECT_EQ(TitleAsShown("      Profit && Loss Statement (Year 1)"), "      Profit & Loss Statement (Year 1)");
}

TEST(ReportDesigns, StartInTheYearOneViewWithTheDesignedCaptionsAndRules) {
    const Report cash = MakeReportDesign(ReportWindowId::RCash);
    EXPECT_EQ(cash.Title, "      Cash Plan (Year 1)");
    EXPECT_EQ(cash.Table.RowCount(), 26);
    EXPECT_EQ(cash.Table.VisibleColumns(), Join(Range(1, 13), {38}));
    EXPECT_EQ(cash.Table.Text(38, 1), "Year 1 ");
    EXPECT_EQ(cash.Table.Text(40, 1), "Year 3 ");
    EXPECT_EQ(cash.Table.Text(1, 17), "   expenditures and debt ");
    EXPECT_EQ(cash.Table.Text(1, 25), " NOTE:  Line of credit");
    EXPECT_TRUE(cash.Table.Cell(1, 26).Note);
    EXPECT_DOUBLE_EQ(cash.Table.ColumnWidth(1), 18.62);
    EXPECT_DOUBLE_EQ(cash.Table.ColumnWidth(40), 8);
    EXPECT_EQ(cash.Table.Alignment(1), CellAlignment::Left);
    EXPECT_EQ(cash.Table.Alignment(2), CellAlignment::Right);
    // Rules of the cash plan run over the value columns only.
    for (int row : {8, 15, 23}) {
        EXPECT_EQ(cash.Table.Cell(1, row).Rule, CellRule::None) << row;
        EXPECT_EQ(cash.Table.Cell(2, row).Rule, CellRule::Both) << row;
        EXPECT_EQ(cash.Table.Cell(40, row).Rule, CellRule::Both) << row;
    }
    EXPECT_EQ(cash.Table.Cell(20, 19).Rule, CellRule::Top);
    EXPECT_EQ(cash.Table.Cell(20, 20).Rule, CellRule::Bottom);

    const Report balance = MakeReportDesign(ReportWindowId::RBal);
    EXPECT_EQ(balance.Table.Text(1, 20), "     Accrude liabilities");
    EXPECT_EQ(balance.Table.Cell(5, 25).Rule, CellRule::Both);

    const Report pl = MakeReportDesign(ReportWindowId::RIncome);
    EXPECT_EQ(pl.Table.RowCount(), 40);
    EXPECT_EQ(pl.Title, "      Profit && Loss Statement (Year 1)");
    EXPECT_EQ(pl.Table.Text(1, 2), "Income ");
    EXPECT_EQ(pl.Table.Text(1, 33), "     Total operating expenses");
    EXPECT_EQ(pl.Table.Cell(2, 7).Rule, CellRule::Both);

    const Report projection = MakeReportDesign(ReportWindowId::RSales);
    EXPECT_EQ(projection.Table.Text(1, 1), "Income Category");
    EXPECT_EQ(projection.Table.Cell(1, 1).Rule, CellRule::Bottom);  // the caption column too
    EXPECT_EQ(projection.Table.Cell(1, 22).Rule, CellRule::Both);
    EXPECT_EQ(projection.HelpContextId, 72);

    // The designs of these three windows take their titles from the window info. Of the three,
    // only the ratio report has year views, and it starts in the year-1 view like the cash plan.
    for (const ReportWindowId id : {ReportWindowId::BegBal, ReportWindowId::RRatio, ReportWindowId::RData}) {
        const Report design = MakeReportDesign(id);
        EXPECT_EQ(design.Title, ReportWindowInfoOf(id).DesignTitle);
        EXPECT_EQ(design.HasYearViews, id == ReportWindowId::RRatio);
    }
    EXPECT_EQ(MakeReportDesign(ReportWindowId::RRatio).Table.VisibleColumns(), Join(Range(1, 13), {38}));
}

// ReportTable takes columns, then rows, and addresses count from 1, so (3, 2) is the last cell.
// Writing text over a cell clears its value. Column 4, row 0, the SetScroll call shown and a table
// with zero columns each throw std::out_of_range.
TEST(ReportTable, AddressesCountFromOneAndAreChecked) {
    ReportTable table(3, 2);
    table.SetValue(3, 2, Currency::FromWhole(5), "5 ");
    EXPECT_EQ(table.Cell(3, 2).Value, Currency::FromWhole(5));
    table.SetText(3, 2, "text");
    EXPECT_FALSE(table.Cell(3, 2).Value.has_value());
    EXPECT_THROW(table.Cell(4, 1), std::out_of_range);
    EXPECT_THROW(table.Cell(1, 0), std::out_of_range);
    EXPECT_THROW(table.SetScroll(1, 3), std::out_of_range);
    EXPECT_THROW(ReportTable(0, 1), std::out_of_range);
}

// Object codes 0 and 1 both choose the sales builder and differ only in their variant; code 7
// chooses nothing. Appendix kind 0 chooses nothing as well.
TEST(ReportWindows, PlanDocumentCodesChooseTheBuilderAndVariant) {
    EXPECT_EQ(ReportForObjectCode(0), (ReportChoice{ReportWindowId::RSales, 0}));
    EXPECT_EQ(ReportForObjectCode(1), (ReportChoice{ReportWindowId::RSales, 1}));
    EXPECT_EQ(ReportForObjectCode(2), (ReportChoice{ReportWindowId::BegBal, 0}));
    EXPECT_EQ(ReportForObjectCode(5), (ReportChoice{ReportWindowId::RCash, 0}));
    EXPECT_EQ(ReportForObjectCode(7), std::nullopt);
    EXPECT_EQ(ReportForAppendixKind(2), (ReportChoice{ReportWindowId::RSales, 1}));
    EXPECT_EQ(ReportForAppendixKind(4), (ReportChoice{ReportWindowId::RBal, 0}));
    EXPECT_EQ(ReportForAppendixKind(0), std::nullopt);
    const ReportWindowId hidden[] = {ReportWindowId::RSales, ReportWindowId::RSales, ReportWindowId::RIncome,
                                     ReportWindowId::RBal,   ReportWindowId::RCash,  ReportWindowId::RRatio};
    // Hidden window numbers start at 1, hence the index n - 1; numbers 1 and 2 both give the sales
    // window.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(HiddenReportWindow(n), hidden[n - 1]) << n;
    EXPECT_EQ(PlanDocumentTitle({ReportWindowId::RIncome, 0}), "Profit & Loss Statement");
    EXPECT_EQ(PlanDocumentTitle({ReportWindowId::RSales, 1}), "Expense Projection");
    // Lookup by name matches the window id's own name, so "RBal" is found and "Sales" is not.
    EXPECT_EQ(ReportWindowNamed("RBal"), ReportWindowId::RBal);
    EXPECT_EQ(ReportWindowNamed("Sales"), std::nullopt);
    EXPECT_EQ(ReportWindowInfoOf(ReportWindowId::RRatio).HelpContextId, 188);
    EXPECT_EQ(ReportWindowInfoOf(ReportWindowId::BegBal).BestFitOrientation, 1);
}

}  // namespace
}  // namespace cindral::testing
