#pragma once

#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RichTextTypes.h"

#include <QPoint>
#include <QWidget>

namespace cindral {

namespace richtext {
class PaneEdit;
}

// A pane that shows a RichTextDocument and lets the user edit it: the guidance panes, the plan
// editor, the introduction and tips pages. The pane owns its document; everything about the
// text goes through Document(). Scroll positions and heights are twips.
class RichTextPane : public QWidget {
    Q_OBJECT

public:
    explicit RichTextPane(QWidget* parent = nullptr);
    ~RichTextPane() override;

    RichTextDocument& Document() { return *document_; }
    const RichTextDocument& Document() const { return *document_; }

    // ---- Behaviour and look
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    // Typing replaces the characters after the caret instead of pushing them on.
    void SetOverwriteMode(bool overwrite);
    bool OverwriteMode() const;
    void SetScrollBarMode(ScrollBarMode mode);
    void SetBackground(const QColor& color);  // an invalid colour gives the style's own back
    // The colour of text that has no colour of its own (an invalid colour: the style's own).
    void SetDefaultTextColor(const QColor& color);
    QColor DefaultTextColor() const;
    void SetFieldCursor(Qt::CursorShape shape);  // the pointer over a field; a pointing hand at first
    void FocusText();
    bool HasTextFocus() const;
    // Until the pane is first shown its width is not yet its own: called then, the text put in
    // it next is laid out once, at the pane's width, as the pane is shown (and not at a width
    // it never shows). Until then the text has no layout: its height is not known. Does nothing
    // once the pane has been shown.
    void LayOutWhenShown();

    // ---- Edit commands
    bool CanUndo() const;
    void Undo();
    void Cut();
    void Copy();
    // Pastes text as plain text in the format at the caret, or a picture at its own size.
    void Paste();
    void SelectAll();

    // ---- Scrolling, for a page that scrolls the pane from a scroll bar of its own
    int VerticalScroll() const;  // how far the text is scrolled down
    void SetVerticalScroll(int twips);
    int ViewHeight() const;  // the height of the text area
    int TextHeight() const;  // the height of the whole text at the pane's width
    // The line (from 1, in the order of the text) at a point of the text area; 0 when no text
    // is there.
    int LineNumberAt(QPoint point) const;
    // The top of line index (from 0) below the top of the text; -1 for no such line.
    int LineTop(int lineIndex) const;

Q_SIGNALS:
    // A key before the pane acts on it; the handler may change stroke->key (0 drops the key).
    // Connect directly: the stroke lives only during the call.
    void KeyPressed(cindral::KeyStroke* stroke);
    void FieldClicked(int field);
    void FieldDoubleClicked(int field);
    void FieldHovered(int field);
    void PictureClicked(int picture);
    void CaretMoved();
    void FormatChanged();  // the character format at the caret changed
    void TextChanged();
    void MouseMoved(QPoint point);
    void MouseReleased(Qt::MouseButton button, QPoint point);
    void FocusGained();
    void FocusLost();

private:
    friend class richtext::PaneEdit;

    RichTextDocument* document_;
    richtext::PaneEdit* edit_;
};

}  // namespace cindral
