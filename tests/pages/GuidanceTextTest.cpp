#include "pages/GuidanceText.h"

#include "FakeGuidanceDocument.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakeGuidanceDocument;

// Only CurrencySign is set; with the default "$" the text comes through unchanged, as the second
// test shows.
GuidanceRules QuestionPageRules(std::string sign = "$") {
    GuidanceRules rules;
    rules.CurrencySign = std::move(sign);
    return rules;
}

TEST(GuidanceText, CurrencySignReplacesEveryDollarAlsoInsideLinks) {
    FakeGuidanceDocument doc("Costs $5 and $10; see #the $ page#.");
    ApplyGuidanceRules(doc, QuestionPageRules("\xC2\xA3"));  // pound sign
    // The literal is split because "\xA35" would be read as a single hex escape swallowing the
    // digit.
    EXPECT_EQ(doc.Text(),
              "Costs \xC2\xA3"
              "5 and \xC2\xA3"
              "10; see the \xC2\xA3 page.");
    ASSERT_EQ(doc.fields.size(), 1u);
    // The field holds the replaced sign too, so the swap also reaches the text inside a link.
    EXPECT_EQ(doc.FieldText(0), "the \xC2\xA3 page");
}

TEST(GuidanceText, DollarSignOrNoSignLeavesTheText) {
    // Both a "$" sign and an empty sign mean there is nothing to swap.
    for (const std::string sign : {"$", ""}) {
        FakeGuidanceDocument doc("Pay $5.");
        ApplyGuidanceRules(doc, QuestionPageRules(sign));
        EXPECT_EQ(doc.Text(), "Pay $5.");
    }
}

TEST(GuidanceText, LinkMarks) {
    struct Case {
        const char* input;
        bool resume;
        const char* text;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"Read #this# and #that#.", false, "Read this and that.", {"this", "that"}},
        {"Odd #one# left #over", false, "Odd one left #over", {"one"}},
        {"#Start# marks nothing", false, "#Start# marks nothing", {}},
        {"x##y", false, "xy", {}},
        // The welcome page resumes its search where the last closing mark stood, one character
        // past the end of the link it made: a mark right after a link is passed over.
        {"x#a##b#c", true, "xa#b#c", {"a"}},
        {"x#a##b#c", false, "xabc", {"a", "b"}},
        {"x#a# #b#", true, "xa b", {"a", "b"}},
    };
    for (const Case& c : cases) {
        FakeGuidanceDocument doc(c.input);
        GuidanceRules rules;
        rules.ResumeLinkSearch = c.resume;
        ApplyGuidanceRules(doc, rules);
        EXPECT_EQ(doc.Text(), c.text) << c.input;
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < doc.fields.size(); ++i) fields.push_back(doc.FieldText(i));
        EXPECT_EQ(fields, c.fields) << c.input;
        // ColourLinks stays at its default, and the fake records no coloured range.
        EXPECT_TRUE(doc.coloured.empty());
    }
}

TEST(GuidanceText, ColouredLinks) {
    FakeGuidanceDocument doc("See #here#.");
    GuidanceRules rules;
    rules.ColourLinks = true;
    ApplyGuidanceRules(doc, rules);
    // After the marks go, "here" starts at offset 4 ("See " is four characters) and is four
    // characters long.
    EXPECT_EQ(doc.coloured, (std::vector<std::pair<long, long>>{{4, 4}}));
}

TEST(GuidanceText, TableAndAmountPlaceholders) {
    FakeGuidanceDocument doc("Need ????.\n<TABLE>\nEnd");
    GuidanceRules rules;
    long tableAt = -1;
    rules.InsertTable = [&](GuidanceDocument& d, long at) {
        tableAt = at;
        d.Replace(at, 0, "[table]");
    };
    rules.AmountText = "$12,500";
    ApplyGuidanceRules(doc, rules);
    EXPECT_EQ(doc.Text(), "Need $12,500.\n[table]\nEnd");
    EXPECT_EQ(tableAt, 11);
}

TEST(GuidanceText, PlaceholdersStayWithoutTableOrAmount) {
    FakeGuidanceDocument doc("Need ????.\n<TABLE>");
    // Without an InsertTable callback or an AmountText, both placeholders are left as they are.
    ApplyGuidanceRules(doc, QuestionPageRules());
    EXPECT_EQ(doc.Text(), "Need ????.\n<TABLE>");
}

TEST(GuidanceText, NotFoundText) {
    // The path is kept whole, with " not found..." appended.
    EXPECT_EQ(GuidanceNotFoundText("/opt/cindral/data/GEN05.WTF"), "/opt/cindral/data/GEN05.WTF not found...");
}

}  // namespace
}  // namespace cindral
