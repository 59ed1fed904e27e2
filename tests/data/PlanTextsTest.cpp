// The texts of the plan document: every built-in topic has a guide and an example of its own, and
// the introduction, the tips and the front-page templates hold the marks their windows look for,
// as the text reaches them through the RTF reader.
#include "DataFiles.h"

#include "model/DefaultOutline.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace cindral::testing {
namespace {

// "[" + … + "]" in one expression trips a false -Wrestrict of GCC 12; built piece by piece.
std::string Marked(const char* open, const std::string& middle, const char* close) {
    std::string text = open;
    text += middle;
    text += close;
    return text;
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::size_t Words(const std::string& text) {
    std::istringstream in(text);
    std::size_t count = 0;
    for (std::string word; in >> word;) ++count;
    return count;
}

TEST(PlanTexts, EveryTopicOfTheDefaultOutlineHasItsOwnGuideAndExample) {
    std::set<std::string> seen;
    for (const OutlineSection& section : DefaultOutline()) {
        for (const OutlineNode& topic : section.Topics) {
            const std::string number = topic.Key.substr(1);
            SCOPED_TRACE(topic.Key + " " + topic.Text);
            const ReadText guide = ReadGuidance(Marked("I", number, ".wtf"));
            const ReadText example = ReadGuidance(Marked("E", number, ".wtf"));
            if (!guide.Read || !example.Read) continue;
            // The guide is headed by the topic's title; an "Introduction" also names its section,
            // so that the ten introductions (and the two "Research and Development" topics) are
            // told apart and a guide saved under another topic's number shows.
            const std::string heading = FirstLine(guide.Text);
            EXPECT_NE(heading.find(topic.Text), std::string::npos) << heading;
            if (topic.Text == "Introduction" || topic.Text == "Research and Development") {
                EXPECT_NE(heading.find(section.Node.Text), std::string::npos) << heading;
            }
            // Written out, not stubs: a guide explains the topic, an example is a topic's worth
            // of plan text.
            EXPECT_GE(Words(guide.Text), 180u);
            EXPECT_GE(Words(example.Text), 120u);
            // No two topics share a text, and no example repeats its guide.
            EXPECT_TRUE(seen.insert(guide.Text).second) << "guide repeats another text";
            EXPECT_TRUE(seen.insert(example.Text).second) << "example repeats another text";
        }
    }
    EXPECT_EQ(seen.size(), 102u);
}

TEST(PlanTexts, TopicTextsHoldNoMarkTheEditorWouldTreatAsAMark) {
    for (const auto& names : {GuideFileNames(), ExampleFileNames()}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const ReadText read = ReadGuidance(name);
            for (const char* mark : {"#", "[", "????", "<COMPANYNAME>", "<INFO"})
                EXPECT_EQ(CountOf(read.Text, mark), 0) << mark;
        }
    }
    // An example goes into the plan as written: a "$" in it would stay a dollar in a plan of
    // any currency.
    for (const std::string& name : ExampleFileNames()) EXPECT_EQ(CountOf(ReadGuidance(name).Text, "$"), 0) << name;
}

TEST(PlanTexts, TheTipsRunFromMarker01To46ThenEnd) {
    const std::string text = ReadGuidance("BPITips.WTF").Text;
    std::size_t at = 0;
    for (int n = 1; n <= 46; ++n) {
        const std::string marker = Marked("[", TwoDigits(n), "]");
        const std::size_t found = text.find(marker, at);
        ASSERT_NE(found, std::string::npos) << marker << " missing or out of order";
        // The dialog shows what follows the marker up to the next "[".
        const std::size_t start = found + marker.size();
        const std::string tip = text.substr(start, text.find('[', start) - start);
        EXPECT_GE(Words(tip), 10u) << marker;
        EXPECT_LE(tip.size(), 400u) << marker << ": a tip fills one small pane";
        at = start;
    }
    const std::size_t end = text.find("[END]", at);
    ASSERT_NE(end, std::string::npos);
    // Every "[" is a marker; text after "[END]" would show under every tip.
    EXPECT_EQ(CountOf(text, "["), 47);
    EXPECT_EQ(text.find_first_not_of(" \n", end + 5), std::string::npos);
}

TEST(PlanTexts, TheTitleTemplateHoldsTheCompanyNameAndFifteenInfoLines) {
    const ReadText read = ReadGuidance("BPTitle.wtf");
    const std::string rtf = ReadBytes(TextFolder() / "BPTitle.wtf");
    EXPECT_GE(CountOf(read.Text, "<COMPANYNAME>"), 1);
    for (int n = 1; n <= 15; ++n) {
        const std::string placeholder = Marked("<INFO", TwoDigits(n), ">");
        // Only the first occurrence is filled, so each stands once, unsplit by formatting.
        EXPECT_EQ(CountOf(read.Text, placeholder), 1) << placeholder;
        EXPECT_EQ(CountOf(rtf, placeholder), 1) << placeholder;
    }
    EXPECT_EQ(CountOf(read.Text, "<INFO"), 15);
    // The company name comes before the contact lines.
    EXPECT_LT(read.Text.find("<COMPANYNAME>"), read.Text.find("<INFO01>"));
}

TEST(PlanTexts, TheNonDisclosureTemplateNamesTheCompanyAtTheEndOfASentence) {
    const ReadText read = ReadGuidance("NonDisc.wtf");
    EXPECT_GE(CountOf(read.Text, "<COMPANYNAME>."), 1);
    EXPECT_EQ(CountOf(read.Text, "<INFO"), 0);
    EXPECT_EQ(CountOf(ReadBytes(TextFolder() / "NonDisc.wtf"), "<COMPANYNAME>"), CountOf(read.Text, "<COMPANYNAME>"));
}

TEST(PlanTexts, TheIntroductionsLinkMarksPairWithinAParagraph) {
    const std::string text = ReadGuidance("BPINTRO.WTF").Text;
    // The page pairs the marks in order, starting after position 0; a pair spanning two
    // paragraphs would make a link of the paragraph break.
    ASSERT_NE(text.rfind('#', 0), 0u);
    int links = 0;
    for (std::size_t open = text.find('#'); open != std::string::npos; open = text.find('#', open)) {
        const std::size_t close = text.find('#', open + 1);
        ASSERT_NE(close, std::string::npos) << "a mark without its partner";
        const std::string link = text.substr(open + 1, close - open - 1);
        EXPECT_FALSE(link.empty());
        EXPECT_EQ(link.find('\n'), std::string::npos) << link;
        ++links;
        open = close + 1;
    }
    EXPECT_GE(links, 3);
    EXPECT_EQ(CountOf(text, "$"), 0) << "the page shows a dollar sign as written";
}

}  // namespace
}  // namespace cindral::testing
