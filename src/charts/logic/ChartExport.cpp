/*
 * Builds the RTF block that places a chart picture in the plan document and works out the sizes
 * behind it. ExportWindowSizeFor shrinks the hidden export window from a probe picture's width,
 * FitExportToCell shrinks it again to fit a cell, and PictureTwips turns pixels into twips.
 * WriteChartRtfText derives the row width from the window's inner width and takes the left edge
 * from the binder's alignment function, or a default page one. It passes both, with a path
 * EscapePicturePath has prepared, to ChartBlockRtf.
 */
#include "charts/logic/ChartExport.h"

#include "platform/richtext/rtf/RtfEscape.h"

namespace cindral {

std::int32_t PageObjectAlignment::operator()(int alignment, std::int32_t objectWidth) const {
    // With the defaults, U = 12240 - 1440 - 1440 - 70 = 9290.
    const std::int32_t usable = PageWidth - LeftMargin - RightMargin - 70;
    switch (alignment) {
        case 1:
            // Each half is divided separately in integer arithmetic; e.g. width 6920 gives 70 +
            // 4645 - 3460 = 1255.
            return 70 + usable / 2 - objectWidth / 2;
        case 2:
            // Example: width 6920 gives 70 + 9290 - 6920 = 2440; an object wider than U gives an
            // offset below 70.
            return 70 + usable - objectWidth;
        default:
            break;
    }
    // Left alignment and any value other than 1 or 2.
    return 70;
}

ExportWindowSize ExportWindowSizeFor(float probeWidthTwips) {
    ExportWindowSize size;
    // At or below 7000 the default window with Scale 1 comes back unchanged; a probe of 9000 gives
    // Scale 0.7617, width about 5324 and height about 3188.
    if (probeWidthTwips > 7000.0F) {
        size.Scale = 6855.0F / probeWidthTwips;
        size.Width = size.Scale * static_cast<float>(kExportWindowWidth);
        size.Height = size.Scale * static_cast<float>(kExportWindowHeight);
    }
    return size;
}

ExportWindowSize FitExportToCell(ExportWindowSize size, std::int32_t cellWidth) {
    const float room = static_cast<float>(cellWidth - 2 * kChartPictureInset);
    // A cell of 120 twips or less, or a window that already fits, leaves the size as it is.
    if (room <= 0.0F || size.Width <= room) return size;
    // Scale is multiplied as well so it stays the total shrink; e.g. width 6990 in a 6000 cell
    // gives room 5880, factor 0.8412 and height about 3520.
    const float factor = room / size.Width;
    size.Width = room;
    size.Height *= factor;
    size.Scale *= factor;
    return size;
}

double PictureTwips(int pixels, int dotsPerMeter) {
    if (dotsPerMeter <= 0) return pixels * 15.0;  // no resolution recorded: a standard display
    // Pixels over dots per inch, times 1440; 96 pixels at 3780 dots per meter come to about 1440
    // twips.
    return pixels / (dotsPerMeter * 0.0254) * 1440.0;
}

std::string EscapePicturePath(std::string_view utf8Path) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = utf8Path.find('\\', start);
        // Each stretch between backslashes is escaped on its own; with no further backslash npos
        // takes the rest of the path.
        out += rtf::EscapeRtfText(utf8Path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        // The separator goes out as four backslashes, so "C:\a" becomes "C:", four backslashes and
        // "a".
        out += "\\\\\\\\";
        start = slash + 1;
    }
    return out;
}

std::string ChartBlockRtf(std::int32_t left, std::int32_t width, std::string_view title, std::string_view periodLine,
                          std::string_view escapedPicturePath) {
    // Fixed header: code page 1252, one Arial font, a colour table, and plain 8-point text.
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red223\\green223\\blue223;"
        "\\red240\\green240\\blue240;}\\plain\\f0\\fs16\\li0\\ri0";
    rtf += "\\trowd\\trgaph0\\trleft" + std::to_string(left) + " ";
    rtf += "\\clbrdrt \\clbrdrb \\clbrdrl \\clbrdrr ";
    // \cellx takes the right edge as an absolute position, hence left + width.
    rtf += "\\cellx" + std::to_string(left + width) + " ";
    // Only title and period line are escaped here; the picture path is written as given and must
    // already be escaped.
    rtf += "\\par\\qc\\b " + rtf::EscapeRtfText(title) + "\\b0\\par\\i " + rtf::EscapeRtfText(periodLine) + "\\i0\\par";
    rtf += "{\\field{\\*\\fldinst INCLUDEPICTURE \"";
    rtf += escapedPicturePath;
    // The field's result group stays empty, so the picture comes from the INCLUDEPICTURE
    // instruction alone.
    rtf += "\"}{\\fldrslt {}}}";
    rtf += "\\cell \\row}\r\n";
    return rtf;
}

std::string WriteChartRtfText(std::int32_t cellBase, int alignment, const ObjectAlignmentFunction& objectAlignment,
                              std::string_view title, std::string_view periodLine, std::string_view escapedFolder,
                              std::string_view pictureFile) {
    const std::int32_t width = ChartBlockWidth(cellBase);
    // An empty function falls back to the default page margins.
    const std::int32_t left =
        objectAlignment ? objectAlignment(alignment, width) : PageObjectAlignment{}(alignment, width);
    // Folder and file are joined as they stand; no separator is added between them.
    return ChartBlockRtf(left, width, title, periodLine, std::string(escapedFolder) + std::string(pictureFile));
}

}  // namespace cindral
