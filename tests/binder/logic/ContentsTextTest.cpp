#include "binder/logic/ContentsText.h"

#include <gtest/gtest.h>

namespace cindral::binder {
namespace {

TEST(ContentsTextTest, HeadingsAreNumberedWithoutBlanks) {
    EXPECT_EQ(SectionHeadingText(3, "Market"), "3. Market");
    EXPECT_EQ(TopicHeadingText(3, 1, "Customers"), "3.1 Customers");
    EXPECT_EQ(TopicHeadingText(12, 10, "X"), "12.10 X");
}

TEST(ContentsTextTest, LinesOfEachKind) {
    ContentsText contents;
    contents.AddSection(1, "Summary", 1);
    contents.AddTopic("Objectives");
    contents.AddSectionEnd();
    contents.AddSection(2, "Company", 3);
    contents.AddLoneTopicSpacer();
    contents.AddSectionEnd();
    EXPECT_EQ(contents.Text(), "1. Summary\t 1\n       Objectives\n \n2. Company\t 3\n           \n \n");

    const auto lines = ContentsLines(contents.Text());
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_TRUE(IsContentsSectionLine(lines[0]));
    EXPECT_FALSE(IsContentsSectionLine(lines[1]));
    EXPECT_TRUE(HoldsMoreThanBlanks(lines[1]));
    EXPECT_FALSE(HoldsMoreThanBlanks(lines[2]));
    EXPECT_FALSE(HoldsMoreThanBlanks(lines[4]));
    EXPECT_EQ(lines[4], std::string(11, ' '));

    // The section lines take the pages the sections end up on, in order; the other lines stay.
    contents.SetSectionPages({2, 4});
    EXPECT_EQ(contents.Text(), "1. Summary\t 2\n       Objectives\n \n2. Company\t 4\n           \n \n");
    contents.SetSectionPages({1});
    EXPECT_EQ(contents.Text(), "1. Summary\t 1\n       Objectives\n \n2. Company\t 4\n           \n \n");
}

TEST(ContentsTextTest, LinesOfATextWithoutFinalBreak) {
    EXPECT_EQ(ContentsLines("a\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ContentsLines("").empty());
}

}  // namespace
}  // namespace cindral::binder
