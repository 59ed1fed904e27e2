/*
 * Computes the plan editor's layout as plain numbers: the Previous and Next buttons' places and
 * caption size, a pane caption cut to fit, the splitter bar's first and clamped positions, and the
 * right pane's rectangles for each view state.
 */
#include "plan/logic/EditorLayout.h"

#include <algorithm>
#include <cmath>

namespace cindral::plan {

namespace {

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

// Drops the last UTF-8 character of a text.
void DropLastCharacter(std::string& text) {
    // Continuation bytes (10xxxxxx) are popped until a lead or single byte is also gone, so a
    // multi-byte character is never split.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) return;  // the lead byte (or a plain one) ends the character
    }
}

}  // namespace

NavButtonsLayout LayoutNavButtons(int paneHeight, int paneInnerWidth, int buttonHeight, int navButtonWidth,
                                  double twipsPerPixelX, double twipsPerPixelY) {
    NavButtonsLayout layout;
    // VerticalScale(8) pixels of this display: 8 standard pixels, 120 twips.
    layout.Top = Round(paneHeight - buttonHeight - 8.0 * 15.0 / twipsPerPixelY * twipsPerPixelY);
    const int gap = Round(2.0 * twipsPerPixelX);
    // With inner width 2000, button width 1100 and gap 30, 870 < 1130, so captions are short and
    // each button is 366 wide. Next sits at 1604 and Previous at 1178, two gaps apart.
    layout.ShortCaptions = paneInnerWidth - navButtonWidth - gap < gap + navButtonWidth;
    layout.Width = layout.ShortCaptions ? navButtonWidth / 3 : navButtonWidth;
    layout.NextLeft = paneInnerWidth - layout.Width - gap;
    layout.PrevLeft = layout.NextLeft - layout.Width - 2 * gap;
    return layout;
}

std::string DoubleAmpersands(std::string text) {
    std::size_t p = text.find('&');
    while (p != std::string::npos) {
        text.insert(p, 1, '&');
        // The search resumes past the new pair and stops once the pair ends the text.
        if (p + 2 >= text.size()) break;
        p = text.find('&', p + 2);
    }
    return text;
}

std::string FitPaneCaption(const std::string& caption, int limit,
                           const std::function<int(const std::string&)>& measure) {
    std::string text = DoubleAmpersands(caption);
    if (measure(text) < limit) return text;
    text += "...";
    // Each round strips the "...", drops one character and puts "..." back. The size test stops at
    // the bare "..." even when that is still too wide.
    while (measure(text) >= limit && text.size() > 3) {
        text.resize(text.size() - 3);
        DropLastCharacter(text);
        text += "...";
    }
    return text;
}

int InitialBarLeft(int innerWidth) {
    // For inner width 9500: 9500 / 3.8 = 2500, less 30 gives 2470.
    return Round(innerWidth / 3.8 - 30.0);
}

int ClampBarLeft(int left, int windowInnerWidth, double twipsPerPixelX) {
    const int least = Round(60.0 * twipsPerPixelX);
    // most is applied last, so in a window narrower than 260 pixels it wins over least.
    const int most = Round(windowInnerWidth - 200.0 * twipsPerPixelX);
    if (left < least) left = least;
    if (left > most) left = most;
    return left;
}

RightPaneLayout LayoutRightPane(int width, int height, int viewState, int toolbarHeight, int captionHeight) {
    RightPaneLayout layout;
    // In split view with height 6000 and toolbar 400, the tabs take 0 to 2600, the toolbar 2600 to
    // 3000 and the editor the 3000 below. The other states start the editor at captionHeight.
    const int tabHeight = viewState == GuideOnlyView ? height : height / 2 - toolbarHeight;
    layout.TabStrip = {0, 0, width, std::max(0, tabHeight)};
    layout.Toolbar = {0, layout.TabStrip.Top + layout.TabStrip.Height, width, toolbarHeight};
    if (viewState == SplitView) {
        const int top = layout.Toolbar.Top + toolbarHeight;
        layout.Editor = {0, top, width, std::max(0, height - top)};
    } else {
        layout.Editor = {0, captionHeight, width, std::max(0, height - captionHeight)};
    }
    return layout;
}

}  // namespace cindral::plan
