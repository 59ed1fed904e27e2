/*
 * Checks the text helpers that read package reports: report column dates, account paths, XML
 * entities, account type names, leading numbers and month rows of history. Each test calls the
 * free functions directly with literal input, so the cases form a table of edge behaviour.
 */
#include "import/ImportLists.h"
#include "import/ImportText.h"
#include "model/AccountRows.h"
#include "model/Error.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A fixed today gives the blank and unreadable titles a known result.
constexpr CalendarDate kToday{2026, 12, 12};

TEST(ImportText, ParseReportDateReadsColumnTitles) {
    struct Case {
        const char* text;
        CalendarDate expected;
    };
    // Two-digit years fall on both sides of the century: 99 is 1999 and 29 is 2029. Unknown months
    // and out-of-range days roll over: Xyz 10, 03 gives 2002-12-10, Jun 0, 29 gives 2029-05-31,
    // and feb 30, 04 gives 2004-03-01 in a leap year. A full month name is not read as written:
    // December 31, 2003 gives 2003-11-30.
    for (const Case& c :
         {Case{"Dec 31, 03", {2003, 12, 31}}, Case{"Jan 5, 04", {2004, 1, 5}}, Case{"Mar 31, 99", {1999, 3, 31}},
          Case{"Xyz 10, 03", {2002, 12, 10}}, Case{"December 31, 2003", {2003, 11, 30}},
          Case{"feb 30, 04", {2004, 3, 1}}, Case{"Jun 0, 29", {2029, 5, 31}}, Case{"", kToday}, Case{"x", kToday}}) {
        SCOPED_TRACE(c.text);
        const CalendarDate d = ParseReportDate(c.text, kToday);
        EXPECT_EQ(d.Year, c.expected.Year);
        EXPECT_EQ(d.Month, c.expected.Month);
        EXPECT_EQ(d.Day, c.expected.Day);
    }
}

TEST(ImportText, CleanAccountPathDropsTheAccountNumbers) {
    // Each colon segment loses its number and the separator after it, so 4000 · Sales:4010 ·
    // Retail becomes Sales:Retail. Only the first separator goes, leaving 2 · 3 from 1 · 2 · 3,
    // and a trailing empty segment stays.
    EXPECT_EQ(CleanAccountPath("4000 \xC2\xB7 Sales:4010 \xC2\xB7 Retail"), "Sales:Retail");
    EXPECT_EQ(CleanAccountPath("Sales"), "Sales");
    EXPECT_EQ(CleanAccountPath("1 \xC2\xB7 2 \xC2\xB7 3"), "2 \xC2\xB7 3");
    EXPECT_EQ(CleanAccountPath("a:"), "a:");
    EXPECT_EQ(CleanAccountPath(""), "");
}

TEST(ImportText, UnescapeXmlTextUndoesTheEntitiesOnceMoreInOrder) {
    // &amp; is undone before the other entities and only once, so &amp;lt; ends as < but &amp;amp;
    // ends as &amp;. Entity names match only in their case, so &AMP; is kept.
    for (const auto& [in, out] : {std::pair<std::string, std::string>{"&amp;lt;", "<"},
                                  {"A&amp;B", "A&B"},
                                  {"&apos;x&apos; &quot;y&quot; &gt;", "'x' \"y\" >"},
                                  {"&AMP;", "&AMP;"},
                                  {"&amp;amp;", "&amp;"}}) {
        std::string text = in;
        EXPECT_EQ(UnescapeXmlText(text), out);
        EXPECT_EQ(text, out);  // the argument is rewritten too
    }
}

TEST(ImportText, AccountTypeCodeComparesTrimmedAndInAnyCase) {
    // Names are trimmed and compared without case but must match whole: Expenses is not expense,
    // and unknown or empty names give 0.
    EXPECT_EQ(AccountTypeFromPackageName(" expense "), 16);
    EXPECT_EQ(AccountTypeFromPackageName("Expenses"), 0);
    EXPECT_EQ(AccountTypeFromPackageName("checkingbank"), 1);
    EXPECT_EQ(AccountTypeFromPackageName("OtherExpense"), 17);
    EXPECT_EQ(AccountTypeFromPackageName(""), 0);
}

TEST(ImportText, LeadingNumbersStopAtTheFirstOtherCharacter) {
    EXPECT_EQ(LeadingValue("  12abc"), 12.0);
    // Reading stops at the second point, giving -3.5.
    EXPECT_EQ(LeadingValue("-3.5.2"), -3.5);
    EXPECT_EQ(LeadingValue("abc"), 0.0);
    // Amounts keep four decimals and round: 1234.56789 becomes 1234.5679, not 1234.5678.
    EXPECT_EQ(LeadingAmount("1234.56789").ToString(), "1234.5679");
    EXPECT_EQ(LeadingAmount("-.5x").ToString(), "-0.5000");
    EXPECT_EQ(LeadingAmount("").ToString(), "0.0000");
    // Twenty nines exceed the amount range, which throws Error.
    EXPECT_THROW(LeadingAmount("99999999999999999999"), Error);
}

// Months hold 1 to 12 and the total 99, which matches no sum, so each check shows which months and
// totals were rewritten.
HistoryRow Numbered() {
    HistoryRow row;
    for (std::size_t i = 0; i < 12; ++i) row.Month[i] = Currency::FromWhole(static_cast<std::int64_t>(i) + 1);
    row.Total = Currency::FromWhole(99);
    return row;
}

TEST(ImportText, FillFutureMonthsRepeatsTheLastMonthBeforeTheBalanceSheetMonth) {
    HistoryRow row = Numbered();
    // Twelve months from April 2002 end with March 2003. The balance sheet falls mid-March, so
    // March is incomplete, takes February's 11, and the total is cleared.
    FillFutureMonths(row, {2002, 4, 1}, {2003, 3, 15});
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(row.Month[i], Currency::FromWhole(static_cast<std::int64_t>(i) + 1));
    EXPECT_EQ(row.Month[11], Currency::FromWhole(11));
    EXPECT_EQ(row.Total, Currency());

    row = Numbered();
    // A balance sheet before the first month leaves no complete month, so all twelve take the
    // first month's value.
    FillFutureMonths(row, {2003, 4, 1}, {2003, 3, 15});
    for (const Currency& month : row.Month) EXPECT_EQ(month, Currency::FromWhole(1));

    row = Numbered();
    // A balance sheet after the last month changes nothing, so the summed total is 1 + 2 + ... +
    // 12 = 78.
    FillFutureMonths(row, {2002, 4, 1}, {2003, 12, 31});
    SumRowMonths(row);
    EXPECT_EQ(row.Total, Currency::FromWhole(78));

    // A balance sheet on a month's last day completes that month; the day before does not.
    row = Numbered();
    FillFutureMonths(row, {2002, 4, 1}, {2003, 3, 31});
    EXPECT_EQ(row.Month[11], Currency::FromWhole(12));
    row = Numbered();
    // February 28, 2003 is the last day of a non-leap February, so February keeps its 12.
    FillFutureMonths(row, {2002, 3, 1}, {2003, 2, 28});
    EXPECT_EQ(row.Month[11], Currency::FromWhole(12));
    row = Numbered();
    FillFutureMonths(row, {2002, 4, 1}, {2003, 3, 30});
    EXPECT_EQ(row.Month[11], Currency::FromWhole(11));
}

}  // namespace
}  // namespace cindral
