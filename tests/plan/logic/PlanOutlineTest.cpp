#include "plan/logic/PlanOutline.h"

#include "model/PlanChunk.h"

#include <gtest/gtest.h>

namespace cindral::plan {
namespace {

TEST(PlanOutline, DefaultOutlineAndItsCounters) {
    PlanOutline outline = PlanOutline::Default();
    ASSERT_EQ(outline.SectionCount(), 10);
    int topics = 0;
    for (int s = 0; s < outline.SectionCount(); ++s) {
        topics += outline.TopicCount(s);
        EXPECT_EQ(outline.Node({s, 0}).Text, "Introduction");
        EXPECT_EQ(outline.Node({s, -1}).Image, SectionCollapsedImage);
        for (int t = 0; t < outline.TopicCount(s); ++t) EXPECT_EQ(outline.Node({s, t}).Image, TopicImage);
    }
    // Ten sections hold 51 topics whose keys run from I2 to I52, while sections use R1 to R10, so
    // I1 names no node.
    EXPECT_EQ(topics, 51);
    EXPECT_EQ(outline.Node({0, -1}).Key, "R1");
    EXPECT_EQ(outline.Node({0, 0}).Key, "I2");
    EXPECT_EQ(outline.Node({9, 1}).Key, "I52");
    EXPECT_EQ(outline.Node({9, 1}).Text, "Assumptions");
    EXPECT_FALSE(outline.ShownTopic().Valid());
    EXPECT_EQ(outline.SectionKeyCount(), 10);
    // The topic counter starts at 1000, above every built-in key, so the first user topic is
    // I1001.
    EXPECT_EQ(outline.TopicKeyCount(), 1000);

    // Only "S" and "R" ask for keys; "I" and a lowercase "r" return empty and, as the next check
    // shows, leave the counter where it was.
    EXPECT_EQ(outline.NextOutlineKey("I"), "");
    EXPECT_EQ(outline.NextOutlineKey("r"), "");
    EXPECT_EQ(outline.TopicKeyCount(), 1000);
    EXPECT_EQ(outline.NextOutlineKey("S"), "I1001");
    EXPECT_EQ(outline.NextOutlineKey("R"), "R11");
    EXPECT_EQ(outline.NextOutlineKey("S"), "I1002");
}

TEST(PlanOutline, LookupsGoByKeyNotTitle) {
    const PlanOutline outline = PlanOutline::Default();
    // "Research and Development" under Products and under Services.
    EXPECT_EQ(outline.Find("I17"), (NodeRef{2, 4}));
    EXPECT_EQ(outline.Find("I22"), (NodeRef{3, 4}));
    // The two topics share a title, so a lookup by title would be ambiguous; their keys tell them
    // apart.
    EXPECT_EQ(outline.Node(outline.Find("I17")).Text, outline.Node(outline.Find("I22")).Text);
    EXPECT_EQ(outline.Find("R5"), (NodeRef{4, -1}));
    EXPECT_FALSE(outline.Find("I1").Valid());
    // A section row maps to its first topic.
    EXPECT_EQ(outline.TopicOf({4, -1}), (NodeRef{4, 0}));
    // The pane caption is a leading space, the section title, " - " and the topic title.
    EXPECT_EQ(outline.PaneCaption(outline.Find("I31")), " Marketing Plan - Pricing");
}

TEST(PlanOutline, CountersContinueFromAReadOutline) {
    std::vector<OutlineSection> sections{
        {{"R3", "A", SectionExpandedImage, "10000"}, {{"I2", "x", TopicImage, "10000"}, {"I1005", "y", 4, "01000"}}},
        {{"R12", "B", SectionCollapsedImage, "00000"}, {{"I7", "z", 3, "10000"}}},
    };
    // I1005 is the only topic with image 4 and tag "01000", and it is returned as the saved
    // current topic.
    EXPECT_EQ(SavedCurrentTopic(sections), "I1005");
    PlanOutline outline = PlanOutline::FromSections(sections);
    EXPECT_EQ(outline.Node({0, -1}).Image, SectionExpandedImage);
    EXPECT_EQ(outline.Node({0, 1}).Image, TopicImage);  // only showing it gives image 4
    EXPECT_EQ(outline.Node({0, 1}).Tag, "01000");
    // New keys continue past the largest keys read, I1005 giving I1006 and R12 giving R13, even
    // though lower numbers are unused.
    EXPECT_EQ(outline.NextOutlineKey("S"), "I1006");
    EXPECT_EQ(outline.NextOutlineKey("R"), "R13");

    sections[0].Topics[1] = {"I9", "y", 3, "10000"};
    EXPECT_EQ(SavedCurrentTopic(sections), "I2");  // no topic marked: the first one
    // With no key above 1000 left, user topics start again at I1001.
    EXPECT_EQ(PlanOutline::FromSections(sections).NextOutlineKey("S"), "I1001");
}

TEST(PlanOutline, ShownTopicMoves) {
    PlanOutline outline = PlanOutline::Default();
    outline.MarkShown({0, 0});
    EXPECT_EQ(outline.ShownTopic(), (NodeRef{0, 0}));
    outline.MarkShown({3, 2});
    EXPECT_EQ(outline.ShownTopic(), (NodeRef{3, 2}));
    // Marking another topic gives the previous one its plain image back.
    EXPECT_EQ(outline.Node({0, 0}).Image, TopicImage);
}

TEST(PlanOutline, KeyNumbersAndKinds) {
    struct Case {
        const char* key;
        long number;
        bool section, user;
    };
    for (const Case& c : {Case{"R3", 3, true, false}, Case{"I999", 999, false, false}, Case{"I1000", 1000, false, true},
                          Case{"I1001", 1001, false, true}, Case{"r3", 3, false, false}, Case{"I", -1, false, false},
                          Case{"I12a", -1, false, false}}) {
        EXPECT_EQ(OutlineKeyNumber(c.key), c.number) << c.key;
        EXPECT_EQ(IsSectionKey(c.key), c.section) << c.key;
        EXPECT_EQ(IsUserTopicKey(c.key), c.user) << c.key;
    }
}

}  // namespace
}  // namespace cindral::plan
