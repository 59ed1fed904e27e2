/*
 * Links account data to two widgets: a three-column spreadsheet grid in which the user edits
 * balances, and a table placed in a rich-text guidance document. SetUpAccountListGrid must run
 * first, because it fixes the columns, the cell types and the 100 rows, all hidden.
 * FillAccountList then shows one row per line and stores each line's account row as row data.
 * ReadAccountList walks the shown rows and pairs that row data with the edited balance.
 * InsertAccountTable writes an AccountTable cell by cell, using AccountTableStyle, and sizes its
 * columns from measured text.
 */
#include "interview/launch/AccountListGrid.h"

#include "platform/grid/SpreadsheetGrid.h"

#include "platform/richtext/RichTextDocument.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace cindral {
namespace {

// The list has a fixed capacity, so any lines past the 100th are dropped by FillAccountList.
constexpr int kListRows = 100;
constexpr double kMaxBalance = 999'999'999;
constexpr double kTypeWidth = 14.5;  // the type column's width at least, in character units

QColor ColourOf(Rgb rgb) {
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

// Left and any value not handled by the switch both map to left alignment.
TextAlignment AlignmentOf(CellAlign align) {
    switch (align) {
        case CellAlign::Centre:
            return TextAlignment::Center;
        case CellAlign::Right:
            return TextAlignment::Right;
        case CellAlign::Left:
            break;
    }
    return TextAlignment::Left;
}

}  // namespace

// Row 0 holds the headers. Data rows 1 to 100 start hidden, so a grid that has not been filled
// shows only the header row.
void SetUpAccountListGrid(SpreadsheetGrid& grid) {
    grid.SetColumnCount(3);
    grid.SetRowCount(kListRows);
    grid.SetHeaderColumnVisible(false);
    grid.SetCellType(GridRange::Column(1), CellType::Text());
    grid.SetCellType(GridRange::Column(2), CellType::Text());
    grid.SetCellType(GridRange::Column(3), CellType::Integer(-kMaxBalance, kMaxBalance, true));
    grid.SetLocked(GridRange::Column(1), true);
    grid.SetLocked(GridRange::Column(2), true);
    grid.SetText(1, 0, QStringLiteral("Description"));
    grid.SetText(2, 0, QStringLiteral("Account Type"));
    grid.SetText(3, 0, QStringLiteral("Balance"));
    grid.SetColumnWidth(1, 25.5);
    grid.SetColumnWidth(2, kTypeWidth);
    grid.SetColumnWidth(3, 10.25);
    for (int row = 1; row <= kListRows; ++row) grid.SetRowHidden(row, true);
}

void FillAccountList(SpreadsheetGrid& grid, const std::vector<AccountListLine>& lines) {
    GridRedrawLock lock(grid);
    // An open cell editor is closed before any row is rewritten.
    if (grid.IsEditing()) grid.SetEditMode(false);
    int n = 0;
    for (const AccountListLine& line : lines) {
        // Filling stops at the grid's capacity, so with 120 lines only the first 100 are shown.
        if (n == kListRows) break;
        ++n;
        grid.SetRowHidden(n, false);
        grid.SetText(1, n, QString::fromStdString(line.Name));
        grid.SetText(2, n, QString::fromStdString(line.TypeName));
        grid.SetValue(3, n, static_cast<double>(line.Balance));
        // The account row kept here is what ReadAccountList pairs with each balance, which lets
        // the edits be stored back by account rather than by grid position.
        grid.SetRowData(n, line.Row);
    }
    // Rows left over from an earlier, longer fill are hidden again: filling 5 lines after 8 hides
    // rows 6 onwards.
    for (int row = n + 1; row <= kListRows; ++row) grid.SetRowHidden(row, true);
    // The type column shows its longest name whole ("Other Current Liability").
    grid.SetColumnWidth(2, std::max(kTypeWidth, std::ceil((grid.WidestTextWidth(2) + 1) * 4) / 4));
    grid.SetActiveCell(3, 1);
}

std::vector<std::pair<int, std::int64_t>> ReadAccountList(SpreadsheetGrid& grid) {
    if (grid.IsEditing()) grid.SetEditMode(false);
    std::vector<std::pair<int, std::int64_t>> balances;
    // The shown rows always run contiguously from row 1, so stopping at the first hidden row
    // returns exactly the rows that the last fill showed.
    for (int row = 1; row <= grid.RowCount() && !grid.IsRowHidden(row); ++row) {
        const double value = grid.NumberValue(3, row);
        // A non-finite value reads as 0, and any other value is rounded to the nearest whole
        // number.
        balances.emplace_back(grid.RowData(row), std::isfinite(value) ? std::llround(value) : 0);
    }
    return balances;
}

void InsertAccountTable(RichTextDocument& document, int position, const AccountTable& table) {
    // Setting the selection here puts the table at this position, and it makes FontName and
    // FontSize report the font used there.
    document.SetSelectionStart(position);
    // Widths are measured in the text's own font at the place of the table, before any cell
    // is made bold or 9 points.
    const QFontMetricsF measure(QFont(document.FontName(), static_cast<int>(std::lround(document.FontSize()))));
    std::array<double, 2> widths{0, 0};
    const int rows = static_cast<int>(table.Lines.size());
    const int id = document.InsertTable(rows, 2);
    // An id of 0 is taken as a failed insert, and the method returns without styling anything.
    if (id == 0) return;
    for (int i = 0; i < rows; ++i) {
        const AccountTableLine& line = table.Lines[static_cast<std::size_t>(i)];
        for (int j = 0; j < 2; ++j) {
            const QString text = QString::fromStdString(j == 0 ? line.Name : line.Balance);
            const AccountTableCellStyle style = AccountTableStyle(table, static_cast<std::size_t>(i), j + 1);
            const int row = i + 1;
            const int column = j + 1;
            document.SetCellText(id, row, column, text);
            document.SetCellBackground(id, row, column, ColourOf(style.Background));
            document.SetCellBorders(id, row, column, kFrameBox, 15);
            // The cell's contents are selected so that the font size, bold and alignment that
            // follow apply to this cell alone.
            document.Select(document.CellStart(id, row, column), document.CellLength(id, row, column));
            document.SetFontSize(kAccountTablePointSize);
            document.SetBold(style.Bold);
            document.SetAlignment(AlignmentOf(style.Align));
            // Each column keeps the widest text seen in it, and the added "W" gives each cell one
            // character of slack.
            widths[static_cast<std::size_t>(j)] =
                std::max(widths[static_cast<std::size_t>(j)], measure.horizontalAdvance(text + QLatin1Char('W')));
        }
    }
    // The pane lays text out at 15 twips to the pixel.
    for (int j = 0; j < 2; ++j) {
        // For example, a width of 120.4 pixels becomes 1806 twips.
        document.SetColumnWidth(id, j + 1, static_cast<int>(std::lround(widths[static_cast<std::size_t>(j)] * 15)));
    }
    document.SetSelectionStart(0);
}

}  // namespace cindral
