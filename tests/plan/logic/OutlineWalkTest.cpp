#include "plan/logic/OutlineWalk.h"

#include <gtest/gtest.h>

namespace cindral::plan {
namespace {

// Two sections of three topics, then one with a single topic.
PlanOutline Small() {
    return PlanOutline::FromSections({
        {{"R1", "A", 1, "10000"}, {{"I2", "a1", 3, "1"}, {"I3", "a2", 3, "1"}, {"I4", "a3", 3, "1"}}},
        {{"R2", "B", 1, "10000"}, {{"I5", "b1", 3, "1"}, {"I6", "b2", 3, "1"}, {"I7", "b3", 3, "1"}}},
        {{"R3", "C", 1, "10000"}, {{"I8", "c1", 3, "1"}}},
    });
}

TEST(OutlineWalk, NextAndPrevious) {
    const PlanOutline outline = Small();
    struct Case {
        const char* from;
        bool next;
        WalkStep::Kind kind;
        const char* to;
        bool hourglass;
    };
    const Case cases[] = {
        {"I2", true, WalkStep::Select, "I3", true},
        {"I4", true, WalkStep::Select, "I5", false},  // last topic of a section
        {"I8", true, WalkStep::Select, "I2", false},  // the wrap to the plan's first topic
        {"R1", true, WalkStep::Select, "I3", true},   // a section: its second topic
        {"R3", true, WalkStep::Stay, "", false},      // the last section with a single topic
        {"I3", false, WalkStep::Select, "I2", true},
        {"I5", false, WalkStep::Select, "I4", false},  // first topic of a later section
        {"R2", false, WalkStep::Select, "I4", true},   // a section: the previous section's last topic
        {"I2", false, WalkStep::Beep, "", false},
        {"R1", false, WalkStep::Beep, "", false},
    };
    for (const Case& c : cases) {
        const NodeRef from = outline.Find(c.from);
        const WalkStep step = c.next ? NextStep(outline, from) : PreviousStep(outline, from, false);
        EXPECT_EQ(step.What, c.kind) << c.from << (c.next ? " next" : " previous");
        if (c.kind == WalkStep::Select) {
            EXPECT_EQ(outline.Node(step.Target).Key, c.to) << c.from;
            EXPECT_EQ(step.Hourglass, c.hourglass) << c.from;
        }
    }
    EXPECT_EQ(PreviousStep(outline, outline.Find("I2"), true).What, WalkStep::ShowIntroduction);
    EXPECT_EQ(NextStep(outline, NodeRef{}).What, WalkStep::Stay);
}

TEST(OutlineWalk, ButtonStates) {
    const PlanOutline outline = Small();
    struct Case {
        const char* node;
        bool atStart, nextEnabled;
    };
    for (const Case& c :
         {Case{"R1", true, true}, Case{"I2", true, true}, Case{"I3", false, true}, Case{"R2", false, true},
          Case{"I5", false, true}, Case{"R3", false, true}, Case{"I8", false, false}}) {
        EXPECT_EQ(AtOutlineStart(outline, outline.Find(c.node)), c.atStart) << c.node;
        EXPECT_EQ(NextEnabled(outline, outline.Find(c.node)), c.nextEnabled) << c.node;
    }
}

}  // namespace
}  // namespace cindral::plan
