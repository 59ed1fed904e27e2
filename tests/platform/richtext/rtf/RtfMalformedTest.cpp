/*
 * Feeds the RTF reader broken and unusual input. Input the reader must reject has to throw Error
 * with exactly the listed message. All other input must read without Error, and its written form
 * must be stable: writing, reading and writing again repeats the first written bytes.
 */
#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfWriter.h"

#include "model/Error.h"

#include <gtest/gtest.h>

#include <string>

namespace cindral::rtf {
namespace {

// Inputs that must end in a clear error.
TEST(RtfMalformed, RefusedWithAMessage) {
    struct Case {
        std::string input;
        const char* message;
    };
    // An empty input and a group not opened by \rtf1 are not RTF. 100000 opening braces pass the
    // nesting limit. A \bin count longer than the rest of the input, or negative, is reported as
    // data running past the end.
    const Case cases[] = {
        {"", "This is not a rich-text file."},
        {"plain text", "This is not a rich-text file."},
        {"{\\rtx1 a}", "This is not a rich-text file."},
        {"{\\rtf1 never closed", "The rich text ends before all of its groups are closed; the file may be incomplete."},
        {"{\\rtf1 {\\b a}", "The rich text ends before all of its groups are closed; the file may be incomplete."},
        {"{\\rtf1" + std::string(100000, '{'), "The rich text nests its groups too deeply."},
        {"{\\rtf1\\fs99999999999 a}", "The rich text holds a number that is too large."},
        {"{\\rtf1{\\pict\\pngblip\\bin100 ab}}",
         "The rich text holds binary data that runs past its end; the file may be incomplete."},
        {"{\\rtf1{\\pict\\pngblip\\bin-5 ab}}",
         "The rich text holds binary data that runs past its end; the file may be incomplete."},
    };
    for (const Case& c : cases) {
        try {
            ReadRtf(c.input);
            ADD_FAILURE() << "no error for " << c.input.substr(0, 40);
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message) << c.input.substr(0, 40);
        }
    }
}

// Damaged or odd input that is read as well as it can be; none of it may crash, and what is
// read must write and read back.
TEST(RtfMalformed, ReadAsWellAsPossible) {
    // The array keeps its embedded NUL. The string is built from its size minus the terminator,
    // because building it from the pointer alone would stop at the NUL.
    static constexpr char kWithNul[] = "{\\rtf1 nul \0 and \x01 controls}";
    const std::string cases[] = {
        "{\\rtf1}",
        "{\\rtf1}trailing garbage {{{",
        "\xEF\xBB\xBF  {\\rtf1 after a byte-order mark}",
        "{\\rtf1 a\\'}",
        "{\\rtf1 a\\'zz b\\'4}",
        "{\\rtf1 \\u}",
        "{\\rtf1 \\u99999999? \\u-99999? \\u1114112?}",
        "{\\rtf1 \\uc99999 \\u65 abc}",
        "{\\rtf1 \\fs-5 \\fs0 \\li-99999 \\ri2147483647 \\sl-2147483648 x\\par}",
        "{\\rtf1 \\cf999 \\cf-1 {\\colortbl;\\red999\\green-4;} \\cf1 x}",
        "{\\rtf1 {\\fonttbl{\\f-1 Neg;}{\\f2147483647 Big;}{\\f0 NoSemicolon}} \\f-1 a \\f7 b}",
        "{\\rtf1 \\cell \\row \\cell}",
        "{\\rtf1 \\row\\row\\trowd\\row}",
        "{\\rtf1 \\trowd" + std::string(5000, ' ') + "\\cellx1\\cellx-99999\\cellx99999 \\intbl a\\cell}",
        "{\\rtf1 \\trowd\\cellx100\\intbl{\\trowd\\cellx200\\row}}",
        "{\\rtf1 {\\pict} {\\pict\\pngblip zz 0} {\\pict\\jpegblip\\picscalex0\\picwgoal-5 123}}",
        "{\\rtf1 {\\field} {\\field{\\fldrslt x}} {\\fldrslt y} {\\fldinst z}}",
        "{\\rtf1 {\\field{\\*\\fldinst CINDRALFIELD}{\\fldrslt a}} {\\field{\\*\\fldinst CINDRALFIELD 3}{\\fldrslt "
        "b}}}",
        "{\\rtf1 {\\field{\\*\\fldinst {\\field{\\*\\fldinst CINDRALFIELD 1 in}{\\fldrslt q}}}{\\fldrslt r}}}",
        "{\\rtf1 {\\field{\\*\\fldinst INCLUDEPICTURE}{\\fldrslt}} {\\field{\\*\\fldinst INCLUDEPICTURE "
        "\"unterminated}}}",
        "{\\rtf1 \\*\\par \\* x {\\*} {\\*\\*\\*}}",
        "{\\rtf1 \\page\\page\\sect\\nestcell\\nestrow\\itap5 x}",
        "{\\rtf1 \\bin5 abcde x}",
        "{\\rtf1 " + std::string(1000, 'a') + "\\" + std::string(1000, 'b') + " c}",
        std::string(kWithNul, sizeof kWithNul - 1),
    };
    for (const std::string& input : cases) {
        try {
            const Document first = ReadRtf(input);
            const std::string written = WriteRtf(first);
            // Only the second write is compared with the first, so the first read may change the
            // input, but the result must settle after one pass.
            EXPECT_EQ(WriteRtf(ReadRtf(written)), written) << input.substr(0, 60);
        } catch (const Error& error) {
            // Any Error here fails the test, because these inputs must be read, not refused.
            ADD_FAILURE() << "error " << error.what() << " for " << input.substr(0, 60);
        }
    }
}

}  // namespace
}  // namespace cindral::rtf
