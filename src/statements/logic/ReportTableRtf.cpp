/*
 * Turns a Report into the plan document's RTF table. ExportView hides the columns the export
 * leaves out. MakeExportTable gathers the visible cells into rows of ExportCell, with a rule
 * marker and trimmed text. The WriteReportTableRtf overloads settle the column widths, either
 * fixed from ExportWidths or given per column, for instance as FittedColumnWidths measures them.
 * They then emit a title row and one RTF row per exported row. Grid rules reach the RTF borders
 * only through the markers that MarkerOf assigns.
 */
#include "statements/logic/ReportTableRtf.h"

#include "platform/richtext/rtf/RtfEscape.h"
#include "statements/logic/ReportYearView.h"

#include <algorithm>

namespace cindral {

namespace {

// Declares Arial as font 0 and sets 8-point text (\fs16 counts half-points), the 60 and 30 twip
// indents, and an exact 240-twip line spacing (the minus makes it exact).
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red245\\green245\\blue245;"
    "\\red240\\green240\\blue240;}\\plain\\f0\\fs16\\li60\\ri30\\sl-240";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// The cells' left indent, and the width of a blank in the table's type (Arial 8 point).
constexpr long kCellIndent = 60;
constexpr long kBlankWidth = 45;

std::string MarkerOf(const ReportCell& cell) {
    // BorderType also counts left and right rules, so a boxed cell sums to something like 13 and
    // falls to the default: no marker.
    switch (cell.BorderType()) {
        case 4:
            return "^T";
        case 8:
            return "^B";
        case 12:
            return "^D";
        default:
            break;
    }
    return {};
}

void RowStart(std::string& out, long leftEdge) {
    // \trgaph70 leaves 70 twips on each side of a cell, which kCellTextMargin counts twice.
    out += "\\trowd\\trgaph70\\trleft";
    out += std::to_string(leftEdge);
    out += ' ';
}

}  // namespace

Report ExportView(const Report& report, bool openingBalanceMode, int yearView) {
    Report view = report;
    if (openingBalanceMode) {
        for (int col : {1, 4}) {
            // A table narrower than four columns only loses its first column.
            if (col <= view.Table.ColumnCount()) view.Table.SetColumnHidden(col);
        }
    } else {
        ApplyYearView(view, yearView);
    }
    return view;
}

ExportTable MakeExportTable(const Report& report, bool openingBalanceMode, int yearView) {
    const Report view = ExportView(report, openingBalanceMode, yearView);
    const ReportTable& t = view.Table;
    const std::vector<int> columns = t.VisibleColumns();
    ExportTable table;
    table.Columns = static_cast<int>(columns.size());
    for (int row : t.VisibleRows()) {
        std::vector<ExportCell>& cells = table.Rows.emplace_back();
        cells.reserve(columns.size());
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const ReportCell& cell = t.Cell(columns[j], row);
            ExportCell out{MarkerOf(cell), cell.Text};
            // A value cell is aligned right: the blanks that pad its text at the left show
            // nothing, and a word processor would break "n/a" after them rather than keep them.
            if (j > 0) out.Text.erase(0, std::min(out.Text.find_first_not_of(' '), out.Text.size()));
            if (j > 0 && !out.Text.empty() && out.Text.back() == ' ') {
                out.Text.pop_back();
                out.Text += kNoBreakSpace;
            }
            cells.push_back(std::move(out));
        }
    }
    // Empty rows below the report's last line would leave an empty band inside the frame.
    while (!table.Rows.empty() && std::all_of(table.Rows.back().begin(), table.Rows.back().end(),
                                              [](const ExportCell& cell) { return cell == ExportCell{}; })) {
        table.Rows.pop_back();
    }
    // The spare row closes the frame.
    table.Rows.emplace_back(columns.size());
    return table;
}

ExportWidths ExportWidthsFor(bool largeNumbers, bool openingBalanceMode) {
    return ExportWidths{openingBalanceMode ? 3750L : 2500L, largeNumbers ? 1440L : 1080L};
}

long ReportTableWidth(const Report& report, bool openingBalanceMode) {
    const Report view = ExportView(report, openingBalanceMode);
    // For the four visible columns of the Summary view without large numbers: 2500 + 3 * 1080 =
    // 5740 twips.
    return ExportWidthsFor(report.LargeNumbers, openingBalanceMode)
        .Table(static_cast<int>(view.Table.VisibleColumns().size()));
}

std::string WriteReportTableRtf(const Report& report, std::string_view title, std::string_view periodLine,
                                long leftEdge, bool openingBalanceMode) {
    // Uses the default year view, the Summary.
    return WriteReportTableRtf(MakeExportTable(report, openingBalanceMode),
                               ExportWidthsFor(report.LargeNumbers, openingBalanceMode), title, periodLine, leftEdge);
}

std::vector<long> FittedColumnWidths(const ExportTable& table, const TableTextWidth& textWidth,
                                     const ExportWidths& minimum) {
    std::vector<long> widths;
    for (int j = 0; j < table.Columns; ++j) widths.push_back(j == 0 ? minimum.Label : minimum.Value);
    for (const std::vector<ExportCell>& row : table.Rows) {
        for (std::size_t j = 0; j < widths.size() && j < row.size(); ++j) {
            if (row[j].Text.empty()) continue;
            // Text of 1000 twips needs 1000 + 290 = 1290, which widens a value column past its
            // 1080 minimum. Empty cells never widen their column.
            widths[j] = std::max(widths[j], textWidth(row[j].Text) + kCellTextMargin);
        }
    }
    return widths;
}

std::string WriteReportTableRtf(const ExportTable& table, const ExportWidths& widths, std::string_view title,
                                std::string_view periodLine, long leftEdge) {
    std::vector<long> columnWidths;
    for (int j = 0; j < table.Columns; ++j) columnWidths.push_back(j == 0 ? widths.Label : widths.Value);
    return WriteReportTableRtf(table, columnWidths, title, periodLine, leftEdge);
}

std::string WriteReportTableRtf(const ExportTable& table, const std::vector<long>& columnWidths, std::string_view title,
                                std::string_view periodLine, long leftEdge) {
    // The smaller count is used, so a short width list is never read past its end.
    const int columns = std::min(table.Columns, static_cast<int>(columnWidths.size()));
    std::vector<long> edges;  // each column's right edge
    long right = leftEdge;
    // Running right edges: with leftEdge 0 and widths 2500, 1080, the edges are 2500 and 3580.
    // `right` ends at the table's right edge.
    for (int j = 0; j < columns; ++j) edges.push_back(right += columnWidths[static_cast<std::size_t>(j)]);
    std::string out(kHeader);
    out.reserve(out.size() + 256 + table.Rows.size() * static_cast<std::size_t>(columns) * 48);

    RowStart(out, leftEdge);
    // The title row is a single cell across the whole table, with top, left and right borders. The
    // first data row's own bottom border is the next line below it.
    out += "\\clbrdrt \\clbrdrl \\clbrdrr \\cellx";
    out += std::to_string(right);
    // The cell opens with an empty paragraph, then holds the title centred in bold, then the
    // period line in italics, then a closing empty paragraph.
    out += " \\par\\qc\\b ";
    out += rtf::EscapeRtfText(title);
    out += "\\b0\\par\\i ";
    out += rtf::EscapeRtfText(periodLine);
    out += "\\i0\\par\\cell \\row";

    const std::size_t rowCount = table.Rows.size();
    for (std::size_t i = 0; i < rowCount; ++i) {
        const std::vector<ExportCell>& row = table.Rows[i];
        // The heading row and the spare row carry a bottom border whatever their markers say, so
        // the headings are underlined and the frame is closed.
        const bool firstOrLast = i == 0 || i + 1 == rowCount;
        RowStart(out, leftEdge);
        for (int j = 0; j < columns; ++j) {
            const std::string& marker = row[static_cast<std::size_t>(j)].Marker;
            if (marker == "^T" || marker == "^D") out += "\\clbrdrt ";
            if (firstOrLast || marker == "^B" || marker == "^D") out += "\\clbrdrb ";
            // Left and right borders go only on the outer columns, so the lines frame the table
            // rather than each cell.
            if (j == 0) out += "\\clbrdrl ";
            if (j == columns - 1) out += "\\clbrdrr ";
            out += "\\cellx";
            out += std::to_string(edges[static_cast<std::size_t>(j)]);
            out += ' ';
        }
        // The spare row is a hairline: it closes the frame without a band of its own.
        const bool spare = i + 1 == rowCount && std::all_of(row.begin(), row.end(), [](const ExportCell& cell) {
                               return cell == ExportCell{};
                           });
        // Shrinks the spare row to 1-point type with an exact 1-point line.
        if (spare) out += "\\fs2\\sl-20";
        for (int j = 0; j < columns; ++j) {
            std::string_view text = row[static_cast<std::size_t>(j)].Text;
            if (j == 0) {
                // A caption's leading blanks indent it: as an indent, a word processor keeps the
                // caption on one line in the width it is measured for.
                const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
                text.remove_prefix(blanks);
                out += "\\ql\\li";
                // Each leading blank adds 45 twips: four blanks give \li240, that is 60 + 180.
                out += std::to_string(kCellIndent + static_cast<long>(blanks) * kBlankWidth);
                out += ' ';
            } else {
                // No \pard follows, so paragraph settings carry from cell to cell. The first value
                // column resets the caption's indent to 60, and later columns only restate the
                // right alignment.
                out += j == 1 ? "\\qr\\li" + std::to_string(kCellIndent) + ' ' : std::string("\\qr ");
            }
            out += rtf::EscapeRtfText(text);
            out += "\\cell ";
        }
        out += "\\row";
    }
    // Closes the group that kHeader opened and ends the line with CR LF.
    out += "}\r\n";
    return out;
}

}  // namespace cindral
