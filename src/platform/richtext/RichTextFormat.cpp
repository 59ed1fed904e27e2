// Character and paragraph formats, and find.
#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"
#include "platform/richtext/rtf/RtfDocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace cindral {

using namespace richtext;

namespace {

constexpr int kMaxTabStopIndex = 14;

}  // namespace

QTextCharFormat RichTextDocument::SelectionFormat() const {
    return InsertFormat(Cursor());
}

// The merge goes through the cursor, so with a selection it reaches every selected character.
// Without one, the pending format is merged on a copy and stored back with SetCursor. The note
// lives to the end of its branch, so it spans the merge.
void RichTextDocument::MergeCharFormat(const QTextCharFormat& format) {
    QTextCursor cursor = Cursor();
    if (cursor.hasSelection()) {
        // Merged into, the characters keep the fields and pictures of a format that names none.
        const bool objects = format.hasProperty(kFieldId) || format.hasProperty(kPictureId) ||
                             format.hasProperty(QTextFormat::ObjectType);
        // The note covers the whole selection only when the format names a field, picture or
        // object type. Otherwise it is an empty range at the cursor.
        const ChangeNote note =
            objects ? ChangeNote(*this, cursor) : ChangeNote(*this, cursor.position(), cursor.position());
        cursor.mergeCharFormat(format);
        return;
    }
    // The format for what is typed next: the text does not change.
    QTextCharFormat pending = InsertFormat(cursor);
    pending.merge(format);
    cursor.setCharFormat(pending);
    SetCursor(cursor);
}

// True only when every selected text fragment passes the test. With no selection, the insert
// format alone is tested. A selection holding nothing but pictures gives false, since no fragment
// is tested.
bool RichTextDocument::AllSelected(const std::function<bool(const QTextCharFormat&)>& test) const {
    const QTextCursor cursor = Cursor();
    if (!cursor.hasSelection()) return test(InsertFormat(cursor));
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    bool any = false;
    // Starts at the paragraph holding start and stops at the first paragraph that begins at or
    // after end.
    for (QTextBlock block = document_->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Skips fragments outside [start, end). For example, with selection 5..9, a fragment
            // at 9 of length 3 is skipped, while one at 2 of length 4 (covering 2..5) is tested.
            if (fragment.position() >= end || fragment.position() + fragment.length() <= start) continue;
            if (fragment.charFormat().isImageFormat()) continue;
            // The first failing fragment ends the walk. For example, with bold at 0..6 and plain
            // at 6..12, selecting 5..9 gives false.
            if (!test(fragment.charFormat())) return false;
            any = true;
        }
    }
    return any;
}

bool RichTextDocument::Bold() const {
    const QFont font = document_->defaultFont();
    return AllSelected([&font](const QTextCharFormat& format) { return IsBold(format, font); });
}

void RichTextDocument::SetBold(bool on) {
    QTextCharFormat format;
    // Turning bold off writes an explicit normal weight rather than removing the weight, so it
    // overrides a bold that comes from elsewhere.
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    MergeCharFormat(format);
}

bool RichTextDocument::Italic() const {
    return AllSelected([](const QTextCharFormat& format) { return format.fontItalic(); });
}

void RichTextDocument::SetItalic(bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    MergeCharFormat(format);
}

bool RichTextDocument::Underline() const {
    return AllSelected([](const QTextCharFormat& format) { return format.fontUnderline(); });
}

void RichTextDocument::SetUnderline(bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    MergeCharFormat(format);
}

QString RichTextDocument::FontName() const {
    const QStringList families = SelectionFormat().fontFamilies().toStringList();
    // A format that names no family reports the document's default font family.
    return families.isEmpty() ? document_->defaultFont().family() : families.first();
}

void RichTextDocument::SetFontName(const QString& family) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    MergeCharFormat(format);
}

double RichTextDocument::FontSize() const {
    const QTextCharFormat format = SelectionFormat();
    // The point size is read only when the format sets one; otherwise the default font's size is
    // reported.
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                          : document_->defaultFont().pointSizeF();
}

void RichTextDocument::SetFontSize(double points) {
    // A size of zero or less is ignored, and a larger size is capped. For example, 2000 becomes
    // 1638.
    if (points <= 0) return;
    QTextCharFormat format;
    format.setFontPointSize(std::min(points, 1638.0));
    MergeCharFormat(format);
}

void RichTextDocument::SetFont(const QString& family, double points) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    // The family is always set, but the size only when positive, so SetFont(family, 0) changes the
    // family alone.
    if (points > 0) format.setFontPointSize(std::min(points, 1638.0));
    MergeCharFormat(format);
}

QColor RichTextDocument::TextColor() const {
    const QBrush brush = SelectionFormat().foreground();
    // A format with no foreground brush is reported as black.
    return brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
}

void RichTextDocument::SetTextColor(const QColor& color) {
    QTextCharFormat format;
    format.setForeground(color);
    MergeCharFormat(format);
}

bool RichTextDocument::HasTextColor() const {
    // True only if every tested fragment carries a foreground brush of its own.
    return AllSelected([](const QTextCharFormat& format) { return format.foreground().style() != Qt::NoBrush; });
}

void RichTextDocument::ClearTextColor() {
    QTextCursor cursor = Cursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat pending = InsertFormat(cursor);
        pending.clearForeground();
        cursor.setCharFormat(pending);
        SetCursor(cursor);
        return;
    }
    // Each stretch of one format keeps the rest of it, its field or picture included. The
    // stretches are found first: changing a format joins and splits them.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // One run of a single format, clipped to the selection, with the whole format it had, so it
    // can be written back minus its colour.
    struct Stretch {
        int from;
        int to;
        QTextCharFormat format;
    };
    std::vector<Stretch> coloured;
    for (QTextBlock block = document_->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the selection. For example, a fragment covering 3..10 under
            // selection 5..8 gives a stretch 5..8. Fragments outside the selection give from >= to
            // and are skipped.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to || fragment.charFormat().foreground().style() == Qt::NoBrush) continue;
            coloured.push_back({from, to, fragment.charFormat()});
        }
    }
    const ChangeNote note(*this, start, start);
    // A cursor of its own, so the user's cursor and selection are left as they were.
    QTextCursor change(document_.get());
    for (Stretch& stretch : coloured) {
        // The whole format is set rather than merged, because a merge can add properties but never
        // removes the foreground.
        stretch.format.clearForeground();
        change.setPosition(stretch.from);
        change.setPosition(stretch.to, QTextCursor::KeepAnchor);
        change.setCharFormat(stretch.format);
    }
}

// ---- Paragraph format

void RichTextDocument::MergeBlockFormat(const QTextBlockFormat& format) {
    // mergeBlockFormat reaches every paragraph the selection touches, or only the cursor's
    // paragraph when nothing is selected.
    QTextCursor cursor = Cursor();
    // Paragraph formats: the characters keep theirs.
    const ChangeNote note(*this, cursor.position(), cursor.position());
    cursor.mergeBlockFormat(format);
}

TextAlignment RichTextDocument::Alignment() const {
    // Only horizontal bits are kept. Right is checked before centre and justify, and anything
    // else, no alignment included, reads as Left.
    const Qt::Alignment alignment = Cursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignRight) return TextAlignment::Right;
    if (alignment & Qt::AlignHCenter) return TextAlignment::Center;
    if (alignment & Qt::AlignJustify) return TextAlignment::Justify;
    return TextAlignment::Left;
}

namespace {

// Left and any value outside the switch map to AlignLeft.
Qt::Alignment ToQt(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Right:
            return Qt::AlignRight;
        case TextAlignment::Center:
            return Qt::AlignHCenter;
        case TextAlignment::Justify:
            return Qt::AlignJustify;
        case TextAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

void RichTextDocument::SetAlignment(TextAlignment alignment) {
    QTextBlockFormat format;
    format.setAlignment(ToQt(alignment));
    MergeBlockFormat(format);
}

int RichTextDocument::LineSpacing() const {
    const QTextBlockFormat format = Cursor().blockFormat();
    // Single or fixed line heights read as 100 percent. A proportional height is rounded, so 150.4
    // gives 150.
    if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight) return 100;
    return static_cast<int>(std::lround(format.lineHeight()));
}

void RichTextDocument::SetLineSpacing(int percent) {
    QTextBlockFormat format;
    // The percent is clamped to 1..1000, so 0 becomes 1 and 1500 becomes 1000.
    format.setLineHeight(std::clamp(percent, 1, 1000), QTextBlockFormat::ProportionalHeight);
    MergeBlockFormat(format);
}

int RichTextDocument::SpaceBefore() const {
    // Margins are held in layout units and reported in twips via UnitsToTwips.
    return UnitsToTwips(Cursor().blockFormat().topMargin());
}

int RichTextDocument::SpaceAfter() const {
    return UnitsToTwips(Cursor().blockFormat().bottomMargin());
}

void RichTextDocument::SetParagraphSpacing(int beforeTwips, int afterTwips) {
    QTextBlockFormat format;
    // Negative spacing becomes 0, and spacing above rtf::kMaxTwips is capped.
    format.setTopMargin(TwipsToUnits(std::clamp(beforeTwips, 0, rtf::kMaxTwips)));
    format.setBottomMargin(TwipsToUnits(std::clamp(afterTwips, 0, rtf::kMaxTwips)));
    MergeBlockFormat(format);
}

void RichTextDocument::SetHangingIndent(int twips) {
    // A left margin with an equal negative first-line indent. For example, 720 twips puts the
    // first line at the margin and the lines after it 720 twips in.
    const qreal indent = TwipsToUnits(std::clamp(twips, 0, rtf::kMaxTwips));
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    MergeBlockFormat(format);
}

void RichTextDocument::SetPageBreakBefore() {
    QTextBlockFormat format;
    // SetParagraphFormat keeps each paragraph's page-break policy, so a break set here survives
    // it.
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    MergeBlockFormat(format);
}

int RichTextDocument::LeftIndent() const {
    return UnitsToTwips(Cursor().blockFormat().leftMargin());
}

void RichTextDocument::SetLeftIndent(int twips) {
    QTextBlockFormat format;
    format.setLeftMargin(TwipsToUnits(std::clamp(twips, 0, rtf::kMaxTwips)));
    MergeBlockFormat(format);
}

// One merge for both settings, so a single note and a single layout change cover them.
void RichTextDocument::SetLeftIndentAndLineSpacing(int twips, int percent) {
    QTextBlockFormat format;
    format.setLeftMargin(TwipsToUnits(std::clamp(twips, 0, rtf::kMaxTwips)));
    format.setLineHeight(std::clamp(percent, 1, 1000), QTextBlockFormat::ProportionalHeight);
    MergeBlockFormat(format);
}

namespace {

// A paragraph's margin (in layout units) moved in by `twips`.
qreal MarginPlus(qreal own, int twips) {
    // Adds in twips, then clamps to 0..rtf::kMaxTwips. For example, a 720-twip margin moved by
    // -1000 becomes 0, not negative.
    return TwipsToUnits(std::clamp(UnitsToTwips(own) + twips, 0, rtf::kMaxTwips));
}

}  // namespace

void RichTextDocument::AddLeftIndentAndSetLineSpacing(int twips, int percent) {
    // Each paragraph's own left margin grows by twips, so paragraphs with different indents keep
    // their differences. Every one gets the same line spacing.
    MergeEachBlockFormat([twips, percent](const QTextBlockFormat& own) {
        QTextBlockFormat format;
        format.setLeftMargin(MarginPlus(own.leftMargin(), twips));
        format.setLineHeight(std::clamp(percent, 1, 1000), QTextBlockFormat::ProportionalHeight);
        return format;
    });
}

void RichTextDocument::AddIndents(int leftTwips, int rightTwips) {
    MergeEachBlockFormat([leftTwips, rightTwips](const QTextBlockFormat& own) {
        QTextBlockFormat format;
        format.setLeftMargin(MarginPlus(own.leftMargin(), leftTwips));
        format.setRightMargin(MarginPlus(own.rightMargin(), rightTwips));
        return format;
    });
}

// Calls change with each paragraph's own format, from the one holding the selection start through
// the one holding its end, and merges the result in. With no selection, only the cursor's
// paragraph changes.
void RichTextDocument::MergeEachBlockFormat(const std::function<QTextBlockFormat(const QTextBlockFormat&)>& change) {
    QTextCursor cursor = Cursor();
    const ChangeNote note(*this, cursor.position(), cursor.position());
    // Found before any change. The loop stops after it, and block.isValid() stops it at the
    // document's end.
    const QTextBlock last = document_->findBlock(cursor.selectionEnd());
    // One edit block: the layout hears of one change, however many paragraphs it touched.
    QTextCursor edit(document_.get());
    edit.beginEditBlock();
    for (QTextBlock block = document_->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        edit.setPosition(block.position());
        edit.mergeBlockFormat(change(block.blockFormat()));
        if (block == last) break;
    }
    edit.endEditBlock();
}

void RichTextDocument::SetParagraphFormat(const ParagraphSettings& settings) {
    // Indents and spacing are clamped to 0..rtf::kMaxTwips. The first-line indent alone may be
    // negative, down to -rtf::kMaxTwips.
    const auto twips = [](int value) { return TwipsToUnits(std::clamp(value, 0, rtf::kMaxTwips)); };
    QTextBlockFormat format;
    format.setAlignment(ToQt(settings.alignment));
    format.setLeftMargin(twips(settings.leftIndent));
    format.setRightMargin(twips(settings.rightIndent));
    format.setTextIndent(TwipsToUnits(std::clamp(settings.firstLineIndent, -rtf::kMaxTwips, rtf::kMaxTwips)));
    format.setTopMargin(twips(settings.spaceBefore));
    format.setBottomMargin(twips(settings.spaceAfter));
    format.setLineHeight(std::clamp(settings.lineSpacing, 1, 1000), QTextBlockFormat::ProportionalHeight);
    QTextCursor cursor = Cursor();
    const QTextBlock first = document_->findBlock(cursor.selectionStart());
    const QTextBlock last = document_->findBlock(cursor.selectionEnd());
    // The settings with the paragraph's own page-break policy. setBlockFormat replaces the rest of
    // each paragraph's format, so other properties it held are not kept.
    const auto anew = [&format](const QTextBlock& block) {
        QTextBlockFormat own = format;
        own.setPageBreakPolicy(block.blockFormat().pageBreakPolicy());
        return own;
    };
    // A paragraph written just now often has the format already (each change lays it out again).
    if (first == last && first.blockFormat() == anew(first)) return;
    const ChangeNote note(*this, cursor.position(), cursor.position());
    // One edit block: the layout hears of one change, however many paragraphs it touched.
    QTextCursor change(document_.get());
    change.beginEditBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        change.setPosition(block.position());
        change.setBlockFormat(anew(block));
        if (block == last) break;
    }
    change.endEditBlock();
}

int RichTextDocument::RightIndent() const {
    return UnitsToTwips(Cursor().blockFormat().rightMargin());
}

void RichTextDocument::SetRightIndent(int twips) {
    QTextBlockFormat format;
    format.setRightMargin(TwipsToUnits(std::clamp(twips, 0, rtf::kMaxTwips)));
    MergeBlockFormat(format);
}

namespace {

// Where a paragraph's first line starts, in twips from the margin: the layout measures the
// paragraph's tab stops from there, a file and the settings from the margin.
int FirstLineStart(const QTextBlockFormat& format) {
    // For example, a left margin of 720 twips with a first-line indent of -360 gives 360.
    return UnitsToTwips(format.leftMargin()) + UnitsToTwips(format.textIndent());
}

}  // namespace

std::vector<TabStopSetting> RichTextDocument::TabStops() const {
    std::vector<TabStopSetting> stops;
    const QTextBlockFormat own = Cursor().blockFormat();
    // Stops are held relative to the first line's start and reported from the margin. For example,
    // 1080 held with a first-line start of 360 reads as 1440.
    for (const QTextOption::Tab& tab : TabStopsOf(own)) {
        // Any tab type other than right, centre or delimiter is reported as Left.
        TabKind kind = TabKind::Left;
        if (tab.type == QTextOption::RightTab) kind = TabKind::Right;
        if (tab.type == QTextOption::CenterTab) kind = TabKind::Center;
        if (tab.type == QTextOption::DelimiterTab) kind = TabKind::Decimal;
        stops.push_back(TabStopSetting{kind, UnitsToTwips(tab.position) + FirstLineStart(own)});
    }
    return stops;
}

void RichTextDocument::SetTabStop(int index, TabKind kind, int position) {
    // Indexes count from 1. Outside 1..kMaxTabStopIndex, nothing changes.
    if (index < 1 || index > kMaxTabStopIndex) return;
    const QTextBlockFormat own = Cursor().blockFormat();
    const int start = FirstLineStart(own);
    QList<QTextOption::Tab> tabs = TabStopsOf(own);
    while (tabs.size() < index) tabs.append(QTextOption::Tab(TwipsToUnits(-start), QTextOption::LeftTab));
    QTextOption::Tab& tab = tabs[index - 1];
    // Clamped from the margin, then made relative to the first line. For example, 1440 with a
    // start of 360 is held as 1080.
    tab.position = TwipsToUnits(std::clamp(position, 0, rtf::kMaxTwips) - start);
    tab.type = kind == TabKind::Right     ? QTextOption::RightTab
               : kind == TabKind::Center  ? QTextOption::CenterTab
               : kind == TabKind::Decimal ? QTextOption::DelimiterTab
                                          : QTextOption::LeftTab;
    // Only decimal stops align on a delimiter, a period. The others carry an empty QChar.
    tab.delimiter = kind == TabKind::Decimal ? QLatin1Char('.') : QChar();
    // The layout reads the stops in ascending order.
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
    // After the sort, the stop just set may sit at another index. For example, setting index 2 to
    // 360 with the first stop at 720 makes it the first.
    QTextBlockFormat format;
    format.setProperty(kKeptTabStops, QList<QVariant>());
    // SetTabStops is also given the number of tab characters in the cursor's paragraph.
    SetTabStops(format, tabs, Cursor().block().text().count(QLatin1Char('\t')));
    MergeBlockFormat(format);
}

ParagraphFrame RichTextDocument::Frame() const {
    const QTextBlockFormat format = Cursor().blockFormat();
    // intProperty gives 0 for an absent property, so a paragraph with no frame reads as no sides
    // and width 0.
    return ParagraphFrame{static_cast<unsigned>(format.intProperty(kFrameSides)), format.intProperty(kFrameWidth)};
}

void RichTextDocument::SetFrame(const ParagraphFrame& frame) {
    QTextBlockFormat format;
    // Side bits outside kFrameBox are dropped. The line width is clamped to 0..300.
    format.setProperty(kFrameSides, static_cast<int>(frame.sides & kFrameBox));
    format.setProperty(kFrameWidth, std::clamp(frame.lineWidth, 0, 300));
    MergeBlockFormat(format);
}

// ---- Paragraph marks

void RichTextDocument::ClearParagraphMarkFormats() {
    // Walks every paragraph in the document, whatever the cursor holds, and resets only the marks
    // MarkHoldsOwnFormat picks out to an empty format.
    const ChangeNote note(*this);
    QTextCursor cursor(document_.get());
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        if (!MarkHoldsOwnFormat(block.charFormat())) continue;
        cursor.setPosition(block.position());
        cursor.setBlockCharFormat(QTextCharFormat());
    }
}

// ---- Find

int RichTextDocument::Find(const QString& text, int start, FindOptions options) {
    // An empty text finds nothing and leaves the selection alone.
    if (text.isEmpty()) return -1;
    // Text() differs from the document's own characters only where a paragraph or line ends
    // or a table stands: a text that holds none of those lies within one paragraph or cell, and
    // is found in the own characters of the paragraphs from start on, which is cheaper than
    // Text() in a long document (and than all its characters when start is far down).
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'\n' || u == u'\f' || u == QChar::ParagraphSeparator || u == QChar::LineSeparator ||
               (u >= 0xFDD0 && u <= 0xFDEF);
    });
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int position = -1;
    if (plain) {
        // Reading a paragraph's characters costs about as much as copying some sixty characters
        // of the whole text: where many paragraphs follow start, all characters are copied.
        constexpr int kCharactersPerParagraphRead = 64;
        // A negative start searches from the document's beginning.
        const int from = std::max(start, 0);
        QTextBlock block = document_->findBlock(from);
        // Compares the remaining paragraphs, times 64, with the document's length. For example,
        // 10,000 paragraphs left against 200,000 characters copies all the text, while 100
        // paragraphs left reads them one by one. The product is taken in 64 bits.
        if (block.isValid() &&
            static_cast<qint64>(document_->blockCount() - block.blockNumber()) * kCharactersPerParagraphRead >
                document_->characterCount()) {
            const QString all = document_->toRawText();
            // An index into the raw text is used directly as a document position. A start past its
            // end finds nothing.
            position = static_cast<int>(all.indexOf(text, std::min(from, static_cast<int>(all.size())), sensitivity));
        } else {
            for (; block.isValid() && position < 0; block = block.next()) {
                // Only the paragraph holding from is searched from an offset; later ones are
                // searched from their start. The loop ends at the first hit.
                const int offset =
                    static_cast<int>(block.text().indexOf(text, std::max(from - block.position(), 0), sensitivity));
                if (offset >= 0) position = block.position() + offset;
            }
        }
    } else {
        const QString all = Text();
        // Start is clamped into the text, so a start past its end searches nothing.
        position = static_cast<int>(all.indexOf(text, std::clamp(start, 0, static_cast<int>(all.size())), sensitivity));
    }
    // With probe set, the position is only reported and the selection is not changed.
    if (position >= 0 && !options.probe) Select(position, static_cast<int>(text.size()));
    return position;
}

}  // namespace cindral
