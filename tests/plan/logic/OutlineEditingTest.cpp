/*
 * Tests editing of the plan outline: adding sections and topics, the checks and messages around
 * removal, the node shown after a removal, and the key counter. A NodeRef holds a section index
 * and a topic index, where -1 stands for the section itself.
 */
#include "plan/logic/OutlineEditing.h"

#include <gtest/gtest.h>

namespace cindral::plan {
namespace {

TEST(OutlineEditing, AddAfterASectionAndAfterATopic) {
    PlanOutline outline = PlanOutline::Default();
    // Adding after a section inserts a new section just after it, pushing Services to index 4,
    // with its own Introduction topic, which is the node shown.
    const AddedItem section = AddOutlineItem(outline, outline.Find("R3"));  // Products
    EXPECT_EQ(section.Selected, (NodeRef{3, -1}));
    EXPECT_EQ(outline.Node(section.Selected).Key, "R11");
    EXPECT_EQ(outline.Node(section.Selected).Text, "New Section");
    EXPECT_EQ(outline.Node(section.Selected).Image, SectionCollapsedImage);
    EXPECT_EQ(outline.Node(section.Shown).Key, "I1001");
    EXPECT_EQ(outline.Node(section.Shown).Text, "Introduction");
    EXPECT_EQ(outline.Node(section.Shown).Tag, "10000");
    EXPECT_EQ(outline.Node({4, -1}).Text, "Services");
    EXPECT_TRUE(outline.IsUserAdded(section.Selected));

    // Adding after I14 inserts at its position plus one, moving I15 down. The key continues from
    // I1001 because sections and topics share one counter.
    const AddedItem topic = AddOutlineItem(outline, outline.Find("I14"));
    EXPECT_EQ(topic.Selected, topic.Shown);
    EXPECT_EQ(topic.Selected, (NodeRef{2, 2}));
    EXPECT_EQ(outline.Node(topic.Selected).Key, "I1002");
    EXPECT_EQ(outline.Node(topic.Selected).Text, "New Topic");
    EXPECT_EQ(outline.Node({2, 3}).Key, "I15");

    // An invalid reference adds nothing and returns an invalid selection.
    EXPECT_FALSE(AddOutlineItem(outline, NodeRef{}).Selected.Valid());
}

TEST(OutlineEditing, RemovalChecksAndTheirTexts) {
    PlanOutline outline = PlanOutline::Default();
    const AddedItem section = AddOutlineItem(outline, outline.Find("R10"));
    const AddedItem topic = AddOutlineItem(outline, outline.Find("I3"));

    // The first-topic check comes before the user-added one, so the added section's Introduction
    // is refused even though it was added by the user.
    EXPECT_EQ(CheckRemoval(outline, outline.Find("I2")), RemoveRefusal::FirstTopic);
    EXPECT_EQ(CheckRemoval(outline, section.Shown), RemoveRefusal::FirstTopic);  // its "Introduction"
    EXPECT_EQ(CheckRemoval(outline, outline.Find("I3")), RemoveRefusal::NotUserAdded);
    EXPECT_EQ(CheckRemoval(outline, outline.Find("R2")), RemoveRefusal::NotUserAdded);
    EXPECT_EQ(CheckRemoval(outline, topic.Selected), RemoveRefusal::None);
    EXPECT_EQ(CheckRemoval(outline, section.Selected), RemoveRefusal::None);

    EXPECT_EQ(RefusalMessage(outline.Find("R2"), RemoveRefusal::NotUserAdded).Text,
              "Only user-added sections may be removed. You can exclude this section from your final business plan "
              "later when you select Plan printing options.");
    EXPECT_EQ(RefusalMessage(outline.Find("I3"), RemoveRefusal::NotUserAdded).Title, "Please Note...");
    EXPECT_EQ(ConfirmationMessage(outline, topic.Selected).Text,
              "Are you sure you want to permanently remove the topic, New Topic, from the outline?");
    EXPECT_EQ(ConfirmationMessage(outline, section.Selected).Title, "Delete Section?");
    EXPECT_EQ(ConfirmationMessage(outline, section.Selected).Text,
              "Are you sure you want to permanently remove the section, New Section, and all of its topics from the "
              "outline?");

    // A single section left, user-added: it cannot go.
    PlanOutline single = PlanOutline::FromSections({{{"R1", "Only", 1, "10000"}, {{"I1001", "Intro", 3, "10000"}}}});
    // The last section is refused even when it was added by the user.
    EXPECT_EQ(CheckRemoval(single, {0, -1}), RemoveRefusal::LastSection);
    const RemovalMessage message = RefusalMessage({0, -1}, RemoveRefusal::LastSection);
    // This refusal has no title, unlike the NotUserAdded one.
    EXPECT_EQ(message.Title, "");
    EXPECT_EQ(message.Text, "Cannot remove.  Plan must contain, at least, one section.");
}

TEST(OutlineEditing, NodeShownAfterARemoval) {
    // Three user sections of three, one and two topics.
    PlanOutline outline = PlanOutline::FromSections({
        {{"R1", "A", 1, "10000"}, {{"I1001", "a1", 3, "1"}, {"I1002", "a2", 3, "1"}, {"I1003", "a3", 3, "1"}}},
        {{"R2", "B", 1, "10000"}, {{"I1004", "b1", 3, "1"}}},
        {{"R3", "C", 1, "10000"}, {{"I1005", "c1", 3, "1"}, {"I1006", "c2", 3, "1"}}},
    });
    struct Case {
        const char* removed;
        const char* shown;
    };
    // A removed topic yields the next topic, or the previous one when it was last. A removed
    // section yields the previous section's last topic, or, for the first section, the next
    // section's first topic.
    for (const Case& c : {Case{"I1002", "I1003"}, Case{"I1003", "I1002"}, Case{"I1006", "I1005"}, Case{"R1", "I1004"},
                          Case{"R2", "I1003"}, Case{"R3", "I1004"}}) {
        EXPECT_EQ(NodeAfterRemoval(outline, outline.Find(c.removed)), c.shown) << c.removed;
    }
    // Removing a section returns only its topics' keys, not the section's own key.
    const std::vector<std::string> removed = outline.Remove(outline.Find("R1"));
    EXPECT_EQ(removed, (std::vector<std::string>{"I1001", "I1002", "I1003"}));
    EXPECT_EQ(outline.SectionCount(), 2);
    EXPECT_EQ(outline.Remove(outline.Find("I1006")), (std::vector<std::string>{"I1006"}));
    // Keys of removed items are not handed out again.
    EXPECT_EQ(outline.NextOutlineKey("S"), "I1007");
}

}  // namespace
}  // namespace cindral::plan
