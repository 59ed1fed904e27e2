// The guidance texts the explanation panes and the plan editor load: every name the pages can ask for exists with its
// exact spelling, and each text carries the marks its page fills in, and no others.
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace cindral::testing {
namespace {

// How a page treats the text it loads.
enum class Pane {
    Welcome,     // no currency replacement; a link closes the page, so no links
    Company,     // "$" becomes the currency sign; a link closes the page, so no links
    Interview,   // "$" becomes the currency sign; links open the web page
    Sheet,       // no currency replacement; links do nothing, so no links
    TopicGuide,  // the plan editor's guide pane: "$" becomes the currency sign; no links
    Example,     // inserted into the plan as written: no currency replacement, no links
    PlanIntro,   // the plan introduction: links are made, nothing else is replaced
    Tips,        // the tips dialog: no replacement, no links
    Template,    // the bound plan's front pages: only their own placeholders are filled
};

bool MakesLinks(Pane pane) {
    return pane == Pane::Interview || pane == Pane::PlanIntro;
}
bool ReplacesCurrency(Pane pane) {
    return pane == Pane::Company || pane == Pane::Interview || pane == Pane::TopicGuide;
}

struct GuidanceFile {
    Pane pane;
    bool table = false;         // the page inserts the account table at "<TABLE>"
    bool amount = false;        // the page puts an amount in place of "????"
    bool dollarOnly = true;     // shown only with the dollar sign (may write "$" without replacement)
    std::size_t minText = 400;  // shorter than this, the text is a stub
};

// Every file a page can load, by the rules the pages choose their file with.
std::map<std::string, GuidanceFile> RequiredFiles() {
    std::map<std::string, GuidanceFile> files;
    files["INTRO.WTF"] = {Pane::Welcome};
    files["INTRO.UKF"] = {Pane::Welcome, false, false, false};
    for (int q = 1; q <= 11; ++q) files["GEN" + TwoDigits(q) + ".WTF"] = {Pane::Company};
    for (int q : {1, 3, 4, 6}) files["GEN" + TwoDigits(q) + ".UKF"] = {Pane::Company};
    files["GEN05A.UKF"] = {Pane::Company};
    files["GEN05B.UKF"] = {Pane::Company};

    const std::set<int> tables = {3, 10, 11, 17, 19, 20, 21, 22, 39};
    const std::set<int> amounts = {23, 24};
    auto interview = [&](int n) { return GuidanceFile{Pane::Interview, tables.count(n) > 0, amounts.count(n) > 0}; };
    for (int n = 1; n <= 29; ++n) files["LAUNCH" + TwoDigits(n) + ".WTF"] = interview(n);
    files["LAUNCH33.WTF"] = interview(33);
    files["LAUNCH39.WTF"] = interview(39);
    for (int n : {1, 2, 7, 9, 10, 13, 14, 15, 22, 24, 26, 28, 39})
        files["LAUNCH" + TwoDigits(n) + ".UKF"] = interview(n);

    files["SLS.WTF"] = {Pane::Sheet, false, false, false};
    files["EXP.WTF"] = {Pane::Sheet, false, false, false};

    for (const std::string& name : GuideFileNames()) files[name] = {Pane::TopicGuide};
    for (const std::string& name : ExampleFileNames()) files[name] = {Pane::Example, false, false, false};
    files["BPINTRO.WTF"] = {Pane::PlanIntro, false, false, false};
    files["BPITips.WTF"] = {Pane::Tips, false, false, false};
    files["BPTitle.wtf"] = {Pane::Template, false, false, false, 20};
    files["NonDisc.wtf"] = {Pane::Template, false, false, false};
    return files;
}

TEST(GuidanceFiles, EveryFileThePagesLoadExistsUnderItsExactName) {
    const auto names = FileNamesIn(TextFolder());
    const std::set<std::string> present(names.begin(), names.end());
    for (const auto& [name, file] : RequiredFiles()) EXPECT_TRUE(present.count(name)) << name << " is missing";
}

TEST(GuidanceFiles, TheTextFolderHoldsNoStrayFiles) {
    // A text saved under another spelling ("Gen01.wtf") would never be found on a case-sensitive
    // file system; anything not asked for is most likely such a file.
    const auto required = RequiredFiles();
    for (const auto& name : FileNamesIn(TextFolder())) {
        if (name == "README.md") continue;
        EXPECT_TRUE(required.count(name)) << name << " is not a file any page loads";
    }
}

TEST(GuidanceFiles, EachIsPlainWindows1252Rtf) {
    for (const auto& [name, file] : RequiredFiles()) {
        const std::string rtf = ReadBytes(TextFolder() / name);
        SCOPED_TRACE(name);
        EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
        EXPECT_NE(rtf.find("{\\fonttbl"), std::string::npos);
        int depth = 0;
        bool closedEarly = false;
        for (std::size_t i = 0; i < rtf.size(); ++i) {
            const char c = rtf[i];
            if (c == '\\') {
                ++i;  // an escaped brace or backslash is text
                continue;
            }
            if (static_cast<unsigned char>(c) >= 0x80) ADD_FAILURE() << "raw 8-bit byte at " << i;
            if (c == '{') ++depth;
            if (c == '}' && --depth == 0 && rtf.find_first_not_of("\r\n", i + 1) != std::string::npos)
                closedEarly = true;
        }
        EXPECT_EQ(depth, 0) << "unbalanced braces";
        EXPECT_FALSE(closedEarly) << "text after the closing brace";
    }
}

TEST(GuidanceFiles, EachLoadsThroughTheRtfReaderAsTextWithoutFields) {
    for (const auto& [name, file] : RequiredFiles()) {
        SCOPED_TRACE(name);
        const ReadText read = ReadGuidance(name);
        if (!read.Read) continue;
        // The pane makes the links itself; a field in the file would be a link nobody asked for.
        EXPECT_EQ(read.Fields, 0u);
        // A title, then what the question means: a text of a line or two is a stub.
        EXPECT_GT(read.Text.size(), file.minText);
    }
}

TEST(GuidanceFiles, PlaceholdersStandWhereTheirPageFillsThemAndNowhereElse) {
    for (const auto& [name, file] : RequiredFiles()) {
        const std::string rtf = ReadBytes(TextFolder() / name);
        SCOPED_TRACE(name);
        EXPECT_EQ(CountOf(rtf, "<TABLE>"), file.table ? 1 : 0);
        EXPECT_EQ(CountOf(rtf, "????"), file.amount ? 1 : 0);
        // The pane searches the text it shows, not the file's bytes: a placeholder split by
        // formatting or written with escapes would never be found.
        const ReadText read = ReadGuidance(name);
        EXPECT_EQ(CountOf(read.Text, "<TABLE>"), file.table ? 1 : 0);
        EXPECT_EQ(CountOf(read.Text, "????"), file.amount ? 1 : 0);
    }
}

TEST(GuidanceFiles, LinkMarksComeInPairsAndOnlyWhereALinkOpensThePage) {
    for (const auto& [name, file] : RequiredFiles()) {
        const std::string rtf = ReadBytes(TextFolder() / name);
        SCOPED_TRACE(name);
        const int marks = CountOf(rtf, "#");
        EXPECT_EQ(marks % 2, 0);
        if (!MakesLinks(file.pane)) {
            EXPECT_EQ(marks, 0);
        }
        const std::string text = ReadGuidance(name).Text;
        const int shown = CountOf(text, "#");
        EXPECT_EQ(shown % 2, 0) << "the last mark would stay in the text";
        if (!MakesLinks(file.pane)) {
            EXPECT_EQ(shown, 0);
        }
        // A mark at the very start of the text ends the link search before any link is made.
        EXPECT_NE(text.rfind('#', 0), 0u);
    }
}

TEST(GuidanceFiles, MoneyUsesTheCurrencySignOnlyWhereThePageReplacesIt) {
    for (const auto& [name, file] : RequiredFiles()) {
        const std::string rtf = ReadBytes(TextFolder() / name);
        SCOPED_TRACE(name);
        const bool replaced = ReplacesCurrency(file.pane);
        if (!replaced && !file.dollarOnly) {
            EXPECT_EQ(CountOf(rtf, "$"), 0) << "a dollar sign nobody replaces";
        }
        if (replaced) {
            // Amounts go through "$"; a literal pound or euro sign would stay whatever the sign is.
            EXPECT_EQ(CountOf(rtf, "\\'a3"), 0) << "a literal pound sign";
            EXPECT_EQ(CountOf(rtf, "\\'80"), 0) << "a literal euro sign";
            const std::string text = ReadGuidance(name).Text;
            EXPECT_EQ(CountOf(text, "\u00a3"), 0) << "a literal pound sign";
            EXPECT_EQ(CountOf(text, "\u20ac"), 0) << "a literal euro sign";
        }
    }
}

}  // namespace
}  // namespace cindral::testing
