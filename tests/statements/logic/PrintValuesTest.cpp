// What report and chart printing read from the print options dialog's boxes and what a
// printed report page says about itself.
#include "statements/logic/ChartPageLayout.h"
#include "statements/logic/PrintValues.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Each case checks two things: whether the box must be reset to "1", and the copy count read from
// the text.
TEST(PrintOptionsBoxes, CopiesAreReadFromTheNumberAtTheStart) {
    struct Case {
        const char* Text;
        bool NeedsOne;  // leaving the box turns it into "1"
        int Copies;
    };
    // The number is read from the start of the text, after leading spaces and an optional sign,
    // then rounded half to even. So "2.5" gives 2, "3.5" gives 4, "12x" gives 12, and "1.5.2"
    // reads 1.5 and gives 2. Text without a number, "0" and "0.6" are flagged even though "0.6"
    // still yields 1. "-2" is not flagged but also yields 1.
    const Case cases[] = {
        {"1", false, 1},   {"3", false, 3},     {"0", true, 1},   {"abc", true, 1},   {"", true, 1},
        {"2.5", false, 2}, {"3.5", false, 4},   {"0.6", true, 1}, {"12x", false, 12}, {" 7", false, 7},
        {"-2", false, 1},  {"1.5.2", false, 2}, {"+4", false, 4}, {".", true, 1},     {"999", false, 999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CopiesTextNeedsOne(c.Text), c.NeedsOne) << c.Text;
        EXPECT_EQ(CopiesFromText(c.Text), c.Copies) << c.Text;
    }
}

TEST(PrintOptionsBoxes, StartPageStaysFromOneTo999) {
    // ClampStartPage holds the start page from 1 to 999 at both ends.
    EXPECT_EQ(ClampStartPage(1500), 999);
    EXPECT_EQ(ClampStartPage(0), 1);
    EXPECT_EQ(ClampStartPage(-3), 1);
    EXPECT_EQ(ClampStartPage(42), 42);
    EXPECT_EQ(StartPageFromText("0"), 1);
    EXPECT_EQ(StartPageFromText("abc"), 1);
    // StartPageFromText rounds "12.5" half to even, giving 12. A number far beyond the int range
    // still ends at 999.
    EXPECT_EQ(StartPageFromText("12.5"), 12);
    EXPECT_EQ(StartPageFromText("99999999999999999999"), 999);
    // WholeHalfEven rounds -2.5 to -2 and caps a huge value at 2147483647, the largest int.
    EXPECT_EQ(WholeHalfEven(-2.5), -2);
    EXPECT_EQ(WholeHalfEven(1e300), 2147483647);
}

TEST(PrintRanges, ViewsPrinted) {
    // Range 0 prints only the view given. With view 2 given, range 1 prints views 1 to 3 and range
    // 2 prints views 1 to 4.
    EXPECT_EQ(ViewsOfPrintRange(0, 3), (std::vector<int>{3}));
    EXPECT_EQ(ViewsOfPrintRange(0, 4), (std::vector<int>{4}));
    EXPECT_EQ(ViewsOfPrintRange(1, 2), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ViewsOfPrintRange(2, 2), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ReportPage, MarginTypeAndHeader) {
    // Below 250 the margin is 360 minus the argument: 100 gives 260 and 249 gives 111. At 250 the
    // margin is 0.
    EXPECT_EQ(ReportLeftMarginTwips(100), 260);
    EXPECT_EQ(ReportLeftMarginTwips(249), 111);
    EXPECT_EQ(ReportLeftMarginTwips(250), 0);
    EXPECT_EQ(ReportLeftMarginTwips(0), 360);
    // Passing true gives the smaller font, 5 against 6.
    EXPECT_EQ(PortraitFontSize(false), 6.0);
    EXPECT_EQ(PortraitFontSize(true), 5.0);

    // The header codes are compared as one whole string: company, title and date line, in that
    // order, each ending its own line.
    EXPECT_EQ(ReportHeaderCodes("Garden Shop", "Cash Plan", "For year ending October, 2027"),
              "/fn\"Arial\"/c/fz\"14\"Garden Shop/c/fz\"10\"/n/c/fz\"12\"Cash Plan/n/c/fz\"10\"For year ending "
              "October, 2027/n/c/fz\"10\"");
    EXPECT_EQ(ReportFooterCodes(7), "/fn\"Arial\"/r/fz\"12\"7");
    // A page number below 1 gives no footer at all.
    EXPECT_EQ(ReportFooterCodes(0), "");
    EXPECT_EQ(ReportFooterCodes(-1), "");
}

TEST(ReportPage, InputDataDateLineNamesThePlanFile) {
    // Only the file name is kept, after either kind of path separator, and the extension is
    // written in lower case.
    EXPECT_EQ(PlanFileDateLine("/home/owner/Documents/Shop.bp1"), "From plan file [Shop.bp1]");
    EXPECT_EQ(PlanFileDateLine("C:\\Plans\\My Cafe.BP1"), "From plan file [My Cafe.bp1]");
    EXPECT_EQ(PlanFileDateLine("Shop.bp1"), "From plan file [Shop.bp1]");
    // A name of four characters or fewer is kept whole.
    EXPECT_EQ(PlanFileDateLine("/plans/abcd"), "From plan file [abcd.bp1]");
}

TEST(ChartPage, LinesPictureAndPageNumber) {
    ChartPageInput input;
    input.PageWidth = 10000;
    input.PageHeight = 15000;
    input.TwipsPerPixelX = 2.4;  // 600 dots per inch
    input.TwipsPerPixelY = 2.4;
    input.LineWidths = {3000, 100, 2000, 2600};
    input.LineHeights = {276, 184, 230, 184};
    input.GraphWidth = 600;
    input.GraphHeight = 400;
    input.PageNumberWidth = 150;
    input.PageNumberHeight = 276;
    const ChartPageLayout layout = LayOutChartPage(input);

    // The lines stack from 540 with no gaps: 540 + 276 = 816, 816 + 184 = 1000, and 1000 + 230 =
    // 1230. The last line ends at 1414.
    EXPECT_EQ(layout.Lines[0], (PageRect{3500, 540, 3000, 276}));
    EXPECT_EQ(layout.Lines[1], (PageRect{4950, 816, 100, 184}));
    EXPECT_EQ(layout.Lines[2], (PageRect{4000, 1000, 2000, 230}));
    EXPECT_EQ(layout.Lines[3], (PageRect{3700, 1230, 2600, 184}));
    // 0.9 of the width, centred, the chart's shape on screen, 540 below the period line.
    EXPECT_DOUBLE_EQ(layout.Picture.Left, 500);
    EXPECT_DOUBLE_EQ(layout.Picture.Top, 1414 + 540);
    EXPECT_DOUBLE_EQ(layout.Picture.Width, 9000);
    // The picture is 9000 wide, 9000 x 400 / 600 = 6000 high, and starts at (10000 - 9000) / 2 =
    // 500.
    EXPECT_DOUBLE_EQ(layout.Picture.Height, 6000);
    // Three printer pixels in from the lower right corner.
    EXPECT_DOUBLE_EQ(layout.PageNumber.Left, 10000 - 150 - 7.2);
    EXPECT_DOUBLE_EQ(layout.PageNumber.Top, 15000 - 276 - 7.2);
}

TEST(ChartPage, APictureTooTallForThePageIsMadeSmallerInItsShape) {
    ChartPageInput input;
    input.PageWidth = 15000;  // landscape
    input.PageHeight = 10000;
    input.LineHeights = {250, 250, 250, 250};
    input.GraphWidth = 4;
    input.GraphHeight = 3;
    input.PageNumberHeight = 260;
    const ChartPageLayout layout = LayOutChartPage(input);
    // 0.9 of the width would be 13500 by 10125: it ends above the number's line instead.
    EXPECT_DOUBLE_EQ(layout.Picture.Top, 540 + 1000 + 540);
    EXPECT_DOUBLE_EQ(layout.Picture.Top + layout.Picture.Height, layout.PageNumber.Top);
    // The height-to-width ratio stays 3 / 4, and the picture stays centred.
    EXPECT_DOUBLE_EQ(layout.Picture.Height / layout.Picture.Width, 0.75);
    EXPECT_DOUBLE_EQ(layout.Picture.Left, (15000 - layout.Picture.Width) / 2);
}

TEST(ChartPage, AnEmptyCompanyStillTakesItsLine) {
    ChartPageInput input;
    input.PageWidth = 8000;
    input.LineHeights = {276, 184, 230, 184};
    const ChartPageLayout layout = LayOutChartPage(input);
    EXPECT_EQ(layout.Lines[0].Width, 0);
    EXPECT_EQ(layout.Lines[0].Left, 4000);
    EXPECT_EQ(layout.Lines[2].Top, 540 + 276 + 184);
}

}  // namespace
}  // namespace cindral
