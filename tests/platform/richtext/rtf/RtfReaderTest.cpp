/*
 * Checks what ReadRtf builds from RTF bodies that Rtf() wraps in a fixed header with a two-font
 * table and a colour table. The tests cover character and paragraph formats, escapes and code
 * pages, symbol-font bullets, skipped destinations, paragraph and page breaks, pictures and page
 * setup. Results are read from the Document's blocks; the ParagraphAt, TextOf and RunText helpers
 * give paragraphs and their UTF-8 text. Some cases also write with WriteRtf and read again to
 * check the result survives.
 */
#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfWriter.h"

#include "RtfTestHelpers.h"

#include <gtest/gtest.h>

namespace cindral::rtf {
namespace {

using testing::ParagraphAt;
using testing::RunText;
using testing::TextOf;

// \deff0 in the header makes font 0, Arial, the document default.
constexpr const char* kFonts = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}";
// Colour 0 is the empty entry before the first semicolon, so \cf1 is red and index 2 is blue.
constexpr const char* kColors = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

std::string Rtf(const std::string& body) {
    return std::string("{\\rtf1\\ansi\\deff0") + kFonts + kColors + body + "}";
}

TEST(RtfReader, CharacterFormatsFollowGroupsAndPlain) {
    // The five runs are a, b, c, d and e. Each group opened or closed splits a run, and \plain
    // resets the format.
    const Document document = ReadRtf(Rtf("\\f1\\fs20 a{\\b b{\\i\\ul c}}{\\cf1\\highlight2 d}\\plain e\\par"));
    ASSERT_EQ(document.blocks.size(), 1u);
    const Paragraph& paragraph = ParagraphAt(document, 0);
    ASSERT_EQ(paragraph.content.size(), 5u);
    EXPECT_EQ(document.defaultFontName, "Arial");

    const CharFormat& a = paragraph.content[0].format;
    EXPECT_EQ(RunText(paragraph.content[0]), "a");
    EXPECT_EQ(a.fontName, "Times New Roman");
    // fontSize keeps the \fs value, which counts half points, so \fs20 is 20.
    EXPECT_EQ(a.fontSize, 20);
    EXPECT_FALSE(a.bold);

    const CharFormat& c = paragraph.content[2].format;
    EXPECT_TRUE(c.bold && c.italic && c.underline);
    EXPECT_EQ(c.fontSize, 20);

    const CharFormat& d = paragraph.content[3].format;
    EXPECT_FALSE(d.bold);
    EXPECT_EQ(d.color, (Color{255, 0, 0}));
    EXPECT_EQ(d.background, (Color{0, 0, 255}));

    const CharFormat& e = paragraph.content[4].format;
    // After \plain the run has the default Arial at 24 and no colour.
    EXPECT_EQ(e.fontName, "Arial");
    EXPECT_EQ(e.fontSize, 24);
    EXPECT_FALSE(e.color.has_value());
}

TEST(RtfReader, SpecialCharactersAndEncodings) {
    struct Case {
        const char* body;
        const char* text;
    };
    const Case cases[] = {
        {"caf\\'e9\\par", "caf\xC3\xA9"},                                      // Windows-1252 escape
        {"\\'80 \\'93q\\'94\\par", "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},  // euro and quotes
        {"\\u1046?\\u-3?\\par", "\xD0\x96\xEF\xBF\xBD"},                       // \uN, negative N
        {"\\uc2\\u1046xy z\\par", "\xD0\x96 z"},                               // two fallback characters
        {"\\uc0\\u1046x\\par", "\xD0\x96x"},                                   // no fallback
        {"\\u-10179?\\u-8704?\\par", "\xF0\x9F\x98\x80"},                      // a surrogate pair
        {"\\u-10179?x\\par", "\xEF\xBF\xBDx"},                                 // a lone high surrogate
        {"a\\tab b\\line c\\par",
         "a\tb\xE2\x80\xA8"
         "c"},
        {"\\\\ \\{ \\}\\~\\_\\-\\par", "\\ { }\xC2\xA0\xE2\x80\x91"},
        {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\par",
         "\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"},
        {"raw \xE9\x80\r\nline\\par", "raw \xC3\xA9\xE2\x82\xACline"},  // 8-bit bytes, line ends ignored
        {"a{\\v hidden}b\\par", "ab"},
    };
    for (const Case& c : cases) {
        const Document document = ReadRtf(Rtf(c.body));
        ASSERT_EQ(document.blocks.size(), 1u) << c.body;
        EXPECT_EQ(TextOf(ParagraphAt(document, 0)), c.text) << c.body;
    }
}

// Bullets of the symbol fonts no other font shows become the characters they look like, in
// the document's font, and stay so when written and read again.
TEST(RtfReader, SymbolFontBulletsStayVisible) {
    // Fonts 2 and 3 use \fcharset2, the symbol character set.
    constexpr const char* kSymbolFonts =
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f2\\fnil\\fcharset2 Symbol;}{\\f3\\fnil\\fcharset2 Wingdings;}}";
    struct Case {
        const char* body;
        const char* text;
        const char* firstFont;
    };
    // A mapped mark moves the run to the document's Arial. A mark with no mapping in Wingdings
    // keeps that font and its private-use character, and characters in Symbol that are not bullets
    // stay as read.
    const Case cases[] = {
        // As written for a list item of a .docx: the private-use character, the font elsewhere.
        {"{\\listtext\\pard\\plain \\rtlch\\af2 \\ltrch \\u61623\\'3f\\tab}Item\\par", "\xE2\x80\xA2\tItem", "Arial"},
        {"{\\f2 \\u61623\\'3f}\\tab Item\\par", "\xE2\x80\xA2\tItem", "Arial"},
        {"{\\pntext\\f2\\'b7\\tab}Item\\par", "\xE2\x80\xA2\tItem", "Arial"},
        {"{\\f3 \\'a7\\'d8\\u61692\\'3f}\\par", "\xE2\x96\xAA\xE2\x9E\xA2\xE2\x9C\x94", "Arial"},
        {"{\\f3 \\u61623\\'3f}\\par", "\xEF\x82\xB7", "Wingdings"},  // no such mark in this font: kept
        {"{\\f2 a\\'e9}\\par", "a\xC3\xA9", "Symbol"},               // other characters as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const Document document = ReadRtf(std::string("{\\rtf1\\ansi\\deff0") + kSymbolFonts + c.body + "}");
        ASSERT_EQ(document.blocks.size(), 1u);
        const Paragraph& paragraph = ParagraphAt(document, 0);
        EXPECT_EQ(TextOf(paragraph), c.text);
        EXPECT_EQ(paragraph.content.at(0).format.fontName, c.firstFont);
        // Text and font must be the same after WriteRtf and a second read.
        const Document again = ReadRtf(WriteRtf(document));
        EXPECT_EQ(TextOf(ParagraphAt(again, 0)), c.text);
        EXPECT_EQ(ParagraphAt(again, 0).content.at(0).format.fontName, c.firstFont);
    }
}

TEST(RtfReader, SkipsDestinationsThatAreNotText) {
    // Metadata, the style sheet, the header, unknown \* groups, bookmarks, object data and
    // \nonshppict are dropped. An object's \result and the \listtext bullet and tab are kept, in
    // document order.
    const Document document =
        ReadRtf(Rtf("{\\info{\\title T}{\\author A}}{\\stylesheet{\\s1 Heading;}}{\\*\\generator Writer 1;}"
                    "{\\header head\\par}{\\*\\unknowndest {nested} text}{\\*\\bkmkstart b}"
                    "{\\object\\objemb{\\*\\objdata 0102}{\\result shown}}{\\nonshppict{\\pict\\wmetafile8 00}}"
                    "{\\listtext \\'b7\\tab}kept\\par"));
    ASSERT_EQ(document.blocks.size(), 1u);
    EXPECT_EQ(TextOf(ParagraphAt(document, 0)), "shown\xC2\xB7\tkept");
}

TEST(RtfReader, ParagraphFormats) {
    const Document document =
        ReadRtf(Rtf("\\pard\\qc\\li720\\ri360\\fi-180\\sb120\\sa240\\sl360\\slmult1 centred\\par"
                    "\\pard\\qr\\sl-240 exact\\par"
                    "\\pard\\qj\\sl300\\slmult0\\tqr\\tx9000\\tx1440\\tqc\\tx4000 tabs\\par"
                    "\\pard\\brdrt\\brdrs\\brdrw30\\brdrb\\brdrs framed\\par"));
    ASSERT_EQ(document.blocks.size(), 4u);
    const ParagraphFormat& centred = ParagraphAt(document, 0).format;
    EXPECT_EQ(centred.alignment, Alignment::Center);
    EXPECT_EQ(centred.leftIndent, 720);
    EXPECT_EQ(centred.rightIndent, 360);
    EXPECT_EQ(centred.firstLineIndent, -180);
    EXPECT_EQ(centred.spaceBefore, 120);
    EXPECT_EQ(centred.spaceAfter, 240);
    // \slmult1 makes \sl proportional to a 240-twip line, so 360 becomes 150 percent.
    EXPECT_EQ(centred.lineSpacing, (LineSpacing{LineSpacingRule::Proportional, 150}));

    const ParagraphFormat& exact = ParagraphAt(document, 1).format;
    EXPECT_EQ(exact.alignment, Alignment::Right);
    EXPECT_EQ(exact.leftIndent, 0);
    // A negative \sl without \slmult is an exact line height; \pard has reset the indents to 0.
    EXPECT_EQ(exact.lineSpacing, (LineSpacing{LineSpacingRule::Exactly, 240}));

    const ParagraphFormat& tabs = ParagraphAt(document, 2).format;
    EXPECT_EQ(tabs.alignment, Alignment::Justify);
    // A positive \sl with \slmult0 is an at-least line height.
    EXPECT_EQ(tabs.lineSpacing, (LineSpacing{LineSpacingRule::AtLeast, 300}));
    // \tqr and \tqc apply to the \tx that follows them, and the stops are kept sorted by position
    // whatever order they were written in.
    ASSERT_EQ(tabs.tabs.size(), 3u);
    EXPECT_EQ(tabs.tabs[0], (TabStop{TabKind::Left, 1440}));
    EXPECT_EQ(tabs.tabs[1], (TabStop{TabKind::Center, 4000}));
    EXPECT_EQ(tabs.tabs[2], (TabStop{TabKind::Right, 9000}));

    const ParagraphFormat& framed = ParagraphAt(document, 3).format;
    // Only the top side gives \brdrw, and the frame's single width keeps that 30.
    EXPECT_EQ(framed.frame.sides, kBorderTop | kBorderBottom);
    EXPECT_EQ(framed.frame.width, 30);
}

TEST(RtfReader, ParagraphEndsAndPageBreaks) {
    struct Case {
        const char* body;
        std::vector<std::string> texts;
        std::vector<bool> breaks;
    };
    // A last paragraph without \par is still kept, and \par\par adds an empty one. \page and
    // \pagebb mark the next paragraph as starting a page, but \sect does not. A backslash before a
    // newline ends a paragraph like \par, and an empty body gives no blocks.
    const Case cases[] = {
        {"one\\par two\\par", {"one", "two"}, {false, false}},
        {"one\\par two", {"one", "two"}, {false, false}},
        {"one\\par\\par", {"one", ""}, {false, false}},
        {"one\\page two\\par", {"one", "two"}, {false, true}},
        {"one\\page", {"one", ""}, {false, true}},
        {"one\\par\\pard\\pagebb two\\par", {"one", "two"}, {false, true}},
        {"one\\sect two\\par", {"one", "two"}, {false, false}},
        {"one\\\ntwo\\par", {"one", "two"}, {false, false}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        const Document document = ReadRtf(Rtf(c.body));
        ASSERT_EQ(document.blocks.size(), c.texts.size()) << c.body;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(TextOf(ParagraphAt(document, i)), c.texts[i]) << c.body;
            EXPECT_EQ(ParagraphAt(document, i).format.pageBreakBefore, c.breaks[i]) << c.body << " " << i;
        }
    }
}

TEST(RtfReader, PngAndJpegPicturesWithScale) {
    // Hex digits may be split by blanks and newlines. The picture inside \*\shppict is read, while
    // the \wmetafile8 picture and the \pict with no data are dropped.
    const Document document =
        ReadRtf(Rtf("a{\\pict\\pngblip\\picw2\\pich3\\picwgoal30\\pichgoal45\\picscalex50\\picscaley200\n8950 4e\n47}"
                    "{\\*\\shppict{\\pict\\jpegblip ffd8ffe0}}{\\pict\\wmetafile8 0102}{\\pict\\pngblip}b\\par"));
    const Paragraph& paragraph = ParagraphAt(document, 0);
    // The four items are a, the PNG, the JPEG and b.
    ASSERT_EQ(paragraph.content.size(), 4u);
    const auto& png = std::get<Picture>(paragraph.content[1].content);
    EXPECT_EQ(png.type, PictureType::Png);
    EXPECT_EQ(png.data, (std::vector<std::uint8_t>{0x89, 0x50, 0x4E, 0x47}));
    EXPECT_EQ(png.pixelWidth, 2);
    EXPECT_EQ(png.pixelHeight, 3);
    EXPECT_EQ(png.goalWidth, 30);
    EXPECT_EQ(png.goalHeight, 45);
    EXPECT_EQ(png.scaleX, 50);
    EXPECT_EQ(png.scaleY, 200);
    const auto& jpeg = std::get<Picture>(paragraph.content[2].content);
    EXPECT_EQ(jpeg.type, PictureType::Jpeg);
    EXPECT_EQ(jpeg.data.size(), 4u);
    // Scale is 100 when the RTF gives none.
    EXPECT_EQ(jpeg.scaleX, 100);
    EXPECT_EQ(RunText(paragraph.content[3]), "b");
}

TEST(RtfReader, BinaryPictureData) {
    // \bin4 takes the four bytes after the delimiting blank as raw data, braces and backslash
    // included.
    std::string body = "{\\pict\\pngblip\\bin4 ";
    body += std::string("\x00\x7B\x7D\x5C", 4);  // NUL and the bytes of { } \ are data here
    body += "}";
    const Document document = ReadRtf(Rtf(body));
    const auto& picture = std::get<Picture>(ParagraphAt(document, 0).content.at(0).content);
    EXPECT_EQ(picture.data, (std::vector<std::uint8_t>{0x00, 0x7B, 0x7D, 0x5C}));
}

TEST(RtfReader, PageSetup) {
    const Document document = ReadRtf(Rtf("\\paperw11906\\paperh16838\\margl1134\\margr1000\\margt700\\margb1455 x"));
    ASSERT_TRUE(document.page.has_value());
    // PageSetup holds paper width and height, then the left, right, top and bottom margins.
    EXPECT_EQ(*document.page, (PageSetup{11906, 16838, 1134, 1000, 700, 1455}));
}

TEST(RtfReader, DocumentWithoutFontTableUsesNoFontName) {
    // With no font table and no \deff, runs carry an empty font name.
    const Document document = ReadRtf("{\\rtf1 plain}");
    EXPECT_EQ(ParagraphAt(document, 0).content.at(0).format.fontName, "");
    EXPECT_EQ(TextOf(ParagraphAt(document, 0)), "plain");
}

}  // namespace
}  // namespace cindral::rtf
