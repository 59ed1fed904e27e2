/*
 * Turns a report into the plain text that the golden tables hold, and hands that text to the
 * golden-file comparison under statements/golden. GoldenText writes the title, the hidden row
 * numbers, and then each visible row with the rule letters of columns 1 and 2 and every cell's
 * text. CellValue reads a cell's exact amount for arithmetic checks.
 */
#include "logic/GoldenReport.h"

#include "support/GoldenFile.h"

#include <sstream>
#include <stdexcept>

namespace cindral::testing {

namespace {

char RuleLetter(CellRule rule) {
    switch (rule) {
        case CellRule::Top:
            return 'T';
        case CellRule::Bottom:
            return 'B';
        case CellRule::Both:
            return 'D';
        case CellRule::None:
            break;
    }
    // CellRule::None, or any value the switch does not name, prints as '-'.
    return '-';
}

}  // namespace

std::string GoldenText(const Report& report) {
    const ReportTable& t = report.Table;
    std::ostringstream out;
    out << "title|" << report.Title << "|\n";
    out << "hidden|";
    bool first = true;
    // Rows are 1-based and the numbers are joined by single spaces. A table with no hidden rows
    // writes "hidden||".
    for (int row = 1; row <= t.RowCount(); ++row) {
        if (!t.IsRowHidden(row)) continue;
        out << (first ? "" : " ") << row;
        first = false;
    }
    out << "|\n";
    for (int row : t.VisibleRows()) {
        out << "row " << row << ' ' << RuleLetter(t.Cell(1, row).Rule)
            << RuleLetter(t.ColumnCount() > 1 ? t.Cell(2, row).Rule : CellRule::None) << '|';
        for (int col = 1; col <= t.ColumnCount(); ++col) out << t.Text(col, row) << '|';
        out << '\n';
    }
    return out.str();
}

std::string CompareWithGolden(const std::string& name, const std::string& text) {
    return CompareWithGoldenFile("statements/golden/" + name + ".txt", text);
}

Currency CellValue(const Report& report, int col, int row) {
    const auto& value = report.Table.Cell(col, row).Value;
    // A caption or empty cell throws instead of reading as zero, so a test that picks the wrong
    // cell fails.
    if (!value)
        throw std::runtime_error("cell " + std::to_string(col) + "," + std::to_string(row) + " holds no amount");
    return *value;
}

}  // namespace cindral::testing
