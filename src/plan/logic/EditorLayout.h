#pragma once

#include <functional>
#include <string>

namespace cindral::plan {

// The plan editor's layout rules, in twips. A "pixel" is the display's twips per pixel (15 on
// a standard display), so that margins keep their size on screen.

struct TwipRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TwipRect&) const = default;
};

// ---- Previous and Next under the outline
struct NavButtonsLayout {
    bool ShortCaptions = false;  // "<&P" and ">&N" in place of "< &Previous" and "&Next >"
    int Width = 0;
    int Top = 0;
    int NextLeft = 0;
    int PrevLeft = 0;
};
// The buttons 8 standard pixels above the pane's bottom at its right end, 2 pixels apart;
// full captions while the pane holds two full buttons and their gaps, else a third of the width.
NavButtonsLayout LayoutNavButtons(int paneHeight, int paneInnerWidth, int buttonHeight, int navButtonWidth,
                                  double twipsPerPixelX, double twipsPerPixelY);
inline constexpr const char* PrevCaption = "< &Previous";
inline constexpr const char* NextCaption = "&Next >";
inline constexpr const char* PrevShortCaption = "<&P";
inline constexpr const char* NextShortCaption = ">&N";

// ---- The pane caption
// Every "&" doubled, so that a label shows it instead of taking it for an access key.
std::string DoubleAmpersands(std::string text);
// The caption fitted left of a limit: ampersands doubled; when it is not narrower than limit,
// cut one character at a time and ended with "..." until it is, stopping at the bare "...".
// measure gives a text's width in twips (UTF-8 in).
std::string FitPaneCaption(const std::string& caption, int limit,
                           const std::function<int(const std::string&)>& measure);

// ---- The splitter bar
// Where the first layout puts the bar: the window's inner width / 3.8 less 30 twips.
int InitialBarLeft(int innerWidth);
// Where every resize after the first activation puts it.
inline constexpr int ActivatedBarLeft = 4000;
// The end of a drag: no nearer the left than 60 pixels, no nearer the window's right edge than
// 200 pixels.
int ClampBarLeft(int left, int windowInnerWidth, double twipsPerPixelX);

// ---- The right pane
// 0 guide above the editor, 1 the guide only, 2 the editor only.
enum ViewStates { SplitView = 0, GuideOnlyView = 1, EditorOnlyView = 2 };
struct RightPaneLayout {
    TwipRect TabStrip;  // the guide tabs with the guide pane inside
    TwipRect Toolbar;
    TwipRect Editor;
};
// W and H the pane's inner size; captionHeight the caption panel's height (0 in this program).
RightPaneLayout LayoutRightPane(int width, int height, int viewState, int toolbarHeight, int captionHeight);

}  // namespace cindral::plan
