/*
 * Tests the layout arithmetic of the plan editor in twips: the navigation buttons, the pane
 * caption, the splitter bar limits and the rectangles of the right pane.
 */
#include "plan/logic/EditorLayout.h"

#include <gtest/gtest.h>

namespace cindral::plan {
namespace {

TEST(EditorLayout, NavButtonsShortenOnePixelBelowTwoButtonsAndGaps) {
    const int width = 1095;
    for (double tpp : {15.0, 12.0}) {
        // Two buttons plus four pixels' worth of twips, for example 2 * 1095 + 4 * 15 = 2250.
        const int wide = static_cast<int>(2 * width + 4 * tpp);
        const NavButtonsLayout full = LayoutNavButtons(6000, wide, 375, width, tpp, tpp);
        EXPECT_FALSE(full.ShortCaptions);
        EXPECT_EQ(full.Width, width);
        // The buttons sit 120 twips above the bottom, less their height.
        EXPECT_EQ(full.Top, 6000 - 375 - 120);
        // Next keeps a two-pixel margin on the right, and Prev stands four pixels to its left.
        EXPECT_EQ(full.NextLeft, wide - width - static_cast<int>(2 * tpp));
        EXPECT_EQ(full.PrevLeft, full.NextLeft - width - static_cast<int>(4 * tpp));
        // One pixel less than that switches to short captions, with buttons a third as wide: 1095
        // / 3 = 365.
        const NavButtonsLayout narrow = LayoutNavButtons(6000, wide - static_cast<int>(tpp), 375, width, tpp, tpp);
        EXPECT_TRUE(narrow.ShortCaptions);
        EXPECT_EQ(narrow.Width, width / 3);
    }
}

TEST(EditorLayout, PaneCaptionDoublesAmpersandsAndFits) {
    EXPECT_EQ(DoubleAmpersands(" R&D - Plans & Goals"), " R&&D - Plans && Goals");
    EXPECT_EQ(DoubleAmpersands("&"), "&&");
    EXPECT_EQ(DoubleAmpersands("&&"), "&&&&");
    const auto measure = [](const std::string& text) { return static_cast<int>(text.size()) * 100; };
    // At 100 twips a byte, " A && B" measures 700, below 1000, so it is kept whole.
    EXPECT_EQ(FitPaneCaption(" A & B", 1000, measure), " A && B");
    // 10 characters fit below 1100 twips: 7 of the caption and the ellipsis.
    EXPECT_EQ(FitPaneCaption(" Marketing Plan - Pricing", 1100, measure), " Market...");
    // When not even one character fits, only the ellipsis is left.
    EXPECT_EQ(FitPaneCaption("Anything", 100, measure), "...");
    // A character of several bytes is dropped whole.
    const auto chars = [](const std::string& text) {
        int n = 0;
        for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n * 100;
    };
    EXPECT_EQ(FitPaneCaption("Caf\xC3\xA9\xC3\xA9 bar", 800, chars), "Caf\xC3\xA9...");
}

TEST(EditorLayout, SplitterBarLimits) {
    // 11400 / 3.8 = 3000, less 30.
    EXPECT_EQ(InitialBarLeft(11400), 2970);
    // The left limit is 60 pixels in twips (60 * 15 = 900), and the right is 200 pixels short of
    // the width (12000 - 3000 = 9000).
    EXPECT_EQ(ClampBarLeft(0, 12000, 15), 900);
    EXPECT_EQ(ClampBarLeft(-500, 12000, 12), 720);
    EXPECT_EQ(ClampBarLeft(11990, 12000, 15), 9000);
    EXPECT_EQ(ClampBarLeft(4000, 12000, 15), 4000);
}

TEST(EditorLayout, RightPaneStates) {
    // The toolbar sits just above the halfway line, 2670 + 330 = 3000, and the editor fills the
    // lower half.
    const RightPaneLayout split = LayoutRightPane(8000, 6000, SplitView, 330, 0);
    EXPECT_EQ(split.TabStrip, (TwipRect{0, 0, 8000, 2670}));
    EXPECT_EQ(split.Toolbar, (TwipRect{0, 2670, 8000, 330}));
    EXPECT_EQ(split.Editor, (TwipRect{0, 3000, 8000, 3000}));
    const RightPaneLayout guide = LayoutRightPane(8000, 6000, GuideOnlyView, 330, 0);
    EXPECT_EQ(guide.TabStrip.Height, 6000);
    // The last argument sets the editor's top, and it takes the rest: 6001 - 300 = 5701.
    const RightPaneLayout editor = LayoutRightPane(8000, 6001, EditorOnlyView, 330, 300);
    EXPECT_EQ(editor.TabStrip.Height, 2670);
    EXPECT_EQ(editor.Editor, (TwipRect{0, 300, 8000, 5701}));
}

}  // namespace
}  // namespace cindral::plan
