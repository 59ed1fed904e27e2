#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfWriter.h"

#include "RtfTestHelpers.h"

#include <gtest/gtest.h>

namespace cindral::rtf {
namespace {

using testing::ParagraphAt;
using testing::TableAt;
using testing::TextOf;

Inline Text(std::string text, CharFormat format = {}, int field = 0) {
    if (format.fontName.empty()) format.fontName = "Arial";
    return Inline{std::move(text), std::move(format), field};
}

Paragraph Para(std::vector<Inline> content, ParagraphFormat format = {}) {
    return Paragraph{std::move(format), std::move(content)};
}

// A document with one of everything the writer writes.
Document RichDocument() {
    Document document;
    document.defaultFontName = "Arial";
    document.page = PageSetup{11906, 16838, 1134, 1134, 720, 1455};
    document.fields = {Field{"0541" + std::string(20, '0'), false}, Field{" C:\\pictures\\{logo}.png", true}};

    CharFormat bold;
    bold.bold = true;
    bold.fontSize = 32;
    CharFormat coloured;
    coloured.fontName = "Times New Roman";
    coloured.color = Color{128, 0, 0};
    coloured.background = Color{255, 255, 0};
    coloured.italic = coloured.underline = coloured.strikeOut = true;
    coloured.vertical = VerticalPosition::Superscript;

    ParagraphFormat centred;
    centred.alignment = Alignment::Center;
    centred.leftIndent = 720;
    centred.rightIndent = 30;
    centred.firstLineIndent = -360;
    centred.spaceBefore = 120;
    centred.lineSpacing = LineSpacing{LineSpacingRule::Proportional, 150};
    centred.tabs = {TabStop{TabKind::Right, 9000}, TabStop{TabKind::Left, 13000}};
    centred.frame = Borders{kBorderTop | kBorderBottom, 45};
    document.blocks.emplace_back(
        Para({Text("Heading", bold), Text(" caf\xC3\xA9 \xD0\x96 \xF0\x9F\x98\x80 {\\}\tx", coloured)}, centred));

    Picture png;
    png.data = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A};
    png.pixelWidth = 2;
    png.pixelHeight = 2;
    png.goalWidth = 30;
    png.goalHeight = 30;
    png.scaleX = 80;
    png.scaleY = 120;
    ParagraphFormat exact;
    exact.lineSpacing = LineSpacing{LineSpacingRule::Exactly, 240};
    exact.pageBreakBefore = true;
    document.blocks.emplace_back(
        Para({Inline{png, CharFormat{}, 1}, Text(" Report", CharFormat{}, 1), Text("\xE2\x80\xA8next")}, exact));

    Table table;
    table.leftOffset = 70;
    table.cellGap = 108;
    table.alignment = Alignment::Center;
    Cell name;
    name.width = 2500;
    name.borders = Borders{kBorderTop | kBorderLeft | kBorderBottom, 15};
    name.background = Color{220, 220, 230};
    name.paragraphs = {Para({Text("Account Name", bold)})};
    Cell balance;
    balance.width = 1440;
    balance.borders = Borders{kBorderRight, 0};
    ParagraphFormat right;
    right.alignment = Alignment::Right;
    balance.paragraphs = {Para({Text("1,234")}, right), Para({Text("second", {}, 2)})};
    Cell plainBalance = balance;
    plainBalance.paragraphs[1] = Para({Text("second")});
    table.rows = {Row{{name, balance}}, Row{{name, plainBalance}}};
    document.blocks.emplace_back(table);

    ParagraphFormat breakBefore;
    breakBefore.pageBreakBefore = true;
    Picture linked;
    linked.type = PictureType::Linked;
    linked.path = "C:\\charts\\a.png";
    document.fields.push_back(Field{"third", true});
    document.blocks.emplace_back(Para({Text("linked", {}, 3), Inline{linked, CharFormat{}, 0}}, breakBefore));
    document.blocks.emplace_back(Para({}));
    return document;
}

TEST(RtfWriter, WhatItWritesReadsBackUnchanged) {
    const Document document = RichDocument();
    const std::string written = WriteRtf(document);
    const Document back = ReadRtf(written);
    EXPECT_EQ(WriteRtf(back), written);
    EXPECT_TRUE(back == document);
}

TEST(RtfWriter, EscapesAndEncodesText) {
    Document document;
    document.blocks.emplace_back(Para({Text("a\\b{c}d caf\xC3\xA9 \xE2\x82\xAC \xD0\x96 \xF0\x9F\x98\x80 -5")}));
    const std::string written = WriteRtf(document);
    // Each character outside ASCII as \uN, its code page byte the fallback where it has one.
    EXPECT_NE(written.find("a\\\\b\\{c\\}d caf\\u233\\'e9 \\u8364\\'80 \\u1046\\'3f \\u-10179\\'3f\\u-8704\\'3f -5"),
              std::string::npos)
        << written;
    // Everything written is 7-bit.
    for (const char c : written) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(RtfWriter, SmallDocumentInFull) {
    Document document;
    document.defaultFontName = "Arial";
    CharFormat bold;
    bold.fontName = "Arial";
    bold.bold = true;
    document.fields = {Field{"data", true}};
    document.blocks.emplace_back(Para({Text("Hello "), Text("world", bold, 1)}));
    ParagraphFormat next;
    next.pageBreakBefore = true;
    document.blocks.emplace_back(Para({Text("Page 2")}, next));
    EXPECT_EQ(WriteRtf(document),
              "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deftab720\r\n"
              "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
              "\\pard\\plain Hello {\\field{\\*\\fldinst CINDRALFIELD 1 data}{\\fldrslt{\\b world}}}\\par\r\n"
              "\\pard\\plain\\pagebb Page 2\\par\r\n"
              "}\r\n");
}

// Sections: the first's properties before its first paragraph; a later one ends the paragraph
// before it with \sect (a table with an empty paragraph of its own first, so that a word
// processor keeps the break), begins a page, carries its paper, numbering and running header,
// and its first paragraph writes no page break of its own.
TEST(RtfWriter, SectionsBeginPagesWithTheirOwnPaperAndHeader) {
    Document document;
    document.defaultFontName = "Arial";
    document.blocks.emplace_back(Para({Text("Front")}));
    ParagraphFormat newPage;
    newPage.pageBreakBefore = true;
    document.blocks.emplace_back(Para({Text("Body")}, newPage));
    Table table;
    table.rows.push_back(Row{{Cell{1000, {}, std::nullopt, {Para({Text("cell")})}}}});
    document.blocks.emplace_back(table);
    document.blocks.emplace_back(Para({Text("After")}, newPage));
    const PageSetup letter{12240, 15840, 1440, 1440, 1440, 1440};
    const PageSetup turned{15840, 12240, 720, 720, 1440, 1440};
    document.sections = {Section{0, letter, false, false, std::nullopt},
                         Section{1, letter, false, true, PageHeader{"Caf\xC3\xA9 {Co}", 24}},
                         Section{3, turned, true, false, PageHeader{"Caf\xC3\xA9 {Co}", 24}}};
    const std::string written = WriteRtf(document);
    const std::string front =
        "\\sectd\\sbkpage\\pgwsxn12240\\pghsxn15840\\marglsxn1440\\margrsxn1440\\margtsxn1440"
        "\\margbsxn1440\\headery720\\pgncont\r\n\\pard\\plain Front\\sect\\sectd\\sbkpage";
    EXPECT_NE(written.find(front), std::string::npos) << written;
    EXPECT_NE(
        written.find("\\pgnrestart\\pgnstarts1{\\header\\pard\\plain\\tqr\\tx9360\\brdrb\\brdrs\\brdrw3\\brsp60\\fs24 "
                     "{\\i Caf\\u233\\'e9 \\{Co\\}}\\tab {\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}\\par}\r\n"
                     "\\pard\\plain Body\\par"),
        std::string::npos)
        << written;
    EXPECT_NE(written.find("\\row\r\n\\pard\\plain\\par\r\n\\sect\\sectd\\sbkpage\\lndscpsxn\\pgwsxn15840\\pghsxn12240"
                           "\\marglsxn720\\margrsxn720"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("\\tx14400"), std::string::npos);
    EXPECT_EQ(written.find("\\pagebb"), std::string::npos);
    // A reader takes the blocks in their order.
    const Document back = ReadRtf(written);
    ASSERT_GE(back.blocks.size(), 4u);
    EXPECT_EQ(TextOf(ParagraphAt(back, 0)), "Front");
    EXPECT_EQ(TextOf(ParagraphAt(back, 1)), "Body");
    EXPECT_EQ(TableAt(back, 2).rows.size(), 1u);
    EXPECT_EQ(TextOf(ParagraphAt(back, back.blocks.size() - 1)), "After");

    // The empty paragraph that follows a table keeps its \par: the break stands after it.
    Document closed = document;
    closed.blocks.insert(closed.blocks.begin() + 3, Para({}));
    closed.sections[2].firstBlock = 4;
    const std::string closedWritten = WriteRtf(closed);
    EXPECT_NE(closedWritten.find("\\row\r\n\\pard\\plain\\par\r\n\\sect\\sectd"), std::string::npos) << closedWritten;
}

// Paragraph and character properties carry over from one paragraph to the next (across cells
// too): a paragraph writes only what changes, and starts again with \pard at a row's start and
// where its alignment, tabs, frame, spacing or page break differ. In a table, the format of a
// paragraph's first run stays in force for the cells after it in the row.
TEST(RtfWriter, PropertiesAreWrittenWhereTheyChange) {
    Document document;
    document.defaultFontName = "Arial";
    ParagraphFormat body;
    body.spaceAfter = 120;
    ParagraphFormat indented = body;
    indented.leftIndent = 720;
    ParagraphFormat centred = body;
    centred.alignment = Alignment::Center;
    document.blocks.emplace_back(Para({Text("a")}, body));
    document.blocks.emplace_back(Para({Text("b")}, body));
    document.blocks.emplace_back(Para({Text("c")}, indented));
    document.blocks.emplace_back(Para({Text("d")}, centred));

    CharFormat small;
    small.fontSize = 16;
    ParagraphFormat caption;
    caption.leftIndent = 150;
    caption.rightIndent = 30;
    caption.lineSpacing = LineSpacing{LineSpacingRule::Exactly, 240};
    ParagraphFormat value = caption;
    value.alignment = Alignment::Right;
    value.leftIndent = 60;
    Table table;
    for (const char* name : {"Sales", "Costs"}) {
        Row& row = table.rows.emplace_back();
        row.cells.push_back(Cell{2000, {}, std::nullopt, {Para({Text(name, small)}, caption)}});
        for (const char* figure : {"1,000\xC2\xA0", "2,000", "3"}) {
            row.cells.push_back(Cell{900, {}, std::nullopt, {Para({Text(figure, small)}, value)}});
        }
        row.cells.back().paragraphs[0].content[0].format.bold = true;
    }
    document.blocks.emplace_back(table);
    document.blocks.emplace_back(Para({Text("e")}, body));

    const std::string written = WriteRtf(document);
    const std::string row =
        "\\pard\\plain\\intbl\\li150\\ri30\\sl-240\\slmult0\\fs16 {name}\\cell\r\n"
        "\\pard\\plain\\intbl\\qr\\li60\\ri30\\sl-240\\slmult0\\fs16 1,000\\~\\cell\r\n"
        "2,000\\cell\r\n"
        "\\plain\\fs16\\b 3\\cell\r\n"
        "\\row\r\n";
    const auto rowOf = [&row](const std::string& name) {
        std::string text = row;
        return text.replace(text.find("{name}"), 6, name);
    };
    const std::string expected =
        "\\pard\\plain\\sa120 a\\par\r\n"
        "b\\par\r\n"
        "\\li720 c\\par\r\n"
        "\\pard\\plain\\qc\\sa120 d\\par\r\n"
        "\\trowd\\trgaph0\\trleft0\\cellx2000\\cellx2900\\cellx3800\\cellx4700\r\n" +
        rowOf("Sales") + "\\trowd\\trgaph0\\trleft0\\cellx2000\\cellx2900\\cellx3800\\cellx4700\r\n" + rowOf("Costs") +
        "\\pard\\plain\\sa120 e\\par\r\n";
    EXPECT_NE(written.find(expected), std::string::npos) << written;
    const Document back = ReadRtf(written);
    EXPECT_TRUE(back == document);
    EXPECT_EQ(WriteRtf(back), written);
}

// A paragraph format with every property set, and each property changed in turn: a
// paragraph that differs from the one before in any property reads back with its own format,
// and the one after it with the first one's again, in the body and from cell to cell of a row.
// (Only the indents and space are written without \pard; whatever else a format holds must
// take one, or the property of the paragraph before would stay in force.)
TEST(RtfWriter, EachParagraphPropertyReadsBackWhereItChanges) {
    ParagraphFormat full;
    full.alignment = Alignment::Justify;
    full.leftIndent = 360;
    full.rightIndent = 240;
    full.firstLineIndent = -180;
    full.spaceBefore = 60;
    full.spaceAfter = 80;
    full.lineSpacing = LineSpacing{LineSpacingRule::AtLeast, 300};
    full.tabs = {TabStop{TabKind::Decimal, 4000}, TabStop{TabKind::Center, 6000}};
    full.frame = Borders{kBorderLeft | kBorderRight | kBorderTop | kBorderBottom, 30};
    full.pageBreakBefore = true;
    const struct {
        const char* Name;
        void (*Change)(ParagraphFormat&);
    } changes[] = {
        {"alignment", [](ParagraphFormat& f) { f.alignment = Alignment::Right; }},
        {"left indent", [](ParagraphFormat& f) { f.leftIndent = 720; }},
        {"right indent", [](ParagraphFormat& f) { f.rightIndent = 0; }},
        {"first line indent", [](ParagraphFormat& f) { f.firstLineIndent = 360; }},
        {"space before", [](ParagraphFormat& f) { f.spaceBefore = 0; }},
        {"space after", [](ParagraphFormat& f) { f.spaceAfter = 200; }},
        {"line spacing rule", [](ParagraphFormat& f) { f.lineSpacing.rule = LineSpacingRule::Exactly; }},
        {"line spacing", [](ParagraphFormat& f) { f.lineSpacing = LineSpacing{}; }},
        {"a tab stop's kind", [](ParagraphFormat& f) { f.tabs[0].kind = TabKind::Right; }},
        {"a tab stop's position", [](ParagraphFormat& f) { f.tabs[1].position = 7000; }},
        {"no tab stops", [](ParagraphFormat& f) { f.tabs.clear(); }},
        {"frame sides", [](ParagraphFormat& f) { f.frame.sides = kBorderBottom; }},
        {"frame width", [](ParagraphFormat& f) { f.frame.width = 60; }},
        {"no frame", [](ParagraphFormat& f) { f.frame = Borders{}; }},
        {"page break", [](ParagraphFormat& f) { f.pageBreakBefore = false; }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Name);
        for (const bool first : {true, false}) {
            // The changed format between two full ones, and a full one between two changed.
            ParagraphFormat outer = full;
            ParagraphFormat inner = full;
            change.Change(first ? inner : outer);
            Document document;
            document.defaultFontName = "Arial";
            document.blocks.emplace_back(Para({Text("one")}, outer));
            document.blocks.emplace_back(Para({Text("two")}, inner));
            document.blocks.emplace_back(Para({Text("three")}, outer));
            // In a table: no page breaks, which belong to the paragraphs of the body.
            outer.pageBreakBefore = inner.pageBreakBefore = false;
            Table table;
            Row& row = table.rows.emplace_back();
            for (const ParagraphFormat* format : {&outer, &inner, &outer}) {
                row.cells.push_back(Cell{1500, {}, std::nullopt, {Para({Text("cell")}, *format)}});
            }
            document.blocks.emplace_back(table);
            const std::string written = WriteRtf(document);
            const Document back = ReadRtf(written);
            EXPECT_TRUE(back == document) << written;
            EXPECT_EQ(WriteRtf(back), written);
        }
    }
}

TEST(RtfWriter, FieldsSplitAtParagraphsAreContinued) {
    Document document;
    document.fields = {Field{"x", true}, Field{"y", true}};
    document.blocks.emplace_back(Para({Text("a", {}, 1)}));
    document.blocks.emplace_back(Para({Text("b", {}, 1), Text("c", {}, 2)}));
    document.blocks.emplace_back(Para({Text("d", {}, 2), Text("e"), Text("f", {}, 2)}));
    const Document back = ReadRtf(WriteRtf(document));
    ASSERT_EQ(back.fields.size(), 3u);  // f is a field of its own: text stands between it and d
    EXPECT_EQ(ParagraphAt(back, 1).content[0].field, 1);
    EXPECT_EQ(ParagraphAt(back, 2).content[0].field, 2);
    EXPECT_EQ(ParagraphAt(back, 2).content[2].field, 3);
}

TEST(RtfWriter, EmptyDocumentAndTrailingEmptyParagraph) {
    Document empty;
    EXPECT_TRUE(ReadRtf(WriteRtf(empty)).blocks.empty());
    Document trailing;
    trailing.blocks.emplace_back(Para({Text("a")}));
    trailing.blocks.emplace_back(Para({}));
    const Document back = ReadRtf(WriteRtf(trailing));
    ASSERT_EQ(back.blocks.size(), 2u);
    EXPECT_EQ(TextOf(ParagraphAt(back, 1)), "");
}

}  // namespace
}  // namespace cindral::rtf
