/*
 * A QTextEdit that turns the widget's key, mouse and focus events into the signals of the
 * RichTextPane that owns it, asking the pane's Document which field or picture lies under the
 * pointer. A key goes first to the KeyPressed handlers, which may swallow it or replace it with
 * another key. A key that was not replaced is then refused if it would change a locked field,
 * Enter is routed to InsertParagraph, and a typed character takes the Document's InsertFormat.
 * pressPoint_ is set on press and read on release, so that a click can be told apart from a drag.
 * Pasted or dropped data is handed to the Document instead of QTextEdit's own insertion.
 */
#include "platform/richtext/PaneEdit.h"

#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextPane.h"
#include "platform/richtext/RichTextProperties.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

namespace cindral::richtext {

PaneEdit::PaneEdit(RichTextPane& pane) : QTextEdit(&pane), pane_(pane) {
    setAcceptRichText(false);
    setTabChangesFocus(false);
}

// Adds the scroll offsets to turn a viewport point into document coordinates; ExactHit gives -1
// when the point is not on text.
int PaneEdit::CharacterAt(QPoint viewportPoint) const {
    const QPointF point(viewportPoint.x() + horizontalScrollBar()->value(),
                        viewportPoint.y() + verticalScrollBar()->value());
    return document()->documentLayout()->hitTest(point, Qt::ExactHit);
}

// A field is locked only when its editable flag is present and false; a field without the flag can
// be edited, as ModelField also assumes.
bool PaneEdit::LockedFieldAt(int position) const {
    if (position < 0) return false;
    const QTextCharFormat format = CharFormatAt(*document(), position);
    return format.intProperty(kFieldId) > 0 && format.hasProperty(kFieldEditable) &&
           !format.boolProperty(kFieldEditable);
}

// Only keys that erase or insert are checked. With a selection, any locked character in it blocks
// the key. Otherwise Backspace looks at the character before the caret and Delete at the one
// after. Typing is refused only between two characters of the same locked field, so typing at
// either edge of a field is allowed.
bool PaneEdit::ChangesLockedField(const QKeyEvent& event) const {
    const QTextCursor cursor = textCursor();
    const int key = event.key();
    const bool erase = key == Qt::Key_Backspace || key == Qt::Key_Delete || event.matches(QKeySequence::Cut);
    const bool insert = (!event.text().isEmpty() && event.text().at(0).isPrint()) || key == Qt::Key_Return ||
                        key == Qt::Key_Enter || event.matches(QKeySequence::Paste);
    if (!erase && !insert) return false;
    if (cursor.hasSelection()) {
        for (int p = cursor.selectionStart(); p < cursor.selectionEnd(); ++p) {
            if (LockedFieldAt(p)) return true;
        }
        return false;
    }
    const int position = cursor.position();
    if (key == Qt::Key_Backspace) return LockedFieldAt(position - 1);
    if (key == Qt::Key_Delete) return LockedFieldAt(position);
    // Text typed between two characters of a locked field would join it.
    return LockedFieldAt(position) && LockedFieldAt(position - 1) &&
           CharFormatAt(*document(), position).intProperty(kFieldId) ==
               CharFormatAt(*document(), position - 1).intProperty(kFieldId);
}

void PaneEdit::keyPressEvent(QKeyEvent* event) {
    KeyStroke stroke{event->key(), event->modifiers()};
    Q_EMIT pane_.KeyPressed(&stroke);
    // A handler swallows the key by setting its key to 0.
    if (stroke.key == 0) {
        event->accept();
        return;
    }
    // A replaced key is passed on with text made for printable ASCII without Ctrl, lower-cased
    // unless Shift is held; for example, Key_A alone gives "a". The replaced key skips the
    // locked-field and Enter handling below.
    if (stroke.key != event->key() || stroke.modifiers != event->modifiers()) {
        QString text;
        if (stroke.key >= Qt::Key_Space && stroke.key <= Qt::Key_AsciiTilde &&
            !(stroke.modifiers & Qt::ControlModifier)) {
            const QChar c(stroke.key);
            text = (stroke.modifiers & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
        }
        QKeyEvent replaced(event->type(), stroke.key, stroke.modifiers, text);
        QTextEdit::keyPressEvent(&replaced);
        return;
    }
    if (!isReadOnly() && ChangesLockedField(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator)) {
        InsertParagraph();
        event->accept();
        return;
    }
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint();
    // A character typed with no selection takes the Document's InsertFormat, so new text goes on
    // in the format at the caret.
    if (typed && !isReadOnly() && !textCursor().hasSelection()) {
        setCurrentCharFormat(pane_.Document().InsertFormat(textCursor()));
    }
    QTextEdit::keyPressEvent(event);
}

// Enter as a word processor has it: the new paragraph goes on in the paragraph's format and in
// the format of what is typed at the caret, an empty paragraph's too (Qt's own Enter on an
// empty paragraph only puts it back to the document's default format). A blank line left
// behind takes the format of what is typed at the caret, so that it is as high as the text
// around it; but the mark that opens a table cell or ends a table keeps the table's format.
void PaneEdit::InsertParagraph() {
    QTextCursor cursor = textCursor();
    const QTextCharFormat format = pane_.Document().InsertFormat(cursor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextCharFormat mark = cursor.blockCharFormat();
    // A block of length 1 holds only its separator and so is blank. A mark with an object index or
    // type is a table cell's start or a table's end, and it is left alone.
    if (cursor.block().length() == 1 && mark.objectIndex() < 0 && mark.objectType() == QTextFormat::NoObject) {
        cursor.setBlockCharFormat(format);
    }
    cursor.insertBlock(cursor.blockFormat(), format);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void PaneEdit::mousePressEvent(QMouseEvent* event) {
    pressPoint_ = event->position().toPoint();
    QTextEdit::mousePressEvent(event);
}

void PaneEdit::mouseMoveEvent(QMouseEvent* event) {
    QTextEdit::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    const int field = pane_.Document().FieldAt(CharacterAt(point));
    if (field > 0) {
        viewport()->setCursor(fieldCursor_);
        Q_EMIT pane_.FieldHovered(field);
    } else {
        viewport()->setCursor(isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor);
    }
    Q_EMIT pane_.MouseMoved(point);
}

void PaneEdit::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    const QPoint point = event->position().toPoint();
    // Pointer movement under the drag distance counts as a click. A field under the pointer takes
    // precedence over a picture.
    const bool click = (point - pressPoint_).manhattanLength() < QApplication::startDragDistance();
    if (event->button() == Qt::LeftButton && click) {
        const int position = CharacterAt(point);
        if (const int field = pane_.Document().FieldAt(position); field > 0) {
            Q_EMIT pane_.FieldClicked(field);
        } else if (const int picture = pane_.Document().PictureAt(position); picture > 0) {
            Q_EMIT pane_.PictureClicked(picture);
        }
    }
    Q_EMIT pane_.MouseReleased(event->button(), point);
}

void PaneEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextEdit::mouseDoubleClickEvent(event);
    if (const int field = pane_.Document().FieldAt(CharacterAt(event->position().toPoint())); field > 0) {
        Q_EMIT pane_.FieldDoubleClicked(field);
    }
}

void PaneEdit::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    Q_EMIT pane_.FocusGained();
}

void PaneEdit::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    Q_EMIT pane_.FocusLost();
}

void PaneEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The window that holds the pane offers its own menu (from MouseReleased).
    event->accept();
}

void PaneEdit::changeEvent(QEvent* event) {
    // The document keeps its own default font whatever font the widget is given.
    if (event->type() == QEvent::FontChange) {
        // The default font is saved before the base handler runs and restored after it, since
        // QTextEdit copies a new widget font into its document.
        const QFont font = document()->defaultFont();
        QTextEdit::changeEvent(event);
        document()->setDefaultFont(font);
        return;
    }
    QTextEdit::changeEvent(event);
}

bool PaneEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || source->hasImage();
}

void PaneEdit::insertFromMimeData(const QMimeData* source) {
    // When the data has both an image and text, the image is inserted.
    if (source->hasImage()) {
        pane_.Document().InsertPicture(qvariant_cast<QImage>(source->imageData()));
    } else if (source->hasText()) {
        pane_.Document().ReplaceSelection(source->text());
    }
    ensureCursorVisible();
}

}  // namespace cindral::richtext
