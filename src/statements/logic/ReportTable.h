#pragma once

#include "model/Currency.h"

#include <optional>
#include <string>
#include <vector>

namespace cindral {

// The monthly report grid shared by the income and expense projections, the profit and loss
// statement, the cash plan, the balance sheet and the ratio analysis: column 1 the captions,
// columns 2 to 37 the 36 months, columns 38 to 40 the three years; row 1 the headings.
namespace ReportGridLayout {
inline constexpr int Columns = 40;
inline constexpr int CaptionColumn = 1;
inline constexpr int HeaderRow = 1;
inline constexpr int FirstMonthColumn = 2;
inline constexpr int LastMonthColumn = 37;
inline constexpr int FirstYearColumn = 38;
inline constexpr double CaptionWidth = 18.62;  // in the grid's character units
inline constexpr double ValueWidth = 8;
// Forecast month 1 to 36 and year 1 to 3.
constexpr int MonthColumn(int month) {
    return month + 1;
}
constexpr int YearColumn(int year) {
    return 37 + year;
}
}  // namespace ReportGridLayout

// A cell's rules as the grid reports its border type: a thin line along the top (4), the
// bottom (8) or both (12).
enum class CellRule : int { None = 0, Top = 4, Bottom = 8, Both = 12 };

enum class CellAlignment { Left, Right, Center };

// One cell: the text shown (UTF-8, leading and trailing blanks are part of it), the amount
// behind a value cell, its rules (a boxed cell also has lines along its left and right edges),
// its own alignment where it differs from its column's, and whether it is a note drawn in red.
struct ReportCell {
    std::string Text;
    std::optional<Currency> Value;
    CellRule Rule = CellRule::None;
    bool LeftRule = false;
    bool RightRule = false;
    std::optional<CellAlignment> Align;
    bool Note = false;

    // The grid's border type of the cell: left 1, right 2, top 4 and bottom 8 added up.
    int BorderType() const { return (LeftRule ? 1 : 0) + (RightRule ? 2 : 0) + static_cast<int>(Rule); }

    bool operator==(const ReportCell&) const = default;
};

// The cells of a report as its window's grid shows them, with the rows and columns hidden,
// the column widths and alignment, and the scroll position (the first scrolling column and
// the count of frozen leading columns). Columns and rows count from 1; an address outside the
// table throws std::out_of_range.
class ReportTable {
public:
    ReportTable(int columns, int rows);

    int ColumnCount() const { return columns_; }
    int RowCount() const { return rows_; }

    const ReportCell& Cell(int col, int row) const;
    ReportCell& Cell(int col, int row);
    const std::string& Text(int col, int row) const { return Cell(col, row).Text; }
    // A caption or heading: the cell holds no amount.
    void SetText(int col, int row, std::string text);
    // A value cell: its amount and the text it is shown with.
    void SetValue(int col, int row, Currency value, std::string text);
    // The same rule on the cells col1 to col2 of a row.
    void SetRule(int col1, int col2, int row, CellRule rule);
    // The cells' own alignment, over their column's.
    void SetCellAlignment(int col1, int col2, int row, CellAlignment alignment);
    // The alignment a cell is shown with: its own, else its column's.
    CellAlignment AlignmentOf(int col, int row) const;

    bool IsRowHidden(int row) const;
    void SetRowHidden(int row, bool hidden = true);
    bool IsColumnHidden(int col) const;
    void SetColumnHidden(int col, bool hidden = true);
    // A printed page starts with this row.
    bool HasRowPageBreak(int row) const;
    void SetRowPageBreak(int row, bool pageBreak = true);
    // The rows and columns that are not hidden, in order.
    std::vector<int> VisibleRows() const;
    std::vector<int> VisibleColumns() const;

    double ColumnWidth(int col) const;
    void SetColumnWidth(int col, double characters);
    CellAlignment Alignment(int col) const;
    void SetAlignment(int col, CellAlignment alignment);

    // One height for every row, in points; 0 leaves the rows sized to the type.
    double RowHeight() const { return rowHeight_; }
    void SetRowHeight(double points) { rowHeight_ = points; }

    int LeftColumn() const { return leftColumn_; }
    int FrozenColumns() const { return frozenColumns_; }
    void SetScroll(int leftColumn, int frozenColumns);

    bool operator==(const ReportTable&) const = default;

private:
    std::size_t CellIndex(int col, int row) const;
    std::size_t ColumnIndex(int col) const;
    std::size_t RowIndex(int row) const;

    int columns_;
    int rows_;
    std::vector<ReportCell> cells_;
    std::vector<char> rowHidden_;
    std::vector<char> columnHidden_;
    std::vector<char> rowBreak_;
    std::vector<double> widths_;
    std::vector<CellAlignment> alignment_;
    int leftColumn_ = 1;
    int frozenColumns_ = 0;
    double rowHeight_ = 0;
};

}  // namespace cindral
