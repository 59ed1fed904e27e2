/*
 * Exercises the spell engine against the small fixture dictionary. It covers opening a dictionary
 * set, the result codes and positions a check reports, suggestions and word edits at a position.
 * It also covers the run lexicon and plain word lists that change later checks. Most tests open
 * the engine in SetUp, call CheckString on short strings and read Code, Position, Word and
 * OtherWord from the result; positions count UTF-16 units from the start of the string. A Debian
 * test runs only where the system dictionaries exist, and the last two tests cover the padding
 * rule and the word finder on their own.
 */
#include "SpellFixture.h"
#include "plan/tools/logic/SpellEngine.h"
#include "plan/tools/logic/SpellWords.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace cindral::plan {
namespace {

using testing::FixtureLexicons;
using testing::WriteList;

class SpellEngineTest : public ::testing::Test {
protected:
    // Open takes the dictionary path without its extension, then the user-word, correction and
    // shipped-word list paths; when it fails, Error says why and the assertion prints it.
    void SetUp() override { ASSERT_TRUE(engine.Open(FixtureLexicons())) << engine.Error(); }
    SpellEngine engine;
};

TEST(SpellEngineOpen, MissingDictionaryLeavesTheEngineClosedWithAReason) {
    SpellEngine engine;
    // The error names the .dic file built from the given path, and RunLexiconId gives -1 instead
    // of the 0 an open engine reports.
    EXPECT_FALSE(engine.Open({"/nonexistent/xx_XX", "", "", ""}));
    EXPECT_FALSE(engine.IsOpen());
    EXPECT_NE(engine.Error().find("xx_XX.dic"), std::string::npos);
    EXPECT_EQ(engine.RunLexiconId(), -1);
    // A closed engine reports nothing but the end of the text.
    EXPECT_EQ(engine.CheckString(u"qwzx plan", 0).Code, kSpellEndOfText);
}

TEST_F(SpellEngineTest, ResultCodesOfTheCheck) {
    struct Case {
        std::u16string text;
        long from;
        int code;
        long position;
        std::u16string word;
    };
    // Each case checks from the offset in from. For kSpellEndOfText the position is the text's
    // length (8 for "the plan") and the word is empty. A repeated word is reported at its second
    // occurrence: in "The plan and the the bread" that is the "the" at 17. The typographic
    // apostrophe stays inside the word, so the whole "shop’s" is reported at 4.
    const Case cases[] = {
        {u"the plan", 0, kSpellEndOfText, 8, u""},
        {u"the plna is good", 0, kSpellNotInDictionary, 4, u"plna"},
        {u"the plan is good teh", 8, kSpellNotInDictionary, 17, u"teh"},
        {u"our monday plan", 0, kSpellCapitalization, 4, u"monday"},
        {u"The plan and the the bread", 0, kSpellRepeatedWord, 17, u"the"},
        {u"The The plan", 0, kSpellRepeatedWord, 4, u"The"},
        {u"the\nthe plan", 0, kSpellEndOfText, 12, u""},        // a paragraph end parts them
        {u"plan2 x1 2025 don't", 0, kSpellEndOfText, 19, u""},  // digits are not checked
        {u"Plans, PLAN; plan-shops.", 0, kSpellEndOfText, 24, u""},
        {u"the shop\u2019s", 0, kSpellNotInDictionary, 4, u"shop\u2019s"},
    };
    for (const Case& c : cases) {
        const SpellCheckResult r = engine.CheckString(c.text, c.from);
        EXPECT_EQ(r.Code, c.code) << Utf16ToUtf8(c.text);
        EXPECT_EQ(r.Position, c.position) << Utf16ToUtf8(c.text);
        EXPECT_EQ(r.Word, c.word) << Utf16ToUtf8(c.text);
    }
}

TEST_F(SpellEngineTest, SuggestionsComeFromTheDictionaryAtMostSixteen) {
    // The fixture dictionary puts "business" first for "buisness"; a short word like "a" never
    // draws more than 16 suggestions, and a word with no near neighbour draws none.
    const auto suggestions = engine.Suggest(u"buisness");
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), u"business");
    EXPECT_LE(engine.Suggest(u"a").size(), 16u);
    EXPECT_TRUE(engine.Suggest(u"qqqqqqqqqqqq").empty());
}

TEST_F(SpellEngineTest, ReplaceDeleteAndWordAtAPosition) {
    std::u16string text = u"the teh plan";
    // ReplaceStringWord swaps the whole word that starts at the position, here "teh" at 4, and
    // returns false when no word starts there.
    EXPECT_TRUE(engine.ReplaceStringWord(text, 4, u"the"));
    EXPECT_EQ(text, u"the the plan");
    EXPECT_FALSE(engine.ReplaceStringWord(text, 3, u"x"));  // no word begins at a blank
    std::u16string deleted;
    // DelStringWord returns where the removed span began. The word at 4 goes with the blank before
    // it, so " the" starts at 3. A word at 0 has no blank before it and takes the blank after it
    // instead. A position past the end gives -1.
    EXPECT_EQ(engine.DelStringWord(text, 4, &deleted), 3);  // with the blank before it
    EXPECT_EQ(deleted, u" the");
    EXPECT_EQ(text, u"the plan");
    EXPECT_EQ(engine.DelStringWord(text, 0, &deleted), 0);  // at the start: the blank after it
    EXPECT_EQ(text, u"plan");
    EXPECT_EQ(engine.DelStringWord(text, 9, &deleted), -1);
    std::u16string word;
    // GetStringWord fills word and returns the word's start; the position may fall inside the word
    // (6 lies within "good", which starts at 4), while a blank gives -1.
    EXPECT_EQ(engine.GetStringWord(u"our good plan", 6, &word), 4);
    EXPECT_EQ(word, u"good");
    EXPECT_EQ(engine.GetStringWord(u"our good plan", 3, &word), -1);
}

TEST_F(SpellEngineTest, RunLexiconIgnoresAndChangesForTheRestOfTheRun) {
    // Opening gives the run lexicon the id 0, which AddToLex takes as its first argument.
    ASSERT_EQ(engine.RunLexiconId(), 0);
    engine.AddToLex(0, u"Cindral", kLexiconIgnoreAlways, u"");
    EXPECT_EQ(engine.CheckString(u"Cindral plan", 0).Code, kSpellEndOfText);
    // A change-always entry turns a match into kSpellAutoChange at the word's position, 5, with
    // the replacement in OtherWord.
    engine.AddToLex(0, u"teh", kLexiconChangeAlways, u"the");
    const SpellCheckResult r = engine.CheckString(u"plan teh", 0);
    EXPECT_EQ(r.Code, kSpellAutoChange);
    EXPECT_EQ(r.Position, 5);
    EXPECT_EQ(r.OtherWord, u"the");
    engine.AddToLex(0, u"plna", kLexiconChangeAlways, u"");  // nothing to change into: ignored
    EXPECT_EQ(engine.CheckString(u"plna", 0).Code, kSpellNotInDictionary);
    // Reopening (a new country) keeps what the run has learnt.
    ASSERT_TRUE(engine.Open(FixtureLexicons()));
    // After the second Open both entries still apply, so the check runs past "Cindral" and stops
    // on "teh" as an automatic change.
    EXPECT_EQ(engine.CheckString(u"Cindral teh", 0).Code, kSpellAutoChange);
}

TEST(SpellEngineLists, UserWordsCorrectionsAndShippedWordsAreReadFromPlainFiles) {
    // The user list has CRLF line ends and a trailing empty line, and neither keeps "Cindral" or
    // "Brevant" from being read as words.
    const std::string user = WriteList("user.txt", "Cindral\r\nBrevant\n\n");
    // A tab or a blank separates a misspelling from its correction; after the tab the correction
    // keeps its inner blank, giving "a lot".
    const std::string corrections = WriteList("correct.txt", "alot\ta lot\nrecieve receive\n");
    const std::string shipped = WriteList("shipped.txt", "LLC\nsmallwares\n");
    SpellEngine engine;
    ASSERT_TRUE(engine.Open(FixtureLexicons(user, corrections)));
    // Without the shipped list "LLC" is still the first word reported.
    EXPECT_EQ(engine.CheckString(u"Cindral and LLC", 0).Word, u"LLC");
    ASSERT_TRUE(engine.Open(FixtureLexicons(user, corrections, shipped)));
    EXPECT_EQ(engine.CheckString(u"Cindral and Brevant", 0).Code, kSpellEndOfText);
    // A shipped word listed in lower case also passes when capitalized, as "Smallwares" shows.
    EXPECT_EQ(engine.CheckString(u"LLC and Smallwares and smallwares", 0).Code, kSpellEndOfText);
    const SpellCheckResult r = engine.CheckString(u"we recieve", 0);
    // A correction-list word comes back as kSpellConsiderChanging with the listed correction,
    // unlike the automatic change of a change-always entry.
    EXPECT_EQ(r.Code, kSpellConsiderChanging);
    EXPECT_EQ(r.OtherWord, u"receive");
    EXPECT_EQ(engine.CheckString(u"alot", 0).OtherWord, u"a lot");
    std::filesystem::remove(user);
    std::filesystem::remove(corrections);
    std::filesystem::remove(shipped);
}

TEST(SpellEngineDebian, ColourIsAmericanOnlyAsColor) {
    // The test skips unless both system dictionaries are present, so where they are missing it
    // passes by skipping.
    if (!std::filesystem::exists("/usr/share/hunspell/en_US.dic") ||
        !std::filesystem::exists("/usr/share/hunspell/en_GB.dic")) {
        GTEST_SKIP() << "the Debian dictionaries are not installed";
    }
    SpellEngine us;
    ASSERT_TRUE(us.Open({"/usr/share/hunspell/en_US", "", "", ""}));
    EXPECT_EQ(us.CheckString(u"The colour of money", 0).Code, kSpellNotInDictionary);
    SpellEngine gb;
    ASSERT_TRUE(gb.Open({"/usr/share/hunspell/en_GB", "", "", ""}));
    EXPECT_EQ(gb.CheckString(u"The colour of money", 0).Code, kSpellEndOfText);
}

TEST(SpellPaddingTest, AFifthRoundedAndAtLeastAHundred) {
    // The padding is a fifth of the length, rounded to nearest and never below 100. So 300 gives
    // 60, raised to 100; 1002 gives 200.4, kept at 200; 1003 gives 200.6, rounded to 201.
    EXPECT_EQ(SpellPadding(1000), 200);
    EXPECT_EQ(SpellPadding(300), 100);
    EXPECT_EQ(SpellPadding(0), 100);
    EXPECT_EQ(SpellPadding(1002), 200);
    EXPECT_EQ(SpellPadding(1003), 201);
}

TEST(SpellWordsTest, WordsKeepTheDocumentsPositions) {
    // The object mark is at 0, "plan" at 1 to 4, the paragraph separator at 5, "café" at 6 to 9,
    // "don't" at 11 to 15 and "x_y" at 17 to 19. Marks and separators are skipped but counted, so
    // results index the original text.
    const std::u16string text = u"\uFFFCplan\u2029caf\u00E9 don't x_y";
    EXPECT_EQ(NextWord(text, 0).Start, 1);
    EXPECT_EQ(NextWord(text, 0).Length, 4);
    EXPECT_EQ(NextWord(text, 5).Start, 6);
    EXPECT_EQ(NextWord(text, 5).Length, 4);   // an accented letter is a letter
    EXPECT_EQ(NextWord(text, 10).Length, 5);  // the apostrophe joins
    EXPECT_EQ(NextWord(text, 17).Length, 1);  // "_" parts words
    EXPECT_EQ(WordAt(text, 13).Start, 11);
    EXPECT_FALSE(NextWord(u"  ,. ", 0).Found());
}

}  // namespace
}  // namespace cindral::plan
