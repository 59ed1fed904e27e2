#pragma once

#include "platform/grid/CellType.h"
#include "platform/grid/GridPrinter.h"
#include "platform/grid/GridTypes.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QPrinter;

namespace cindral {

class GridDelegate;
class GridModel;
class GridView;
class GridSheet;
struct GridCell;

// The spreadsheet grid of the sheets, the interview's lists, the report windows and the
// print-selection table.
//
// Addressing. Every cell is named by column and row, both counted from 1. Column 0 is the
// row-header column and row 0 the column-header row; their cells hold text (captions, row
// numbers) and are shown in the grid's headers. A GridRange names a block; GridAll (-1) for
// its columns or rows means every data column or row (headers excluded), and a setting made
// on every row of a column also holds for rows added later.
//
// Cells. Each cell has a CellType (text with a maximum length, drop-down list, whole number,
// decimal number, check box) and accepts only values its type allows: typed, pasted or
// dropped input that the cell refuses is dropped with a beep, and the program's writes
// return false. Locked cells cannot be changed by the user (the program still writes them).
//
// Events. Signals report what the user does: cell changes (never the program's writes), the
// start and end of editing, moves between cells, clicks, block selections, keys and dropped
// blocks. Handlers of the signals that carry a struct by reference must be connected
// directly (the default for widgets of one thread) so that their answers count.
//
// Painting. SetRedraw(false) (or a GridRedrawLock) holds back painting and the model's
// change notifications while many cells are written; the grid repaints once afterwards.
//
// A loan grid, for example:
//   grid.SetColumnCount(6);
//   grid.SetRowCount(20);
//   grid.SetText(1, 0, "Loan Description");
//   grid.SetCellType(GridRange::Column(1), CellType::Text(30));
//   grid.SetCellType(GridRange::Column(2), CellType::List({"Standard", "One-pay"}));
//   grid.SetCellType(GridRange::Column(5), CellType::Number(2, 0, 999999.99));
//   grid.SetValue(5, 1, 313.3637);                        // shows 313.36
//   grid.SetLocked(GridRange::Cell(5, 2), true);
//   connect(&grid, &SpreadsheetGrid::leaveCell, this, [](GridLeaveCell& move) { ... });
class SpreadsheetGrid final : public QWidget {
    Q_OBJECT

public:
    explicit SpreadsheetGrid(QWidget* parent = nullptr);
    ~SpreadsheetGrid() override;

    // ---- Sheet ----
    // Rows and columns added take the settings their column was given for every row.
    void SetColumnCount(int columns);
    int ColumnCount() const;
    void SetRowCount(int rows);
    int RowCount() const;

    // Width in the grid's character units of 6.75 points (135 twips); a width of 8 holds
    // "(99,999,999)" in 8-point type. Column 0 is the row-header column.
    void SetColumnWidth(int col, double characters);
    double ColumnWidth(int col) const;
    // Width in character units of the widest text the column can show (its list items
    // included), without the cell's margins.
    double WidestTextWidth(int col) const;
    // Height in points; 0 sizes the row to the grid font. Row 0 is the column-header row.
    void SetRowHeight(int row, double points);
    double RowHeight(int row) const;

    void SetColumnHidden(int col, bool hidden);
    bool IsColumnHidden(int col) const;
    void SetRowHidden(int row, bool hidden);
    bool IsRowHidden(int row) const;

    // The grid's own column-header row and row-header column (shown by default).
    void SetHeaderRowVisible(bool visible);
    bool IsHeaderRowVisible() const;
    void SetHeaderColumnVisible(bool visible);
    bool IsHeaderColumnVisible() const;

    // The first `count` columns stay in place while the others scroll.
    void SetFrozenColumns(int count);
    int FrozenColumns() const { return frozenColumns_; }
    // The first column shown beside the frozen ones.
    void SetLeftColumn(int col);
    int LeftColumn() const;

    // A printed page ends before this row.
    void SetRowPageBreak(int row, bool pageBreak);
    bool HasRowPageBreak(int row) const;
    // A number kept with a row, never shown.
    void SetRowData(int row, qint32 value);
    qint32 RowData(int row) const;

    // With automatic sizing the grid asks its layout for the size that shows every visible
    // column and `VisibleRows()` rows (all rows when 0).
    void SetVisibleRows(int rows);
    int VisibleRows() const { return visibleRows_; }
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }
    // Width in pixels of the area that shows cells (without scroll bar and frame).
    int ClientWidth() const;

    // False holds back painting until it is set true again.
    void SetRedraw(bool redraw);
    bool Redraw() const { return redraw_; }

    void SetGridFont(const QFont& font);
    QFont GridFont() const;
    // Colour of the area around and between the cells.
    void SetBackgroundColor(const QColor& color);
    void SetGridLinesVisible(bool visible);
    // Left-aligned text wider than its cell runs on over the empty cells to its right, on
    // screen and in print (off by default).
    void SetTextOverflow(bool on);
    bool TextOverflow() const;

    // ---- Cells ----
    // Values the new type cannot hold are emptied.
    void SetCellType(const GridRange& range, const CellType& type);
    CellType CellTypeAt(int col, int row) const;
    // Replaces the items of the list cells of the range (values outside the new list go to 0).
    void SetListItems(const GridRange& range, const QStringList& items);

    // The text the cell shows, as written (a header's line breaks and trailing blanks kept).
    QString Text(int col, int row) const;
    // Writes a text cell (cut to its maximum length), a header cell, a list cell by item
    // text or a number cell by its number text; false when the cell cannot take it.
    bool SetText(int col, int row, const QString& text);
    // The value unformatted: text, list index, 1 or 0, the number as "-1234.5"; empty text
    // for an empty cell.
    QString Value(int col, int row) const;
    // The value as a number; 0 for an empty cell or one holding no number.
    double NumberValue(int col, int row) const;
    bool IsEmpty(int col, int row) const;
    // A number kept exactly as given (only shown rounded to the cell's decimals); false when
    // the cell's type or range refuses it.
    bool SetValue(int col, int row, double value);
    // The value as text: a number, a list index, or empty text to empty the cell.
    bool SetValueText(int col, int row, const QString& value);
    // Empties the values of the unlocked cells of the range; types and formats stay.
    void ClearRange(const GridRange& range);

    void SetLocked(const GridRange& range, bool locked);
    bool IsLocked(int col, int row) const;
    // An invalid colour returns to the grid's text colour.
    void SetTextColor(const GridRange& range, const QColor& color);
    QColor TextColor(int col, int row) const;
    void SetCellBackground(const GridRange& range, const QColor& color);
    // Points; 0 returns to the grid font's size.
    void SetFontSize(const GridRange& range, double points);
    double FontSize(int col, int row) const;
    void SetBold(const GridRange& range, bool bold);
    bool IsBold(int col, int row) const;
    // An empty alignment returns to the default: numbers right, text left, headers centred.
    void SetAlignment(const GridRange& range, Qt::Alignment alignment);
    // Replaces the cells' border sides (BorderSide::None removes them).
    void SetBorder(const GridRange& range, Borders sides, const QColor& color = Qt::black,
                   Qt::PenStyle style = Qt::SolidLine);
    // As a number: 4 top, 8 bottom, 12 both (plus 1 left, 2 right).
    Borders BorderSides(int col, int row) const;

    // ---- Active cell and selection ----
    // The cell with the cursor; moving it raises no leave-cell event.
    void SetActiveCell(int col, int row);
    int ActiveColumn() const;
    int ActiveRow() const;
    // Opens (true) or closes, storing its text, (false) the editor of the active cell.
    void SetEditMode(bool editing);
    bool IsEditing() const;

    void SelectBlock(const GridRange& block);
    void ClearSelection();
    // More than one cell selected.
    bool HasBlockSelection() const;
    // The selected block (or the active cell), with real bounds even for whole rows.
    GridRange SelectedBlock() const;
    // Keep the selected block shown while the grid does not have the focus (on by default).
    void SetKeepSelectionShown(bool keep);

    // The selected block (or the active cell) to and from the clipboard as tab-separated
    // text. Paste writes from the block's first cell on; cells that refuse a value and locked
    // cells keep theirs. Cut and paste raise cellChanged for every cell they change.
    void CopySelection();
    void CutSelection();
    // False when the clipboard holds no text.
    bool PasteSelection();
    // The same without the clipboard.
    QString SelectionText() const;
    void PasteText(const QString& text);

    // Lets the user drag a selected block onto another place (off by default).
    void SetBlockDragEnabled(bool enabled);

    // ---- Printing ----
    void SetPrintOptions(const GridPrintOptions& options) { printOptions_ = options; }
    const GridPrintOptions& PrintOptions() const { return printOptions_; }
    // Prints with the print options onto the printer (its page range and copies honoured)
    // before it returns; hidden rows and columns are not printed. False when the printer
    // cannot be opened.
    bool Print(QPrinter& printer) const;
    int PageCount(QPrinter& printer) const;
    // The printout of the grid as it stands, for a preview.
    GridPrinter Printout() const;

    // A cell's rectangle in this widget's coordinates, where the cells are laid out now (it
    // lies outside the shown area when the cell is scrolled away; empty when it is hidden).
    QRect CellRect(int col, int row) const;
    // Whether some of the cell is in view.
    bool IsCellShown(int col, int row) const;
    // Scrolls the grid so that the cell is in view (the active cell does not move).
    void ShowCell(int col, int row);

Q_SIGNALS:
    // The user changed the cell (typing, list choice, check box, paste, cut, clear, drop).
    void cellChanged(int col, int row);
    // The user clicked a check box.
    void checkClicked(int col, int row);
    // Editing of a cell starts (editing true) and ends (editing false, changeMade when the
    // cell's value changed).
    void editModeChanged(int col, int row, bool editing, bool changeMade);
    // Enter or Tab was pressed on a text the cell cannot take; the editor stays open with the
    // text, and has the focus again once the handlers return (they may show a message box).
    // hint says what the cell takes (CellType::EntryHint), empty when it has nothing to say.
    void entryRefused(int col, int row, const QString& hint);
    // The cursor leaves a cell (see GridLeaveCell).
    void leaveCell(cindral::GridLeaveCell& move);
    // The user selected a block; a bound below 1 stands for whole rows or whole columns.
    void blockSelected(int col1, int row1, int col2, int row2);
    // Clicks on cells and headers (column or row 0).
    void clicked(int col, int row);
    void doubleClicked(int col, int row);
    // A single right click; the selection is not changed.
    void rightClicked(int col, int row, QPoint globalPos);
    // Keys pressed while no cell editor is open: keyDown first; unless a handler set Handled,
    // keyPress with the key's character (if any); unless a handler swallowed it, the grid's
    // own keys: Ctrl+C, Ctrl+X, Ctrl+V copy, cut and paste, Delete empties the selected
    // unlocked cells, arrows and Tab move, typing or F2 starts editing, Enter in an editor
    // stores the text and moves down, Esc drops it.
    void keyDown(cindral::GridKeyDown& key);
    void keyPress(cindral::GridKeyPress& key);
    // A block is dropped; handlers may change the flags before it moves.
    void blockDropped(cindral::GridBlockDrop& drop);
    // The focus came into the grid from outside.
    void gotFocus();

protected:
    QSize sizeHint() const override;
    void showEvent(QShowEvent* event) override;

private:
    class Host;

    const GridSheet& Sheet() const;
    GridSheet& Sheet();
    bool Valid(int col, int row) const;
    // Runs fn on every cell of the range and repaints the range.
    void Change(const GridRange& range, const std::function<void(GridCell&)>& fn);
    bool StoreProgramValue(int col, int row, const std::optional<CellValue>& value);
    double CharacterPixels() const;
    int ColumnPixels(int col) const;
    int RowPixels(int row) const;
    void ApplyColumnWidth(int col);
    void ApplyRowHeight(int row);
    void ApplyAllSizes();
    void UpdateFrozenView();
    void ForEachView(const std::function<void(GridView&)>& fn);
    void ForEachDelegate(const std::function<void(GridDelegate&)>& fn);
    GridView* EditingView() const;
    void ReportBlock(bool wholeRows, bool wholeColumns);
    void ClearCells(const GridRange& range, bool byUser);
    void MoveBlock(const GridRange& source, int targetCol, int targetRow);
    bool HandleKey(QKeyEvent* event);
    // Starts editing the active cell when it is an unlocked list cell and drops its list down.
    bool OpenCellList();
    void FocusChanged(QWidget* old, QWidget* now);
    bool IsInside(const QWidget* widget) const;
    bool SelectionShown() const;
    void MoveCurrentSilently(const QModelIndex& index);

    std::unique_ptr<Host> host_;
    GridModel* model_ = nullptr;
    GridView* view_ = nullptr;
    GridView* frozen_ = nullptr;
    GridPrintOptions printOptions_;
    QFont font_;
    int frozenColumns_ = 0;
    int pendingLeftColumn_ = 0;
    int visibleRows_ = 0;
    bool autoSize_ = false;
    bool redraw_ = true;
    bool keepSelection_ = true;
    bool headerRowVisible_ = true;
    bool headerColumnVisible_ = true;
    bool focusInside_ = false;
    bool silentMove_ = false;
    // The frozen columns' view waits for the grid to be shown (see UpdateFrozenView).
    bool frozenViewStale_ = false;
};

// Holds back a grid's painting for as long as it lives; painting resumes as it was.
class GridRedrawLock {
public:
    explicit GridRedrawLock(SpreadsheetGrid& grid) : grid_(grid), previous_(grid.Redraw()) { grid_.SetRedraw(false); }
    ~GridRedrawLock() { grid_.SetRedraw(previous_); }
    GridRedrawLock(const GridRedrawLock&) = delete;
    GridRedrawLock& operator=(const GridRedrawLock&) = delete;

private:
    SpreadsheetGrid& grid_;
    bool previous_;
};

}  // namespace cindral
