/*
 * Writes a computed report's table into a spreadsheet grid for display or printing. FillReportGrid
 * first resets the grid's size, font and default look. It then walks every cell row by row from 1,
 * setting column defaults before each cell's own rules, alignment and note colour. Last, it locks
 * the cells and hands the view to ApplyTableView. ApplyTableView only changes the hidden columns,
 * the frozen columns and the scroll position, so it can also be called alone on a grid that is
 * already filled.
 */
#include "statements/ReportGrid.h"

#include "platform/grid/SpreadsheetGrid.h"
#include "statements/logic/Report.h"
#include "statements/logic/ReportText.h"

namespace cindral {

namespace {

// The cell's border type is cast and passed as raw bits, so its values must match the bit layout
// Borders::fromInt reads.
Borders SidesOf(const ReportCell& cell) {
    return Borders::fromInt(static_cast<unsigned>(cell.BorderType()));
}

// Left, and any value the switch does not list, falls through to AlignLeft.
Qt::Alignment AlignmentFlag(CellAlignment alignment) {
    switch (alignment) {
        case CellAlignment::Right:
            return Qt::AlignRight;
        case CellAlignment::Center:
            return Qt::AlignHCenter;
        case CellAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// The red of the design's note cells.
const QColor kNoteColor(255, 0, 0);

}  // namespace

void FillReportGrid(SpreadsheetGrid& grid, const Report& report) {
    const ReportTable& t = report.Table;
    // The lock is held until the function returns, so the grid is not repainted while cells are
    // only half written.
    const GridRedrawLock lock(grid);
    grid.SetColumnCount(t.ColumnCount());
    grid.SetRowCount(t.RowCount());
    grid.SetHeaderRowVisible(false);
    grid.SetHeaderColumnVisible(false);
    QFont font(QStringLiteral("Arial"));
    // The beginning balance sheet and the input summary keep their designed type size.
    const bool smallText = report.LargeNumbers && ReportWindowInfoOf(report.Window).SmallTextForLargeNumbers;
    font.setPointSizeF(smallText ? 7.0 : 8.25);
    grid.SetGridFont(font);
    // Clearing rules and text colour over the whole grid removes what an earlier report left in
    // cells that this report does not mark.
    grid.SetBorder(GridRange::All(), BorderSide::None);
    grid.SetTextColor(GridRange::All(), QColor());
    for (int col = 1; col <= t.ColumnCount(); ++col) {
        grid.SetColumnWidth(col, t.ColumnWidth(col));
        // Column alignment is set before the cell loop so that a cell's own Align can override it;
        // both keep vertical centring.
        grid.SetAlignment(GridRange::Column(col), AlignmentFlag(t.Alignment(col)) | Qt::AlignVCenter);
    }
    for (int row = 1; row <= t.RowCount(); ++row) {
        for (int col = 1; col <= t.ColumnCount(); ++col) {
            const ReportCell& cell = t.Cell(col, row);
            grid.SetText(col, row, QString::fromStdString(cell.Text));
            // A border type of 0 means no rule, and the grid already has none after the reset
            // above.
            if (cell.BorderType() != 0) grid.SetBorder(GridRange::Cell(col, row), SidesOf(cell));
            if (cell.Align) grid.SetAlignment(GridRange::Cell(col, row), AlignmentFlag(*cell.Align) | Qt::AlignVCenter);
            if (cell.Note) grid.SetTextColor(GridRange::Cell(col, row), kNoteColor);
        }
        grid.SetRowHidden(row, t.IsRowHidden(row));
        grid.SetRowPageBreak(row, t.HasRowPageBreak(row));
        grid.SetRowHeight(row, t.RowHeight());
    }
    // Locking comes after every write, leaving all the report's cells read-only.
    grid.SetLocked(GridRange::All(), true);
    ApplyTableView(grid, t);
}

void ApplyTableView(SpreadsheetGrid& grid, const ReportTable& table) {
    for (int col = 1; col <= table.ColumnCount(); ++col) grid.SetColumnHidden(col, table.IsColumnHidden(col));
    grid.SetFrozenColumns(table.FrozenColumns());
    grid.SetLeftColumn(table.LeftColumn());
}

}  // namespace cindral
