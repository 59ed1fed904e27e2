/*
 * Tests QuestionEngine by driving it through FakePage, a QuestionPageOps that records every call.
 * The engine steps through questions 1 to the section count and asks the page whether each one
 * applies, passing over those that do not in the direction of travel. It saves the shown answer
 * before every move and hands over to the page at either end. A busy guard makes calls that arrive
 * while a question is being shown do nothing, and the guard is released on holds, errors and
 * throws. QuestionProgress turns a position into a percentage.
 */
#include "interview/shell/QuestionEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace cindral {
namespace {

// A page whose questions apply by a set, recording what the engine asks of it.
class FakePage : public QuestionPageOps {
public:
    // Questions in the skipped set make ShowQuestionContent return false, so the engine treats
    // them as not applying.
    explicit FakePage(std::set<int> skipped = {}) : skipped_(std::move(skipped)) {}

    void ResetAnswerControls() override { log.push_back("reset"); }
    void SetProgress(int percent) override { progress.push_back(percent); }
    // The question is recorded and the hook runs before applicability is reported, which lets a
    // test throw from inside a move.
    bool ShowQuestionContent(int n) override {
        tried.push_back(n);
        if (onContent) onContent(n);
        return !skipped_.contains(n);
    }
    void LoadQuestionGuidance(int n) override { shown.push_back(n); }
    // The hook lets a test call back into the engine while a question is still being shown.
    void ArrangeAnswerArea() override {
        if (onArrange) onArrange();
    }
    void SaveAnswer(int n) override { saved.push_back(n); }
    // While hold is true, the page asks the engine to stay on the current question.
    bool HoldsOnQuestion() override { return hold; }
    void LeaveForward() override { ++leftForward; }
    void LeaveBackward() override { ++leftBackward; }

    std::set<int> skipped_;
    std::vector<std::string> log;
    std::vector<int> progress, tried, shown, saved;
    std::function<void(int)> onContent;
    std::function<void()> onArrange;
    bool hold = false;
    int leftForward = 0;
    int leftBackward = 0;
};

// The expected values follow (n - 1) * 100 / total truncated, for example 9 * 100 / 11 gives 81,
// and the last question is forced to 100.
TEST(QuestionProgress, CompanySectionValues) {
    std::vector<int> values;
    for (int n = 1; n <= 11; ++n) values.push_back(QuestionProgress(n, 11));
    EXPECT_EQ(values, (std::vector<int>{0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 100}));
}

TEST(QuestionProgress, InterviewValues) {
    EXPECT_EQ(QuestionProgress(1, 29), 0);
    EXPECT_EQ(QuestionProgress(2, 29), 3);
    EXPECT_EQ(QuestionProgress(15, 29), 48);
    EXPECT_EQ(QuestionProgress(28, 29), 93);
    EXPECT_EQ(QuestionProgress(29, 29), 100);
}

// A resume point outside 1 to the count falls back to 1, and Start shows that question without
// saving anything.
TEST(QuestionEngine, StartShowsResumePointAndFallsBackToOneOutsideTheSection) {
    for (const auto& [resume, expected] :
         std::vector<std::pair<int, int>>{{4, 4}, {0, 1}, {12, 1}, {-3, 1}, {11, 11}}) {
        FakePage page;
        QuestionEngine engine(page, 11);
        engine.Start(resume);
        EXPECT_EQ(engine.QuestionNumber(), expected) << resume;
        EXPECT_EQ(page.shown, std::vector<int>{expected});
        EXPECT_FALSE(engine.NavigationBusy());
        EXPECT_TRUE(page.saved.empty()) << "showing stores nothing";
    }
}

// With 5 and 6 skipped, Next from 4 tries 5 and 6 before settling on 7, and Previous from 7 passes
// back over them to 4.
TEST(QuestionEngine, NextAndPreviousSkipInTheirDirection) {
    FakePage page({5, 6});
    QuestionEngine engine(page, 11);
    engine.Start(4);
    engine.Next();
    EXPECT_EQ(engine.QuestionNumber(), 7);
    EXPECT_EQ(page.tried, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(engine.TravelDirection(), 1);
    engine.Previous();
    EXPECT_EQ(engine.QuestionNumber(), 4);
    EXPECT_EQ(engine.TravelDirection(), -1);
    // A skipped question's progress is shown while it is tried; the last value is the shown one's.
    EXPECT_EQ(page.progress.back(), QuestionProgress(4, 11));
}

// Each move saves the answer of the question being left before the next one is shown.
TEST(QuestionEngine, EveryMoveStoresTheShownAnswerFirst) {
    FakePage page;
    QuestionEngine engine(page, 11);
    engine.Start(2);
    engine.Next();      // stores 2, shows 3
    engine.Previous();  // stores 3, shows 2
    engine.Jump(9);     // stores 2, shows 9
    EXPECT_EQ(page.saved, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(engine.QuestionNumber(), 9);
}

// At the last question Next saves its answer, calls LeaveForward and stays. At the first, Previous
// calls LeaveBackward and shows nothing new.
TEST(QuestionEngine, EndsHandOverWithoutMoving) {
    FakePage page;
    QuestionEngine engine(page, 11);
    engine.Start(11);
    engine.Next();
    EXPECT_EQ(page.leftForward, 1);
    EXPECT_EQ(engine.QuestionNumber(), 11);
    EXPECT_EQ(page.saved, std::vector<int>{11});

    FakePage first;
    QuestionEngine engine1(first, 11);
    engine1.Start(1);
    engine1.Previous();
    EXPECT_EQ(first.leftBackward, 1);
    EXPECT_EQ(engine1.QuestionNumber(), 1);
    EXPECT_EQ(first.shown, std::vector<int>{1});
}

// Jumping to the shown question neither saves nor shows. A jump to a skipped question carries
// forward to the next applicable one, and jumps outside 1 to 11 are ignored.
TEST(QuestionEngine, JumpIgnoresTheShownQuestionAndPassesOverOnesThatDoNotApply) {
    FakePage page({8, 9});
    QuestionEngine engine(page, 11);
    engine.Start(3);
    engine.Jump(3);
    EXPECT_EQ(page.shown, std::vector<int>{3});
    EXPECT_TRUE(page.saved.empty());
    engine.Jump(8);
    EXPECT_EQ(engine.QuestionNumber(), 10);
    EXPECT_EQ(engine.TravelDirection(), 1);
    engine.Jump(0);
    engine.Jump(30);
    EXPECT_EQ(engine.QuestionNumber(), 10);
}

// Calls made from inside ArrangeAnswerArea see NavigationBusy and do nothing, so nothing is saved
// during Start.
TEST(QuestionEngine, MovesAndStoresArrivingWhileAQuestionIsShownAreIgnored) {
    FakePage page;
    QuestionEngine engine(page, 11);
    bool nested = false;
    page.onArrange = [&] {
        if (nested) return;
        nested = true;
        // Focus changes and clicks that arrive while the answer area is arranged.
        engine.StoreShownAnswer();
        engine.Next();
        engine.Previous();
        engine.Jump(7);
        EXPECT_TRUE(engine.NavigationBusy());
    };
    engine.Start(2);
    EXPECT_EQ(engine.QuestionNumber(), 2);
    EXPECT_TRUE(page.saved.empty());
    EXPECT_FALSE(engine.NavigationBusy());
    engine.Next();
    EXPECT_EQ(engine.QuestionNumber(), 3) << "once shown, the next click moves again";
}

// Before Start there is no shown question, so storing and moving do nothing.
TEST(QuestionEngine, StoreIgnoredBeforeStart) {
    FakePage page;
    QuestionEngine engine(page, 11);
    engine.StoreShownAnswer();
    engine.Next();
    EXPECT_TRUE(page.saved.empty());
    EXPECT_TRUE(page.shown.empty());
}

// A held Next or Previous still saves the answer but keeps the question, and it releases the busy
// guard.
TEST(QuestionEngine, HoldKeepsTheQuestionOnNextAndPrevious) {
    FakePage page;
    QuestionEngine engine(page, 29);
    engine.Start(15);
    page.hold = true;
    engine.Next();
    engine.Previous();
    EXPECT_EQ(engine.QuestionNumber(), 15);
    EXPECT_EQ(page.saved, (std::vector<int>{15, 15}));
    EXPECT_FALSE(engine.NavigationBusy()) << "a held Previous releases the guard";
    page.hold = false;
    engine.Next();
    EXPECT_EQ(engine.QuestionNumber(), 16);
}

// The page's exception passes out of Next, but the busy guard is reset first.
TEST(QuestionEngine, GuardIsReleasedWhenShowingFails) {
    FakePage page;
    QuestionEngine engine(page, 11);
    engine.Start(1);
    page.onContent = [](int n) {
        if (n == 2) throw std::runtime_error("broken page");
    };
    EXPECT_THROW(engine.Next(), std::runtime_error);
    EXPECT_FALSE(engine.NavigationBusy());
}

// A section where no question applies makes Start throw logic_error and leaves the guard released.
TEST(QuestionEngine, SectionWithoutApplicableQuestionIsAnError) {
    FakePage page({1, 2, 3});
    QuestionEngine engine(page, 3);
    EXPECT_THROW(engine.Start(1), std::logic_error);
    EXPECT_FALSE(engine.NavigationBusy());
}

}  // namespace
}  // namespace cindral
