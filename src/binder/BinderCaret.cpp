/*
 * Edits caret position and breaks in the binder's rich text document, all through the document's
 * selection; a selection that starts somewhere and covers nothing is the caret. A mark remembers a
 * position and its page. InsertPageAnchor later puts a break before that position once the caret
 * stands on another page. PutBreakAt keeps the caret behind the same text it stood behind.
 */
#include "binder/BinderCaret.h"

#include "platform/richtext/RichTextDocument.h"

namespace cindral {

void BinderCaret::SetPlainStyle() {
    document_.SetBold(false);
    document_.SetItalic(false);
    document_.SetUnderline(false);
    SetLineSpacing(100);
}

void BinderCaret::SetLineSpacing(int percent) {
    // The skip applies only with nothing selected. With a selection, the format is always set,
    // since its paragraphs may differ.
    if (document_.SelectionLength() == 0 && document_.LineSpacing() == percent) return;
    document_.SetLineSpacing(percent);
}

void BinderCaret::SetLeftIndent(int twips) {
    if (document_.SelectionLength() == 0 && document_.LeftIndent() == twips) return;
    document_.SetLeftIndent(twips);
}

void BinderCaret::MarkCaretPage() {
    markedPosition_ = document_.SelectionStart();
    markedPage_ = document_.CaretPage();
    markedPagePending_ = false;
}

void BinderCaret::MarkCaret() {
    markedPosition_ = document_.SelectionStart();
    // The page is taken later, by ReadMarkedPage. Until then, markedPage_ keeps the value of the
    // last mark.
    markedPagePending_ = true;
}

void BinderCaret::ReadMarkedPage() {
    if (!markedPagePending_) return;
    markedPage_ = document_.PageOfPosition(markedPosition_);
    markedPagePending_ = false;
}

void BinderCaret::InsertPageAnchor(int& offset) {
    QChar breakCharacter = QLatin1Char('\f');
    // The offset is negated even when no break follows. Offset 1 puts a line feed at
    // MarkedPosition - 1, while zero or a negative offset puts a form feed at MarkedPosition +
    // offset.
    if (offset > 0) {
        offset = -offset;
        breakCharacter = QLatin1Char('\n');
    }
    if (document_.CaretPage() == markedPage_) return;
    PutBreakAt(markedPosition_ + offset, breakCharacter);
}

void BinderCaret::PutBreakAt(int position, QChar breakCharacter) {
    const int caret = document_.SelectionStart();
    // Collapses any selection to its start before anything is inserted.
    document_.SetSelectionStart(caret);
    if (position < 0 || position > document_.Length()) return;
    // A break never goes into a table: one aimed at the last place of a block that stands just
    // before the caret's block goes behind that block, so the block stays whole on its page.
    while (position < document_.Length() && document_.TableAt(position) != 0) ++position;
    document_.SetSelectionStart(position);
    document_.ReplaceSelection(QString(breakCharacter));
    // An insert at or before the caret pushes the caret right by one. For example, with the caret
    // at 10 and a break put at 4, the caret becomes 11.
    document_.SetSelectionStart(position <= caret ? caret + 1 : caret);
}

bool BinderCaret::IsLineFeedAt(int position) const {
    return document_.Character(position) == QLatin1Char('\n') && document_.TableAt(position) == 0;
}

void BinderCaret::SkipBackLineFeeds() {
    const int caret = document_.SelectionStart();
    int at = caret;
    // At the end of the text, the search starts one character back. If that character is not a
    // line feed, the caret stays where it was.
    if (at >= document_.Length()) {
        at = caret - 1;
        if (!IsLineFeedAt(at)) {
            document_.SetSelectionStart(caret);
            return;
        }
    }
    bool moved = false;
    while (IsLineFeedAt(at)) {
        --at;
        moved = true;
    }
    document_.SetSelectionStart(moved ? at + 1 : caret);
}

void BinderCaret::StartNewPage() {
    SkipBackLineFeeds();
    document_.SetSelectionStart(std::min(document_.SelectionStart() + 1, document_.Length()));
    if (document_.LocateCaret().line != 1) Insert(QStringLiteral("\f"));
}

void BinderCaret::DeleteBlankLines() {
    const int caret = document_.SelectionStart();
    int end = caret;
    while (IsLineFeedAt(end)) ++end;
    if (end == caret) return;
    document_.Select(caret, end - caret);
    document_.ReplaceSelection(QString());
}

void BinderCaret::Insert(const QString& text) {
    document_.SetSelectionStart(document_.SelectionStart());
    document_.ReplaceSelection(text);
}

}  // namespace cindral
