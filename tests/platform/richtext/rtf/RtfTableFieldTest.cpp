/*
 * Checks how the reader turns RTF tables and fields into blocks. It covers cell widths, borders
 * and shading, rows with missing or extra cells, page breaks after a table, CINDRALFIELD fields
 * and INCLUDEPICTURE fields. Each test runs ReadRtf on a literal string and walks the Document's
 * blocks through the helpers in RtfTestHelpers.h. The last test round-trips the instruction
 * builders and parsers from RtfFieldCode.h directly.
 */
#include "platform/richtext/rtf/RtfFieldCode.h"
#include "platform/richtext/rtf/RtfReader.h"

#include "RtfTestHelpers.h"

#include <gtest/gtest.h>

namespace cindral::rtf {
namespace {

using testing::ParagraphAt;
using testing::RunText;
using testing::TableAt;
using testing::TextOf;

// Flattens one cell to a string so a test can compare a whole cell at once. Paragraphs are joined
// with '|', so an empty paragraph still shows up: "" and "a" give "|a". The at() calls throw on a
// row or column that does not exist.
std::string CellText(const Table& table, std::size_t row, std::size_t column) {
    std::string text;
    const Cell& cell = table.rows.at(row).cells.at(column);
    for (std::size_t i = 0; i < cell.paragraphs.size(); ++i) {
        // The separator only goes between paragraphs, so a cell with a single paragraph has no '|'
        // at all.
        if (i > 0) text += '|';
        text += TextOf(cell.paragraphs[i]);
    }
    return text;
}

TEST(RtfTable, WordProcessorTableWithBordersWidthsAndShading) {
    // The colour table's entry 0 is the empty one before the first ';', so \clcbpat1 refers to the
    // 240/240/250 entry.
    const Document document = ReadRtf(
        "{\\rtf1{\\colortbl;\\red240\\green240\\blue250;}before\\par"
        "\\trowd\\trgaph108\\trleft-108\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\clcbpat1\\cellx2000"
        "\\clbrdrb\\brdrdb\\brdrw20\\cellx5000"
        "\\pard\\intbl Name\\cell\\qr Balance\\cell\\row"
        "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx5000"
        "\\pard\\intbl Bank\\par second\\cell 1,000\\cell\\row"
        "\\pard after\\par}");
    // Expects three blocks, the paragraph before, the table and the paragraph after, so the table
    // must close at the \pard that has no \intbl.
    ASSERT_EQ(document.blocks.size(), 3u);
    EXPECT_EQ(TextOf(ParagraphAt(document, 0)), "before");
    EXPECT_EQ(TextOf(ParagraphAt(document, 2)), "after");
    const Table& table = TableAt(document, 1);
    EXPECT_EQ(table.leftOffset, -108);
    EXPECT_EQ(table.cellGap, 108);
    ASSERT_EQ(table.rows.size(), 2u);
    ASSERT_EQ(table.rows[0].cells.size(), 2u);
    EXPECT_EQ(CellText(table, 0, 0), "Name");
    EXPECT_EQ(CellText(table, 0, 1), "Balance");
    EXPECT_EQ(CellText(table, 1, 0), "Bank|second");
    EXPECT_EQ(CellText(table, 1, 1), "1,000");
    const Cell& first = table.rows[0].cells[0];
    // A cell's width runs from the previous edge, or from \trleft for the first cell: 2000 -
    // (-108) = 2108.
    EXPECT_EQ(first.width, 2108);
    // Only the sides named by \clbrdrX count, here top and left. \clcbpat does not add a border
    // side.
    EXPECT_EQ(first.borders.sides, kBorderTop | kBorderLeft);
    EXPECT_EQ(first.borders.width, 10);
    EXPECT_EQ(first.background, (Color{240, 240, 250}));
    const Cell& second = table.rows[0].cells[1];
    // 5000 - 2000 = 3000. The \brdrdb double style reads back as only the bottom side and the
    // \brdrw20 width.
    EXPECT_EQ(second.width, 3000);
    EXPECT_EQ(second.borders, (Borders{kBorderBottom, 20}));
    EXPECT_EQ(second.paragraphs.at(0).format.alignment, Alignment::Right);
}

// Tables written without \intbl, as the report and chart block files are: the paragraphs
// between \trowd and \row belong to the row.
TEST(RtfTable, RowWithoutIntblAndCellBordersWithoutStyle) {
    // \li60, \ri30 and \sl-240 come before \trowd and no \pard resets them, so they carry into the
    // cell paragraphs.
    const Document document = ReadRtf(
        "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red245\\green245\\blue245;}"
        "\\plain\\f0\\fs16\\li60\\ri30\\sl-240"
        "\\trowd\\trgaph70\\trleft500 \\clbrdrt \\clbrdrl \\clbrdrr \\cellx4000 "
        "\\par\\qc\\b Cash Plan\\b0\\par\\i For years ending\\i0\\par\\cell \\row"
        "\\trowd\\trgaph70\\trleft500 \\clbrdrb \\clbrdrl \\cellx3000 \\clbrdrb \\clbrdrr \\cellx4000 "
        "\\ql Sales\\cell \\qr 1,000\xA0\\cell \\row}\r\n");
    ASSERT_EQ(document.blocks.size(), 1u);
    const Table& table = TableAt(document, 0);
    EXPECT_EQ(table.leftOffset, 500);
    ASSERT_EQ(table.rows.size(), 2u);
    // There are four paragraphs: an empty one from the leading \par, two with text, and an empty
    // last one left between the final \par and \cell.
    EXPECT_EQ(CellText(table, 0, 0), "|Cash Plan|For years ending|");
    const Cell& title = table.rows[0].cells[0];
    EXPECT_EQ(title.borders.sides, kBorderTop | kBorderLeft | kBorderRight);
    // 4000 - 500 = 3500, measured from \trleft500.
    EXPECT_EQ(title.width, 3500);
    EXPECT_EQ(title.paragraphs[1].format.alignment, Alignment::Center);
    EXPECT_TRUE(title.paragraphs[1].content[0].format.bold);
    EXPECT_TRUE(title.paragraphs[2].content[0].format.italic);
    // This is the \li60 from before the row, still in force in the cell.
    EXPECT_EQ(title.paragraphs[1].format.leftIndent, 60);
    // A negative \sl value reads as an exact line spacing of its magnitude.
    EXPECT_EQ(title.paragraphs[1].format.lineSpacing, (LineSpacing{LineSpacingRule::Exactly, 240}));
    EXPECT_EQ(CellText(table, 1, 0), "Sales");
    // The single byte \xA0 of code page 1252 comes back as the two-byte UTF-8 sequence.
    EXPECT_EQ(CellText(table, 1, 1), "1,000\xC2\xA0");
    EXPECT_EQ(table.rows[1].cells[1].paragraphs[0].format.alignment, Alignment::Right);
}

// The row definition and the cells actually written disagree both ways here, and the last row
// never reaches \row.
TEST(RtfTable, RowsWithMissingOrExtraCellsAndUnclosedTable) {
    const Document document = ReadRtf(
        "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell\\row"
        "\\trowd\\cellx1000\\pard\\intbl b\\cell c\\cell\\row"
        "\\pard\\intbl dangling}");
    const Table& table = TableAt(document, 0);
    ASSERT_EQ(table.rows.size(), 3u);
    ASSERT_EQ(table.rows[0].cells.size(), 3u);  // defined cells without text are empty cells
    EXPECT_EQ(CellText(table, 0, 2), "");
    ASSERT_EQ(table.rows[1].cells.size(), 2u);  // a cell beyond the definition has no width
    // The second row defines one edge but fills two cells, so the extra cell gets width 0.
    EXPECT_EQ(table.rows[1].cells[1].width, 0);
    // The paragraph left open at the end of the document still becomes a third row rather than
    // being lost.
    EXPECT_EQ(CellText(table, 2, 0), "dangling");
}

TEST(RtfTable, PageBreakBetweenTableAndParagraph) {
    // \page between \row and the next paragraph has nothing to attach to yet.
    const Document document = ReadRtf("{\\rtf1\\trowd\\cellx1000\\pard\\intbl a\\cell\\row\\page\\pard b\\par}");
    ASSERT_EQ(document.blocks.size(), 2u);
    // The break is carried onto the following paragraph as pageBreakBefore instead of becoming a
    // block of its own.
    EXPECT_TRUE(ParagraphAt(document, 1).format.pageBreakBefore);
    EXPECT_EQ(TextOf(ParagraphAt(document, 1)), "b");
}

TEST(RtfField, OwnFieldKeepsItsDataAndSpansParagraphs) {
    const Document document = ReadRtf(
        "{\\rtf1 see {\\field{\\*\\fldinst CINDRALFIELD 1   path\\\\with {\\b braces\\}}}{\\fldrslt {\\ul link}}} "
        "{\\field{\\*\\fldinst CINDRALFIELD 0 0541}{\\fldrslt first}}\\par"
        "{\\field{\\*\\fldinst CINDRALFIELD 2 0541}{\\fldrslt second}} tail\\par}");
    ASSERT_EQ(document.fields.size(), 2u);
    EXPECT_EQ(document.fields[0].data, "  path\\with braces}");
    EXPECT_TRUE(document.fields[0].editable);
    // The digit 0 gives a field that is not editable.
    EXPECT_EQ(document.fields[1].data, "0541");
    EXPECT_FALSE(document.fields[1].editable);
    const Paragraph& first = ParagraphAt(document, 0);
    // The runs are "see ", the underlined link, the blank between the fields, and "first".
    ASSERT_EQ(first.content.size(), 4u);
    EXPECT_EQ(RunText(first.content[1]), "link");
    EXPECT_TRUE(first.content[1].format.underline);
    // Runs hold a 1-based index into document.fields, and 0 means the run belongs to no field.
    EXPECT_EQ(first.content[1].field, 1);
    EXPECT_EQ(first.content[2].field, 0);
    EXPECT_EQ(first.content[3].field, 2);
    const Paragraph& second = ParagraphAt(document, 1);
    // Digit 2 marks a continuation, so no third field is added and the run reuses index 2.
    EXPECT_EQ(second.content[0].field, 2);  // the continued piece belongs to the same field
    EXPECT_EQ(RunText(second.content[1]), " tail");
    EXPECT_EQ(second.content[1].field, 0);
}

// Instructions other than CINDRALFIELD add nothing to document.fields and leave only their result
// text.
TEST(RtfField, OtherFieldsShowTheirResult) {
    const Document document = ReadRtf(
        "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://example.com\"}{\\fldrslt site}} "
        "{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}\\par}");
    EXPECT_TRUE(document.fields.empty());
    EXPECT_EQ(TextOf(ParagraphAt(document, 0)), "site 3");
}

// The first INCLUDEPICTURE sits in a table cell and has an empty result, so it must become a
// linked picture. The second has a \pict result.
TEST(RtfField, IncludePictureWithEmptyResultNamesTheFile) {
    const Document document = ReadRtf(
        "{\\rtf1\\trowd\\trgaph0\\trleft70 \\cellx5000 \\par\\qc{\\field{\\*\\fldinst INCLUDEPICTURE "
        "\"C:\\\\\\\\Temp\\\\\\\\chart 1.png\"}{\\fldrslt {}}}\\cell \\row"
        "{\\field{\\*\\fldinst INCLUDEPICTURE \"x.png\"}{\\fldrslt {\\pict\\pngblip 89}}}}");
    const Table& table = TableAt(document, 0);
    // Paragraph 0 is the empty one from the \par right after \cellx5000, so the field is in
    // paragraph 1.
    const Paragraph& cellParagraph = table.rows[0].cells[0].paragraphs.at(1);
    const auto& linked = std::get<Picture>(cellParagraph.content.at(0).content);
    EXPECT_EQ(linked.type, PictureType::Linked);
    // In the C++ literal the path has eight backslashes per separator. RTF escaping halves them to
    // four, and unquoting the field argument halves them to two, which is one backslash in the
    // string.
    EXPECT_EQ(linked.path, "C:\\Temp\\chart 1.png");
    // A result that holds a picture is shown instead of the file.
    const auto& shown = std::get<Picture>(ParagraphAt(document, 1).content.at(0).content);
    EXPECT_EQ(shown.type, PictureType::Png);
}

// Round-trips the instruction builders through their parsers, then checks which instructions the
// parsers reject.
TEST(RtfFieldCode, InstructionsReadBack) {
    // The fields are data, then editable, then continues, so this code is not editable but
    // continues a field.
    const FieldCode code{"  data with blanks ", false, true};
    const std::optional<FieldCode> back = ParseOwnFieldCode(OwnFieldInstruction(code));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->data, code.data);
    EXPECT_EQ(back->editable, code.editable);
    EXPECT_EQ(back->continues, code.continues);
    // The keyword must stand alone, so a longer word that starts with it is not an own field.
    EXPECT_FALSE(ParseOwnFieldCode("CINDRALFIELDX 1 a").has_value());
    EXPECT_FALSE(ParseOwnFieldCode("HYPERLINK x").has_value());
    // A code with no data after the digit still parses, with empty data.
    EXPECT_EQ(ParseOwnFieldCode("CINDRALFIELD 1")->data, "");
    // A backslash, a blank and quotes in the path all survive building and parsing.
    EXPECT_EQ(ParseIncludePicture(IncludePictureInstruction("a\\b \"c\".png")), "a\\b \"c\".png");
    // The keyword matches in any case, an unquoted path ends at the next blank, and the trailing
    // \d switch is ignored.
    EXPECT_EQ(ParseIncludePicture(" includepicture plain.png \\d"), "plain.png");
    // An empty quoted path gives no picture at all.
    EXPECT_FALSE(ParseIncludePicture("INCLUDEPICTURE \"\"").has_value());
}

}  // namespace
}  // namespace cindral::rtf
