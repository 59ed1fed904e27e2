/*
 * Checks the RTF text escaper against expected bytes and against the reader: text escaped by
 * EscapeRtfText must read back as the original UTF-8 string.
 */
#include "platform/richtext/rtf/RtfEscape.h"
#include "platform/richtext/rtf/RtfReader.h"

#include "RtfTestHelpers.h"

#include <gtest/gtest.h>

namespace cindral::rtf {
namespace {

TEST(RtfEscape, WritesTheBytesTheReportTablesUse) {
    struct Case {
        std::string utf8;
        std::string rtf;
    };
    const Case cases[] = {
        {"Profit & Loss", "Profit & Loss"},
        {"{Gift}\\Cards", "\\{Gift\\}\\\\Cards"},
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},  // code page 1252: raw bytes
        {"A\xE4\xB8\xAD"
         "600",
         "A\\u20013 600"},                            // outside it: \uN and a blank
        {"\xF0\x9F\x98\x80", "\\u-10179 \\u-8704 "},  // beyond the basic plane
        {"x\xFFy", "x\\u-3 y"},                       // invalid UTF-8 -> U+FFFD
    };
    // Numbers above 32767 are written signed: U+FFFD becomes 65533 - 65536 = -3, and each
    // surrogate half is written the same way.
    for (const auto& c : cases) EXPECT_EQ(EscapeRtfText(c.utf8), c.rtf) << c.utf8;
    // EscapeRtfWindows1252 takes text already in code page 1252. It escapes only braces and
    // backslash and leaves the byte E9 as it is.
    EXPECT_EQ(EscapeRtfWindows1252("{a}\\\xE9"), "\\{a\\}\\\\\xE9");
}

TEST(RtfEscape, ReadsBackAsTyped) {
    const std::string typed =
        "{Gift}\\Cards \xE4\xB8\xAD"
        "1 \xC3\xA9";
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc0 " + EscapeRtfText(typed) + "\\par}";
    const Document document = ReadRtf(rtf);
    EXPECT_EQ(testing::TextOf(testing::ParagraphAt(document, 0)), typed);
}

}  // namespace
}  // namespace cindral::rtf
