#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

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

// The id after previous in a list of ids in text order: the first for 0, 0 after the last.
int NextId(const QList<int>& ids, int previous);

bool IsBold(const QTextCharFormat& format, const QFont& defaultFont);

}  // namespace cindral::richtext
