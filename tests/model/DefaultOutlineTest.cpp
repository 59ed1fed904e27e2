/*
 * Checks the default plan outline: ten sections keyed R1 to R10, each opening with an Introduction
 * topic, and 51 topics keyed I2 to I52 that number straight across section boundaries.
 */
#include "model/DefaultOutline.h"

#include <gtest/gtest.h>

#include <string>

namespace cindral {
namespace {

// Joins a kind letter and a number, so 'R' and 3 give "R3".
std::string Key(char kind, std::size_t number) {
    std::string key(1, kind);
    key += std::to_string(number);
    return key;
}

TEST(DefaultOutline, TenSectionsOfFiftyOneTopicsNumberedOnFromSectionToSection) {
    const auto outline = DefaultOutline();
    ASSERT_EQ(outline.size(), 10u);
    int topics = 0;
    // Topic keys start at I2 and keep counting from one section into the next.
    std::size_t expectedTopic = 2;
    for (std::size_t s = 0; s < outline.size(); ++s) {
        const OutlineSection& section = outline[s];
        EXPECT_EQ(section.Node.Key, Key('R', s + 1));
        EXPECT_EQ(section.Node.Image, SectionCollapsedImage);
        EXPECT_EQ(section.Node.Tag, "10000");
        ASSERT_FALSE(section.Topics.empty());
        EXPECT_EQ(section.Topics.front().Text, "Introduction");
        for (const OutlineNode& topic : section.Topics) {
            EXPECT_EQ(topic.Key, Key('I', expectedTopic++));
            EXPECT_EQ(topic.Tag, "10000");
            ++topics;
        }
    }
    EXPECT_EQ(topics, 51);
    EXPECT_EQ(outline[0].Node.Text, "Executive Summary");
    EXPECT_EQ(outline[0].Topics[0].Image, TopicShownImage);  // I2 is shown
    EXPECT_EQ(outline[0].Topics[1].Image, TopicImage);
    // Keys I2 to I25 fill the earlier topics, so the fourth topic of the fifth section is I26.
    EXPECT_EQ(outline[4].Topics[3].Key, "I26");
    EXPECT_EQ(outline[4].Topics[3].Text, "Market Size");
    EXPECT_EQ(outline[9].Topics.back().Key, "I52");
    EXPECT_EQ(outline[9].Topics.back().Text, "Assumptions");
}

}  // namespace
}  // namespace cindral
