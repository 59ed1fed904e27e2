/*
 * Helpers for the rich-text document: reading the character format at a position, stripping
 * picture or field properties from a format, and inserting plain text. InsertPlainText splits text
 * into paragraphs and line breaks and hands each run to InsertWrappedText. InsertWrappedText puts
 * a marked zero-width space after every kWrapRun non-space characters, and IsWrapPoint recognizes
 * those marks. Once a paragraph holds more than kMostTabsAtStops tabs, SetTabStops moves its stops
 * into a kept property, so they must be read back through TabStopsOf.
 */
#include "platform/richtext/RichTextInternal.h"

#include "platform/richtext/RichTextProperties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace cindral::richtext {

QTextCharFormat CharFormatAt(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // The range is half-open: a fragment at 10 of length 5 covers positions 10 to 14. Position
        // 15 falls to the next fragment, or to none at the block's end, which reaches the empty
        // format below.
        if (position >= fragment.position() && position < fragment.position() + fragment.length()) {
            return fragment.charFormat();
        }
    }
    return QTextCharFormat();
}

QTextCharFormat WithoutObject(QTextCharFormat format) {
    // Right after a table the caret's format is the table cell's, an object format too.
    if (format.objectType() == QTextFormat::NoObject) return format;
    // Both Qt's image properties and the document's own picture properties are cleared, so the
    // returned format carries no picture data.
    for (const int property :
         {static_cast<int>(QTextFormat::ObjectType), static_cast<int>(QTextFormat::ImageName),
          static_cast<int>(QTextFormat::ImageWidth), static_cast<int>(QTextFormat::ImageHeight),
          static_cast<int>(QTextFormat::ImageQuality), static_cast<int>(kPictureId), static_cast<int>(kPictureScaleX),
          static_cast<int>(kPictureScaleY), static_cast<int>(kPictureGoalWidth), static_cast<int>(kPictureGoalHeight),
          static_cast<int>(kPicturePixelWidth), static_cast<int>(kPicturePixelHeight),
          static_cast<int>(kPictureJpeg)}) {
        format.clearProperty(property);
    }
    return QTextCharFormat(format);
}

QTextCharFormat WithoutField(QTextCharFormat format) {
    format.clearProperty(kFieldId);
    format.clearProperty(kFieldData);
    format.clearProperty(kFieldEditable);
    return format;
}

// `run` carries over between calls, so a word split across them still counts. Example: run enters
// at 1500 with 800 letters; at i=499 run reaches 2000, the first 500 letters go in, then a wrap
// point, then the other 300, and run leaves at 300.
void InsertWrappedText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format, int& run) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            run = 0;
        } else if (++run >= kWrapRun) {
            cursor.insertText(text.mid(start, i + 1 - start), format);
            QTextCharFormat point = format;
            point.setProperty(kWrapPoint, true);
            cursor.insertText(QString(QChar(0x200B)), point);
            start = i + 1;
            run = 0;
        }
    }
    // When start is 0, no wrap point was placed, so the text goes in whole. When the last wrap
    // point followed the final character, start equals the size and nothing remains to insert.
    if (start == 0) {
        cursor.insertText(text, format);
    } else if (start < text.size()) {
        cursor.insertText(text.mid(start), format);
    }
}

bool IsWrapPoint(QChar c, const QTextCharFormat& format) {
    return c.unicode() == 0x200B && format.boolProperty(kWrapPoint);
}

void InsertPlainText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
    QString run;
    int wordLength = 0;
    auto flush = [&] {
        // wordLength is shared across flushes, so a word interrupted by a line separator keeps
        // counting toward the next wrap point.
        if (!run.isEmpty()) InsertWrappedText(cursor, run, format, wordLength);
        run.clear();
    };
    auto paragraph = [&](bool newPage) {
        flush();
        QTextBlockFormat block = cursor.blockFormat();
        // Ordinary paragraph ends reset the policy, so a page break held by the current block's
        // format is not repeated on the new paragraph.
        block.setPageBreakPolicy(newPage ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        cursor.insertBlock(block, format);
        // A word cannot run across a paragraph end, so the count restarts.
        wordLength = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            // "\r\n" is taken as one paragraph end, not two.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            paragraph(false);
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) {
            paragraph(false);
        } else if (c == QLatin1Char('\f')) {
            paragraph(true);
        } else if (c == QLatin1Char('\v') || c == QChar::LineSeparator) {
            run += QChar::LineSeparator;
        } else if (c == QLatin1Char('\t') || (c >= QLatin1Char(' ') && c != QChar::ObjectReplacementCharacter &&
                                              !(c.unicode() >= 0xFDD0 && c.unicode() <= 0xFDEF))) {
            run += c;
        }
    }
    flush();
}

QList<QTextOption::Tab> TabStopsOf(const QTextBlockFormat& format) {
    // A non-empty kept list means SetTabStops set the stops aside; otherwise the layout's own
    // positions are the paragraph's stops.
    const QList<QVariant> kept = format.property(kKeptTabStops).toList();
    if (kept.isEmpty()) return format.tabPositions();
    QList<QTextOption::Tab> tabs;
    for (const QVariant& tab : kept) tabs.append(tab.value<QTextOption::Tab>());
    return tabs;
}

void SetTabStops(QTextBlockFormat& format, const QList<QTextOption::Tab>& tabs, qsizetype tabCount) {
    // Example: with tabCount 300, the stops go into kKeptTabStops and the layout's positions are
    // emptied, so it uses default stops.
    if (tabCount <= kMostTabsAtStops) {
        format.setTabPositions(tabs);
        return;
    }
    QList<QVariant> kept;
    for (const QTextOption::Tab& tab : tabs) kept.append(QVariant::fromValue(tab));
    format.setProperty(kKeptTabStops, kept);
    format.setTabPositions({});
}

int NextId(const QList<int>& ids, int previous) {
    // Example with ids {4, 7, 9}: previous 0 gives 4, 7 gives 9, 9 gives 0, and 5 (not listed)
    // gives 0.
    if (previous <= 0) return ids.isEmpty() ? 0 : ids.first();
    const qsizetype index = ids.indexOf(previous);
    return index < 0 || index + 1 >= ids.size() ? 0 : ids[index + 1];
}

bool IsBold(const QTextCharFormat& format, const QFont& defaultFont) {
    // With no explicit weight the default font decides; an explicit DemiBold or heavier weight
    // counts as bold.
    return format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold : defaultFont.bold();
}

}  // namespace cindral::richtext
