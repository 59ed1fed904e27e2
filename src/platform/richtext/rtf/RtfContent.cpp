/*
 * Builds a Document's blocks from the reader's events in reading order. Text and pictures gather
 * in paragraph_, and each paragraph end commits it either to the top level or to the open cell.
 * Cells collect in row_, rows in table_, and the table becomes one block when a paragraph outside
 * a table is committed or the input ends. A pending page break is carried onto the next committed
 * paragraph as pageBreakBefore. Cell widths, borders and the table's offset come from
 * rowDefinition_, which the reader fills through StartRow and CurrentRow before the row ends.
 */
#include "platform/richtext/rtf/RtfContent.h"

#include <algorithm>
#include <utility>

namespace cindral::rtf {

void ContentAssembler::AppendText(std::string_view utf8, const CharFormat& format, int field) {
    // Empty text neither counts nor clears afterRow_.
    if (utf8.empty()) return;
    afterRow_ = false;
    ++inlineCount_;
    if (!paragraph_.content.empty()) {
        Inline& last = paragraph_.content.back();
        auto* text = std::get_if<std::string>(&last.content);
        // Example: "ab" then "cd" with the same format and field make one inline "abcd".
        // inlineCount_ still rose for both calls, so a field can tell that text arrived.
        if (text != nullptr && last.field == field && last.format == format) {
            text->append(utf8);
            return;
        }
    }
    paragraph_.content.push_back(Inline{std::string(utf8), format, field});
}

void ContentAssembler::AppendPicture(Picture picture, int field) {
    afterRow_ = false;
    ++inlineCount_;
    // Pictures never merge and always carry the default CharFormat.
    paragraph_.content.push_back(Inline{std::move(picture), CharFormat{}, field});
}

void ContentAssembler::CommitParagraph(const ParagraphFormat& format, bool inTable) {
    Paragraph paragraph = std::move(paragraph_);
    // Resets the moved-from member, so the next paragraph starts empty.
    paragraph_ = Paragraph{};
    paragraph.format = format;
    // A break pending from PageBreak falls on this paragraph.
    paragraph.format.pageBreakBefore = format.pageBreakBefore || pageBreakPending_;
    pageBreakPending_ = false;
    afterRow_ = false;
    if (inTable) {
        if (!table_) table_.emplace();
        cell_.paragraphs.push_back(std::move(paragraph));
        cellOpen_ = true;
    } else {
        // A paragraph outside a table first flushes any open table, so the table block comes
        // before it.
        CloseTable();
        document_.blocks.emplace_back(std::move(paragraph));
    }
}

void ContentAssembler::EndParagraph(const ParagraphFormat& format, bool inTable) {
    CommitParagraph(format, inTable);
}

void ContentAssembler::PageBreak(const ParagraphFormat& format, bool inTable) {
    // Right after a row the break falls between the table and the next paragraph.
    if (!(afterRow_ && paragraph_.content.empty())) CommitParagraph(format, inTable);
    // The break applies to whichever paragraph is committed next.
    pageBreakPending_ = true;
}

void ContentAssembler::EndCell(const ParagraphFormat& format) {
    // The cell's last paragraph is committed even when it is empty, so an ended cell holds at
    // least one paragraph.
    CommitParagraph(format, true);
    row_.cells.push_back(std::move(cell_));
    cell_ = Cell{};
    cellOpen_ = false;
}

void ContentAssembler::FinishRow(bool definedOnly) {
    if (cellOpen_) {
        row_.cells.push_back(std::move(cell_));
        cell_ = Cell{};
        cellOpen_ = false;
    }
    const RowDefinition& definition = rowDefinition_;
    // A row with no cells is kept only when it comes from \row and its definition has cells.
    if (row_.cells.empty() && (!definedOnly || definition.cells.empty())) return;
    if (!table_) table_.emplace();
    // Example: three cells defined and one read gives two padding cells, each holding one empty
    // paragraph.
    while (row_.cells.size() < definition.cells.size()) {
        Cell empty;
        empty.paragraphs.emplace_back();
        row_.cells.push_back(std::move(empty));
    }
    if (row_.cells.size() > static_cast<std::size_t>(kMaxTableColumns)) {
        row_.cells.resize(static_cast<std::size_t>(kMaxTableColumns));
    }
    int left = definition.leftOffset;
    // Widths come from consecutive right edges: with leftOffset -108 and edges 1000 and 2500, the
    // widths are 1108 and 1500. An edge left of the one before gives width 0 and does not move
    // left back.
    for (std::size_t i = 0; i < row_.cells.size() && i < definition.cells.size(); ++i) {
        Cell& cell = row_.cells[i];
        const CellDefinition& cellDefinition = definition.cells[i];
        cell.width = std::clamp(cellDefinition.rightEdge - left, 0, kMaxTwips);
        left = std::max(left, cellDefinition.rightEdge);
        cell.borders = cellDefinition.borders;
        cell.background = cellDefinition.background;
    }
    // The table's offset, gap and alignment come from its first row only.
    if (table_->rows.empty()) {
        table_->leftOffset = definition.leftOffset;
        table_->cellGap = definition.cellGap;
        table_->alignment = definition.alignment;
    }
    table_->rows.push_back(std::move(row_));
    row_ = Row{};
}

void ContentAssembler::EndRow(const ParagraphFormat& format) {
    // An empty pending paragraph is not committed, since \cell already ended the cell's last
    // paragraph.
    if (!paragraph_.content.empty()) CommitParagraph(format, true);
    FinishRow(true);
    rowOpen_ = false;
    afterRow_ = true;
}

void ContentAssembler::CloseTable() {
    // Flushes a row whose cells ended without \row.
    FinishRow(false);
    rowOpen_ = false;
    // A table with no rows is dropped.
    if (table_ && !table_->rows.empty()) document_.blocks.emplace_back(std::move(*table_));
    table_.reset();
}

void ContentAssembler::Finish(const ParagraphFormat& format, bool inTable) {
    if (inTable || rowOpen_) {
        if (!paragraph_.content.empty()) CommitParagraph(format, true);
        CloseTable();
        // A break pending after the final table becomes an empty default paragraph, so the break
        // is kept.
        if (pageBreakPending_) CommitParagraph(ParagraphFormat{}, false);
        return;
    }
    // The mark that ends the last paragraph leaves an empty one behind, which is no paragraph.
    if (!paragraph_.content.empty() || pageBreakPending_) {
        CommitParagraph(format, false);
    } else {
        CloseTable();
    }
}

}  // namespace cindral::rtf
