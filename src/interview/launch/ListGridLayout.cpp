#include "interview/launch/ListGridLayout.h"

#include "interview/launch/ListGridRules.h"
#include "platform/grid/SpreadsheetGrid.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace cindral {

namespace {

// Room beside a column's widest text for the cell margins and the header's frame, in the
// grid's character units.
constexpr double kColumnMargin = 1.5;

}  // namespace

void FitListGrid(SpreadsheetGrid& grid, int maxWidth, int height) {
    for (int col = 1; col <= grid.ColumnCount(); ++col) {
        if (grid.IsColumnHidden(col)) continue;
        const double needed = std::ceil((grid.WidestTextWidth(col) + kColumnMargin) * 4) / 4;
        if (grid.ColumnWidth(col) < needed) grid.SetColumnWidth(col, needed);
    }
    // The width of every column with one row shown: the scroll bar is counted in.
    grid.SetVisibleRows(1);
    grid.SetAutoSize(true);
    const int width = std::min(static_cast<const QWidget&>(grid).sizeHint().width(), std::max(maxWidth, 0));
    grid.resize(width, height);
}

void FitLoanCalcButton(QPushButton& button, const SpreadsheetGrid& grid, const LoanGridColumns& columns) {
    // Every value filled in: the captions that name the column, "Recalculate ..." the longest.
    LoanRowValues row;
    row.Amount = row.Rate = row.Payment = row.Months = 1;
    int widest = button.width();
    const QFontMetrics metrics(button.font());
    const int frame = button.sizeHint().width() - metrics.horizontalAdvance(button.text());
    for (const int col : {columns.Amount, columns.Rate, columns.Payment, columns.Term}) {
        const LoanCalcButtonState state =
            LoanCalcButtonFor(LoanCalcTargetOf(columns, col), grid.Text(col, 0).simplified().toStdString(), row);
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(state.Caption)) + frame);
    }
    if (widest == button.width()) return;
    const int right = button.x() + button.width();
    button.resize(widest, button.height());
    button.move(right - widest, button.y());
}

}  // namespace cindral
