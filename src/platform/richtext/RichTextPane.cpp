/*
 * Wraps a PaneEdit, which derives from QTextEdit, in a layout with no margins and passes
 * read-only, overwrite, palette, focus and edit commands on to it. The RichTextDocument, a child
 * of the pane, owns the QTextDocument that the editor shows. The constructor gives that
 * QTextDocument to the editor and registers the editor as the document's view, and the destructor
 * detaches the view before it deletes the editor. Scroll offsets and heights convert between twips
 * and layout units at 15 twips to a unit. The line queries first make the document lay out for the
 * view, then walk blocks and their lines in text order.
 */
#include "platform/richtext/RichTextPane.h"

#include "platform/richtext/PaneEdit.h"
#include "platform/richtext/RichTextProperties.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace cindral {

using namespace richtext;

RichTextPane::RichTextPane(QWidget* parent)
    : QWidget(parent), document_(new RichTextDocument(this)), edit_(new PaneEdit(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    setFocusProxy(edit_);
    // The default font is read before setDocument and set again after it, so the document keeps
    // the font it had whatever taking it over does to that font.
    const QFont font = document_->TextDocument().defaultFont();
    edit_->setDocument(&document_->TextDocument());
    document_->TextDocument().setDefaultFont(font);
    document_->AttachView(edit_);
    // The editor's caret and format signals and the document's text signal are re-emitted as the
    // pane's own signals, so callers never connect to the editor.
    connect(edit_, &QTextEdit::cursorPositionChanged, this, &RichTextPane::CaretMoved);
    connect(edit_, &QTextEdit::currentCharFormatChanged, this, &RichTextPane::FormatChanged);
    connect(document_, &RichTextDocument::TextChanged, this, &RichTextPane::TextChanged);
}

// The view is detached first, so the document holds no pointer to the editor while it is deleted;
// the document goes later, with the pane's other QObject children.
RichTextPane::~RichTextPane() {
    // The editor goes before the document it shows.
    document_->AttachView(nullptr);
    delete edit_;
}

void RichTextPane::SetReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}
bool RichTextPane::IsReadOnly() const {
    return edit_->isReadOnly();
}
void RichTextPane::SetOverwriteMode(bool overwrite) {
    edit_->setOverwriteMode(overwrite);
}
bool RichTextPane::OverwriteMode() const {
    return edit_->overwriteMode();
}

void RichTextPane::SetScrollBarMode(ScrollBarMode mode) {
    // Only Vertical gives an as-needed bar; every other mode turns the vertical bar off.
    edit_->setVerticalScrollBarPolicy(mode == ScrollBarMode::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichTextPane::SetBackground(const QColor& color) {
    QPalette palette = edit_->palette();
    // An invalid colour falls back to the Base colour of the style's standard palette.
    palette.setColor(QPalette::Base, color.isValid() ? color : edit_->style()->standardPalette().color(QPalette::Base));
    edit_->setPalette(palette);
}

void RichTextPane::SetDefaultTextColor(const QColor& color) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, color.isValid() ? color : edit_->style()->standardPalette().color(QPalette::Text));
    edit_->setPalette(palette);
}

QColor RichTextPane::DefaultTextColor() const {
    return edit_->palette().color(QPalette::Text);
}

void RichTextPane::SetFieldCursor(Qt::CursorShape shape) {
    edit_->SetFieldCursor(shape);
}
void RichTextPane::FocusText() {
    edit_->setFocus();
}
bool RichTextPane::HasTextFocus() const {
    return edit_->hasFocus();
}

void RichTextPane::LayOutWhenShown() {
    // Qt sends a widget that has not been shown the resize event it has pending as it shows it;
    // the editor then gives the document its page width again, which lays the text out.
    if (edit_->isVisible() || !edit_->testAttribute(Qt::WA_PendingResizeEvent)) return;
    // Clears the page size set so far, so the width that the pending resize gives the document is
    // the one its text is laid out at.
    document_->TextDocument().setPageSize(QSizeF(0, 0));
}

bool RichTextPane::CanUndo() const {
    return document_->CanUndo();
}
void RichTextPane::Undo() {
    edit_->undo();
}
void RichTextPane::Cut() {
    edit_->cut();
}
void RichTextPane::Copy() {
    edit_->copy();
}
void RichTextPane::Paste() {
    edit_->paste();
}
void RichTextPane::SelectAll() {
    edit_->selectAll();
}

int RichTextPane::VerticalScroll() const {
    // The scroll bar counts layout units: a value of 100 gives 1500 twips.
    return UnitsToTwips(edit_->verticalScrollBar()->value());
}

void RichTextPane::SetVerticalScroll(int twips) {
    // Rounds to the nearest unit: 1000 twips is 66.67 units, which sets 67.
    edit_->verticalScrollBar()->setValue(static_cast<int>(std::lround(TwipsToUnits(twips))));
}

int RichTextPane::ViewHeight() const {
    return UnitsToTwips(edit_->viewport()->height());
}
int RichTextPane::TextHeight() const {
    return document_->TextHeight();
}

int RichTextPane::LineNumberAt(QPoint point) const {
    // Lays out first so that block rectangles and line geometry are current.
    document_->LayOutForView();
    const QTextDocument& document = document_->TextDocument();
    // Adds the scroll offset to turn a point in the text area into a document y.
    const double y = point.y() + edit_->verticalScrollBar()->value();
    // A y above the text or at or below its full height, e.g. 310 in a 300-high document, has no
    // line.
    if (y < 0 || y >= document.documentLayout()->documentSize().height()) return 0;
    int number = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        // A block with no layout adds no lines to the count.
        if (layout == nullptr) continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            ++number;
            const QTextLine line = layout->lineAt(i);
            const double top = rect.top() + line.y();
            // The range is half-open, so a y on the boundary between two lines belongs to the
            // lower one.
            if (y >= top && y < top + line.height()) return number;
        }
    }
    return 0;
}

int RichTextPane::LineTop(int lineIndex) const {
    if (lineIndex < 0) return -1;
    document_->LayOutForView();
    const QTextDocument& document = document_->TextDocument();
    int index = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout == nullptr) continue;
        if (lineIndex < index + layout->lineCount()) {
            const QRectF rect = document.documentLayout()->blockBoundingRect(block);
            return UnitsToTwips(rect.top() + layout->lineAt(lineIndex - index).y());
        }
        index += layout->lineCount();
    }
    // An index past the last line, or one that only blocks without a layout would reach, gives -1.
    return -1;
}

}  // namespace cindral
