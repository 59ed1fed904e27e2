/*
 * Lays out the fixed part of the input summary table: column widths, row height, column
 * alignments, the captions of the general and launch definitions, and nine boxed tables, each with
 * a title and two heading rows. Each Block names its title row, its column span and its last data
 * row. DesignBlock writes the block's title and headings, centres the two heading rows and draws
 * the boxes through BoxRow. Only captions, alignments and rules are set here; no data values are
 * written.
 */
#include "statements/logic/InputDataDesign.h"

#include "statements/logic/ReportTable.h"

#include <utility>
#include <vector>

namespace cindral {

namespace {

// A null First leaves the upper heading line empty, as for "A.P.R.".
struct Heading {
    int Col;
    const char* First;
    const char* Second;
};

// One table: its title over the first column, two heading rows, and data rows boxed from
// firstCol to lastCol. In the item tables columns 2 to 4 form one box.
struct Block {
    int TitleRow;
    int FirstCol;
    int LastCol;
    int LastRow;
    const char* Title;
    std::vector<Heading> Headings;
    bool ItemBox = false;
};

// Each cell of a row boxed; in an item table columns 2 to 4 share one box (the inner edges
// stay open).
void BoxRow(ReportTable& t, const Block& block, int row, CellRule rule) {
    // Example for an item table: column 2 keeps its left rule but not its right, column 3 has
    // neither, and column 4 keeps only its right, so columns 2 to 4 read as one box.
    for (int col = block.FirstCol; col <= block.LastCol; ++col) {
        ReportCell& cell = t.Cell(col, row);
        cell.Rule = rule;
        const bool inner = block.ItemBox && (col == 3 || col == 4);
        const bool innerRight = block.ItemBox && (col == 2 || col == 3);
        cell.LeftRule = !inner;
        cell.RightRule = !innerRight;
    }
}

void DesignBlock(ReportTable& t, const Block& block) {
    t.SetText(block.FirstCol, block.TitleRow, block.Title);
    // The two heading rows sit directly under the title row.
    const int first = block.TitleRow + 1;
    const int second = block.TitleRow + 2;
    for (const Heading& h : block.Headings) {
        if (h.First != nullptr) t.SetText(h.Col, first, h.First);
        t.SetText(h.Col, second, h.Second);
    }
    t.SetCellAlignment(block.FirstCol, block.LastCol, first, CellAlignment::Center);
    t.SetCellAlignment(block.FirstCol, block.LastCol, second, CellAlignment::Center);
    // The first heading row gets a top rule and every row from the second heading to LastRow a
    // bottom rule, which closes the box under each row.
    BoxRow(t, block, first, CellRule::Top);
    for (int row = second; row <= block.LastRow; ++row) BoxRow(t, block, row, CellRule::Bottom);
}

std::vector<Heading> ItemHeadings(const char* first, const char* second, const char* value1, const char* value2) {
    // Columns 2 and 4 get no heading; the category heading at column 3 sits in the middle of the
    // shared 2-to-4 box.
    return {{1, first, second}, {3, "Item", "Category"}, {5, value1, value2}};
}

std::vector<Heading> LoanHeadings(const char* first, const char* second, const char* term1, const char* term2) {
    // Loan tables run over columns 7 to 12; column 10 has only its lower heading line.
    return {{7, first, second},      {8, "Loan", "Type"},        {9, "Remaining", "Balance"},
            {10, nullptr, "A.P.R."}, {11, "Monthly", "Payment"}, {12, term1, term2}};
}

}  // namespace

void DesignInputDataTable(ReportTable& t) {
    // Columns 4, 5, 8 and 9 keep whatever width the table gives them; the narrow columns 6 and 13
    // fall between and after the two sides (columns 1 to 5 and 7 to 12).
    const std::pair<int, double> widths[] = {{1, 21.62}, {2, 7.87}, {3, 7.87},  {6, 1.12}, {7, 21.62},
                                             {10, 6.12}, {11, 8.0}, {12, 7.37}, {13, 1.12}};
    for (const auto& [col, width] : widths) t.SetColumnWidth(col, width);
    t.SetRowHeight(10.5);
    // Amounts, rates, payments and terms to the right; the loan type centred; descriptions,
    // category labels and the single values to the left.
    for (int col : {3, 4, 5, 9, 10, 11, 12}) t.SetAlignment(col, CellAlignment::Right);
    t.SetAlignment(8, CellAlignment::Center);

    const char* const general[] = {"[General definitions]",         "  Forecast start month",
                                   "  Forecast start year",         "  Business type",
                                   "  Corporate tax rate",          "  Employees?",
                                   "  Payroll taxes/emp. benefits", "  Sales on credit",
                                   "  Credit sales uncollectible",  "  Credit terms",
                                   "  Line-of-credit limit",        "  Line-of-credit interest rate",
                                   "  Monthly owner distribution"};
    // Thirteen captions fill rows 1 to 13, the bracketed title first.
    for (int i = 0; i < 13; ++i) t.SetText(1, 1 + i, general[i]);
    const char* const launch[] = {"[Launch definitions]",       "  Items transferred in?",
                                  "  Loans transferred in?",    "  Maintain inventory?",
                                  "  Supplier credit terms",    "  Fixed inventory level?",
                                  "  Min. on-hand inventory",   "  Purchased items?",
                                  "  Vendor financing?",        "  Minimum cash balance",
                                  "  Cash investment",          "  Purchase Items during op.?",
                                  "  Secure loans during op.?", " "};
    // Fourteen captions fill rows 39 to 52; the last is a single space.
    for (int i = 0; i < 14; ++i) t.SetText(1, 39 + i, launch[i]);

    // Example: the sales block puts its title at row 15 and its headings at 16 and 17, leaving
    // rows 18 to 37, twenty rows, for data; at row 102 only the right side has a table.
    const Block blocks[] = {
        {15,
         1,
         5,
         37,
         "[Sales category definitions]",
         {{1, "Category", "Name"},
          {2, "Unit", "Price"},
          {3, "Material", "Cost"},
          {4, "Labor", "Cost"},
          {5, "Other", "Cost"}}},
        {15, 7, 8, 37, "[Expense category definitions]", {{7, "Category", "Name"}, {8, "Expense", "Type"}}},
        {53, 1, 5, 75, "[Items transferred into business]", ItemHeadings("Item", "Description", "Cur. Market", "Value"),
         true},
        {53, 7, 12, 75, "[Loans transferred into business]",
         LoanHeadings("Loan", "Description", "Months", "Remaining")},
        {77, 1, 5, 99, "[Items purchased for business]", ItemHeadings("Item", "Description", "Total", "Cost"), true},
        {77, 7, 12, 99, "[Vendor financing for items purchased]",
         LoanHeadings("Loan", "Description", "Term ", "(Months)")},
        {102, 7, 12, 124, "[Additional financing]", LoanHeadings("Loan", "Description", "Term ", "(Months)")},
        {127, 1, 5, 149, "[Items purchased during operation]",
         ItemHeadings("Purchase Start Month and", "Item Description", "Total", "Cost"), true},
        {127, 7, 12, 149, "[Financing during operation]",
         LoanHeadings("Loan Start Month and", "Description", "Term ", "(Months)")},
    };
    // The blocks are drawn in array order; the pairs sharing a title row sit side by side, one on
    // each side of column 6.
    for (const Block& block : blocks) DesignBlock(t, block);
    // Column 2 holds the single values and the item category (left) but, in the sales table,
    // the unit price (right).
    for (int row = InputDataLayout::FirstCategoryRow; row < InputDataLayout::FirstCategoryRow + 20; ++row)
        t.SetCellAlignment(2, 2, row, CellAlignment::Right);
}

}  // namespace cindral
