/*
 * Drives a spell-check session over FakeTarget, a document held as a string with ranges of
 * inserted objects, to show how problems are found, labelled and fixed. Start takes a target, and
 * CheckSpelling returns the next problem or one that is AtEnd. Change, Ignore, IgnoreAll and
 * ChangeAll act on the problem last reported, before the next check. Edits reach the document only
 * through the target's Replace, which the fake counts in edits.
 */
#include "SpellFixture.h"
#include "plan/tools/logic/SpellSession.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace cindral::plan {
namespace {

// A document as a string, with the ranges of its inserted objects.
class FakeTarget final : public SpellTarget {
public:
    explicit FakeTarget(std::u16string text, std::vector<std::pair<long, long>> objects = {})
        : text_(std::move(text)), objects_(std::move(objects)) {}
    std::u16string Text() const override { return text_; }
    // Object ranges are half-open: {9, 19} covers positions 9 to 18.
    bool InObject(long position) const override {
        for (const auto& [start, end] : objects_) {
            if (position >= start && position < end) return true;
        }
        return false;
    }
    // Each call is counted, so a test can show whether the session changed the document at all.
    void Replace(long start, long length, const std::u16string& text) override {
        text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
        ++edits;
    }
    std::u16string text_;
    std::vector<std::pair<long, long>> objects_;
    int edits = 0;
};

class SpellSessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Open(testing::FixtureLexicons())); }
    SpellEngine engine;
    // The session is built from the engine, so engine is declared first to be constructed first;
    // SetUp opens the engine only after both exist.
    SpellSession session{engine};
};

TEST(SpellProblemLabels, InTheOrderTheDialogTestsThem) {
    // Where a code could fit more than one label, the order of the tests decides: 9 reads as
    // capitalization and 3 as not in dictionary, while 2, 16 and 64 get no label.
    EXPECT_EQ(SpellProblemLabel(2), "");
    EXPECT_EQ(SpellProblemLabel(64), "");
    EXPECT_EQ(SpellProblemLabel(9), "Capitalization:");
    EXPECT_EQ(SpellProblemLabel(1), "Not in dictionary:");
    EXPECT_EQ(SpellProblemLabel(3), "Not in dictionary:");
    EXPECT_EQ(SpellProblemLabel(4), "Consider changing:");
    EXPECT_EQ(SpellProblemLabel(128), "Repeated word:");
    EXPECT_EQ(SpellProblemLabel(16), "");
}

TEST_F(SpellSessionTest, TheTextIsPaddedWithAFifthOfItsLengthInBlanks) {
    FakeTarget thousand(std::u16string(1000, u'.'));
    session.Start(thousand);
    // 1000 characters plus 200 padding blanks make 1200; 300 characters take the minimum padding
    // of 100, making 400.
    EXPECT_EQ(session.SpellText().size(), 1200u);
    FakeTarget short_(std::u16string(300, u'.'));
    session.Start(short_);
    EXPECT_EQ(session.SpellText().size(), 400u);
    // Dots and padding blanks hold no words, so the check ends at once.
    EXPECT_TRUE(session.CheckSpelling().AtEnd());
}

TEST_F(SpellSessionTest, WordsInsideObjectsAreNeverReportedNorChanged) {
    // "Zqxw Rpt" is an object's caption at 9..17.
    FakeTarget target(u"our plan \uFFFCZqxw Rpt\uFFFC and teh", {{9, 19}});
    // The object range 9 to 18 holds both marks and the caption between them, so the first problem
    // is "teh" at 24.
    session.Start(target);
    const SpellProblem problem = session.CheckSpelling();
    EXPECT_EQ(problem.Word, u"teh");
    EXPECT_EQ(problem.Position, 24);
    // No edits shows that checking alone only reads the document.
    EXPECT_EQ(target.edits, 0);
}

TEST_F(SpellSessionTest, OneLetterWordsStandingBehindSomethingButABlankArePassedOver) {
    struct Case {
        std::u16string text;
        long reportedAt;  // -1: the check ends
    };
    // A one-letter word is reported only where the start of the text or a blank stands before it;
    // any other character there makes the check pass over it.
    const Case cases[] = {
        {u"q plan", 0},        // at the very start: reported
        {u"the q plan", 4},    // behind a blank: reported
        {u"the 'q plan", -1},  // behind an apostrophe: passed over
        {u"the (q) plan", -1},
    };
    for (const Case& c : cases) {
        FakeTarget target(c.text);
        session.Start(target);
        const SpellProblem problem = session.CheckSpelling();
        if (c.reportedAt < 0) {
            EXPECT_TRUE(problem.AtEnd());
        } else {
            EXPECT_EQ(problem.Position, c.reportedAt);
            EXPECT_EQ(problem.Code, kSpellNotInDictionary);
        }
        // Each case leaves the text as it was, since checking never edits by itself.
        EXPECT_EQ(target.text_, c.text);
    }
}

TEST_F(SpellSessionTest, ARepeatedWordIsRemovedByChangeWithAnEmptyBox) {
    FakeTarget target(u"the the");
    session.Start(target);
    const SpellProblem problem = session.CheckSpelling();
    ASSERT_EQ(problem.Code, kSpellRepeatedWord);
    EXPECT_EQ(problem.Position, 4);
    // An empty replacement on a repeated word deletes it together with the blank before it,
    // leaving "the".
    ASSERT_TRUE(session.Change(u""));
    EXPECT_EQ(target.text_, u"the");
    EXPECT_TRUE(session.CheckSpelling().AtEnd());
}

TEST_F(SpellSessionTest, ChangeResumesAtTheReplacementSoAWrongOneIsReportedAtOnce) {
    FakeTarget target(u"our plna and teh bread");
    session.Start(target);
    ASSERT_EQ(session.CheckSpelling().Word, u"plna");
    // After Change the check resumes at the replacement itself, so the wrong "plam" is reported
    // again before the check moves on to "teh".
    ASSERT_TRUE(session.Change(u"plam"));
    EXPECT_EQ(target.text_, u"our plam and teh bread");
    EXPECT_EQ(session.CheckSpelling().Word, u"plam");
    ASSERT_TRUE(session.Change(u"plan"));
    EXPECT_EQ(session.CheckSpelling().Word, u"teh");
    // Ignore passes over this occurrence only; the text keeps "teh".
    session.Ignore();
    EXPECT_TRUE(session.CheckSpelling().AtEnd());
    EXPECT_EQ(target.text_, u"our plan and teh bread");
}

TEST_F(SpellSessionTest, IgnoreAllAndChangeAllCarryIntoLaterTopics) {
    FakeTarget first(u"Zorbly sells teh bread");
    session.Start(first);
    ASSERT_EQ(session.CheckSpelling().Word, u"Zorbly");
    session.IgnoreAll();
    ASSERT_EQ(session.CheckSpelling().Word, u"teh");
    // ChangeAll with an empty box returns false and adds nothing, so the same "teh" is still the
    // problem the next call acts on.
    EXPECT_FALSE(session.ChangeAll(u""));  // nothing to change into: nothing added
    ASSERT_TRUE(session.ChangeAll(u"the"));
    EXPECT_TRUE(session.CheckSpelling().AtEnd());
    EXPECT_EQ(first.text_, u"Zorbly sells the bread");

    FakeTarget later(u"teh plan of Zorbly and teh shop");
    session.Start(later);
    // IgnoreAll and ChangeAll outlast Start with a new target. "Zorbly" passes, and both "teh" are
    // replaced without the check stopping.
    EXPECT_TRUE(session.CheckSpelling().AtEnd());
    EXPECT_EQ(later.text_, u"the plan of Zorbly and the shop");
}

TEST_F(SpellSessionTest, AnEmptyTextEndsAtOnce) {
    FakeTarget empty(u"");
    session.Start(empty);
    EXPECT_TRUE(session.CheckSpelling().AtEnd());
}

}  // namespace
}  // namespace cindral::plan
