#pragma once

#include <Qt>

// Value types of the rich-text component's interface (RichTextDocument, RichTextPane).
// Lengths are twips (1/1440 inch); positions count characters from 0.
namespace cindral {

enum class TextAlignment { Left, Right, Center, Justify };

// Tab stop kinds.
enum class TabKind { Left = 1, Center = 2, Right = 4, Decimal = 8 };

struct TabStopSetting {
    TabKind kind = TabKind::Left;
    int position = 0;  // twips from the left margin, as a file holds it
    bool operator==(const TabStopSetting&) const = default;
};

// A paragraph's whole format, as a program sets it on a paragraph it writes itself. Whatever
// is not given here is none: no tab stops, no frame.
struct ParagraphSettings {
    TextAlignment alignment = TextAlignment::Left;
    int leftIndent = 0;       // twips
    int firstLineIndent = 0;  // twips from the left indent (negative: the first line hangs out)
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 100;  // percent of single spacing
    bool operator==(const ParagraphSettings&) const = default;
};

// Sides of a paragraph frame or of a table cell's border (bits).
enum FrameSide : unsigned { kFrameLeft = 1, kFrameRight = 2, kFrameTop = 4, kFrameBottom = 8 };
inline constexpr unsigned kFrameBox = kFrameLeft | kFrameRight | kFrameTop | kFrameBottom;

struct ParagraphFrame {
    unsigned sides = 0;  // FrameSide bits; 0: no frame
    int lineWidth = 0;   // twips; 0 draws the thinnest line
    bool operator==(const ParagraphFrame&) const = default;
};

// The page a document is laid out on.
struct PageLayout {
    int width = 12240;  // Letter
    int height = 15840;
    int marginLeft = 1440;
    int marginRight = 1440;
    int marginTop = 1440;
    int marginBottom = 1440;
    bool operator==(const PageLayout&) const = default;
};

// Where the caret stands on the laid-out pages.
struct CaretLocation {
    int page = 1;    // from 1
    int line = 1;    // line on that page, from 1
    int column = 0;  // characters from the start of the line
};

// Where something taller than a line stands on the laid-out pages: the page (from 1) of its top
// edge and that edge's twips from the page's top, and the same of its bottom edge.
struct PageSpan {
    int firstPage = 0;
    int top = 0;
    int lastPage = 0;
    int bottom = 0;
};

struct FindOptions {
    bool matchCase = false;
    bool probe = false;  // report the position only; the selection stays as it is
};

// A key on its way into a pane. A handler of RichTextPane::KeyPressed may set key to 0 to drop
// it, or to another key code to have that key processed instead.
struct KeyStroke {
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
};

enum class ScrollBarMode { None, Vertical };

}  // namespace cindral
