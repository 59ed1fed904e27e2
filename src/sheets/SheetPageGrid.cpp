// The sheet page's grid and its binding to the plan's category rows.
#include "sheets/SheetPage.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "model/PlanState.h"
#include "platform/forms/ChildWindow.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "sheets/logic/SheetBinding.h"
#include "sheets/logic/SheetHeaders.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace cindral {

namespace {

const GridRange kMonthCells = GridRange::Block(1, 1, ForecastMonths, SheetRowCount);

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

void SheetPage::BuildGrid() {
    grid_ = new SpreadsheetGrid(TextHost());
    grid_->setObjectName(QStringLiteral("PSales"));
    SetControlTag(grid_, QStringLiteral("WORKSHEET"));
    SetControlTag(grid_->focusProxy(), QStringLiteral("WORKSHEET"));
    grid_->SetColumnCount(ForecastMonths);
    grid_->SetRowCount(SheetRowCount);
    grid_->SetColumnWidth(0, RowHeaderColumnWidth);
    for (int j = 1; j <= ForecastMonths; ++j) grid_->SetColumnWidth(j, info_.MonthColumnWidth);
    grid_->SetCellType(GridRange::All(),
                       CellType::Integer(static_cast<double>(SheetCellMin), static_cast<double>(SheetCellMax)));
    // The month headers take two lines: the month's name above its year.
    const QFontMetrics metrics(grid_->GridFont());
    grid_->SetRowHeight(0, (2 * metrics.lineSpacing() + 6) * 72.0 / 96.0);
    grid_->SetBlockDragEnabled(true);
    grid_->SetKeepSelectionShown(true);
    ConnectGrid();
    // An amount a month cannot hold is refused with the reason, as the block operations do.
    connect(grid_, &SpreadsheetGrid::entryRefused, this, [this](int, int, const QString& hint) {
        if (!hint.isEmpty()) Host().PageServices().Messages.Show(hint, MessageIcon::Warning);
    });
}

void SheetPage::SetSheetHeaders() {
    grid_->SetText(0, 0, FromUtf8(std::string(CornerCaption(info_.Side))));
    const PlanRecord& plan = Host().Plan().Plan;
    for (int j = 1; j <= ForecastMonths; ++j) {
        grid_->SetText(j, 0, FromUtf8(MonthHeaderText(plan.StartMonth, plan.StartYear, j)));
    }
    grid_->SetAlignment(GridRange::Block(0, 1, 0, SheetRowCount), Qt::AlignLeft | Qt::AlignVCenter);
    curRow_ = 1;
    curCol_ = 1;
    grid_->SetActiveCell(1, 1);
}

void SheetPage::LoadSheet() {
    SheetContents contents = LoadSheetContents(Host().Plan().Plan, info_.Side);
    QStringList clamped;
    const GridRedrawLock lock(*grid_);
    for (int r = 1; r <= SheetRowCount; ++r) {
        grid_->SetText(0, r, FromUtf8(contents.Header(r)));
        bool rowClamped = false;
        for (int j = 1; j <= ForecastMonths; ++j) {
            SheetCell& cell = contents.Values.At(r, j);
            if (!cell) {
                grid_->SetValueText(j, r, QString());
                continue;
            }
            // An amount a cell cannot hold (only a damaged or foreign file has one) is shown,
            // and later stored, at the nearest limit; the user is told which rows.
            if (!InSheetCellRange(*cell)) {
                cell = std::clamp(*cell, SheetCellMin, SheetCellMax);
                rowClamped = true;
            }
            grid_->SetValue(j, r, static_cast<double>(*cell));
        }
        if (rowClamped) clamped << QString::number(r);
    }
    FitRowHeaders();
    if (!clamped.isEmpty()) {
        Host().PageServices().Messages.Show(
            QStringLiteral("Row %1 of this sheet held amounts beyond what a month can hold (-99,999,999 to "
                           "99,999,999). They are shown, and will be kept, at that limit.")
                .arg(clamped.join(QStringLiteral(", "))),
            MessageIcon::Warning);
    }
}

void SheetPage::FitRowHeaders() {
    // A row name takes as many characters as the plan holds (25): the heading column widens to
    // show the longest whole, never narrower than its usual width.
    constexpr double kPadding = 1.0;  // characters of the cell's margins
    grid_->SetColumnWidth(0, std::max(RowHeaderColumnWidth, grid_->WidestTextWidth(0) + kPadding));
}

void SheetPage::ReloadSheet() {
    LoadSheet();
    ColorSheet();
    SetSheetHeaders();
}

void SheetPage::UnLoadSheet() {
    SheetContents contents;
    for (int r = 1; r <= SheetRowCount; ++r) contents.Header(r) = grid_->Text(0, r).toStdString();
    contents.Values = ReadValues();
    StoreSheetContents(contents, Host().Plan().Plan, info_.Side);
}

void SheetPage::ColorSheet() {
    grid_->SetTextColor(kMonthCells, Qt::black);
}

void SheetPage::ColorSheetRow(int row) {
    if (row >= 1 && row <= SheetRowCount) grid_->SetTextColor(GridRange::Block(1, row, ForecastMonths, row), Qt::black);
}

SheetValues SheetPage::ReadValues() const {
    SheetValues values;
    for (int r = 1; r <= SheetRowCount; ++r) {
        for (int j = 1; j <= ForecastMonths; ++j) {
            if (grid_->IsEmpty(j, r)) continue;
            values.At(r, j) = static_cast<std::int64_t>(std::llrint(grid_->NumberValue(j, r)));
        }
    }
    return values;
}

void SheetPage::WriteValues(const SheetValues& before, const SheetValues& after) {
    const GridRedrawLock lock(*grid_);
    for (int r = 1; r <= SheetRowCount; ++r) {
        for (int j = 1; j <= ForecastMonths; ++j) {
            const SheetCell& cell = after.At(r, j);
            if (cell == before.At(r, j)) continue;
            if (cell) {
                grid_->SetValue(j, r, static_cast<double>(*cell));
            } else {
                grid_->SetValueText(j, r, QString());
            }
        }
    }
}

}  // namespace cindral
