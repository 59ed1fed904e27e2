// The active cell, the selected block, the clipboard, keys and dragged blocks of the grid.
#include "platform/grid/GridBlockMove.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridView.h"
#include "platform/grid/SpreadsheetGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace cindral {

namespace {

// The character a key gives, control characters included (Ctrl+A is 1 ... Ctrl+Z is 26).
int CharacterOf(const QKeyEvent* event) {
    // Ctrl with a letter and no Alt gives the control code: Ctrl+C is Key_C - Key_A + 1 = 3,
    // Ctrl+X 24, Ctrl+V 22, the codes HandleKey acts on. Ctrl with Alt falls through to the
    // event's text, whose first UTF-16 unit is used; keys without text, such as arrows, give 0.
    const auto modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && event->key() >= Qt::Key_A &&
        event->key() <= Qt::Key_Z) {
        return event->key() - Qt::Key_A + 1;
    }
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

}  // namespace

void SpreadsheetGrid::MoveCurrentSilently(const QModelIndex& index) {
    // silentMove_ is true only while the current cell is moved here. Restoring the previous value
    // instead of false keeps an enclosing silent move silent.
    const bool previous = silentMove_;
    silentMove_ = true;
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    silentMove_ = previous;
}

void SpreadsheetGrid::SetActiveCell(int col, int row) {
    // Only data cells can become active; headers and cells outside the grid are ignored.
    // ClearAndSelect leaves the new cell as the only selection.
    if (col < 1 || row < 1 || col > ColumnCount() || row > RowCount()) return;
    const QModelIndex index = model_->IndexOf(col, row);
    MoveCurrentSilently(index);
    view_->ShowCell(index);
}

int SpreadsheetGrid::ActiveColumn() const {
    const QModelIndex current = view_->currentIndex();
    // 0 when there is no current cell.
    return current.isValid() ? GridModel::ColumnOf(current) : 0;
}

int SpreadsheetGrid::ActiveRow() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? GridModel::RowOf(current) : 0;
}

GridView* SpreadsheetGrid::EditingView() const {
    // The frozen columns live in a second view, so an open editor may be in either one.
    if (view_->IsEditing()) return view_;
    if (frozen_->IsEditing()) return frozen_;
    return nullptr;
}

void SpreadsheetGrid::SetEditMode(bool editing) {
    if (!editing) {
        // Closing stores the text of whichever view's editor is open.
        if (GridView* view = EditingView()) {
            view->FinishEditing(static_cast<GridDelegate*>(view->itemDelegate())->LastEditor(), true);
        }
        return;
    }
    // Opening does nothing when an editor is already open, no cell is current or the cell is not
    // editable, such as a locked cell. Frozen columns are edited in the frozen view while it is
    // shown, since that is where they appear.
    if (EditingView() != nullptr) return;
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) return;
    if (!(model_->flags(current) & Qt::ItemIsEditable)) return;
    GridView* view = GridModel::ColumnOf(current) <= frozenColumns_ && frozen_->isVisible() ? frozen_ : view_;
    view->setFocus();
    view->edit(current);
}

bool SpreadsheetGrid::IsEditing() const {
    return EditingView() != nullptr;
}

void SpreadsheetGrid::SelectBlock(const GridRange& block) {
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    if (!Sheet().Resolve(block, c1, r1, c2, r2)) return;
    // Header bounds are pulled in to 1, and a block left empty by that, such as one naming only a
    // header, is ignored.
    c1 = std::max(c1, 1);
    r1 = std::max(r1, 1);
    if (c1 > c2 || r1 > r2) return;
    view_->selectionModel()->select(QItemSelection(model_->IndexOf(c1, r1), model_->IndexOf(c2, r2)),
                                    QItemSelectionModel::ClearAndSelect);
}

void SpreadsheetGrid::ClearSelection() {
    view_->selectionModel()->clearSelection();
}

bool SpreadsheetGrid::HasBlockSelection() const {
    const GridRange block = SelectedBlock();
    // A single selected cell is not a block, and an empty selection, which falls back to the
    // active cell, never is.
    return !view_->selectionModel()->selection().isEmpty() && (block.Col1 != block.Col2 || block.Row1 != block.Row2);
}

GridRange SpreadsheetGrid::SelectedBlock() const {
    const QItemSelection selection = view_->selectionModel()->selection();
    if (selection.isEmpty()) return GridRange::Cell(ActiveColumn(), ActiveRow());
    // The bounding box of every selected range is taken, so ranges in model rows 2–3 and 5 give
    // grid rows 3–6. That includes the unselected row. Model indices start at 0 for grid column
    // and row 1, hence the +1.
    int top = model_->rowCount(), left = model_->columnCount(), bottom = -1, right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    return GridRange::Block(left + 1, top + 1, right + 1, bottom + 1);
}

void SpreadsheetGrid::ReportBlock(bool wholeRows, bool wholeColumns) {
    if (view_->selectionModel()->selection().isEmpty()) return;
    const GridRange block = SelectedBlock();
    // A whole-row selection reports its columns as GridAll and keeps its rows: rows 3–5 give (-1,
    // 3, -1, 5).
    Q_EMIT blockSelected(wholeRows ? GridAll : block.Col1, wholeColumns ? GridAll : block.Row1,
                         wholeRows ? GridAll : block.Col2, wholeColumns ? GridAll : block.Row2);
}

QString SpreadsheetGrid::SelectionText() const {
    const GridRange block = SelectedBlock();
    std::vector<QStringList> rows;
    for (int row = block.Row1; row <= block.Row2; ++row) {
        QStringList cells;
        for (int col = block.Col1; col <= block.Col2; ++col) {
            if (!Valid(col, row)) continue;
            const GridCell& cell = Sheet().At(col, row);
            // Numbers go unformatted so that they paste back exactly; lists go as their text.
            cells.append(cell.Type.Kind() == CellKind::List ? cell.Type.Display(cell.Value)
                                                            : cell.Type.ValueText(cell.Value));
        }
        rows.push_back(cells);
    }
    return EncodeTabSeparated(rows);
}

// Pasting starts at the selection's first data cell. Lines and fields past the grid's last row or
// column are dropped, not added. The short-circuit keeps locked cells from reaching SetUserInput.
void SpreadsheetGrid::PasteText(const QString& text) {
    const std::vector<QStringList> rows = DecodeTabSeparated(text);
    if (rows.empty()) return;
    const GridRange block = SelectedBlock();
    const int firstCol = std::max(1, block.Col1);
    const int firstRow = std::max(1, block.Row1);
    bool refused = false;
    {
        const GridRedrawLock lock(*this);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = firstRow + static_cast<int>(r);
            if (row > RowCount()) break;
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                const int col = firstCol + static_cast<int>(c);
                if (col > ColumnCount()) break;
                if (Sheet().At(col, row).Style.Locked || !model_->SetUserInput(col, row, rows[r][c])) refused = true;
            }
        }
    }
    // One beep for the whole paste, after the lock has ended and the grid has repainted.
    if (refused) QApplication::beep();
}

void SpreadsheetGrid::CopySelection() {
    QApplication::clipboard()->setText(SelectionText());
}

void SpreadsheetGrid::CutSelection() {
    CopySelection();
    // Clearing goes through the user path, so each changed cell raises cellChanged. Locked cells
    // are copied but keep their values.
    ClearCells(SelectedBlock(), true);
}

bool SpreadsheetGrid::PasteSelection() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasText()) return false;
    PasteText(mime->text());
    return true;
}

// Returns true when the grid consumed the key; false lets the view handle it. The structs are read
// right after each signal, so handlers' answers count only with direct connections. A keyPress
// handler may set Character to 0 to swallow the key or change it: rewriting it to 3 copies.
bool SpreadsheetGrid::HandleKey(QKeyEvent* event) {
    GridKeyDown key{event->key(), event->modifiers(), false};
    Q_EMIT keyDown(key);
    if (key.Handled) return true;
    const int character = CharacterOf(event);
    if (character != 0) {
        GridKeyPress press{character};
        Q_EMIT keyPress(press);
        if (press.Character == 0) return true;
        switch (press.Character) {
            case 3:
                CopySelection();
                return true;
            case 24:
                CutSelection();
                return true;
            case 22:
                PasteSelection();
                return true;
            default:
                break;
        }
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        ClearCells(SelectedBlock(), true);
        return true;
    }
    // Alt+Down and F4 open a list cell's list, as they open any drop-down list.
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
    // Returns true only when a list was actually dropped down; otherwise these keys pass on to the
    // view.
    return (altDown || f4) && OpenCellList();
}

bool SpreadsheetGrid::OpenCellList() {
    const QModelIndex current = view_->currentIndex();
    // Locked list cells are not editable and are refused at the next check. The editor must turn
    // out to be a combo box for its list to be shown.
    if (!current.isValid() || model_->CellOf(current).Type.Kind() != CellKind::List) return false;
    if (!(model_->flags(current) & Qt::ItemIsEditable)) return false;
    SetEditMode(true);
    const GridView* view = EditingView();
    if (view == nullptr) return false;
    auto* list = qobject_cast<QComboBox*>(static_cast<GridDelegate*>(view->itemDelegate())->LastEditor());
    if (list == nullptr) return false;
    list->showPopup();
    return true;
}

void SpreadsheetGrid::SetBlockDragEnabled(bool enabled) {
    ForEachView([enabled](GridView& view) { view.SetBlockDragEnabled(enabled); });
}

void SpreadsheetGrid::MoveBlock(const GridRange& source, int targetCol, int targetRow) {
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // Only blocks inside the data cells move. The target keeps the source's size, clipped to the
    // grid: a 3×2 block dropped on column 5 of a 6-column grid covers columns 5–6.
    if (!Sheet().Resolve(source, c1, r1, c2, r2) || c1 < 1 || r1 < 1) return;
    GridBlockDrop drop;
    drop.Source = GridRange::Block(c1, r1, c2, r2);
    drop.Target = GridRange::Block(targetCol, targetRow, std::min(ColumnCount(), targetCol + c2 - c1),
                                   std::min(RowCount(), targetRow + r2 - r1));
    // Dropping a block on its own place does nothing and raises no signal.
    if (drop.Target.Col1 == c1 && drop.Target.Row1 == r1) return;
    Q_EMIT blockDropped(drop);
    if (drop.Cancel) return;
    const std::vector<GridCellRef> changed = MoveGridBlock(Sheet(), drop);
    // An empty result means nothing moved, which is reported with a beep. Otherwise each changed
    // cell is repainted and reported under one lock, and then the target is selected.
    if (changed.empty()) {
        QApplication::beep();
        return;
    }
    {
        const GridRedrawLock lock(*this);
        for (const GridCellRef& cell : changed) {
            model_->CellsChanged(GridRange::Cell(cell.Col, cell.Row));
            Q_EMIT cellChanged(cell.Col, cell.Row);
        }
    }
    SelectBlock(drop.Target);
}

}  // namespace cindral
