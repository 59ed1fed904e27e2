#pragma once

class QLocale;

namespace cindral {

class ReportTable;
class SpreadsheetGrid;
struct Report;
struct ReportLocale;

// Shows a report in a spreadsheet grid: its size, column widths, alignment, every cell's
// text, rules and note colour, the hidden rows, the view's hidden columns and scroll position,
// the type size (7 points with large numbers, else 8.25). Every cell is written, so a grid that
// showed another report before shows only this one. The grid's own headers are hidden and its
// cells locked.
void FillReportGrid(SpreadsheetGrid& grid, const Report& report);
// Only the view of the table: the hidden columns, the first scrolling column and the frozen
// columns.
void ApplyTableView(SpreadsheetGrid& grid, const ReportTable& table);

}  // namespace cindral
