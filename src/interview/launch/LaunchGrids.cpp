/*
 * Sets up, fills and saves the interview's two asset grids and two loan grids, and drives the
 * calculator button shared by the loan grids. SetUpListGrids gives each grid its columns, cell
 * types and signal handlers; FillListGrid copies one of the plan's lists into its grid and
 * SaveListGrid copies it back, with VisitList choosing grid, columns and plan list from a
 * LaunchList. A type or category cell locks its row's payment or cost cell, and the button's
 * caption and enabled state follow the caret through the loan grids.
 */
#include "interview/launch/LaunchGrids.h"

#include "interview/launch/ListGridLayout.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "interview/launch/ListGridRules.h"
#include "model/LocalWording.h"
#include "model/PlanState.h"
#include "pages/PageHost.h"
#include "platform/TextConvert.h"
#include "platform/forms/EngineWarning.h"
#include "platform/services/Services.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace cindral {
namespace {

// Height of row 0, which holds the column captions.
constexpr double kCaptionRowHeight = 21.7;
// Length of the record's description field; longer cell text is cut to it when saved.
constexpr int kDescriptionLength = 30;
// Upper bounds of the amount, rate and payment cells; each lower bound is 0.
constexpr double kMaxAmount = 99'999'999;
constexpr double kMaxRate = 100;
constexpr double kMaxPayment = 999'999.99;
constexpr double kLoanTypeWidth = 9.5;  // design widths of the type columns outside the UK
constexpr double kFutureLoanTypeWidth = 8.62;

// Matches only the exact code "UK", case included.
bool IsUk(const PageHost& host) {
    return host.Environment().CountryCode == QLatin1String("UK");
}

QStringList ItemList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list << QString::fromStdString(item);
    return list;
}

// A column's design: its caption (empty: the page writes it), width (0: the grid's default)
// and cell type.
struct ColumnDesign {
    // Column 0 is the row header, whose width SetUpGrid sets apart.
    int Col;
    const char* Caption;
    double Width;
    CellType Type;
};

// Captions in row 0 are worded for the host's country; a column width of 0 keeps the grid default,
// and a row header width of 0 leaves column 0 alone.
void SetUpGrid(SpreadsheetGrid& grid, double rowHeaderWidth, const std::vector<ColumnDesign>& columns,
               const PageHost& host) {
    const std::string country = host.Environment().CountryCode.toStdString();
    grid.SetColumnCount(static_cast<int>(columns.size()));
    grid.SetRowCount(ListGridRows);
    grid.SetRowHeight(0, kCaptionRowHeight);
    if (rowHeaderWidth > 0) grid.SetColumnWidth(0, rowHeaderWidth);
    for (const ColumnDesign& column : columns) {
        grid.SetCellType(GridRange::Column(column.Col), column.Type);
        grid.SetText(column.Col, 0, QString::fromStdString(LocalizeWording(column.Caption, country)));
        if (column.Width > 0) grid.SetColumnWidth(column.Col, column.Width);
    }
}

// The Month column is added only when the set has one. The type list starts with the non-UK items
// until SetLoanTypeList sets the country's; the term column first gets the bound for ListGridRows,
// then each row its own LoanTermMaximum(row).
void SetUpLoanGrid(SpreadsheetGrid& grid, const LoanGridColumns& c, double rowHeaderWidth,
                   const std::array<double, 7>& widths, const std::array<const char*, 2>& captions,
                   const PageHost& host) {
    std::vector<ColumnDesign> columns;
    if (c.Month > 0) columns.push_back({c.Month, "Month", widths[0], CellType::Integer(1, ProjectionMonths)});
    columns.push_back({c.Description, "Loan Description", widths[1], CellType::Text(kDescriptionLength)});
    columns.push_back({c.Type, "Loan Type", widths[2], CellType::List(ItemList(LoanTypeItems(false)))});
    columns.push_back({c.Amount, captions[0], widths[3], CellType::Number(0, 0, kMaxAmount)});
    columns.push_back({c.Rate, "A.P.R.", widths[4], CellType::Number(2, 0, kMaxRate)});
    columns.push_back({c.Payment, "Monthly Payment", widths[5], CellType::Number(2, 0, kMaxPayment)});
    columns.push_back({c.Term, captions[1], widths[6], CellType::Number(0, 0, LoanTermMaximum(ListGridRows))});
    SetUpGrid(grid, rowHeaderWidth, columns, host);
    for (int row = 1; row <= ListGridRows; ++row) {
        grid.SetCellType(GridRange::Cell(c.Term, row), CellType::Number(0, 0, LoanTermMaximum(row)));
    }
}

// Asset grids set no row header width; the cost column takes whole amounts from 0 to kMaxAmount.
void SetUpAssetGrid(SpreadsheetGrid& grid, const AssetGridColumns& c, const std::array<double, 4>& widths,
                    const char* costCaption, const PageHost& host) {
    std::vector<ColumnDesign> columns;
    if (c.Month > 0) columns.push_back({c.Month, "Month", widths[0], CellType::Integer(1, ProjectionMonths)});
    columns.push_back({c.Description, "Description", widths[1], CellType::Text(kDescriptionLength)});
    columns.push_back({c.Category, "Category", widths[2], CellType::List(ItemList(AssetCategoryItems(false)))});
    columns.push_back({c.Cost, costCaption, widths[3], CellType::Integer(0, kMaxAmount, true)});
    SetUpGrid(grid, 0, columns, host);
}

// ---- Reading and writing cells ----

// Writes a value from the plan. A value the cell cannot hold is shown as the nearest one it
// takes (a list index it does not have as its first item), so that no cell keeps what an
// earlier page showed in it.
void WriteNumber(SpreadsheetGrid& grid, int col, int row, double value) {
    if (grid.SetValue(col, row, value)) return;
    const CellType type = grid.CellTypeAt(col, row);
    // A value of 150 in a cell taking 0 to 100 is written as 100.
    const double nearest = type.Kind() == CellKind::List ? 0.0 : std::clamp(value, type.Minimum(), type.Maximum());
    // Refused even then, the cell is emptied, which ReadNumber reads back as 0.
    if (!grid.SetValue(col, row, nearest)) grid.SetValueText(col, row, QString());
}

// An emptied number cell reads 0.
double ReadNumber(const SpreadsheetGrid& grid, int col, int row) {
    const double value = grid.NumberValue(col, row);
    // Any NaN or infinity becomes 0.
    return std::isfinite(value) ? value : 0.0;
}

// The cells' ranges keep these within the money type.
Currency ReadCurrency(const SpreadsheetGrid& grid, int col, int row) {
    return Currency::FromDouble(ReadNumber(grid, col, row));
}

// Rounds with the current rounding mode, ties to even by default (2.5 gives 2, 3.5 gives 4), and
// clamps to T's range before the cast so the cast cannot overflow.
template <class T>
T ReadWhole(const SpreadsheetGrid& grid, int col, int row) {
    const double value = std::nearbyint(ReadNumber(grid, col, row));
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

void WriteCurrency(SpreadsheetGrid& grid, int col, int row, Currency value) {
    WriteNumber(grid, col, row, value.ToDouble());
}

// The shown description of a record text, without surrounding blanks.
void WriteDescription(SpreadsheetGrid& grid, int col, int row, const FixedText<kDescriptionLength>& text) {
    grid.SetText(col, row, FromRecordTextTrimmed(text));
}

// The cell's text cut or padded with blanks to the field.
void ReadDescription(const SpreadsheetGrid& grid, int col, int row, FixedText<kDescriptionLength>& text) {
    text = ToRecordText(grid.Text(col, row).left(kDescriptionLength));
}

// A cell being edited stores its text first.
void StoreEditor(SpreadsheetGrid& grid) {
    if (grid.IsEditing()) grid.SetEditMode(false);
}

// ---- Loan grids ----

// The type cells list the country's loan types; in the UK the column is widened to its longest
// name.
void SetLoanTypeList(SpreadsheetGrid& grid, const LoanGridColumns& c, double designWidth, bool uk) {
    grid.SetListItems(GridRange::Column(c.Type), ItemList(LoanTypeItems(uk)));
    // In the UK the width is the widest entry plus 2, rounded; elsewhere the design width is kept.
    grid.SetColumnWidth(c.Type, uk ? std::nearbyint(grid.WidestTextWidth(c.Type) + 2) : designWidth);
}

// A nonzero type, one-pay, zeroes and locks the payment; type 0 unlocks it and keeps its value.
void LockPayment(SpreadsheetGrid& grid, const LoanGridColumns& c, int row) {
    const bool onePay = ReadNumber(grid, c.Type, row) != 0;
    if (onePay) grid.SetValue(c.Payment, row, 0);
    grid.SetLocked(GridRange::Cell(c.Payment, row), onePay);
}

// Runs under a redraw lock; the open edit is stored and the caret parked at (1, 1) before list
// items change. Every row from 1 to ListGridRows is written, empty lines included, so nothing from
// another list stays behind.
template <class Line>
void FillLines(SpreadsheetGrid& grid, const LoanGridColumns& c, const IndexedArray<Line, 1, 20>& list, bool uk) {
    const GridRedrawLock lock(grid);
    StoreEditor(grid);
    grid.SetActiveCell(1, 1);
    // Grids with a Month column use the narrower projection design width.
    SetLoanTypeList(grid, c, c.Month > 0 ? kFutureLoanTypeWidth : kLoanTypeWidth, uk);
    for (int i = 1; i <= ListGridRows; ++i) {
        const Line& line = list[i];
        if constexpr (std::is_same_v<Line, ProjectionLoanLine>) {
            // A month outside the projection is shown as the first month.
            WriteNumber(grid, c.Month, i, ProjectionMonthOrFirst(line.Month));
        }
        WriteDescription(grid, c.Description, i, line.Description);
        WriteNumber(grid, c.Type, i, line.LoanType != 0 ? 1 : 0);  // any type but 0 is one-pay
        WriteCurrency(grid, c.Amount, i, line.Amount);
        WriteCurrency(grid, c.Rate, i, line.Rate);
        // Unlocked before writing so a row locked by the previous list still takes its payment,
        // then relocked from the type just written.
        grid.SetLocked(GridRange::Cell(c.Payment, i), false);
        WriteCurrency(grid, c.Payment, i, line.Payment);
        grid.SetLocked(GridRange::Cell(c.Payment, i), ReadNumber(grid, c.Type, i) != 0);
        WriteNumber(grid, c.Term, i, line.Term);
    }
    grid.SetActiveCell(1, 1);
}

// Writes every row back into its plan line, empty rows included, reversing FillLines field by
// field.
template <class Line>
void SaveLines(SpreadsheetGrid& grid, const LoanGridColumns& c, IndexedArray<Line, 1, 20>& list) {
    StoreEditor(grid);
    for (int i = 1; i <= ListGridRows; ++i) {
        Line& line = list[i];
        if constexpr (std::is_same_v<Line, ProjectionLoanLine>) {
            line.Month = static_cast<Byte>(ProjectionMonthOrFirst(ReadNumber(grid, c.Month, i)));
        }
        ReadDescription(grid, c.Description, i, line.Description);
        // Stored as read from the list cell, 0 or 1.
        line.LoanType = ReadWhole<Byte>(grid, c.Type, i);
        line.Amount = ReadCurrency(grid, c.Amount, i);
        line.Rate = ReadCurrency(grid, c.Rate, i);
        line.Payment = ReadCurrency(grid, c.Payment, i);
        line.Term = ReadWhole<Integer>(grid, c.Term, i);
    }
}

// The calculator button as the cell (col, row) of a loan grid starts or ends editing.
void ShowLoanCalcState(QPushButton& button, const SpreadsheetGrid& grid, const LoanGridColumns& c, int col, int row) {
    LoanRowValues values;
    values.OnePay = ReadNumber(grid, c.Type, row) != 0;
    values.Amount = ReadNumber(grid, c.Amount, row);
    values.Rate = ReadNumber(grid, c.Rate, row);
    values.Payment = ReadNumber(grid, c.Payment, row);
    values.Months = ReadNumber(grid, c.Term, row);
    const LoanCalcButtonState state =
        LoanCalcButtonFor(LoanCalcTargetOf(c, col), grid.Text(col, 0).toStdString(), values);
    button.setEnabled(state.Enabled);
    button.setText(QString::fromStdString(state.Caption));
    button.show();
    button.raise();
    button.update();
}

// Solves the value of the active cell of the loan grid shown from the three others of its row.
void LoanCalcClick(const LaunchListGrids& grids, PageHost& host) {
    // FutureLoans is used when visible; otherwise LoanTBL, shown or not.
    const bool future = !grids.FutureLoans->isHidden();
    SpreadsheetGrid& grid = future ? *grids.FutureLoans : *grids.LoanTBL;
    const LoanGridColumns& c = future ? ProjectionLoanColumns : StartLoanColumns;
    // The open edit is stored first, so the solver reads what was just typed.
    StoreEditor(grid);
    const int col = grid.ActiveColumn();
    const int row = grid.ActiveRow();
    const LoanCalcTarget target = LoanCalcTargetOf(c, col);
    // Only a column the calculator solves and a data row, never the caption row.
    if (target != LoanCalcTarget::None && row >= 1) {
        // The term is read as money too, so all four values reach the solver in one type.
        const LoanCalcValues values{ReadCurrency(grid, c.Amount, row), ReadCurrency(grid, c.Rate, row),
                                    ReadCurrency(grid, c.Payment, row), ReadCurrency(grid, c.Term, row)};
        const LoanCalcResult result = SolveLoanTarget(target, values, host.Environment().CurrencySign.toStdString());
        Services services = host.PageServices();
        if (result.Message) ShowEngineWarning(services.Messages, *result.Message);
        // The result is written even after a warning; a value the column refuses is reported
        // instead, with two decimals.
        if (!grid.SetValue(col, row, result.Value.ToDouble())) {
            services.Messages.Show(QStringLiteral("The calculated %1 of %2 is outside the range this column takes.")
                                       .arg(grid.Text(col, 0).trimmed())
                                       .arg(result.Value.ToDouble(), 0, 'f', 2),
                                   MessageIcon::Warning);
        }
    }
    // Focus goes back from the button to the grid.
    grid.setFocus(Qt::OtherFocusReason);
}

// Each edit start or end updates the button for that cell, and leaving a type cell relocks the
// row's payment. The third handler queues its update so it runs after the move, when ActiveColumn
// and ActiveRow name the new cell; a hidden grid is skipped because both loan grids share the
// button.
void ConnectLoanGrid(SpreadsheetGrid& grid, const LoanGridColumns& c, QPushButton& button) {
    QObject::connect(
        &grid, &SpreadsheetGrid::editModeChanged, &button,
        [&grid, &button, c](int col, int row, bool, bool) { ShowLoanCalcState(button, grid, c, col, row); });
    QObject::connect(&grid, &SpreadsheetGrid::leaveCell, &grid, [&grid, c](GridLeaveCell& move) {
        if (move.Col == c.Type && move.Row >= 1) LockPayment(grid, c, move.Row);
    });
    // The caption follows the caret to its new cell (Tab, Shift+Tab, arrows, a click), once the
    // move and the edit it ended are done.
    QObject::connect(&grid, &SpreadsheetGrid::leaveCell, &button, [&grid, &button, c](GridLeaveCell& move) {
        // Moves into the caption row or header column are ignored.
        if (move.NewCol < 1 || move.NewRow < 1) return;
        QMetaObject::invokeMethod(
            &button,
            [&grid, &button, c] {
                if (!grid.isHidden()) ShowLoanCalcState(button, grid, c, grid.ActiveColumn(), grid.ActiveRow());
            },
            Qt::QueuedConnection);
    });
}

// ---- Asset grids ----

void LockCost(SpreadsheetGrid& grid, const AssetGridColumns& c, int row) {
    const bool none = ReadNumber(grid, c.Category, row) == 0;
    if (none) grid.SetValue(c.Cost, row, 0);
    grid.SetLocked(GridRange::Cell(c.Cost, row), none);
}

// Takes the plan list by non-const reference, unlike the loan version, because a line without a
// category has its cost cleared in the plan too.
template <class Line>
void FillLines(SpreadsheetGrid& grid, const AssetGridColumns& c, IndexedArray<Line, 1, 20>& list, bool uk) {
    const GridRedrawLock lock(grid);
    StoreEditor(grid);
    grid.SetActiveCell(1, 1);
    // The category list follows the country; the column width stays.
    grid.SetListItems(GridRange::Column(c.Category), ItemList(AssetCategoryItems(uk)));
    for (int i = 1; i <= ListGridRows; ++i) {
        Line& line = list[i];
        if constexpr (std::is_same_v<Line, ProjectionAssetLine>) {
            WriteNumber(grid, c.Month, i, ProjectionMonthOrFirst(line.Month));
        }
        WriteDescription(grid, c.Description, i, line.Description);
        WriteNumber(grid, c.Category, i, line.Category);
        // A line without a category carries no cost, in the plan as well.
        if (ReadNumber(grid, c.Category, i) == 0) line.Cost = Currency();
        // Unlocked before writing so a cost locked by the previous list can still be written;
        // LockCost then relocks it from the category.
        grid.SetLocked(GridRange::Cell(c.Cost, i), false);
        WriteCurrency(grid, c.Cost, i, line.Cost);
        LockCost(grid, c, i);
    }
}

template <class Line>
void SaveLines(SpreadsheetGrid& grid, const AssetGridColumns& c, IndexedArray<Line, 1, 20>& list) {
    StoreEditor(grid);
    for (int i = 1; i <= ListGridRows; ++i) {
        Line& line = list[i];
        if constexpr (std::is_same_v<Line, ProjectionAssetLine>) {
            line.Month = static_cast<Byte>(ProjectionMonthOrFirst(ReadNumber(grid, c.Month, i)));
        }
        // The text is trimmed before being cut to 30 characters, whereas the loan grids cut the
        // untrimmed text.
        line.Description = ToRecordText(grid.Text(c.Description, i).trimmed().left(kDescriptionLength));
        line.Category = ReadWhole<Byte>(grid, c.Category, i);
        line.Cost = ReadCurrency(grid, c.Cost, i);
    }
}

// A category change relocks its row's cost at once rather than on leaving the cell; grids without
// a Month column get no more handlers.
void ConnectAssetGrid(SpreadsheetGrid& grid, const AssetGridColumns& c) {
    QObject::connect(&grid, &SpreadsheetGrid::cellChanged, &grid, [&grid, c](int col, int row) {
        if (col == c.Category && row >= 1) LockCost(grid, c, row);
    });
    if (c.Month == 0) return;
    // A month outside the projection becomes its first month as the cursor leaves it.
    QObject::connect(&grid, &SpreadsheetGrid::leaveCell, &grid, [&grid, c](GridLeaveCell& move) {
        if (move.Col != c.Month || move.Row < 1) return;
        const double month = ReadNumber(grid, c.Month, move.Row);
        // A month that ProjectionMonthOrFirst would change is set to 1.
        if (ProjectionMonthOrFirst(month) != month) grid.SetValue(c.Month, move.Row, 1);
    });
}

// Calls visit(grid, columns, lines) with the grid of a list and the plan's lines.
template <class Visit>
void VisitList(const LaunchListGrids& grids, LaunchList list, PlanRecord& plan, Visit&& visit) {
    // Three plan lists share LoanTBL with the start loan columns; LaunchList::None calls nothing.
    switch (list) {
        case LaunchList::ItemsPurchased:
            visit(*grids.IHave, StartAssetColumns, plan.ItemsPurchased);
            break;
        case LaunchList::VendorFinancing:
            visit(*grids.LoanTBL, StartLoanColumns, plan.VendorFinancing);
            break;
        case LaunchList::LoansTransferredIn:
            visit(*grids.LoanTBL, StartLoanColumns, plan.LoansTransferredIn);
            break;
        case LaunchList::AdditionalFinancing:
            visit(*grids.LoanTBL, StartLoanColumns, plan.AdditionalFinancing);
            break;
        case LaunchList::ItemsPurchasedDuringOp:
            visit(*grids.FutureItems, ProjectionAssetColumns, plan.ItemsPurchasedDuringOp);
            break;
        case LaunchList::FinancingDuringOp:
            visit(*grids.FutureLoans, ProjectionLoanColumns, plan.FinancingDuringOp);
            break;
        case LaunchList::None:
            break;
    }
}

}  // namespace

void SetUpListGrids(const LaunchListGrids& grids, PageHost& host) {
    // Widths are design units in column order, and 0 keeps the grid's default width.
    SetUpAssetGrid(*grids.IHave, StartAssetColumns, {0, 26.87, 23, 10.87}, "Current Market Value", host);
    SetUpAssetGrid(*grids.FutureItems, ProjectionAssetColumns, {5.12, 23, 23, 10.88}, "Total Cost", host);
    // Loan grids get a row header width, 4 for LoanTBL and 2.75 for FutureLoans; asset grids set
    // none.
    SetUpLoanGrid(*grids.LoanTBL, StartLoanColumns, 4, {0, 18.62, kLoanTypeWidth, 9.12, 7.37, 8, 0},
                  {"Remaining Balance", "Months Remaining"}, host);
    SetUpLoanGrid(*grids.FutureLoans, ProjectionLoanColumns, 2.75, {5.25, 19.5, kFutureLoanTypeWidth, 8.5, 6, 8, 6},
                  {"Amount Financed", "Term (Months)"}, host);

    ConnectAssetGrid(*grids.IHave, StartAssetColumns);
    ConnectAssetGrid(*grids.FutureItems, ProjectionAssetColumns);
    // Both loan grids drive the same LoanCalc button.
    ConnectLoanGrid(*grids.LoanTBL, StartLoanColumns, *grids.LoanCalc);
    ConnectLoanGrid(*grids.FutureLoans, ProjectionLoanColumns, *grids.LoanCalc);
    // grids is copied into the handler while host is held by reference, so host must outlive the
    // button.
    QObject::connect(grids.LoanCalc, &QPushButton::clicked, grids.LoanCalc,
                     [grids, &host] { LoanCalcClick(grids, host); });
}

// Fills the grid of one list from the plan; for a loan grid it also fits the calculator button to
// that grid's columns.
void FillListGrid(const LaunchListGrids& grids, LaunchList list, PageHost& host) {
    const bool uk = IsUk(host);
    VisitList(grids, list, host.Plan().Plan, [uk, &grids](SpreadsheetGrid& grid, const auto& columns, auto& lines) {
        FillLines(grid, columns, lines, uk);
        if constexpr (std::is_same_v<std::decay_t<decltype(columns)>, LoanGridColumns>) {
            FitLoanCalcButton(*grids.LoanCalc, grid, columns);
        }
    });
}

// Copies the grid back into the plan list chosen by list; None changes nothing.
void SaveListGrid(const LaunchListGrids& grids, LaunchList list, PageHost& host) {
    VisitList(grids, list, host.Plan().Plan,
              [](SpreadsheetGrid& grid, const auto& columns, auto& lines) { SaveLines(grid, columns, lines); });
}

}  // namespace cindral
