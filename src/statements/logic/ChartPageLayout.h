#pragma once

#include <array>

namespace cindral {

// Where the pieces of a printed chart page go. Units are twips of the printable area, whose
// corner is 0, 0.
struct PageRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    bool operator==(const PageRect&) const = default;
};

// The header lines of a chart page, in order: the company name (12 points), one blank
// (8 points), the title (10 points) and the period line (8 points).
inline constexpr std::array<double, 4> kChartHeaderPointSizes{12, 8, 10, 8};
inline constexpr double kChartPageNumberPointSize = 12;

struct ChartPageInput {
    double PageWidth = 0;  // the printable width and height
    double PageHeight = 0;
    double TwipsPerPixelX = 1;  // of the printer
    double TwipsPerPixelY = 1;
    std::array<double, 4> LineWidths{};  // each header line's text as printed
    std::array<double, 4> LineHeights{};
    double GraphWidth = 1;  // the chart on screen, any unit: only its shape counts
    double GraphHeight = 1;
    double PageNumberWidth = 0;  // the page number's text, and the height of "1"
    double PageNumberHeight = 0;
};

struct ChartPageLayout {
    std::array<PageRect, 4> Lines;  // each centred, the first at 540 from the top
    PageRect Picture;               // 0.9 of the width, centred, 540 below the period line
    PageRect PageNumber;            // 3 printer pixels in from the lower right corner
};

// Lays out one chart page: the header lines one below the other from 540 twips, each centred;
// the picture 0.9 times the page's width wide, as high as the chart's shape on screen
// gives, centred, its top 540 below the period line (smaller, in the same shape, where it
// would run past the page number's line); the page number right-aligned with its
// right edge 3 printer pixels in from the width and its bottom 3 printer pixels above the
// height.
ChartPageLayout LayOutChartPage(const ChartPageInput& input);

}  // namespace cindral
