#pragma once

#include "platform/richtext/rtf/RtfDocument.h"

#include <optional>
#include <string>
#include <vector>

namespace cindral::rtf {

// What the reader knows about a cell from the row's definition (\cellx and the words before it).
struct CellDefinition {
    int rightEdge = 0;
    Borders borders;
    std::optional<Color> background;
};

// Row properties from \trowd up to the row's end.
struct RowDefinition {
    int leftOffset = 0;
    int cellGap = 0;
    Alignment alignment = Alignment::Left;
    std::vector<CellDefinition> cells;
};

// Collects paragraphs, cells, rows and tables in reading order and turns them into blocks.
// The reader hands it text, pictures and the ends of paragraphs, cells and rows.
class ContentAssembler {
public:
    explicit ContentAssembler(Document& document) : document_(document) {}

    // Text (UTF-8) or a picture for the paragraph being read.
    void AppendText(std::string_view utf8, const CharFormat& format, int field);
    void AppendPicture(Picture picture, int field);

    // Ends the paragraph being read. inTable: it belongs to a table cell.
    void EndParagraph(const ParagraphFormat& format, bool inTable);
    // \pard: a paragraph of its own begins, even when nothing is written into it.
    void ResetParagraph() { afterRow_ = false; }
    // A page break: the next paragraph starts a new page.
    void PageBreak(const ParagraphFormat& format, bool inTable);
    void EndCell(const ParagraphFormat& format);
    void EndRow(const ParagraphFormat& format);
    // At the end of the input.
    void Finish(const ParagraphFormat& format, bool inTable);

    // The definition of the row being read; \trowd starts a new one.
    RowDefinition& CurrentRow() { return rowDefinition_; }
    void StartRow() {
        rowDefinition_ = RowDefinition{};
        rowOpen_ = true;
    }
    // Between \trowd and \row every paragraph belongs to the row, with or without \intbl.
    bool RowOpen() const { return rowOpen_; }

    // How many inlines have been added so far; a field's result is empty when it did not grow.
    std::size_t InlineCount() const { return inlineCount_; }

private:
    void CommitParagraph(const ParagraphFormat& format, bool inTable);
    void CloseTable();
    // Ends the row being read; a row without any cell is dropped unless definedOnly is set.
    void FinishRow(bool definedOnly);

    Document& document_;
    Paragraph paragraph_;
    bool pageBreakPending_ = false;
    bool afterRow_ = false;  // nothing has been read since the last row ended
    std::optional<Table> table_;
    RowDefinition rowDefinition_;
    bool rowOpen_ = false;
    Row row_;
    Cell cell_;
    bool cellOpen_ = false;  // cell_ holds paragraphs of a cell not yet ended
    std::size_t inlineCount_ = 0;
};

}  // namespace cindral::rtf
