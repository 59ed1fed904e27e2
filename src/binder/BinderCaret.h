#pragma once

#include <QString>

namespace cindral {

class RichTextDocument;

// The binder's caret and page procedures on the document it writes: placing the caret,
// starting pages, trimming line feeds, plain style, and keeping a heading on the page of the
// line after it. Positions count characters from 0, a line feed or form feed one each.
class BinderCaret {
public:
    explicit BinderCaret(RichTextDocument& document) : document_(document) {}

    // Bold, italic and underline off for text inserted from here; single spacing for the
    // paragraph at the caret.
    void SetPlainStyle();
    // Remembers the caret and its page.
    void MarkCaretPage();
    // Remembers the caret where a block is about to go in; ReadMarkedPage then takes the page
    // the block begins on, from the layout that places it, rather than laying the document out
    // once more before it goes in.
    void MarkCaret();
    void ReadMarkedPage();
    int MarkedPosition() const { return markedPosition_; }
    int MarkedPage() const { return markedPage_; }
    // When the caret's page is not the marked one, puts a break at MarkedPosition - 1: a line
    // feed for a positive offset (which is negated), else a form feed.
    void InsertPageAnchor(int& offset);
    // Puts a line feed or form feed at an earlier position; the caret stays behind the text it
    // stood behind. A position before the start of the text puts nothing.
    void PutBreakAt(int position, QChar breakCharacter);
    // Moves the caret back to the start of the run of line feeds holding the character at the
    // caret (at the end of the text, the one before it); the text does not change. A table's
    // edges are not line feeds.
    void SkipBackLineFeeds();
    // Past the line feeds before the caret, then a form feed unless the caret already stands on
    // the first line of a page.
    void StartNewPage();
    // Deletes the run of line feeds that begins at the caret.
    void DeleteBlankLines();
    // Paragraph formats of the selection, or of the paragraph at the caret; a paragraph that
    // has the value already is left alone (each change lays the document out again).
    void SetLineSpacing(int percent);
    void SetLeftIndent(int twips);
    // Inserts text at the caret (collapsing the selection first).
    void Insert(const QString& text);

private:
    bool IsLineFeedAt(int position) const;

    RichTextDocument& document_;
    int markedPosition_ = 0;
    int markedPage_ = 0;
    bool markedPagePending_ = false;
};

}  // namespace cindral
