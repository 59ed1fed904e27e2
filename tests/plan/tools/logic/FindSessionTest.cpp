/*
 * Tests FindSession, the find and replace logic, against FakePlan. FakePlan serves both roles: as
 * the find target it searches, reads and replaces the shown topic's text, and as the topic walk it
 * moves to the next topic in a ring. The cases cover whole-word boundaries, case matching, and how
 * FindNext stops quietly in one topic or walks the whole plan. They also cover Replace's first
 * press that only selects, ReplaceAll's counts and start point, the count message, and Stop.
 */
#include "plan/tools/logic/FindSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace cindral::plan {
namespace {

std::u16string Lower(std::u16string s) {
    for (char16_t& c : s) {
        // Lowers only ASCII letters; accented letters stay as they are, which is enough for these
        // cases.
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    }
    return s;
}

// The topics of a plan as strings, the one shown searched as the editor's text.
class FakePlan final : public FindTarget, public TopicWalk {
public:
    explicit FakePlan(std::vector<std::u16string> texts, std::size_t start = 0)
        : topics(std::move(texts)), shown(start), start_(start) {}

    // Returns the index of the first match at or after from, or -1. Only non-probe calls move the
    // selection, so probe calls can look ahead without changing it.
    long Find(const std::u16string& what, long from, bool matchCase, bool probe) override {
        const std::u16string& text = topics[shown];
        if (from > static_cast<long>(text.size())) return -1;
        // Without match case, both the text and the find text are lowered before searching.
        const std::u16string hay = matchCase ? text : Lower(text);
        const std::size_t at = hay.find(matchCase ? what : Lower(what), static_cast<std::size_t>(from));
        if (at == std::u16string::npos) return -1;
        if (!probe) selection = {static_cast<long>(at), static_cast<long>(what.size())};
        return static_cast<long>(at);
    }
    // Positions outside the text give no character, which the session treats like a boundary at
    // the start and end of the text.
    std::optional<char16_t> CharAt(long position) const override {
        const std::u16string& text = topics[shown];
        if (position < 0 || position >= static_cast<long>(text.size())) return std::nullopt;
        return text[static_cast<std::size_t>(position)];
    }
    // Replaces the selected span and leaves an empty selection after the new text: selection (0,4)
    // replaced by "scheme" becomes (6,0).
    void ReplaceSelection(const std::u16string& text) override {
        topics[shown].replace(static_cast<std::size_t>(selection.first), static_cast<std::size_t>(selection.second),
                              text);
        selection = {selection.first + static_cast<long>(text.size()), 0};
    }
    // Moves around the ring and returns true on landing back at the start topic: with three topics
    // from 0, the third walk returns true.
    bool WalkToNextTopic() override {
        shown = (shown + 1) % topics.size();
        ++walks;
        return shown == start_;
    }

    std::vector<std::u16string> topics;
    std::size_t shown;
    std::pair<long, long> selection{0, 0};
    int walks = 0;

private:
    std::size_t start_;
};

// By default the search is case-insensitive, not whole-word, and limited to the current topic.
FindRequest Request(std::u16string find, bool wholeWords = false, bool currentOnly = true) {
    FindRequest r;
    r.FindText = std::move(find);
    r.WholeWords = wholeWords;
    r.CurrentTopicOnly = currentOnly;
    return r;
}

TEST(FindWholeWords, NeighboursThatJoinAWord) {
    struct Case {
        std::u16string text;
        long selected;  // -1: no whole-word match
    };
    // "plans" is rejected because a letter follows it, so the match lands at 7. In "PLANS Plan"
    // the case-insensitive match lands at 6.
    const Case cases[] = {
        {u"plans, plan.", 7},
        {u"plan", 0},                // start and end of the text are boundaries
        {u"plan2 plan3 2plan", -1},  // a digit joins the word
        {u"plan\u00E9 x", 0},        // an accented letter does not
        {u"_plan_", 1},              // nor does "_"
        {u"explanation", -1},
        {u"PLANS Plan", 6},
    };
    for (const Case& c : cases) {
        FakePlan plan({c.text});
        FindSession session(plan, plan);
        const bool found = session.FindNextMatch(Request(u"plan", true), false);
        EXPECT_EQ(found, c.selected >= 0);
        if (found) {
            EXPECT_EQ(plan.selection.first, c.selected);
        }
    }
}

// A blank in the find text switches whole words off, so "a plan" matches inside "a plans" at 0.
TEST(FindWholeWords, ABlankInTheFindTextTurnsThemOff) {
    FakePlan plan({u"a plans b"});
    FindSession session(plan, plan);
    EXPECT_TRUE(session.FindNextMatch(Request(u"a plan", true), false));
    EXPECT_EQ(plan.selection.first, 0);
}

TEST(FindCase, MatchCaseMustAgree) {
    FakePlan plan({u"Plan plan"});
    FindSession session(plan, plan);
    FindRequest r = Request(u"plan");
    // With match case, "Plan" at 0 is skipped and "plan" at 5 is found.
    r.MatchCase = true;
    ASSERT_TRUE(session.FindNextMatch(r, false));
    EXPECT_EQ(plan.selection.first, 5);
    FindSession again(plan, plan);
    // Without match case, "PLAN" matches "Plan" at 0.
    ASSERT_TRUE(again.FindNextMatch(Request(u"PLAN"), false));
    EXPECT_EQ(plan.selection.first, 0);
}

TEST(FindNext, CurrentTopicOnlyStopsQuietlyThenStartsOver) {
    FakePlan plan({u"plan and plan"});
    FindSession session(plan, plan);
    const FindRequest r = Request(u"plan");
    EXPECT_EQ(session.FindNext(r), FindOutcome::Found);
    EXPECT_EQ(session.FindNext(r), FindOutcome::Found);
    EXPECT_EQ(plan.selection.first, 9);
    // Past the last match the search fails without selecting anything; the next call starts over
    // from the top.
    EXPECT_EQ(session.FindNext(r), FindOutcome::NotFound);
    EXPECT_EQ(plan.selection.first, 9);  // the selection stays
    EXPECT_EQ(session.FindNext(r), FindOutcome::Found);
    EXPECT_EQ(plan.selection.first, 0);
    EXPECT_FALSE(session.SearchStopped());
}

TEST(FindNext, AWalkOverThreeTopicsEndsAtItsStart) {
    FakePlan plan({u"none", u"a plan", u"nothing"});
    FindSession session(plan, plan);
    // Walks the plan from topic 0: the first call finds "plan" in topic 1; the second passes
    // topics 2 and 0 and ends, three walks in all.
    const FindRequest r = Request(u"plan", false, false);
    EXPECT_EQ(session.FindNext(r), FindOutcome::Found);
    EXPECT_EQ(plan.shown, 1u);
    EXPECT_EQ(session.FindNext(r), FindOutcome::PlanFinished);
    EXPECT_EQ(plan.shown, 0u);
    EXPECT_TRUE(session.SearchStopped());
    // After the plan is finished, the session ignores further searches.
    EXPECT_EQ(session.FindNext(r), FindOutcome::Stopped);  // ignored until reopened
    EXPECT_EQ(plan.walks, 3);
}

TEST(Replace, FirstPressSelectsThenEachPressReplacesAndSelectsTheNext) {
    FakePlan plan({u"plan, plan, plan"});
    FindSession session(plan, plan);
    FindRequest r = Request(u"plan");
    r.ReplaceText = u"scheme";
    // The first press only finds and selects, so the text is unchanged.
    EXPECT_EQ(session.Replace(r), FindOutcome::Found);
    EXPECT_EQ(plan.topics[0], u"plan, plan, plan");
    // The second press replaces the selection and selects the next match, now at 8 in "scheme,
    // plan, plan".
    EXPECT_EQ(session.Replace(r), FindOutcome::Found);
    EXPECT_EQ(plan.topics[0], u"scheme, plan, plan");
    EXPECT_EQ(plan.selection.first, 8);
    // Find Next after a match found by Replace moves on without replacing it.
    EXPECT_EQ(session.FindNext(r), FindOutcome::Found);
    EXPECT_EQ(plan.selection.first, 14);
    EXPECT_EQ(plan.topics[0], u"scheme, plan, plan");
}

TEST(ReplaceAll, StartsAtSearchStartAndReplacesEachOldMatchOnce) {
    FakePlan plan({u"plan plan plan"});
    FindSession session(plan, plan);
    FindRequest r = Request(u"plan");
    // The replacement contains the find text, so replacing it again would never end; each old
    // match must be replaced once.
    r.ReplaceText = u"plans plan";
    ASSERT_EQ(session.FindNext(r), FindOutcome::Found);  // the first match, left alone
    // Starts after the selected first match, which is left alone. The second and third are
    // replaced, giving a count of 2, and PlanFinished stays false because the search is limited to
    // one topic.
    const ReplaceAllOutcome outcome = session.ReplaceAll(r);
    EXPECT_EQ(outcome.Count, 2);
    EXPECT_TRUE(outcome.Report);
    EXPECT_FALSE(outcome.PlanFinished);
    EXPECT_EQ(plan.topics[0], u"plan plans plan plans plan");
}

TEST(ReplaceAll, WalkingThePlanCountsEveryTopic) {
    // Starting at "no", the walk visits topics 2 and 0 for 2 + 1 = 3 replacements and ends back at
    // topic 1.
    FakePlan plan({u"plan", u"no", u"plan plan"}, 1);
    FindSession session(plan, plan);
    FindRequest r = Request(u"plan", false, false);
    r.ReplaceText = u"x";
    const ReplaceAllOutcome outcome = session.ReplaceAll(r);
    EXPECT_EQ(outcome.Count, 3);
    EXPECT_TRUE(outcome.PlanFinished);
    EXPECT_EQ(plan.shown, 1u);
    EXPECT_EQ(plan.topics[0], u"x");
    EXPECT_EQ(plan.topics[2], u"x x");
}

TEST(ReplaceAll, WalkingThePlanAlsoReplacesBeforeTheCaretOfTheStartTopic) {
    FakePlan plan({u"no", u"plan and plan", u"plan"}, 1);
    FindSession session(plan, plan);
    FindRequest r = Request(u"plan", false, false);
    r.ReplaceText = u"x";
    // Even with the second match selected, ReplaceAll also replaces the match before the caret in
    // the start topic, plus topic 2, for 3 in all.
    ASSERT_EQ(session.FindNext(r), FindOutcome::Found);  // the first match, selected
    ASSERT_EQ(session.FindNext(r), FindOutcome::Found);  // the second
    const ReplaceAllOutcome outcome = session.ReplaceAll(r);
    EXPECT_EQ(outcome.Count, 3);
    EXPECT_TRUE(outcome.PlanFinished);
    EXPECT_EQ(plan.topics[1], u"x and x");
    EXPECT_EQ(plan.topics[2], u"x");
}

TEST(ReplaceAll, NoMatchInTheTopicReportsZero) {
    FakePlan plan({u"nothing"});
    FindSession session(plan, plan);
    const ReplaceAllOutcome outcome = session.ReplaceAll(Request(u"plan"));
    EXPECT_EQ(outcome.Count, 0);
    // A count of zero is still reported.
    EXPECT_TRUE(outcome.Report);
}

TEST(ReplaceAll, TheCountMessage) {
    // Counts take comma thousands separators: 1234 becomes "1,234".
    EXPECT_EQ(ReplaceAllMessage("Cindral", 1234),
              "Cindral has completed its search of this section and has made 1,234 replacements.");
    EXPECT_EQ(ReplaceAllMessage("Cindral", 0),
              "Cindral has completed its search of this section and has made 0 replacements.");
    EXPECT_EQ(ReplaceAllMessage("C", 1234567),
              "C has completed its search of this section and has made 1,234,567 replacements.");
    // Over the whole plan the message names the plan.
    EXPECT_EQ(ReplaceAllMessage("Cindral", 12, true),
              "Cindral has completed its search of the plan and has made 12 replacements.");
}

TEST(FindStop, AClosedDialogSearchesNoMore) {
    FakePlan plan({u"plan"});
    FindSession session(plan, plan);
    // Stopping before any search makes both calls fail.
    session.Stop();
    EXPECT_FALSE(session.FindNextMatch(Request(u"plan"), false));
    EXPECT_EQ(session.FindNext(Request(u"plan")), FindOutcome::Stopped);
}

}  // namespace
}  // namespace cindral::plan
