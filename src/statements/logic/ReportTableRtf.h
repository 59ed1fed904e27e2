#pragma once

#include "statements/logic/Report.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// A report as the plan document takes it: a rich-text table of the report's Summary view (the
// caption column and the three year columns), or, for the beginning balance sheet, of its
// caption and two value columns, under a title row with the title and the period line.

// One cell of the exported table: its text and the rule its grid cell carries, as the marker
// "^T" (top), "^B" (bottom), "^D" (both) or "" (none, also for boxed cells).
struct ExportCell {
    std::string Marker;
    std::string Text;

    bool operator==(const ExportCell&) const = default;
};

// The cells of every visible row and column of the export view, in order, and one spare empty
// row that closes the frame. A value cell (any column after the first) loses the blanks that
// pad its text at the left (it is aligned right), and one whose text ends in a blank ends in a
// no-break space instead, so that the blank survives in the table.
struct ExportTable {
    int Columns = 0;
    std::vector<std::vector<ExportCell>> Rows;
};

// The export view: the Summary view of a monthly statement (or the year view given, 1 to 3);
// in the opening-balance mode the report as it is with grid columns 1 and 4 hidden.
Report ExportView(const Report& report, bool openingBalanceMode, int yearView = 4);
ExportTable MakeExportTable(const Report& report, bool openingBalanceMode, int yearView = 4);

// Widths in twips: the caption column 2500 (3750 in the opening-balance mode), each value
// column 1080 (1440 when the plan has large numbers).
struct ExportWidths {
    long Label = 2500;
    long Value = 1080;
    long Table(int columns) const { return Label + static_cast<long>(columns - 1) * Value; }
};
ExportWidths ExportWidthsFor(bool largeNumbers, bool openingBalanceMode);
// The width of the report's table in twips.
long ReportTableWidth(const Report& report, bool openingBalanceMode);

// The widths in twips of a table's columns laid out as a word processor does: each column as
// wide as the widest text it holds (textWidth gives a text's width in twips in the table's
// font, Arial 8 point) and the cell's margins, never narrower than `minimum` gives its columns.
using TableTextWidth = std::function<long(std::string_view utf8)>;
std::vector<long> FittedColumnWidths(const ExportTable& table, const TableTextWidth& textWidth,
                                     const ExportWidths& minimum);
// What a cell adds to the width of its text: the row's cell gap on both sides, the paragraph's
// indents and a margin for a word processor's rounding.
inline constexpr long kCellTextMargin = 2 * 70 + 60 + 30 + 60;

// The file's bytes: one line of RTF (code page 1252, \uc0) ending in "}" and CR LF, the table
// starting leftEdge twips from the margin (negative when it is wider than the page). The
// title, period line (UTF-8) and cell texts are escaped ("\", "{", "}" and characters beyond
// the code page).
std::string WriteReportTableRtf(const Report& report, std::string_view title, std::string_view periodLine,
                                long leftEdge, bool openingBalanceMode);
std::string WriteReportTableRtf(const ExportTable& table, const ExportWidths& widths, std::string_view title,
                                std::string_view periodLine, long leftEdge);
// The same with each column's own width.
std::string WriteReportTableRtf(const ExportTable& table, const std::vector<long>& columnWidths, std::string_view title,
                                std::string_view periodLine, long leftEdge);

}  // namespace cindral
