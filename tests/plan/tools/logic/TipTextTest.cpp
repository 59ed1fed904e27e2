#include "plan/tools/logic/TipText.h"

#include <gtest/gtest.h>

namespace cindral::plan {
namespace {

std::u16string Cut(std::u16string text, int tip) {
    const TipCuts cuts = FindTipCuts(text, tip);
    text.erase(static_cast<std::size_t>(cuts.TailStart), static_cast<std::size_t>(cuts.TailLength));
    text.erase(0, static_cast<std::size_t>(cuts.HeadLength));
    return text;
}

TEST(TipText, EachTipIsCutOutWithTheTextAfterEndUnderIt) {
    const std::u16string file = u"Title\n[01]First tip.\n[02]Second [sic] tip.\n[07]Seventh.\n[END]\nClick Next.";
    EXPECT_EQ(Cut(file, 1), u"First tip.\n\nClick Next.");
    EXPECT_EQ(Cut(file, 2), u"Second \nClick Next.");     // a "[" inside a tip ends it there
    EXPECT_EQ(Cut(file, 7), u"Seventh.\n\nClick Next.");  // the last tip: "[END]" never shows
    EXPECT_EQ(Cut(file, 9), file);                        // a missing marker leaves the file's text as it is
}

TEST(TipText, MarkersCaptionsAndTheNumberStoredOnClose) {
    EXPECT_EQ(TipMarker(7), u"[07]");
    EXPECT_EQ(TipMarker(46), u"[46]");
    EXPECT_EQ(TipCaption(7), "Business Plan Tip 7 of 46");
    EXPECT_EQ(TipNumberAfterClose(7), 8);
    EXPECT_EQ(TipNumberAfterClose(46), 1);
    EXPECT_EQ(ClampTipNumber(0), 1);
    EXPECT_EQ(ClampTipNumber(-3), 1);
    EXPECT_EQ(ClampTipNumber(99), 46);
}

}  // namespace
}  // namespace cindral::plan
