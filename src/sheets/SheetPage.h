#pragma once

#include "pages/PageShell.h"
#include "platform/forms/WindowOperations.h"
#include "sheets/DialogRunner.h"
#include "sheets/logic/SheetFunctions.h"
#include "sheets/logic/SheetSideInfo.h"

#include <QPointer>

#include <functional>

class QLabel;
class QToolBar;

namespace cindral {

struct AppState;
class MainFrame;
class SpreadsheetGrid;
struct GridBlockDrop;
struct GridKeyDown;
struct GridKeyPress;
struct GridLeaveCell;

// The commands of other subsystems that a sheet offers, given by the shell. A command left
// empty is not offered (its button stays disabled, the wizard's link hidden).
struct SheetCommandHooks {
    std::function<void()> ShowProjectionChart;   // the toolbar's "View graph"
    std::function<void()> ShowProjectionReport;  // the toolbar's "View report"
    // The projection wizard for the page's side; it stores the grid first and reloads it after.
    std::function<void(class SheetPage&)> RunProjectionWizard;
};

// What a sheet page works with besides its page host: the application state (the Functions
// dialog's shared values, the chart and report variants, the country), the main window, how
// it shows its modal dialogs, and the other subsystems' commands.
struct SheetContext : SheetCommandHooks {
    SheetContext(AppState& state, MainFrame& main, SheetCommandHooks hooks = {})
        : SheetCommandHooks(std::move(hooks)), State(state), Main(main) {}

    AppState& State;
    MainFrame& Main;
    DialogRunner RunDialog = ExecDialog();
};

// A projection sheet: the income sheet "Sales" or the expense sheet "Expense", one page
// design built twice. Under the title bar it shows the sheet's guidance text, the sheet's
// toolbar and the grid of 20 category rows by 36 months; at the bottom "< &Previous" and
// "&Next >". While the page is shown the grid holds the user's figures; UnLoadSheet writes
// them into the plan (the main window's CommitPendingEdits reaches it through CommitEdits, and
// the page's unload calls it too).
class SheetPage : public PageShell, public TextOnlyView, public SheetEditing {
    Q_OBJECT

public:
    SheetPage(SheetSide side, PageHost& host, SheetContext context, QWidget* parent = nullptr);
    ~SheetPage() override;

    SheetSide Side() const { return info_.Side; }
    bool IsExpenseSheet() const { return info_.Side == SheetSide::Expense; }

    // Stores the grid into rows 1 to 20 of the side's categories.
    void UnLoadSheet();
    // The sheet's command entry: 3 copy, 24 cut, 22 paste, 6 the Functions dialog, 18 the row
    // properties of the current row; other codes do nothing. The main window's Edit menu calls
    // it while the grid has the focus.
    void EditFunctions(int code) override;
    // View > "Text only": what the title bar's text-only toggle does.
    void ToggleTextOnly() override { ClickQMAXButton(); }

    // Reloads the grid from the plan (after the projection wizard rewrote the rows).
    void ReloadSheet();

    SpreadsheetGrid* Grid() const { return grid_; }
    QToolBar* SheetToolbar() const { return toolbar_; }
    QLabel* ImportLink() const { return importLink_; }
    // The block of cells the sheet saved last and the cell it works on (row, column).
    const SavedBlock& Block() const { return block_; }
    int CurrentRow() const { return curRow_; }
    int CurrentCol() const { return curCol_; }

    // ChildWindow
    void CommitEdits() override;
    void Unload() override;
    void Activated() override;
    void Deactivated() override;

protected:
    void LayoutHost() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGrid();
    void BuildToolbar();
    void ToolbarClicked(const QString& key);
    void Previous();
    void Next();

    // The grid and the plan (SheetPageGrid.cpp).
    void SetSheetHeaders();
    void LoadSheet();
    // Widens the row heading column so that every row's name shows whole.
    void FitRowHeaders();
    void ColorSheet();
    void ColorSheetRow(int row);
    SheetValues ReadValues() const;
    void WriteValues(const SheetValues& before, const SheetValues& after);

    // The grid's events and the commands (SheetPageCommands.cpp).
    void ConnectGrid();
    void OnBlockSelected(int col1, int row1, int col2, int row2);
    void OnClicked(int col, int row);
    void OnDoubleClicked(int col, int row);
    void OnKeyDown(GridKeyDown& key);
    void OnKeyPress(GridKeyPress& key);
    void OnLeaveCell(GridLeaveCell& move);
    void OnGotFocus();
    void ClearCells();
    void Paste();
    void RunFunctionsDialog();
    void ShowRowProperties(int row);
    bool IsSheetShortcut(const QKeyEvent& key) const;

    const SheetSideInfo& info_;
    SheetContext context_;
    SpreadsheetGrid* grid_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QLabel* importLink_ = nullptr;
    SavedBlock block_;
    int curRow_ = 1;
    int curCol_ = 1;
    bool wasTextOnly_ = false;
};

// Makes the two sheets the windows of their sections ("Sales" and "Expense").
void RegisterSheetWindows(class WindowRegistry& registry, const struct WindowContext& context,
                          const SheetCommandHooks& commands = {});

}  // namespace cindral
