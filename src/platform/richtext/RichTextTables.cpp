// Tables.
#include "platform/richtext/RichTextDocument.h"

#include "platform/richtext/DocumentConversion.h"
#include "platform/richtext/RichTextProperties.h"
#include "platform/richtext/rtf/RtfDocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace cindral {

using namespace richtext;

namespace {

// The most rows that InsertTable accepts.
constexpr int kMaxRows = 5000;
// 60 twips, which is 4 layout units of padding in each cell.
constexpr int kDefaultCellPadding = 60;  // twips

// Depth first: each table is appended before the tables nested inside it, and tables inside any
// kind of frame are found.
void CollectTables(QTextFrame* frame, QList<QTextTable*>& tables) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) tables.append(table);
        CollectTables(child, tables);
    }
}

// Rows and columns count from 1; a null table is never valid.
bool ValidCell(const QTextTable* table, int row, int column) {
    return table != nullptr && row >= 1 && row <= table->rows() && column >= 1 && column <= table->columns();
}

}  // namespace

// Settles pending table edits first. With no tables read in since, the frame order is returned
// unsorted; otherwise the list is sorted by first position.
QList<QTextTable*> RichTextDocument::AllTables() const {
    if (tablesChanged_) SettleTables();
    QList<QTextTable*> tables;
    CollectTables(document_->rootFrame(), tables);
    if (newTables_.empty()) return tables;
    // Tables read in since the edits were laid out are not among the frames yet: they join them
    // in the order of the text.
    for (const QPointer<QTextTable>& fresh : newTables_) {
        // Skips tables already destroyed (their QPointer is null) and tables that already appear
        // among the frames.
        if (fresh != nullptr && !tables.contains(fresh.data())) tables.append(fresh.data());
    }
    std::sort(tables.begin(), tables.end(),
              [](const QTextTable* a, const QTextTable* b) { return a->firstPosition() < b->firstPosition(); });
    return tables;
}

// Gives the innermost new table that spans the position, taken as the smallest span. For example,
// with a table over 10..50 and a nested one over 20..30, position 25 gives the nested one (span 10
// against 40). Null when none spans it.
const QTextTable* RichTextDocument::NewTableAt(int position) const {
    const QTextTable* table = nullptr;
    for (const QPointer<QTextTable>& fresh : newTables_) {
        const QTextTable* candidate = fresh.data();
        if (candidate == nullptr || position < candidate->firstPosition() || position > candidate->lastPosition())
            continue;
        if (table == nullptr ||
            candidate->lastPosition() - candidate->firstPosition() < table->lastPosition() - table->firstPosition())
            table = candidate;
    }
    return table;
}

QTextTable* RichTextDocument::FindTable(int table) const {
    // Ids start at 1, so zero or negative never matches.
    if (table <= 0) return nullptr;
    auto isTable = [table](const QTextTable* candidate) {
        return candidate != nullptr && candidate->format().intProperty(kTableId) == table;
    };
    if (!tablesChanged_) {
        // Nothing went since the edits were laid out: a table is among the frames or was read in
        // since, and the edits need not be laid out to find it.
        for (const QPointer<QTextTable>& fresh : newTables_) {
            if (isTable(fresh.data())) return fresh.data();
        }
        QList<QTextTable*> tables;
        CollectTables(document_->rootFrame(), tables);
        const auto found = std::find_if(tables.begin(), tables.end(), isTable);
        return found == tables.end() ? nullptr : *found;
    }
    // When tables changed, AllTables settles them before the search.
    for (QTextTable* candidate : AllTables()) {
        if (candidate->format().intProperty(kTableId) == table) return candidate;
    }
    return nullptr;
}

// Inserting is refused inside any table, so tables are never nested at the caret.
bool RichTextDocument::TableAllowedAtCaret() const {
    SettleTables();
    return Cursor().currentTable() == nullptr;
}

// Returns 0 when it refuses; otherwise returns the id of the new table.
int RichTextDocument::InsertTable(int rows, int columns, int id) {
    const ChangeNote note(*this);
    // Rows are capped at kMaxRows and columns at the RTF limit; zero or fewer of either is
    // refused.
    if (!TableAllowedAtCaret() || rows < 1 || columns < 1 || rows > kMaxRows || columns > rtf::kMaxTableColumns)
        return 0;
    std::set<int> used;
    for (QTextTable* table : AllTables()) used.insert(table->format().intProperty(kTableId));
    used.merge(HeldIds().tables);
    // The requested id is kept only when it is positive and free among live and held tables;
    // otherwise the allocator takes one that is not in use.
    if (id <= 0 || used.contains(id)) id = IdAllocator(used).Take();
    QTextTableFormat format;
    // New tables have no border, collapsed borders, no spacing between cells and the default
    // padding.
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(TwipsToUnits(kDefaultCellPadding));
    format.setProperty(kTableId, id);
    QTextCursor cursor = Cursor();
    RemoveSelection(cursor);
    cursor.insertTable(rows, columns, format);
    // Marks the tables as changed so later lookups settle them, and drops the cached ids so they
    // are gathered again.
    tablesChanged_ = true;
    usedIds_.reset();
    SetCursor(cursor);
    return id;
}

int RichTextDocument::TableAt(int position) const {
    // Out-of-range positions are pulled into the document: -5 reads position 0.
    position = std::clamp(position, 0, Length());
    if (tablesChanged_) SettleTables();
    // Nothing went since the edits were laid out: a table read in since holds the position when
    // it reaches over it, else the document's frames answer, and the edits need not be laid out.
    const QTextTable* table = NewTableAt(position);
    // No new table holds the position, so the table at that position in the frame structure
    // answers.
    if (table == nullptr) {
        QTextCursor cursor(document_.get());
        cursor.setPosition(position);
        table = cursor.currentTable();
    }
    return table == nullptr ? 0 : table->format().intProperty(kTableId);
}

int RichTextDocument::TableAtCaret() const {
    // Settles every time, unlike TableAt, because the caret's table comes from the frame structure
    // alone.
    SettleTables();
    const QTextTable* table = Cursor().currentTable();
    return table == nullptr ? 0 : table->format().intProperty(kTableId);
}

QList<int> RichTextDocument::Tables() const {
    QList<int> ids;
    for (QTextTable* table : AllTables()) ids.append(table->format().intProperty(kTableId));
    return ids;
}

int RichTextDocument::TableRows(int table) const {
    const QTextTable* found = FindTable(table);
    return found == nullptr ? 0 : found->rows();
}

int RichTextDocument::TableColumns(int table) const {
    const QTextTable* found = FindTable(table);
    return found == nullptr ? 0 : found->columns();
}

QString RichTextDocument::CellText(int table, int row, int column) const {
    const QTextTable* found = FindTable(table);
    if (!ValidCell(found, row, column)) return QString();
    const QTextTableCell cell = found->cellAt(row - 1, column - 1);
    // The text runs from the cell's first position up to, but not including, its last position; an
    // invalid table or cell gives an empty string.
    return Text().mid(cell.firstPosition(), cell.lastPosition() - cell.firstPosition());
}

void RichTextDocument::SetCellText(int table, int row, int column, const QString& text) {
    const ChangeNote note(*this);
    QTextTable* found = FindTable(table);
    if (found == nullptr) return;
    // Row 0 stands for every row of the column. Invalid cells, such as column 0 or one past the
    // end, are skipped, so nothing changes for them.
    const int first = row == 0 ? 1 : row;
    const int last = row == 0 ? found->rows() : row;
    for (int r = first; r <= last; ++r) {
        if (!ValidCell(found, r, column)) continue;
        const QTextTableCell cell = found->cellAt(r - 1, column - 1);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        ReplaceRange(cursor, text);
    }
}

int RichTextDocument::CellStart(int table, int row, int column) const {
    const QTextTable* found = FindTable(table);
    return ValidCell(found, row, column) ? found->cellAt(row - 1, column - 1).firstPosition() : -1;
}

int RichTextDocument::CellLength(int table, int row, int column) const {
    const QTextTable* found = FindTable(table);
    if (!ValidCell(found, row, column)) return 0;
    const QTextTableCell cell = found->cellAt(row - 1, column - 1);
    return cell.lastPosition() - cell.firstPosition();
}

int RichTextDocument::ColumnWidth(int table, int column) const {
    const QTextTable* found = FindTable(table);
    if (!ValidCell(found, 1, column)) return 0;
    const QList<QTextLength> widths = found->format().columnWidthConstraints();
    // Only fixed-width constraints report a width; a column with no constraint or any other kind
    // gives 0. A fixed 96 units gives 1440 twips.
    if (column > widths.size() || widths[column - 1].type() != QTextLength::FixedLength) return 0;
    return UnitsToTwips(widths[column - 1].rawValue());
}

void RichTextDocument::SetColumnWidth(int table, int column, int twips) {
    const ChangeNote note(*this);
    QTextTable* found = FindTable(table);
    if (!ValidCell(found, 1, column)) return;
    QTextTableFormat format = found->format();
    QList<QTextLength> widths = format.columnWidthConstraints();
    while (widths.size() < found->columns()) widths.append(QTextLength());
    // A positive width is capped at the RTF maximum and set as fixed; zero or a negative width
    // puts back the default, unconstrained length.
    widths[column - 1] = twips > 0
                             ? QTextLength(QTextLength::FixedLength, TwipsToUnits(std::min(twips, rtf::kMaxTwips)))
                             : QTextLength();
    format.setColumnWidthConstraints(widths);
    found->setFormat(format);
}

// A row or column of 0 means all of them: row 2 with column 0 changes every cell of row 2. Each
// cell's format is read, passed to the change, then set again.
void RichTextDocument::ForCells(int table, int row, int column,
                                const std::function<void(QTextTableCellFormat&)>& change) {
    const ChangeNote note(*this);
    QTextTable* found = FindTable(table);
    if (found == nullptr) return;
    const int firstRow = row == 0 ? 1 : row;
    const int lastRow = row == 0 ? found->rows() : row;
    const int firstColumn = column == 0 ? 1 : column;
    const int lastColumn = column == 0 ? found->columns() : column;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            if (!ValidCell(found, r, c)) continue;
            QTextTableCell cell = found->cellAt(r - 1, c - 1);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            change(format);
            cell.setFormat(format);
        }
    }
}

void RichTextDocument::SetCellBackground(int table, int row, int column, const QColor& color) {
    ForCells(table, row, column, [&color](QTextTableCellFormat& format) {
        // An invalid colour clears the cell background instead of setting it.
        if (color.isValid())
            format.setBackground(color);
        else
            format.clearBackground();
    });
}

void RichTextDocument::SetCellBorders(int table, int row, int column, unsigned sides, int lineWidth) {
    const ChangeNote note(*this);
    // The line width is clamped to 15..300 twips, that is 1..20 units, so a request of 5 twips
    // draws 1 unit.
    const double width = TwipsToUnits(std::clamp(lineWidth, 15, 300));
    // A table read without borders was laid out without collapsing them.
    if (QTextTable* found = FindTable(table); found != nullptr && sides != 0 && !found->format().borderCollapse()) {
        QTextTableFormat format = found->format();
        format.setBorderCollapse(true);
        found->setFormat(format);
    }
    ForCells(table, row, column, [sides, width](QTextTableCellFormat& format) {
        // A side in the mask gets the width and every other side gets 0. All sides are solid and
        // black.
        format.setTopBorder((sides & kFrameTop) != 0 ? width : 0);
        format.setBottomBorder((sides & kFrameBottom) != 0 ? width : 0);
        format.setLeftBorder((sides & kFrameLeft) != 0 ? width : 0);
        format.setRightBorder((sides & kFrameRight) != 0 ? width : 0);
        format.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QBrush(Qt::black));
    });
}

void RichTextDocument::DeleteTable(int table) {
    QTextTable* found = FindTable(table);
    if (found == nullptr) return;
    // The ids in use lose the table's; a table holding a field, a picture or another table has
    // them gathered again. A table leaves the document's frames as its characters go: the edits
    // need not be laid out to look for tables after it.
    bool holdsObjects = !found->childFrames().isEmpty();
    // The scan stops at the first field or picture found in the table's blocks; a child frame
    // means objects are held before any scan.
    for (QTextBlock block = document_->findBlock(found->firstPosition());
         !holdsObjects && block.isValid() && block.position() <= found->lastPosition(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.intProperty(kFieldId) > 0 || format.isImageFormat()) holdsObjects = true;
        }
    }
    // Its characters go from the mark that opens it to the one that closes it.
    const ChangeNote note(*this, found->firstPosition() - 1, found->lastPosition() + 1);
    // Removing every row takes the whole table out of the document.
    found->removeRows(0, found->rows());
    // Held objects mean the cached ids are dropped and gathered again; otherwise only this table's
    // id leaves the cache.
    if (holdsObjects)
        usedIds_.reset();
    else if (usedIds_)
        usedIds_->tables.erase(table);
}

}  // namespace cindral
