#pragma once

#include "platform/richtext/RichTextProperties.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QTextCharFormat>
#include <QTextFormat>
#include <QTextFrame>

#include <memory>
#include <optional>

class QPainter;
class QTextCursor;
class QTextDocument;
class QTextTable;

// Inside the rich-text component: helpers the document's parts share.
namespace cindral::richtext {

// The format of the character at a position; an empty format for a paragraph end.
QTextCharFormat CharFormatAt(const QTextDocument& document, int position);

// A character format without what makes it a picture.
QTextCharFormat WithoutObject(QTextCharFormat format);
// ... and without what makes it part of a field.
QTextCharFormat WithoutField(QTextCharFormat format);

// Inserts plain text at the cursor in the format given: "\n" (and "\r\n", "\r") ends a
// paragraph, "\f" ends it and starts the next on a new page, "\v" and U+2028 break the line.
// Other control characters are left out.
void InsertPlainText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);

// Inserts text without paragraph ends at the cursor in the format given. A word is laid out
// again from its start for every line it fills, so a word longer than kWrapRun characters gets
// a wrap point (a zero-width space marked kWrapPoint, which no file the document writes holds)
// after every kWrapRun of them: lines break there as well as at the page's edge, and laying out
// a word of any length costs what its lines cost. `run` counts the characters since the last
// space before the text and after it.
inline constexpr int kWrapRun = 2000;
void InsertWrappedText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format, int& run);

// Whether the character is a wrap point the document put in.
bool IsWrapPoint(QChar c, const QTextCharFormat& format);

// The layout places a tab that reaches a stop of its paragraph with work that grows with the
// rest of the paragraph, so that a paragraph of many tabs would cost the square of their count.
// A paragraph of more than kMostTabsAtStops tabs is laid out at the default stops only: its own
// are kept aside in its format (kKeptTabStops) and written with it as they came. TabStopsOf
// gives a paragraph's own stops either way; SetTabStops puts them where the count of tabs
// (tabCount) the paragraph holds lets the layout take them (an empty list of kept stops is
// none, so that merging a format that holds one clears a paragraph's kept stops).
inline constexpr qsizetype kMostTabsAtStops = 256;
QList<QTextOption::Tab> TabStopsOf(const QTextBlockFormat& format);
void SetTabStops(QTextBlockFormat& format, const QList<QTextOption::Tab>& tabs, qsizetype tabCount);

// The id after previous in a list of ids in text order: the first for 0, 0 after the last.
int NextId(const QList<int>& ids, int previous);

bool IsBold(const QTextCharFormat& format, const QFont& defaultFont);

// Whether a paragraph mark holds a format of its own, which ClearParagraphMarkFormats lets go
// of. The mark that opens a table cell, or ends a table, holds the table's own format: not that.
inline bool MarkHoldsOwnFormat(const QTextCharFormat& mark) {
    return mark.objectIndex() < 0 && mark.objectType() == QTextFormat::NoObject && !mark.properties().isEmpty();
}

// The held table a stand-in names (from 1), 0 for any other table or frame.
inline int HeldIndex(const QTextFrame& frame) {
    return frame.format().intProperty(kHeldTable);
}

// The frame of a one-cell table whose cell has all four borders (a report, graph or picture
// block): over its paragraphs' area, a line of the cell's border's width.
struct BlockFrame {
    QRectF rect;
    double width = 0;
};
std::optional<BlockFrame> BlockFrameOf(const QTextDocument& document, const QTextTable& table);
void DrawBlockFrame(QPainter& painter, const BlockFrame& frame);

// Where the text of a document flows from down its first page: the top of its root frame's
// content.
double FlowTopOf(const QTextDocument& document);

// A document that draws a picture drawn in memory (a DrawnPicture kept under the bytes name of
// a picture) only when the picture is first shown, and keeps it then. With a source, it shows
// the source's pictures (a part of the source laid out apart).
std::unique_ptr<QTextDocument> MakePictureDocument(const QTextDocument* source = nullptr);
// Draws every such picture not shown yet: a copy of the document keeps only those shown.
void ShowDrawnPictures(QTextDocument& document);
// While one lives, the layout measuring a picture of the document by its format's width and
// height does not draw it: it is drawn when it is first shown.
class MeasuringPicture {
public:
    explicit MeasuringPicture(QTextDocument* document);
    ~MeasuringPicture();
    MeasuringPicture(const MeasuringPicture&) = delete;
    MeasuringPicture& operator=(const MeasuringPicture&) = delete;

private:
    QTextDocument* document_;
};

}  // namespace cindral::richtext
