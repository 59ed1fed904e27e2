/*
 * Adapts the rich-text document and pane to the interfaces the guidance and scroll code work with.
 * RichTextGuidance turns each of its operations into a select-then-act pair on the document.
 * RichTextScrollPane hands each scroll question on to the pane. Positions arrive as long and are
 * narrowed to int, and texts arrive as UTF-8 views and become QStrings.
 */
#include "pages/GuidanceDocumentAdapter.h"

#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RichTextPane.h"

namespace cindral {
namespace {

// Passes the view's size, so the text need not end in a zero byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int Position(long value) {
    return static_cast<int>(value);
}

}  // namespace

long RichTextGuidance::Find(std::string_view text, long from) const {
    // Case-sensitive, so "<TABLE>" is found only in capitals.
    FindOptions options;
    options.matchCase = true;
    options.probe = true;
    return document_.Find(FromUtf8(text), Position(from), options);
}

void RichTextGuidance::Replace(long start, long length, std::string_view text) {
    // The document replaces only its current selection, so the range is selected first; the new
    // text then takes the selection's format.
    document_.Select(Position(start), Position(length));
    document_.ReplaceSelection(FromUtf8(text));
}

void RichTextGuidance::MakeField(long start, long length) {
    document_.Select(Position(start), Position(length));
    document_.MakeField();
}

void RichTextGuidance::ColourAsLink(long start, long length) {
    document_.Select(Position(start), Position(length));
    // RGB 0,0,255 for the link blue, with underline added on the same selection.
    document_.SetTextColor(QColor(0, 0, 255));
    document_.SetUnderline(true);
}

int RichTextScrollPane::PaneHeight() const {
    return pane_.ViewHeight();
}
int RichTextScrollPane::TextHeight() const {
    return pane_.TextHeight();
}
int RichTextScrollPane::ScrollPosition() const {
    return pane_.VerticalScroll();
}
void RichTextScrollPane::SetScrollPosition(int twips) {
    // Negative positions are clamped to 0, so the pane is never scrolled above its top.
    pane_.SetVerticalScroll(std::max(twips, 0));
}
int RichTextScrollPane::LineAt(int xPixels, int yPixels) const {
    return pane_.LineNumberAt(QPoint(xPixels, yPixels));
}
int RichTextScrollPane::LineTop(int lineIndex) const {
    // A negative line top from the pane becomes 0.
    return std::max(pane_.LineTop(lineIndex), 0);
}

// The pane measures in pixels of 96 to the inch, whatever the screen.
double RichTextScrollPane::TwipsPerPixelY() const {
    // 1440 twips per inch over 96 pixels per inch gives 15.
    return 15.0;
}

QStringList GuidanceFieldTexts(const RichTextDocument& document) {
    QStringList texts;
    const QString all = document.Text();
    // Reads the whole text once and cuts each field's start and length out of it, in the order
    // Fields returns them.
    for (int field : document.Fields()) texts << all.mid(document.FieldStart(field), document.FieldLength(field));
    return texts;
}

}  // namespace cindral
