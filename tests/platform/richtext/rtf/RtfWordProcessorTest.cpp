// What the writer writes for word processors to read as we meant it: cell edges, page breaks
// next to tables, the fallback of Unicode characters; and the grid merged cells are read onto.
#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfTableLayout.h"
#include "platform/richtext/rtf/RtfWriter.h"

#include "RtfTestHelpers.h"
#include "support/ExternalReader.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <utility>

namespace cindral::rtf {
namespace {

using testing::TextOf;

// An empty text adds no run at all, so Para("", true) is a paragraph with only a page break and no
// content.
Paragraph Para(std::string text, bool pageBreakBefore = false) {
    Paragraph paragraph;
    paragraph.format.pageBreakBefore = pageBreakBefore;
    if (!text.empty()) paragraph.content.emplace_back().content = std::move(text);
    return paragraph;
}

// Each inner vector is one row and each number is one cell width, where 0 leaves the width unset.
Table TableOf(std::vector<std::vector<int>> widths, int leftOffset = 0) {
    Table table;
    table.leftOffset = leftOffset;
    for (const std::vector<int>& rowWidths : widths) {
        Row& row = table.rows.emplace_back();
        for (const int width : rowWidths) {
            Cell cell;
            cell.width = width;
            // A cell's text is its index within the row ("0", "1", …), so rows with the same
            // widths compare equal.
            cell.paragraphs.push_back(Para(std::to_string(row.cells.size())));
            row.cells.push_back(std::move(cell));
        }
    }
    return table;
}

// The \cellx values of each row, in order.
std::vector<std::vector<int>> RowEdges(const std::string& rtf) {
    std::vector<std::vector<int>> rows;
    // Group 1 tells \trowd from \cellx, and group 2 holds the signed edge value.
    static const std::regex kWord(R"(\\(trowd|cellx(-?\d+)))");
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), kWord); it != std::sregex_iterator(); ++it) {
        // Each \trowd starts a new row, and the \cellx values after it are added to that row.
        if ((*it)[1] == "trowd")
            rows.emplace_back();
        else
            rows.back().push_back(std::stoi((*it)[2]));
    }
    return rows;
}

// Whether each top-level paragraph starts a page; "T" for a table.
std::string PageStarts(const Document& document) {
    std::string out;
    for (const Block& block : document.blocks) {
        const auto* paragraph = std::get_if<Paragraph>(&block);
        // A table gives 'T', a paragraph with a page break 'P', and any other paragraph '-'. A
        // body of table then break then plain reads "TP-".
        out += paragraph == nullptr ? 'T' : paragraph->format.pageBreakBefore ? 'P' : '-';
    }
    return out;
}

struct WriterCase {
    const char* name;
    std::vector<Block> blocks;
    std::optional<PageSetup> page;
    // The case passes when this string appears anywhere in the written RTF.
    std::string expected;  // a piece of the RTF written
};

TEST(RtfWordProcessor, WrittenSoThatWordProcessorsReadItAsMeant) {
    // With A4 and margins of 1134 on each side, the usable width is 11906 - 1134 - 1134 = 9638.
    const PageSetup a4{11906, 16838, 1134, 1134, 720, 720};
    // Three unset widths over a 9360 span give 3120 each. In the A4 case the 2000 cell ends at 100
    // + 2000 = 2100, and the remaining 9638 - 2100 = 7538 is split into two cells of 3769, giving
    // edges 5869 and 9638.
    const std::vector<WriterCase> cases = {
        {"widths unset share the width between the margins",
         {TableOf({{0, 0, 0}, {0, 0, 0}})},
         std::nullopt,
         "\\cellx3120\\cellx6240\\cellx9360"},
        {"unset widths share what set widths leave right of the offset",
         {TableOf({{2000, 0, 0}}, 100)},
         a4,
         "\\trleft100\\cellx2100\\cellx5869\\cellx9638"},
        {"no room left: the narrowest default", {TableOf({{9000, 0}})}, std::nullopt, "\\cellx9000\\cellx9360"},
        {"widths beyond the largest edge",
         {TableOf({{31680, 31680, 31680}})},
         std::nullopt,
         "\\cellx31678\\cellx31679\\cellx31680"},
        {"page break after a paragraph",
         {Para("a"), Para("b", true)},
         std::nullopt,
         "a\\par\r\n\\pard\\plain\\pagebb b\\par"},
        {"page break after a table",
         {TableOf({{0}}), Para("b", true)},
         std::nullopt,
         "\\row\r\n\\pard\\plain\\pagebb b\\par"},
        {"page break in the first paragraph after a table",
         {TableOf({{1000}}), Para("b"), Para("c", true)},
         std::nullopt,
         "\\row\r\n\\pard\\plain b\\par\r\n\\pard\\plain\\pagebb c\\par"},
        {"page break as the first thing after a table",
         {TableOf({{1000}}), Para("", true), Para("c")},
         std::nullopt,
         "\\row\r\n\\pard\\plain\\pagebb\\par\r\n\\pard\\plain c\\par"},
        {"Unicode fallback as a hex byte",
         {Para("A\xE4\xB8\xAD"
               "600 B")},
         std::nullopt,
         "A\\u20013\\'3f600 B"},
    };
    // Besides its own expected piece, every case is held to the same checks on edges, control
    // words and reading back.
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        document.blocks = c.blocks;
        document.page = c.page;
        const std::string written = WriteRtf(document);
        EXPECT_NE(written.find(c.expected), std::string::npos) << written;
        // Edges must rise strictly within each row and never pass kMaxTwips. Oversized widths are
        // pulled back one twip apart, which gives 31678, 31679 and 31680.
        for (const std::vector<int>& edges : RowEdges(written)) {
            ASSERT_FALSE(edges.empty());
            for (std::size_t i = 1; i < edges.size(); ++i) EXPECT_LT(edges[i - 1], edges[i]) << written;
            EXPECT_LE(edges.back(), kMaxTwips);
        }
        // No \page a word processor may drop after a table, no "?" it may take digits after.
        EXPECT_FALSE(std::regex_search(written, std::regex(R"(\\page[^a-z])"))) << written;
        EXPECT_FALSE(std::regex_search(written, std::regex(R"(\\u-?\d+\?)"))) << written;
        // Reading the output back must put page breaks on the same paragraphs and tables, and
        // writing it again must give the identical text.
        const Document back = ReadRtf(written);
        EXPECT_EQ(PageStarts(back), PageStarts(document));
        EXPECT_EQ(WriteRtf(back), written);
    }
}

// The cells of each table row as unrtf's HTML shows them: the text between <td> and </td>,
// tags left out and the entities the cases use decoded; text outside a cell (a character put
// before its cell) as a cell of its own, marked "outside: ".
std::vector<std::vector<std::string>> UnrtfCells(const std::string& html) {
    // Removes tags and newlines, then replaces the three entities the test texts use with their
    // UTF-8 bytes.
    const auto plain = [](std::string text) {
        text = std::regex_replace(text, std::regex("<[^>]*>|\n"), "");
        for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&euro;", "\xE2\x82\xAC"},
                                                {"&eacute;", "\xC3\xA9"},
                                                {"&nbsp;", "\xC2\xA0"}}) {
            // Each search resumes at the replaced position, so every occurrence in the text is
            // replaced.
            for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos;) {
                text.replace(at, entity.size(), character);
            }
        }
        return text;
    };
    std::vector<std::vector<std::string>> rows;
    static const std::regex kRow("<tr>([\\s\\S]*?)</tr>");
    // The first alternative takes a whole <td> cell. The second takes a run of text between tags
    // in the row, which is where a character written before its cell would appear.
    static const std::regex kCellOrGap("<td>([\\s\\S]*?)</td>|([^<]+)");
    for (auto row = std::sregex_iterator(html.begin(), html.end(), kRow); row != std::sregex_iterator(); ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        const std::string inside = (*row)[1];
        for (auto cell = std::sregex_iterator(inside.begin(), inside.end(), kCellOrGap); cell != std::sregex_iterator();
             ++cell) {
            if ((*cell)[1].matched) {
                cells.push_back(plain((*cell)[1]));
            } else if (const std::string gap = plain((*cell)[2]); !gap.empty()) {
                cells.push_back("outside: " + gap);
            }
        }
    }
    return rows;
}

// A table cell whose text begins with a character written as a control word (\uN, \~) is
// read whole by unrtf, which starts a cell only at plain text or a character word, whether the
// cell's format is the one in force, another, or the plain one; our reader reads it back as
// it was.
TEST(RtfWordProcessor, UnrtfReadsCellsThatBeginOutsideAsciiWhole) {
    // Each row begins in the small format and ends in bold and plain ones. This covers a cell
    // starting in the format already in force, in a different one, and in the plain one.
    CharFormat small;
    small.fontName = "Arial";
    small.fontSize = 16;
    CharFormat bold = small;
    bold.bold = true;
    CharFormat plain;
    plain.fontName = "Arial";
    const auto cell = [](std::string text, const CharFormat& format) {
        Cell made;
        made.width = 1200;
        made.paragraphs.emplace_back().content.push_back(Inline{std::move(text), format, 0});
        return made;
    };
    const std::string euro = "\xE2\x82\xAC";
    const std::string eAcute = "\xC3\xA9";
    const std::vector<std::vector<std::string>> texts = {
        {euro + "400", euro + "500", eAcute + "t" + eAcute, eAcute + "crit"},
        {"Sales", euro + "1,000", eAcute + "t" + eAcute, "\xC2\xA0" + std::string("7")},
    };
    Document document;
    document.defaultFontName = "Arial";
    Table table;
    // The format is chosen by column: two small columns, then one bold and one plain.
    const CharFormat* formats[] = {&small, &small, &bold, &plain};
    for (const std::vector<std::string>& rowTexts : texts) {
        Row& row = table.rows.emplace_back();
        for (std::size_t c = 0; c < rowTexts.size(); ++c) row.cells.push_back(cell(rowTexts[c], *formats[c]));
    }
    document.blocks.emplace_back(table);
    const std::string written = WriteRtf(document);

    // mkdtemp replaces the XXXXXX in place, so pattern then names the created folder.
    char pattern[] = "/tmp/cindral-unrtf-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path file = folder / "cells.rtf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // unrtf reads it.
    std::ofstream(file, std::ios::binary) << written;
    const cindral::testing::ReaderRun unrtf = cindral::testing::RunExternalReader("unrtf", {"--html", file.string()});
    // The folder is removed before the assertions so that a failure does not leave it behind.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
    // Every cell, including those beginning with the euro sign, é or a non-breaking space, must
    // appear as one <td> with nothing left outside.
    EXPECT_EQ(UnrtfCells(unrtf.Output), texts) << written << unrtf.Output;

    // The same text must also read back into the exact document through our own reader.
    const Document back = ReadRtf(written);
    EXPECT_TRUE(back == document) << written;
    EXPECT_EQ(WriteRtf(back), written);
}

TEST(RtfWordProcessor, MergedCellsSpanTheColumnsOfTheirEdges) {
    // As a word processor writes a row with two merged cells under a four-column heading.
    const Document document = ReadRtf(
        "{\\rtf1\\trowd\\trleft-108\\cellx1085\\cellx1855\\cellx2625\\cellx3440"
        "\\pard\\intbl Item\\cell Year 1\\cell Year 2\\cell Year 3\\cell\\row"
        "\\trowd\\trleft-108\\cellx1085\\cellx2625\\cellx3440"
        "\\pard\\intbl Sales\\cell 1,000 to 2,000\\cell 3,000\\cell\\row}");
    // The columns come from the union of both rows' edges: -108, 1085, 1855, 2625 and 3440.
    const TableGrid grid = PlaceCells(testing::TableAt(document, 0));
    // The widths are the gaps between those edges: 1085 + 108 = 1193, 770, 770 and 3440 - 2625 =
    // 815.
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{1193, 770, 770, 815}));
    ASSERT_EQ(grid.rows.size(), 2u);
    EXPECT_EQ(grid.rows[0], (std::vector<GridPlace>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    // The second row has no 1855 edge, so its middle cell starts at column 1 and spans two
    // columns.
    EXPECT_EQ(grid.rows[1], (std::vector<GridPlace>{{0, 1}, {1, 2}, {3, 1}}));
    // Writing the table out gives back the merged row's own offset and edges, not the grid's.
    EXPECT_NE(WriteRtf(document).find("\\trleft-108\\cellx1085\\cellx2625\\cellx3440"), std::string::npos);
}

// For these widths no shared grid is formed, so the columns are the first row's widths and each
// cell sits at its own index.
TEST(RtfWordProcessor, CellsStandByIndexWhenEdgesAgreeOrMakeNoGrid) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> widths;
        std::vector<int> columnWidths;
    };
    // Cases: an unset width, where one row ends at 1010 and the other at 1400, and edges of 2000
    // against 2005 that are treated as the same.
    const Case cases[] = {
        {"a width unset", {{1000, 0}, {500}}, {1000, 0}},
        {"edges closer than a column", {{1000, 10}, {1000, 400}}, {1000, 10}},
        {"edges a few twips apart are one", {{1000, 1000}, {1010, 995}}, {1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableGrid grid = PlaceCells(TableOf(c.widths));
        EXPECT_EQ(grid.columnWidths, c.columnWidths);
        for (std::size_t r = 0; r < c.widths.size(); ++r) {
            for (std::size_t i = 0; i < c.widths[r].size(); ++i) {
                // Cell i stays in column i and spans one column, whatever its own width.
                EXPECT_EQ(grid.rows[r][i], (GridPlace{static_cast<int>(i), 1}));
            }
        }
    }
}

}  // namespace
}  // namespace cindral::rtf
