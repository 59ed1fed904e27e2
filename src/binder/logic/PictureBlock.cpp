/*
 * Writes the RTF of the one-row, one-cell table that stands in place of a picture object. A found
 * picture becomes an INCLUDEPICTURE field; a missing picture or failed object becomes a shaded,
 * bordered cell with a bold line and an italic line. Every block starts from the same header, with
 * one Arial font at 8 points and a colour table. Path and caption text go through
 * rtf::EscapeRtfText, while backslashes in the path are written separately by EscapedPath.
 */
#include "binder/logic/PictureBlock.h"

#include "platform/richtext/rtf/RtfEscape.h"

namespace cindral::binder {

namespace {

// The colour table starts with the auto entry, so index 3 is the 223 grey that \clcbpat3 uses for
// the shading.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red223\\green223\\blue223;"
    "\\red240\\green240\\blue240;}\\plain\\f0\\fs16\\li0\\ri0";

// The path as RTF text in which every backslash reads as `perBackslash` backslashes once the
// text is unescaped.
std::string EscapedPath(std::string_view path, int perBackslash) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('\\', start);
        // The text between backslashes is escaped as it is; a length of npos takes the rest of the
        // path.
        out += rtf::EscapeRtfText(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        // Each pass writes two backslash characters, which RTF reads as one. A perBackslash of 2
        // therefore writes four for each backslash of the path.
        for (int i = 0; i < perBackslash; ++i) out += "\\\\";
        start = slash + 1;
    }
    return out;
}

// A shaded cell with all four borders: bold and centred the first line (RTF text already),
// below it in italics the second.
std::string ShadedCellBlock(const PictureGeometry& geometry, const std::string& boldRtf, std::string_view italic) {
    const std::string crlf = "\r\n";
    std::string rtf(kHeader);
    rtf += crlf + "\\trowd\\trgaph0\\trleft" + std::to_string(geometry.Left) + " " + crlf;
    // The shading and the four borders apply to the one cell that the following \cellx closes.
    for (const char* line : {"\\clcbpat3 ", "\\clbrdrt ", "\\clbrdrb ", "\\clbrdrl ", "\\clbrdrr "}) rtf += line + crlf;
    rtf += "\\cellx" + std::to_string(geometry.Left + geometry.Width) + " " + crlf;
    // No \pard follows the \qc, so the italic second line stays centred as well.
    rtf += "\\par\\qc\\b " + boldRtf + "\\b0\\par\\i " + std::string(italic) + "\\cell " + crlf;
    rtf += "\\row" + crlf + "}";
    return rtf;
}

}  // namespace

bool IsPathNameable(std::string_view utf8Path) {
    return utf8Path.find('"') == std::string_view::npos;
}

std::string PictureBlockRtf(const PictureGeometry& geometry, int alignment, bool found, std::string_view utf8Path) {
    if (!found) return ShadedCellBlock(geometry, "Image file " + EscapedPath(utf8Path, 1), "Not Found");
    const std::string crlf = "\r\n";
    std::string rtf(kHeader);
    rtf += crlf + "\\trowd\\trgaph0\\trleft" + std::to_string(geometry.Left) + " " + crlf;
    rtf += "\\cellx" + std::to_string(geometry.Left + geometry.Width) + " " + crlf;
    static constexpr const char* kAlign[] = {"\\par\\ql", "\\par\\qc", "\\par\\qr"};
    // Any other alignment writes neither the field nor \cell.
    if (alignment >= 0 && alignment <= 2) {
        rtf += kAlign[alignment];
        rtf +=
            "{\\field{\\*\\fldinst INCLUDEPICTURE \"" + EscapedPath(utf8Path, 2) + "\"}{\\fldrslt {}}}\\cell " + crlf;
    }
    rtf += "\\row" + crlf + "}";
    return rtf;
}

std::string UnavailableBlockRtf(const PictureGeometry& geometry, std::string_view caption) {
    return ShadedCellBlock(geometry, rtf::EscapeRtfText(caption), "Not Available");
}

}  // namespace cindral::binder
