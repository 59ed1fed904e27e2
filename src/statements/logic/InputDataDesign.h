#pragma once

namespace cindral {

class ReportTable;

// The grid of the User Input Summary (window RData): single-value sections in columns 1 and 2,
// tables of categories, items and loans in columns 1 to 5 and 7 to 12, each under a title row
// and two heading rows, boxed cell by cell.
namespace InputDataLayout {
inline constexpr int Columns = 13;
inline constexpr int Rows = 150;
inline constexpr int ValueColumn = 2;  // the single-value sections
// The category tables: category k in row 17 + k.
inline constexpr int FirstCategoryRow = 18;
// The item and loan tables: line k of a list in row base + k.
inline constexpr int TransferredInBase = 55;
inline constexpr int PurchasedBase = 79;
inline constexpr int AdditionalBase = 104;
inline constexpr int DuringOpBase = 129;
// Printed pages start with these rows.
inline constexpr int PageBreakRows[] = {39, 77, 127};
}  // namespace InputDataLayout

// Writes the design into a table of 13 columns and 150 rows: column widths, captions, section
// titles, two-line headings, alignment and boxes.
void DesignInputDataTable(ReportTable& table);

}  // namespace cindral
