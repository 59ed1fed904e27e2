// Pages: page count, where the caret stands on them, drawing one page.
#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/PictureDrawing.h"
#include "platform/richtext/RichTextInternal.h"
#include "platform/richtext/RichTextProperties.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <set>

namespace cindral {

using namespace richtext;

namespace {

// The top of the line holding a position, in layout units from the document's top, and the line.
struct LineSpot {
    double top = 0;
    int lineStart = 0;  // position of the line's first character
};

LineSpot LocateLine(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    LineSpot spot{0, block.position()};
    if (!block.isValid()) return spot;
    const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
    spot.top = blockRect.top();
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) return spot;
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    const QTextLine found = line.isValid() ? line : layout->lineAt(layout->lineCount() - 1);
    spot.top = blockRect.top() + found.y();
    spot.lineStart = block.position() + found.textStart();
    return spot;
}

int PageOf(const QTextDocument& document, double top) {
    const double pageHeight = document.pageSize().height();
    if (pageHeight <= 0) return 1;
    return static_cast<int>(std::floor(top / pageHeight)) + 1;
}

// The first block that reaches onto the page. Blocks stand down the pages in their order (the
// cells of a table row side by side), so the last block starting above the page is found by
// halving; the blocks before it that run on into the page count too.
QTextBlock FirstBlockOnPage(const QTextDocument& document, const QRectF& page) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    int low = 0;
    int high = document.blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (layout.blockBoundingRect(document.findBlockByNumber(middle)).top() <= page.top())
            low = middle;
        else
            high = middle - 1;
    }
    QTextBlock block = document.findBlockByNumber(low);
    while (block.previous().isValid() && layout.blockBoundingRect(block.previous()).bottom() > page.top()) {
        block = block.previous();
    }
    return block;
}

// Only the blocks of the page are looked at, so drawing a page costs the same on any page. Where
// a block stands is looked up (in a long table a costly lookup) for a framed block, and for
// every eighth of the others to find the end of the page; each paragraph format's frame is
// looked up once.
void DrawParagraphFrames(QPainter& painter, const QTextDocument& document, const QRectF& page) {
    constexpr int kEndCheckStep = 8;
    QHash<int, unsigned> sidesOfFormat;
    int unframed = 0;
    for (QTextBlock block = FirstBlockOnPage(document, page); block.isValid(); block = block.next()) {
        auto known = sidesOfFormat.constFind(block.blockFormatIndex());
        if (known == sidesOfFormat.constEnd()) {
            known = sidesOfFormat.insert(block.blockFormatIndex(),
                                         static_cast<unsigned>(block.blockFormat().intProperty(kFrameSides)));
        }
        const unsigned sides = *known;
        if (sides == 0 && ++unframed % kEndCheckStep != 0) continue;
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        if (rect.top() > page.bottom()) break;
        if (sides == 0 || !rect.intersects(page)) continue;
        const QTextBlockFormat format = block.blockFormat();
        const double left = rect.left() + format.leftMargin();
        const double right = rect.right() - format.rightMargin();
        const double top = rect.top() + format.topMargin();
        const double bottom = rect.bottom() - format.bottomMargin();
        QPen pen(Qt::black);
        pen.setWidthF(TwipsToUnits(format.intProperty(kFrameWidth)));
        pen.setCosmetic(format.intProperty(kFrameWidth) == 0);
        painter.setPen(pen);
        if (sides & kFrameTop) painter.drawLine(QPointF(left, top), QPointF(right, top));
        if (sides & kFrameBottom) painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
        if (sides & kFrameLeft) painter.drawLine(QPointF(left, top), QPointF(left, bottom));
        if (sides & kFrameRight) painter.drawLine(QPointF(right, top), QPointF(right, bottom));
    }
}

// The table standing in the root frame that holds the block, or null.
QTextTable* TopTableOf(const QTextDocument& document, const QTextBlock& block) {
    QTextFrame* frame = document.frameAt(block.position());
    while (frame != nullptr && frame->parentFrame() != nullptr && frame->parentFrame() != document.rootFrame()) {
        frame = frame->parentFrame();
    }
    return qobject_cast<QTextTable*>(frame);
}

// The frame of a one-cell table whose cell has all four borders (a report, graph or picture
// block), drawn whole over the table's rectangle: the text layout leaves out the foot of such
// a frame next to a page break. Only the tables reaching onto the page are looked at.
void DrawBlockFrames(QPainter& painter, const QTextDocument& document, const QRectF& page) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = FirstBlockOnPage(document, page); block.isValid();) {
        if (layout.blockBoundingRect(block).top() > page.bottom()) break;
        QTextTable* table = TopTableOf(document, block);
        if (table == nullptr) {
            block = block.next();
            continue;
        }
        // On to the first block after the table.
        const QTextBlock after = document.findBlock(table->lastPosition() + 1);
        block = after.position() > block.position() ? after : QTextBlock();
        if (const std::optional<BlockFrame> frame = BlockFrameOf(document, *table);
            frame && frame->rect.intersects(page))
            DrawBlockFrame(painter, *frame);
    }
}

// The first row of the table that may reach down to the height given: the last row whose
// first paragraph starts at or above it, or an earlier row one of its cells spans down from.
// Rows stand down the pages in their order, so that row is found by halving.
int RowReachingDown(const QTextDocument& document, const QTextTable& table, double top) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    auto rowTop = [&](int row) {
        return layout.blockBoundingRect(document.findBlock(table.cellAt(row, 0).firstPosition())).top();
    };
    int low = 0;
    int high = table.rows() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (rowTop(middle) <= top)
            low = middle;
        else
            high = middle - 1;
    }
    for (bool moved = true; moved;) {
        moved = false;
        for (int column = 0; column < table.columns(); ++column) {
            const int row = table.cellAt(low, column).row();
            if (row >= 0 && row < low) {
                low = row;
                moved = true;
            }
        }
    }
    return low;
}

// Where the first row of the table starts that may reach down to the height given.
int FirstRowReachingDown(const QTextDocument& document, const QTextTable& table, double top) {
    return table.cellAt(RowReachingDown(document, table, top), 0).firstPosition();
}

// A table of more rows than this, without borders or cell backgrounds, is drawn here from the
// rows on the page: the layout's own drawing looks each cell it draws up in the whole table, at
// a cost that grows with the table.
constexpr int kLongTableRows = 200;

bool DrawnFromItsRows(const QTextTable& table) {
    const QTextTableFormat format = table.format();
    return table.rows() > kLongTableRows && format.border() <= 0 && !format.borderCollapse() &&
           format.background().style() == Qt::NoBrush;
}

// The long tables reaching onto the page that can be drawn from their rows, in text order.
std::vector<const QTextTable*> LongTablesOn(const QTextDocument& document, const QRectF& page) {
    std::vector<const QTextTable*> tables;
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextFrame* child : document.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<const QTextTable*>(child);
        if (table == nullptr || table->rows() <= kLongTableRows) continue;
        const QRectF rect = layout.frameBoundingRect(child);
        if (rect.bottom() <= page.top()) continue;
        if (rect.top() >= page.bottom()) break;
        if (!DrawnFromItsRows(*table)) return {};  // the layout draws the page
        tables.push_back(table);
    }
    return tables;
}

// The cells of the table's rows on the page; none when a cell there has a background (the
// layout draws the page then).
std::vector<QTextTableCell> CellsOnPage(const QTextDocument& document, const QTextTable& table, const QRectF& page) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    std::vector<QTextTableCell> cells;
    std::set<int> seen;  // a cell spanning rows is drawn once
    for (int row = RowReachingDown(document, table, page.top()); row < table.rows(); ++row) {
        if (layout.blockBoundingRect(document.findBlock(table.cellAt(row, 0).firstPosition())).top() >= page.bottom()) {
            break;
        }
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (!cell.isValid() || !seen.insert(cell.firstPosition()).second) continue;
            if (cell.format().background().style() != Qt::NoBrush) return {};
            cells.push_back(cell);
        }
    }
    return cells;
}

// Each cell's paragraphs where the layout put them.
void DrawCells(QPainter& painter, const QTextDocument& document, const std::vector<QTextTableCell>& cells,
               const QRectF& page) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    painter.save();
    painter.setPen(Qt::black);
    for (const QTextTableCell& cell : cells) {
        for (QTextBlock block = document.findBlock(cell.firstPosition());
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
            const QRectF rect = layout.blockBoundingRect(block);
            if (!rect.intersects(page) || block.layout() == nullptr) continue;
            block.layout()->draw(&painter, rect.topLeft() - block.layout()->position(), {}, page);
        }
    }
    painter.restore();
}

}  // namespace

namespace richtext {

std::optional<BlockFrame> BlockFrameOf(const QTextDocument& document, const QTextTable& table) {
    if (table.rows() != 1 || table.columns() != 1) return std::nullopt;
    const QTextTableCell only = table.cellAt(0, 0);
    const QTextTableCellFormat cell = only.format().toTableCellFormat();
    const double width = cell.bottomBorder();
    if (width <= 0 || cell.topBorder() <= 0 || cell.leftBorder() <= 0 || cell.rightBorder() <= 0) return std::nullopt;
    // The cell's rectangle: its paragraphs' area, the borders around it.
    QRectF rect;
    for (QTextBlock inside = document.findBlock(only.firstPosition());
         inside.isValid() && inside.position() <= only.lastPosition(); inside = inside.next()) {
        rect = rect.united(document.documentLayout()->blockBoundingRect(inside));
    }
    if (rect.isEmpty()) return std::nullopt;
    return BlockFrame{rect, width};
}

double FlowTopOf(const QTextDocument& document) {
    const QTextFrameFormat root = document.rootFrame()->frameFormat();
    return root.topMargin() + root.border() + root.padding();
}

void DrawBlockFrame(QPainter& painter, const BlockFrame& frame) {
    QPen pen(Qt::black);
    pen.setWidthF(frame.width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double half = frame.width / 2;
    painter.drawRect(frame.rect.adjusted(-half, -half, half, half));
}

}  // namespace richtext

void RichTextDocument::DrawHeldTables(QPainter& painter, const QTextDocument& paged, const QRectF& page) const {
    if (heldTables_.empty()) return;
    QAbstractTextDocumentLayout& layout = *paged.documentLayout();
    for (QTextFrame* child : paged.rootFrame()->childFrames()) {
        const int held = HeldIndex(*child);
        if (held <= 0 || held > static_cast<int>(heldTables_.size())) continue;
        const HeldTable& table = *heldTables_[static_cast<std::size_t>(held - 1)];
        if (!table.apart) continue;
        const QRectF standIn = layout.frameBoundingRect(child);
        if (standIn.top() >= page.bottom()) break;
        if (!standIn.intersects(page)) continue;
        // The table as the layout it was measured in has it, moved down by as much as the text
        // flows on from its stand-in's top here than from the top of the page there: both lay
        // it out across the same page, so only its height on the page differs.
        QTextDocument& apart = HeldTableAt(table, standIn.top());
        const QPointF offset(0, standIn.top() - FlowTopOf(apart));
        const QRectF laidOut = apart.documentLayout()->frameBoundingRect(apart.rootFrame()->childFrames().front());
        const QRectF clip = page.translated(-offset).intersected(laidOut);
        painter.save();
        painter.translate(offset);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, Qt::black);
        apart.documentLayout()->draw(&painter, context);
        DrawParagraphFrames(painter, apart, clip);
        painter.restore();
        // The block's frame where the block drawn in its place has it: as first measured, from
        // the top of the page (laid out again from a fraction of a unit down, the layout places
        // the block's paragraph a little differently, though its lines where they were).
        if (table.blockFrameWidth > 0) {
            const BlockFrame frame{table.blockFrameRect.translated(0, standIn.top()), table.blockFrameWidth};
            if (frame.rect.intersects(page)) DrawBlockFrame(painter, frame);
        }
    }
}

QTextDocument& RichTextDocument::HeldTableAt(const HeldTable& table, double standInTop) const {
    // The layout puts a table's rows at whole units down the page, so the table is laid out
    // again from as far into a unit as its stand-in stands, where that differs.
    QTextDocument& apart = *table.apart;
    if (const double shift = standInTop - FlowTopOf(apart), fraction = shift - std::floor(shift); fraction > 1e-9) {
        QTextFrameFormat root = apart.rootFrame()->frameFormat();
        root.setTopMargin(root.topMargin() + fraction);
        apart.rootFrame()->setFrameFormat(root);
    }
    return apart;
}

bool RichTextDocument::ReadyNextDrawing(int pageDotsPerInch) const {
    const std::size_t held = heldTables_.size();
    if (readiedPieces_ < held) {
        // The next held table that stays apart, where its stand-in stands, and its pictures.
        std::unique_ptr<QTextDocument> copy;
        const QTextDocument& paged = Paged(copy);
        for (QTextFrame* child : paged.rootFrame()->childFrames()) {
            const int index = HeldIndex(*child);
            if (index <= static_cast<int>(readiedPieces_) || index > static_cast<int>(held)) continue;
            readiedPieces_ = static_cast<std::size_t>(index);
            const HeldTable& table = *heldTables_[readiedPieces_ - 1];
            if (!table.apart) continue;
            QTextDocument& apart = HeldTableAt(table, paged.documentLayout()->frameBoundingRect(child).top());
            ShowDrawnPictures(apart);
            return true;
        }
        readiedPieces_ = held;
    }
    const std::size_t picture = readiedPieces_ - held;
    if (picture < drawnPictureNames_.size()) {
        ++readiedPieces_;
        document_->resource(QTextDocument::ImageResource, QUrl(drawnPictureNames_[picture]));
        return true;
    }
    if (pageDotsPerInch <= 0) return false;
    // Then the pictures shown smaller: first which they are, then one at a time.
    const std::size_t scaled = picture - drawnPictureNames_.size();
    const double scale = pageDotsPerInch / 96.0;
    if (scaled == 0) {
        picturesToScale_.clear();
        std::vector<QTextDocument*> documents{document_.get()};
        for (const std::unique_ptr<HeldTable>& table : heldTables_) {
            if (table->apart) documents.push_back(table->apart.get());
        }
        for (QTextDocument* document : documents) {
            QTextObjectInterface* handler = document->documentLayout()->handlerForObject(QTextFormat::ImageObject);
            if (handler == nullptr) continue;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (!format.isImageFormat()) continue;
                    const QVariant shown = document->resource(
                        QTextDocument::ImageResource, QUrl::fromEncoded(format.toImageFormat().name().toUtf8()));
                    if (shown.userType() != QMetaType::QPixmap) continue;
                    const QSizeF size = handler->intrinsicSize(document, it.fragment().position(), format);
                    picturesToScale_.emplace_back(shown.value<QPixmap>(), size);
                }
            }
        }
    } else {
        if (scaled > picturesToScale_.size()) {
            picturesToScale_.clear();
            return false;
        }
        const auto& [shown, size] = picturesToScale_[scaled - 1];
        const QSize pixels = ScaledPictures::PixelsOf(size, scale, scale);
        if (pixels.width() < shown.width() || pixels.height() < shown.height()) scaledPictures_->Ready(shown, pixels);
    }
    ++readiedPieces_;
    return true;
}

int RichTextDocument::PageCount() const {
    std::unique_ptr<QTextDocument> copy;
    return std::max(Paged(copy).pageCount(), 1);
}

int RichTextDocument::PageOfPosition(int position) const {
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument& paged = Paged(copy);
    return PageOf(paged, LocateLine(paged, std::clamp(position, 0, Length())).top);
}

PageSpan RichTextDocument::TableSpan(int table) const {
    const QTextTable* own = FindTable(table);
    if (own == nullptr) return {};
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument& paged = Paged(copy);
    const QTextFrame* frame = paged.frameAt(own->firstPosition());
    while (frame != nullptr && qobject_cast<const QTextTable*>(frame) == nullptr) frame = frame->parentFrame();
    if (frame == nullptr) return {};
    const QRectF rect = paged.documentLayout()->frameBoundingRect(const_cast<QTextFrame*>(frame));
    const double pageHeight = paged.pageSize().height();
    PageSpan span;
    span.firstPage = PageOf(paged, rect.top());
    span.top = UnitsToTwips(rect.top() - (span.firstPage - 1) * pageHeight);
    // The bottom edge belongs to the page it closes.
    span.lastPage = std::max(span.firstPage, PageOf(paged, rect.bottom() - 0.01));
    span.bottom = UnitsToTwips(rect.bottom() - (span.lastPage - 1) * pageHeight);
    return span;
}

int RichTextDocument::CaretPage() const {
    return PageOfPosition(Cursor().position());
}

CaretLocation RichTextDocument::LocateCaret() const {
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument& paged = Paged(copy);
    const int position = Cursor().position();
    const LineSpot spot = LocateLine(paged, position);
    CaretLocation location;
    location.page = PageOf(paged, spot.top);
    location.column = position - spot.lineStart;
    // Lines of table cells side by side count once: lines are told apart by their tops. Only
    // the blocks of the caret's page are looked at: from the caret's block back to the first
    // block outside a table whose lines all stand above the page (a block's lines may stand
    // below its bounding rectangle when the layout moved them onto the next page). In a table
    // that reaches above the page, the rows above it are passed over.
    const double pageTop = (location.page - 1) * paged.pageSize().height();
    std::set<long long> tops;
    int passFrom = -1;  // in such a table: where its first row that may reach onto the page starts
    int tableStart = -1;
    for (QTextBlock block = paged.findBlock(position); block.isValid();) {
        const QTextLayout* layout = block.layout();
        if (layout == nullptr || layout->lineCount() == 0) {
            block = block.previous();
            continue;
        }
        const double blockTop = paged.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const double top = blockTop + layout->lineAt(i).y();
            if (top >= pageTop - 0.01 && top < spot.top - 0.01) tops.insert(std::llround(top * 100));
        }
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        if (passFrom < 0 && blockTop + last.y() + last.height() < pageTop - 0.01) {
            const QTextTable* table = TopTableOf(paged, block);
            if (table == nullptr) break;
            passFrom = FirstRowReachingDown(paged, *table, pageTop);
            tableStart = table->firstPosition();
        }
        if (passFrom >= 0 && block.position() <= passFrom) {
            // On to the block before the table.
            block = paged.findBlock(tableStart - 1);
            passFrom = -1;
            continue;
        }
        block = block.previous();
    }
    location.line = static_cast<int>(tops.size()) + 1;
    return location;
}

void RichTextDocument::DrawPage(QPainter& painter, int page, double zoomPercent) const {
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument& paged = Paged(copy);
    if (page < 1 || page > paged.pageCount() || painter.device() == nullptr) return;
    const QSizeF size = paged.pageSize();
    const QRectF pageRect(0, (page - 1) * size.height(), size.width(), size.height());
    painter.save();
    painter.scale(painter.device()->logicalDpiX() / 96.0 * zoomPercent / 100.0,
                  painter.device()->logicalDpiY() / 96.0 * zoomPercent / 100.0);
    painter.translate(0, -pageRect.top());
    painter.setClipRect(pageRect, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = pageRect;
    context.palette.setColor(QPalette::Text, Qt::black);
    // A long table's rows on the page are drawn from those rows; the layout draws what stands
    // above, between and below such tables.
    std::vector<QRectF> drawnApart;
    std::vector<std::vector<QTextTableCell>> tableCells;
    for (const QTextTable* table : LongTablesOn(paged, pageRect)) {
        tableCells.push_back(CellsOnPage(paged, *table, pageRect));
        if (tableCells.back().empty()) {
            tableCells.clear();
            drawnApart.clear();
            break;
        }
        drawnApart.push_back(paged.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(table)));
    }
    // The layout leaves out the stand-ins of the tables still held too: their tables are drawn
    // over them, and their zero-width characters show nothing.
    for (QTextFrame* child : paged.rootFrame()->childFrames()) {
        const int held = HeldIndex(*child);
        if (held <= 0 || held > static_cast<int>(heldTables_.size()) ||
            !heldTables_[static_cast<std::size_t>(held - 1)]->apart) {
            continue;
        }
        const QRectF rect = paged.documentLayout()->frameBoundingRect(child);
        if (rect.top() >= pageRect.bottom()) break;
        if (rect.intersects(pageRect)) drawnApart.push_back(rect);
    }
    std::sort(drawnApart.begin(), drawnApart.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    std::vector<QRectF> bands{pageRect};
    for (const QRectF& rect : drawnApart) {
        const QRectF rest = bands.back();
        bands.back() = QRectF(rest.left(), rest.top(), rest.width(), std::max(0.0, rect.top() - rest.top()));
        bands.emplace_back(rest.left(), rect.bottom(), rest.width(), std::max(0.0, rest.bottom() - rect.bottom()));
    }
    for (const std::vector<QTextTableCell>& cells : tableCells) DrawCells(painter, paged, cells, pageRect);
    for (const QRectF& band : bands) {
        if (band.height() <= 0) continue;
        context.clip = band;
        paged.documentLayout()->draw(&painter, context);
    }
    DrawHeldTables(painter, paged, pageRect);
    DrawParagraphFrames(painter, paged, pageRect);
    DrawBlockFrames(painter, paged, pageRect);
    painter.restore();
}

QImage RichTextDocument::PageImage(int page, int dotsPerInch) const {
    const double scale = dotsPerInch / 1440.0;
    QImage image(std::max(1, static_cast<int>(std::lround(pageLayout_.width * scale))),
                 std::max(1, static_cast<int>(std::lround(pageLayout_.height * scale))), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawPage(painter, page, 100);
    return image;
}

void RichTextDocument::KeepShapedText() {
    // The root frame's own paragraphs; a table is one step of the walk.
    for (QTextFrame::iterator it = document_->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame() == nullptr) it.currentBlock().layout()->setCacheEnabled(true);
    }
}

int RichTextDocument::TextHeight() const {
    LayOutForView();
    LayOutEdits();
    ApplyPendingLayout();
    return UnitsToTwips(document_->documentLayout()->documentSize().height());
}

}  // namespace cindral
