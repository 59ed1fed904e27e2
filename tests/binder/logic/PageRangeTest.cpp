#include "binder/logic/PageRange.h"

#include <gtest/gtest.h>

namespace cindral::binder {
namespace {

TEST(PageRangeTest, BoxNumbersReadLeniently) {
    const std::pair<const char*, int> cases[] = {
        {"-3", 3},
        {"2.5", 2},
        {"3.5", 4},
        {"", 0},
        {"  7", 7},
        {"12x", 12},
        {"abc", 0},
        {".5", 0},
        {"1.51", 2},
        {"999", 999},
        {"99999999999999", 32767},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ReadBoxNumber(text), value) << '"' << text << '"';
}

TEST(PageRangeTest, CopiesOutsideOneTo999GiveOne) {
    EXPECT_EQ(CopiesFromBox(0), 1);
    EXPECT_EQ(CopiesFromBox(1000), 1);
    EXPECT_EQ(CopiesFromBox(ReadBoxNumber("")), 1);
    EXPECT_EQ(CopiesFromBox(999), 999);
    EXPECT_EQ(CopiesFromBox(2), 2);
}

TEST(PageRangeTest, RangesOutsideThePagesAreRefused) {
    EXPECT_FALSE(PrintRangeAccepted(5, 14, 12));
    EXPECT_EQ(InvalidRangeMessage(12), "Invalid print range. Range should be from 1 to 12 pages.");
    EXPECT_TRUE(PrintRangeAccepted(5, 5, 12));
    EXPECT_TRUE(PrintRangeAccepted(1, 12, 12));
    EXPECT_FALSE(PrintRangeAccepted(6, 5, 12));
    EXPECT_FALSE(PrintRangeAccepted(0, 5, 12));
    EXPECT_FALSE(PrintRangeAccepted(ReadBoxNumber(""), 5, 12));
    EXPECT_TRUE(PrintRangeAccepted(1, 1, 1));
}

TEST(PageRangeTest, APartOfThePlanPrintedToAFileIsNamedForItsPages) {
    const struct {
        int from, to;
        const char* title;
    } cases[] = {{5, 7, "pages 5-7"}, {9, 9, "page 9"}, {1, 53, "pages 1-53"}, {2, 54, "pages 2-54"}, {1, 54, ""}};
    for (const auto& c : cases) EXPECT_EQ(PrintedPagesTitle(c.from, c.to, 54), c.title) << c.from << "-" << c.to;
}

TEST(PageRangeTest, TwoCopiesPrintTextAsOneJobAndEachReportAlone) {
    const std::vector<PlanPrintJob> expected = {
        {false, 1, 37}, {true, 38, 38}, {true, 39, 39}, {true, 40, 40},
        {false, 1, 37}, {true, 38, 38}, {true, 39, 39}, {true, 40, 40},
    };
    EXPECT_EQ(PlanPrintJobs(1, 40, 2, 38), expected);
}

TEST(PageRangeTest, ARangeOfReportsOnlyOpensNoTextJob) {
    EXPECT_EQ(PlanPrintJobs(39, 40, 1, 38), (std::vector<PlanPrintJob>{{true, 39, 39}, {true, 40, 40}}));
    EXPECT_EQ(PlanPrintJobs(2, 5, 1, 38), (std::vector<PlanPrintJob>{{false, 2, 5}}));
    // No Appendix reports: the first report page lies past the end.
    EXPECT_EQ(PlanPrintJobs(1, 12, 1, 112), (std::vector<PlanPrintJob>{{false, 1, 12}}));
}

TEST(PageRangeTest, PageNumbersOfHeaderAndReportFooter) {
    EXPECT_EQ(HeaderPageNumber(3, 3), 1);
    EXPECT_EQ(HeaderPageNumber(1, 1), 1);
    EXPECT_EQ(ReportFooterPageNumber(38, 3), 35);
}

}  // namespace
}  // namespace cindral::binder
