#include "interview/launch/AccountListGrid.h"

#include "platform/grid/SpreadsheetGrid.h"

#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cmath>

namespace cindral {
namespace {

constexpr int kListRows = 100;
constexpr double kMaxBalance = 999'999'999;

QColor ColourOf(Rgb rgb) {
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

Qt::Alignment AlignmentOf(CellAlign align) {
    switch (align) {
        case CellAlign::Centre:
            return Qt::AlignHCenter;
        case CellAlign::Right:
            return Qt::AlignRight;
        case CellAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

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
    grid.SetColumnWidth(2, 14.5);
    grid.SetColumnWidth(3, 10.25);
    for (int row = 1; row <= kListRows; ++row) grid.SetRowHidden(row, true);
}

void FillAccountList(SpreadsheetGrid& grid, const std::vector<AccountListLine>& lines) {
    GridRedrawLock lock(grid);
    if (grid.IsEditing()) grid.SetEditMode(false);
    int n = 0;
    for (const AccountListLine& line : lines) {
        if (n == kListRows) break;
        ++n;
        grid.SetRowHidden(n, false);
        grid.SetText(1, n, QString::fromStdString(line.Name));
        grid.SetText(2, n, QString::fromStdString(line.TypeName));
        grid.SetValue(3, n, static_cast<double>(line.Balance));
        grid.SetRowData(n, line.Row);
    }
    for (int row = n + 1; row <= kListRows; ++row) grid.SetRowHidden(row, true);
    grid.SetActiveCell(3, 1);
}

std::vector<std::pair<int, std::int64_t>> ReadAccountList(SpreadsheetGrid& grid) {
    if (grid.IsEditing()) grid.SetEditMode(false);
    std::vector<std::pair<int, std::int64_t>> balances;
    for (int row = 1; row <= grid.RowCount() && !grid.IsRowHidden(row); ++row) {
        const double value = grid.NumberValue(3, row);
        balances.emplace_back(grid.RowData(row), std::isfinite(value) ? std::llround(value) : 0);
    }
    return balances;
}

void InsertAccountTable(QTextDocument& document, int position, const AccountTable& table) {
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    // Each column is as wide as its longest text followed by one "W", measured in the text's
    // own font at the place of the table and, so that no cell wraps, in the cell's own font.
    const QFont textFont = cursor.charFormat().font();
    const QFontMetricsF measure(textFont);
    std::array<double, 2> widths{0, 0};

    constexpr int kPadding = 2;
    QTextTableFormat format;
    format.setCellPadding(kPadding);
    format.setCellSpacing(0);
    format.setBorder(1);
    format.setBorderBrush(QColor(160, 160, 160));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    const int rows = static_cast<int>(table.Lines.size());
    QTextTable* inserted = cursor.insertTable(rows, 2, format);
    for (int i = 0; i < rows; ++i) {
        const AccountTableLine& line = table.Lines[static_cast<std::size_t>(i)];
        for (int j = 0; j < 2; ++j) {
            const QString text = QString::fromStdString(j == 0 ? line.Name : line.Balance);
            const AccountTableCellStyle style = AccountTableStyle(table, static_cast<std::size_t>(i), j + 1);
            QTextTableCell cell = inserted->cellAt(i, j);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBackground(ColourOf(style.Background));
            cell.setFormat(cellFormat);
            QTextCursor inCell = cell.firstCursorPosition();
            QTextBlockFormat block = inCell.blockFormat();
            block.setAlignment(AlignmentOf(style.Align));
            inCell.setBlockFormat(block);
            QTextCharFormat chars = inCell.charFormat();
            chars.setFontPointSize(kAccountTablePointSize);
            chars.setFontWeight(style.Bold ? QFont::Bold : QFont::Normal);
            inCell.insertText(text, chars);
            QFont cellFont = textFont;
            cellFont.setPointSizeF(kAccountTablePointSize);
            cellFont.setBold(style.Bold);
            const QString sample = text + QLatin1Char('W');
            const double width =
                std::max(measure.horizontalAdvance(sample), QFontMetricsF(cellFont).horizontalAdvance(sample));
            double& column = widths[static_cast<std::size_t>(j)];
            column = std::max(column, width + 2 * kPadding);
        }
    }
    format = inserted->format();
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, widths[0]),
                                      QTextLength(QTextLength::FixedLength, widths[1])});
    inserted->setFormat(format);
}

}  // namespace cindral
