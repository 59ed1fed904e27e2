// Held tables: finished tables standing in for themselves by an empty table of their height
// while a document is built and asked about its pages as it grows.
#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/PictureDrawing.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace cindral {

using namespace richtext;

namespace {

// The most paragraphs (table cells among them) a table is held before.
constexpr int kMostParagraphsAfter = 1000;

// The ids of the fields, pictures and tables the table holds, itself among them.
void GatherIds(const QTextDocument& document, const QTextTable& table, std::set<int>& fields, std::set<int>& pictures,
               std::set<int>& tables) {
    tables.insert(table.format().intProperty(kTableId));
    for (QTextBlock block = document.findBlock(table.firstPosition());
         block.isValid() && block.position() <= table.lastPosition(); block = block.next()) {
        if (const auto* inner = qobject_cast<const QTextTable*>(document.frameAt(block.position()));
            inner != nullptr && inner != &table) {
            tables.insert(inner->format().intProperty(kTableId));
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (const int field = format.intProperty(kFieldId); field > 0) fields.insert(field);
            if (format.isImageFormat() && format.intProperty(kPictureId) > 0)
                pictures.insert(format.intProperty(kPictureId));
        }
    }
}

// The table as a fragment, from its first mark to just after its last.
QTextDocumentFragment ContentOf(const QTextTable& table) {
    QTextCursor range(table.document());
    range.setPosition(table.firstPosition() - 1);
    range.setPosition(table.lastPosition() + 1, QTextCursor::KeepAnchor);
    return QTextDocumentFragment(range);
}

// A table's first mark ends the paragraph before it, so taking the table out joins that
// paragraph to the one after it, and putting a table in splits them again: the formats of both,
// and of their marks, are put back as they were.
struct Surroundings {
    QTextBlockFormat before;
    QTextCharFormat beforeMark;
    QTextBlockFormat after;
    QTextCharFormat afterMark;
};

// Of the table between start (its first mark) and end (just after its last).
Surroundings SurroundingsOf(const QTextDocument& document, int start, int end) {
    const QTextBlock before = document.findBlock(start);
    const QTextBlock after = document.findBlock(end);
    return Surroundings{before.blockFormat(), before.charFormat(), after.blockFormat(), after.charFormat()};
}

// Whether a table laid out at rect stands whole within one page's text area, of a whole number
// of units (as a stand-in's row is): a stand-in of its height then places what follows as it does.
bool StandsWholeOnAPage(const QRectF& rect, double pageHeight, double bottomMargin) {
    if (pageHeight <= 0 || rect.isEmpty()) return false;
    const double page = std::floor(rect.top() / pageHeight);
    const double textBottom = (page + 1) * pageHeight - bottomMargin;
    return rect.bottom() <= textBottom && rect.height() == std::round(rect.height());
}

void PutBack(QTextDocument& document, int start, int end, const Surroundings& surroundings) {
    QTextCursor cursor(&document);
    cursor.setPosition(start);
    cursor.setBlockFormat(surroundings.before);
    cursor.setBlockCharFormat(surroundings.beforeMark);
    cursor.setPosition(end);
    cursor.setBlockFormat(surroundings.after);
    cursor.setBlockCharFormat(surroundings.afterMark);
}

// The table's content back in place of its stand-in.
void PutTableBack(QTextDocument& document, QTextTable& standIn, const QTextDocumentFragment& content) {
    const int start = standIn.firstPosition() - 1;
    const Surroundings surroundings = SurroundingsOf(document, start, standIn.lastPosition() + 1);
    standIn.removeRows(0, standIn.rows());
    QTextCursor cursor(&document);
    cursor.setPosition(start);
    cursor.insertFragment(content);
    PutBack(document, start, cursor.position(), surroundings);
}

// Whether no paragraph mark of the table holds a format of its own.
bool MarksHoldNoOwnFormat(const QTextDocument& document, const QTextTable& table) {
    for (QTextBlock block = document.findBlock(table.firstPosition());
         block.isValid() && block.position() <= table.lastPosition(); block = block.next()) {
        if (MarkHoldsOwnFormat(block.charFormat())) return false;
    }
    return true;
}

}  // namespace

bool RichTextDocument::HoldTable(int table) {
    if (!MayHold(table)) return false;
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument& paged = Paged(copy);
    // Laying the edits out may have placed the table among the frames anew.
    QTextTable* found = FindTable(table);
    if (found == nullptr) return false;
    const QRectF rect = paged.documentLayout()->frameBoundingRect(found);
    if (!StandsWholeOnAPage(rect, paged.pageSize().height(), TwipsToUnits(pageLayout_.marginBottom))) return false;
    HoldFound(*found, rect.height(), ContentOf(*found));
    return true;
}

bool RichTextDocument::HoldTableLaidOutApart(int table) {
    if (!MayHold(table)) return false;
    QTextTable* found = FindTable(table);
    // The table alone, first on a page of this document's size, laid out as this document lays
    // it out (its pictures measured, not drawn): this document is not laid out.
    std::unique_ptr<QTextDocument> apart = MakePictureDocument(document_.get());
    PictureDrawing::Install(*apart->documentLayout(), scaledPictures_);
    apart->setDefaultFont(document_->defaultFont());
    apart->setDefaultTextOption(document_->defaultTextOption());
    LayOutAsThisOne(*apart);
    apart->setUndoRedoEnabled(false);
    const QTextDocumentFragment content = ContentOf(*found);
    QTextCursor into(apart.get());
    // Laid out once, when it is all in.
    into.beginEditBlock();
    into.insertFragment(content);
    into.endEditBlock();
    const QList<QTextFrame*> frames = apart->rootFrame()->childFrames();
    const auto* laidOut = frames.size() == 1 ? qobject_cast<const QTextTable*>(frames.front()) : nullptr;
    if (laidOut == nullptr) return false;
    const QRectF rect = apart->documentLayout()->frameBoundingRect(frames.front());
    if (!StandsWholeOnAPage(rect, apart->pageSize().height(), TwipsToUnits(pageLayout_.marginBottom))) return false;
    HoldFound(*found, rect.height(), content);
    // The finished document lays the table out as this layout does when clearing its paragraph
    // marks changes nothing: this layout is kept, and its pages are drawn with the table from it.
    // The table opens it, so the text flows on from the top of the page's text area there, as
    // from the top of its stand-in (which has no margin, border or spacing) in this document.
    if (laidOut->firstPosition() <= 1 && MarksHoldNoOwnFormat(*apart, *laidOut)) {
        HeldTable& held = *heldTables_.back();
        if (const std::optional<BlockFrame> frame = BlockFrameOf(*apart, *laidOut)) {
            held.blockFrameRect = frame->rect.translated(0, -FlowTopOf(*apart));
            held.blockFrameWidth = frame->width;
        }
        held.apart = std::move(apart);
    }
    return true;
}

bool RichTextDocument::KeepHeldTableIfWhole(int table) {
    const QTextTable* standIn = FindTable(table);
    if (standIn == nullptr || HeldIndex(*standIn) <= 0) return false;
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument& paged = Paged(copy);
    QTextTable* found = FindTable(table);
    if (found == nullptr) return false;
    // A stand-in that does not fit below the text before it is moved on whole to the next page,
    // where the table would have begun on this one and run on over the foot: the page the last
    // line before it ends on tells (the layout may have moved that line on too).
    const QRectF rect = paged.documentLayout()->frameBoundingRect(found);
    const double pageHeight = paged.pageSize().height();
    double flowBottom = rect.top();
    const QTextBlock before = paged.findBlock(found->firstPosition() - 1);
    if (before.isValid() && before.layout() != nullptr && before.layout()->lineCount() > 0) {
        const QTextLine last = before.layout()->lineAt(before.layout()->lineCount() - 1);
        flowBottom = paged.documentLayout()->blockBoundingRect(before).top() + last.y() + last.height();
    }
    const bool movedOn =
        pageHeight > 0 && std::floor((flowBottom - 0.01) / pageHeight) < std::floor(rect.top() / pageHeight);
    if (!movedOn && StandsWholeOnAPage(rect, pageHeight, TwipsToUnits(pageLayout_.marginBottom))) return true;
    ReleaseStandIn(*found);
    tablesChanged_ = true;
    usedIds_.reset();
    return false;
}

bool RichTextDocument::MayHold(int table) const {
    if (view_ != nullptr) return false;
    const QTextTable* own = FindTable(table);
    if (own == nullptr) return false;
    // A table read in since the edits were laid out has no place among the frames yet: it
    // stands in the root frame when no table holds the place before it.
    const bool topLevel = own->parentFrame() == document_->rootFrame() ||
                          (own->parentFrame() == nullptr && TableAt(own->firstPosition() - 1) == 0);
    if (!topLevel) return false;
    // The stand-in takes three positions at the least.
    if (own->lastPosition() - own->firstPosition() < 1) return false;
    // Holding it lays the text after it out once more: before a long stretch of text (a long
    // table among it) that costs more than the layouts it spares.
    return document_->blockCount() - document_->findBlock(own->lastPosition() + 1).blockNumber() <=
           kMostParagraphsAfter;
}

void RichTextDocument::HoldFound(QTextTable& found, double height, const QTextDocumentFragment& content) {
    const int table = found.format().intProperty(kTableId);
    auto held = std::make_unique<HeldTable>();
    GatherIds(*document_, found, held->fields, held->pictures, held->tables);
    const int start = found.firstPosition() - 1;
    const int end = found.lastPosition() + 1;
    held->content = content;
    const Surroundings surroundings = SurroundingsOf(*document_, start, end);

    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    format.setPadding(0);
    format.setPageBreakPolicy(found.format().pageBreakPolicy());
    format.setProperty(kTableId, table);
    format.setProperty(kHeldTable, static_cast<int>(heldTables_.size()) + 1);
    {
        const ChangeNote note(*this, start, end);
        found.removeRows(0, found.rows());
        QTextCursor cursor(document_.get());
        cursor.setPosition(start);
        QTextTable* standIn = cursor.insertTable(1, 1, format);
        QTextBlockFormat line;
        line.setLineHeight(height, QTextBlockFormat::FixedHeight);
        line.setTopMargin(0);
        line.setBottomMargin(0);
        line.setNonBreakableLines(true);
        QTextCursor cell = standIn->cellAt(0, 0).firstCursorPosition();
        cell.setBlockFormat(line);
        // Zero-width characters, no line feed among them, as many as the table takes: the
        // stand-in reads as text, as the table did, and every position after it stays where it
        // was. They stand on the one line of the table's height, which never wraps. Word joiners
        // after the first: they offer no break, and a line of them is laid out at the cost of
        // plain text (a line of zero-width spaces, a break after each, costs twenty times as much).
        cell.insertText(QString(QChar(0x200B)));
        cell.insertText(QString(end - (standIn->lastPosition() + 1), QChar(0x2060)));
        if (editDepth_ > 0) newTables_.emplace_back(standIn);
        PutBack(*document_, start, standIn->lastPosition() + 1, surroundings);
    }
    heldTables_.push_back(std::move(held));
}

bool RichTextDocument::IsHeldTable(int table) const {
    const QTextTable* found = FindTable(table);
    return found != nullptr && HeldIndex(*found) > 0;
}

void RichTextDocument::ReleaseHeldTables(HeldTables which) {
    if (heldTables_.empty()) return;
    std::vector<QPointer<QTextTable>> standIns;
    for (QTextTable* table : AllTables()) {
        const int held = HeldIndex(*table);
        if (held > 0 && (which == HeldTables::All || !heldTables_[static_cast<std::size_t>(held - 1)]->apart))
            standIns.emplace_back(table);
    }
    for (const QPointer<QTextTable>& standIn : standIns) {
        if (standIn != nullptr) ReleaseStandIn(*standIn);
    }
    // A stand-in names its table by its place among them: they stay while a stand-in is left.
    if (which == HeldTables::All) heldTables_.clear();
    tablesChanged_ = true;
    usedIds_.reset();
}

void RichTextDocument::ReleaseStandIn(QTextTable& standIn) {
    HeldTable& held = *heldTables_[static_cast<std::size_t>(HeldIndex(standIn) - 1)];
    const ChangeNote note(*this, standIn.firstPosition() - 1, standIn.lastPosition() + 1);
    PutTableBack(*document_, standIn, held.content);
    held.apart.reset();
}

std::unique_ptr<QTextDocument> RichTextDocument::WithHeldTablesBack() const {
    if (heldTables_.empty()) return nullptr;
    const QList<QTextFrame*> frames = document_->rootFrame()->childFrames();
    if (std::none_of(frames.begin(), frames.end(), [](const QTextFrame* frame) { return HeldIndex(*frame) > 0; }))
        return nullptr;
    std::unique_ptr<QTextDocument> copy(document_->clone());
    copy->setUndoRedoEnabled(false);
    // The copy takes the formats of its first paragraph from the document too: an empty first
    // paragraph (a table follows it) would otherwise keep those of a new document's.
    QTextCursor first(copy.get());
    first.setBlockFormat(document_->begin().blockFormat());
    first.setBlockCharFormat(document_->begin().charFormat());
    std::vector<QPointer<QTextTable>> standIns;
    for (QTextFrame* child : copy->rootFrame()->childFrames()) {
        if (HeldIndex(*child) > 0) standIns.emplace_back(qobject_cast<QTextTable*>(child));
    }
    QTextCursor edit(copy.get());
    edit.beginEditBlock();
    for (const QPointer<QTextTable>& standIn : standIns) {
        if (standIn == nullptr) continue;
        PutTableBack(*copy, *standIn, heldTables_[static_cast<std::size_t>(HeldIndex(*standIn) - 1)]->content);
    }
    edit.endEditBlock();
    return copy;
}

RichTextDocument::UsedIds RichTextDocument::HeldIds() const {
    UsedIds ids;
    for (const std::unique_ptr<HeldTable>& held : heldTables_) {
        ids.fields.insert(held->fields.begin(), held->fields.end());
        ids.pictures.insert(held->pictures.begin(), held->pictures.end());
        ids.tables.insert(held->tables.begin(), held->tables.end());
    }
    return ids;
}

}  // namespace cindral
