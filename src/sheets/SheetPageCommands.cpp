// The sheet page's editing commands: the grid's events, EditFunctions, the Functions dialog
// and the row properties.
#include "sheets/SheetPage.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "model/PlanState.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/help/HelpIds.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "sheets/FunctionsDialog.h"
#include "sheets/RowPropertiesDialogs.h"
#include "sheets/logic/SheetCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>

namespace cindral {

namespace {

// Only Insert and Delete are told apart; every other key reaches SheetKeyDown as Other, so its
// choice rests on those two keys and the modifiers.
SheetKey KeyOf(int qtKey) {
    if (qtKey == Qt::Key_Insert) return SheetKey::Insert;
    if (qtKey == Qt::Key_Delete) return SheetKey::Delete;
    return SheetKey::Other;
}

}  // namespace

void SheetPage::ConnectGrid() {
    connect(grid_, &SpreadsheetGrid::blockSelected, this, &SheetPage::OnBlockSelected);
    connect(grid_, &SpreadsheetGrid::clicked, this, &SheetPage::OnClicked);
    connect(grid_, &SpreadsheetGrid::doubleClicked, this, &SheetPage::OnDoubleClicked);
    connect(grid_, &SpreadsheetGrid::keyDown, this, &SheetPage::OnKeyDown);
    connect(grid_, &SpreadsheetGrid::keyPress, this, &SheetPage::OnKeyPress);
    connect(grid_, &SpreadsheetGrid::leaveCell, this, &SheetPage::OnLeaveCell);
    connect(grid_, &SpreadsheetGrid::gotFocus, this, &SheetPage::OnGotFocus);
    // A dropped block carries the cells' values only, never their formats.
    connect(grid_, &SpreadsheetGrid::blockDropped, this, [](GridBlockDrop& drop) { drop.ValuesOnly = true; });
    // The row and column of the click are ignored, so a right-click shows the main Edit menu at
    // the pointer without moving the cursor. No menu is shown if none is found under that name.
    connect(grid_, &SpreadsheetGrid::rightClicked, this, [this](int, int, QPoint globalPos) {
        if (QMenu* edit = context_.Main.Menus().Menu(QStringLiteral("Menu_Edit"))) edit->popup(globalPos);
    });
}

// NormalizeSelectedBlock may change the bounds; when it does, the grid reselects so the
// highlighted block matches the saved one. The cursor goes to the block's bottom-right cell.
void SheetPage::OnBlockSelected(int col1, int row1, int col2, int row2) {
    const SelectedBlock selected = NormalizeSelectedBlock(col1, row1, col2, row2);
    const BlockBounds& b = selected.Bounds;
    if (selected.Adjusted) grid_->SelectBlock(GridRange::Block(b.FirstCol, b.FirstRow, b.LastCol, b.LastRow));
    block_ = SavedBlock{b.FirstRow, b.LastRow, b.FirstCol, b.LastCol, true};
    curRow_ = b.LastRow;
    curCol_ = b.LastCol;
}

// A plain click drops the saved block, so ClearCells then works on the single cursor cell.
void SheetPage::OnClicked(int col, int row) {
    curCol_ = col;
    curRow_ = row;
    block_.BlockSaved = false;
}

void SheetPage::OnDoubleClicked(int col, int row) {
    // Only a double-click on the heading column of a row from 1 to SheetRowCount counts. For
    // example, row 3's heading opens row 3's properties, then selects row 3's months and puts the
    // cursor on the last month.
    if (col != 0 || row < 1 || row > SheetRowCount) return;
    curRow_ = row;
    ShowRowProperties(row);
    // The row's months become the saved block.
    grid_->SelectBlock(GridRange::Block(1, row, ForecastMonths, row));
    block_ = SavedBlock{row, row, 1, ForecastMonths, true};
    curCol_ = ForecastMonths;
}

void SheetPage::OnKeyDown(GridKeyDown& key) {
    const bool shift = (key.Modifiers & Qt::ShiftModifier) != 0;
    const bool ctrl = (key.Modifiers & Qt::ControlModifier) != 0;
    const SheetKeyAction action = SheetKeyDown(KeyOf(key.Key), shift, ctrl);
    // Handled is set only when a command or a clear ran, so any other key still reaches the grid.
    if (action.Command != 0) {
        EditFunctions(action.Command);
        key.Handled = true;
    } else if (action.Clear) {
        ClearCells();
        key.Handled = true;
    }
}

void SheetPage::OnKeyPress(GridKeyPress& key) {
    const int command = SheetCommandForCharacter(key.Character);
    if (command == 0) return;
    key.Character = 0;  // the grid never sees the character
    EditFunctions(command);
}

void SheetPage::OnLeaveCell(GridLeaveCell& move) {
    // A -1 column or row means focus is leaving the grid rather than moving to another cell. Only
    // a move into the explanation text changes anything: the selection is dropped and hidden, and
    // the cell that was left stays active.
    if (move.NewCol == -1 || move.NewRow == -1) {
        // Leaving for the guidance text: the selection goes, the cell left stays the cursor.
        if (QApplication::focusWidget() == Explanation()->TextControl()) {
            block_.BlockSaved = false;
            grid_->SetActiveCell(move.Col, move.Row);
            grid_->ClearSelection();
            grid_->SetKeepSelectionShown(false);
        }
        return;
    }
    // A move inside the grid makes the new cell the cursor and drops the saved block.
    curRow_ = move.NewRow;
    curCol_ = move.NewCol;
    block_.BlockSaved = false;
}

void SheetPage::OnGotFocus() {
    // The selection is shown again, undoing the hiding done when focus went to the explanation
    // text.
    grid_->SetKeepSelectionShown(true);
    grid_->SetEditMode(false);
    context_.Main.SetWorksheetButtonsEnabled(true);
}

void SheetPage::ClearCells() {
    // A saved block is cleared whole; without one, only the cursor cell is cleared, and only if it
    // is a month cell, so heading cells are never cleared here.
    if (block_.BlockSaved) {
        grid_->ClearRange(GridRange::Block(block_.SavedCol, block_.SavedRow, block_.SavedCol2, block_.SavedRow2));
    } else if (SheetValues::IsMonthCell(curRow_, curCol_)) {
        grid_->ClearRange(GridRange::Cell(curCol_, curRow_));
    }
}

void SheetPage::EditFunctions(int code) {
    switch (code) {
        case SheetCopy:
            grid_->CopySelection();
            break;
        case SheetCut:
            grid_->CutSelection();
            break;
        case SheetPaste:
            Paste();
            break;
        case SheetFunctions:
            // Queued events are handled before the modal dialog opens; the same happens before the
            // row properties dialog.
            QCoreApplication::processEvents();
            RunFunctionsDialog();
            break;
        case SheetRowProperties: {
            QCoreApplication::processEvents();
            // The cursor row is used when it is a month row; otherwise the grid's active row is
            // used. The range check still applies, so a row outside 1 to SheetRowCount opens
            // nothing.
            const int row = SheetValues::IsMonthCell(curRow_, 1) ? curRow_ : grid_->ActiveRow();
            if (row >= 1 && row <= SheetRowCount) ShowRowProperties(row);
            curCol_ = grid_->ActiveColumn();
            break;
        }
        default:
            break;
    }
}

void SheetPage::Paste() {
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    // A missing clipboard or one without text does nothing. Without a block selection, the grid's
    // own paste at the cursor is the whole job.
    if (clipboard == nullptr || !clipboard->hasText()) return;
    if (!grid_->HasBlockSelection()) {
        grid_->PasteSelection();
        return;
    }
    // The text and the selection are read before the grid pastes, and the fill decision uses them.
    const QString text = clipboard->text();
    const GridRange selected = grid_->SelectedBlock();
    grid_->PasteSelection();
    if (!PasteFillsBlock(text.toStdString(), selected.Row1, selected.Row2)) return;
    // One value pasted into a one-row block fills the block.
    const SheetValues before = ReadValues();
    SheetValues after = before;
    PasteFill(after, block_);  // repeating a value never leaves the cells' range
    // Only cells that differ from before are written to the grid.
    WriteValues(before, after);
}

void SheetPage::RunFunctionsDialog() {
    // The choice and percent are kept in the session, so the dialog opens with the last ones used;
    // cancelling leaves both unchanged.
    SessionValues& shared = context_.State.Session;
    FunctionsDialog dialog(
        shared.FunctionChoice, shared.FunctionPercent, GrowthDisabledFor(block_), Host().PageServices().Messages,
        [this](int id) { context_.Main.ShowHelp(id); }, help::kFunctionsDialog, this);
    context_.RunDialog(dialog);
    if (dialog.Cancelled()) return;
    shared.FunctionChoice = dialog.Choice();
    shared.FunctionPercent = dialog.Percent();

    const SheetValues before = ReadValues();
    SheetValues after = before;
    const BlockOpResult result =
        ApplyFunction(after, shared.FunctionChoice, shared.FunctionPercent, block_, curRow_, curCol_);
    // On a refusal the working copy is dropped and the grid is not touched; the warning names the
    // first cell out of range.
    if (result.Refused) {
        Host().PageServices().Messages.Show(QString::fromStdString(result.Message()), MessageIcon::Warning);
        return;
    }
    WriteValues(before, after);
}

void SheetPage::ShowRowProperties(int row) {
    const QString header = grid_->Text(0, row);
    QString newHeader = header;
    const HelpOpener help = [this](int id) { context_.Main.ShowHelp(id); };
    // Expense sheets use the expense row dialog; income rows also receive the plan's sales
    // category for that row, the country code and the currency sign.
    if (IsExpenseSheet()) {
        ExpenseRowDialog dialog(row, header, help, this);
        context_.RunDialog(dialog);
        newHeader = dialog.RowHeaderText();
    } else {
        IncomeRowDialog dialog(Host().Plan().Plan.SalesCategories[row], row, header,
                               QString::fromStdString(context_.State.Engine.CountryCode()),
                               Host().PageServices().Messages, help, this, context_.State.Env.CurrencySign);
        context_.RunDialog(dialog);
        newHeader = dialog.RowHeaderText();
    }
    // The dialog's heading text is written back, the heading column is widened to fit it, and the
    // row's months are coloured again.
    grid_->SetText(0, row, newHeader);
    FitRowHeaders();
    ColorSheetRow(row);
}

}  // namespace cindral
