#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cindral {

// Which picture of a chart a graph object of the plan document shows, and where its block's
// row stands. The picture is drawn in a hidden window of its own, never in the chart window
// the user has open.
struct ChartOutputMode {
    int Period = 4;     // 1 to 3 a year, 4 the summary: the chart whose picture is made
    int Alignment = 1;  // 0 left, 1 centre, 2 right: where the block's row stands

    static ChartOutputMode PlanExport(int period, int alignment) {
        ChartOutputMode mode;
        mode.Period = period;
        mode.Alignment = alignment;
        return mode;
    }
    // The chart written (0 to 3) for a period; a period outside 1 to 4 counts as the summary.
    int GraphIndex() const { return Period >= 1 && Period <= 4 ? Period - 1 : 3; }

    bool operator==(const ChartOutputMode&) const = default;
};

// The binder's left offset of an object row in twips, for an alignment (0 left, 1 centre,
// 2 right) and the object's width; the binder passes its own (ObjectAlignment).
using ObjectAlignmentFunction = std::function<std::int32_t(int alignment, std::int32_t objectWidth)>;

// ObjectAlignment of a page outside a paragraph: U = page width - left margin - right margin
// - 70; the offset is 70 plus 0 (left), U \ 2 - width \ 2 (centre) or U - width (right).
struct PageObjectAlignment {
    std::int32_t PageWidth = 12240;
    std::int32_t LeftMargin = 1440;
    std::int32_t RightMargin = 1440;
    std::int32_t operator()(int alignment, std::int32_t objectWidth) const;
};

// The hidden window a chart picture is drawn in, in twips, and the scaling rule: a probe
// picture wider than 7000 twips shrinks the window by 6855 / its width (single precision).
inline constexpr int kExportWindowWidth = 6990;
inline constexpr int kExportWindowHeight = 4185;
struct ExportWindowSize {
    float Width = kExportWindowWidth;
    float Height = kExportWindowHeight;
    float Scale = 1.0F;
};
ExportWindowSize ExportWindowSizeFor(float probeWidthTwips);

// The width of a chart block's row for the export window's whole-twip inner width.
inline std::int32_t ChartBlockWidth(std::int32_t cellBase) {
    return cellBase - 70;
}

// The space kept between a chart picture and each side of its frame, in twips.
inline constexpr int kChartPictureInset = 60;
// The window size shrunk further, when need be, so that its picture stands inside the block's
// frame of `cellWidth` twips with kChartPictureInset on either side.
ExportWindowSize FitExportToCell(ExportWindowSize size, std::int32_t cellWidth);

// The natural width in twips of a picture of `pixels` at `dotsPerMeter`.
double PictureTwips(int pixels, int dotsPerMeter);

// A folder or file path for the picture field of the block: every "\" as four backslashes,
// braces and characters beyond ASCII escaped as RTF text.
std::string EscapePicturePath(std::string_view utf8Path);

// The chart variant of the block: one line of code page 1252 text ending in CR LF, a row
// from left to left + width with four borders, a bold centred title, an italic period line and
// the picture field. Title and period line are UTF-8 and escaped here.
std::string ChartBlockRtf(std::int32_t left, std::int32_t width, std::string_view title, std::string_view periodLine,
                          std::string_view escapedPicturePath);

// The block of a picture: cellBase is the whole-twip inner width of the export window, the
// row's width cellBase - 70 and its left edge the binder's offset for it.
std::string WriteChartRtfText(std::int32_t cellBase, int alignment, const ObjectAlignmentFunction& objectAlignment,
                              std::string_view title, std::string_view periodLine, std::string_view escapedFolder,
                              std::string_view pictureFile);

}  // namespace cindral
