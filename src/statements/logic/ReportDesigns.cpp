/*
 * Builds the empty grid design of each report window, which the builders then fill with values.
 * WindowDesign copies the window's name, titles, help topic and year-view flag from its info.
 * MonthlyDesign lays out the shared monthly grid and applies the captions and rules of a DesignRow
 * list. One function per window supplies its rows, and MakeReportDesign dispatches on the window
 * id.
 */
#include "statements/logic/ReportDesigns.h"

#include "statements/logic/InputDataDesign.h"
#include "statements/logic/ReportYearView.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace cindral {

namespace {

namespace layout = ReportGridLayout;

// A null Caption leaves the caption cell untouched, and CellRule::None draws no rule. Rows not
// listed get neither.
struct DesignRow {
    int Row;
    const char* Caption;
    CellRule Rule;
};

// The window's facts: name, titles, help topic and whether it has year views.
Report WindowDesign(ReportWindowId window, int columns, int rows) {
    const ReportWindowInfo& info = ReportWindowInfoOf(window);
    Report report;
    report.Window = window;
    report.Title = std::string(info.DesignTitle);
    // The document title of variant 0 is used; the projection builder overrides it for its expense
    // variant.
    report.DocumentTitle = std::string(PlanDocumentTitle({window, 0}));
    report.HelpContextId = info.HelpContextId;
    report.HasYearViews = info.HasYearViews;
    // The given size replaces the Report's default 1 x 1 table.
    report.Table = ReportTable(columns, rows);
    return report;
}

// The monthly grid: caption column and value columns, "Year 1 " to "Year 3 " over the year
// columns, the captions and rules of the rows (rules run over firstRuledColumn to 40), and the
// Year 1 view.
Report MonthlyDesign(ReportWindowId window, int rows, const std::vector<DesignRow>& design, int firstRuledColumn) {
    Report report = WindowDesign(window, layout::Columns, rows);
    ReportTable& table = report.Table;
    // The caption column gets its own width. Every column from the first month column to the last
    // gets the value width and right alignment.
    table.SetColumnWidth(layout::CaptionColumn, layout::CaptionWidth);
    for (int col = layout::FirstMonthColumn; col <= layout::Columns; ++col) {
        table.SetColumnWidth(col, layout::ValueWidth);
        table.SetAlignment(col, CellAlignment::Right);
    }
    for (int year = 1; year <= 3; ++year) {
        // Only the year headings are set here; the month headings are written by the builders.
        table.SetText(layout::YearColumn(year), layout::HeaderRow, "Year " + std::to_string(year) + ' ');
    }
    for (const DesignRow& row : design) {
        if (row.Caption != nullptr) table.SetText(layout::CaptionColumn, row.Row, row.Caption);
        // The projection and ratio designs pass the caption column as the first ruled column, so
        // their rules also run under the captions.
        if (row.Rule != CellRule::None) table.SetRule(firstRuledColumn, layout::Columns, row.Row, row.Rule);
    }
    // The design is returned already in the Year 1 view.
    ApplyYearView(report, 1);
    return report;
}

// Cash plan rows run from 2 to 23, with row 24 left blank. Rows 25 and 26 hold the line-of-credit
// note, whose "xx" is the design's text.
Report CashPlanDesign() {
    Report report = MonthlyDesign(ReportWindowId::RCash, 26,
                                  {
                                      {1, nullptr, CellRule::Bottom},
                                      {2, "Cash receipts", CellRule::Bottom},
                                      {3, "Operating cash expenses:", CellRule::None},
                                      {4, "  Inventory purchases", CellRule::None},
                                      {5, "  Other costs of sales", CellRule::None},
                                      {6, "  Other expenses", CellRule::None},
                                      {7, "  Estimated taxes", CellRule::None},
                                      {8, "Total operating cash exp.", CellRule::Both},
                                      {9, "Cash from operations", CellRule::Bottom},
                                      {10, "Capital expenditures", CellRule::Bottom},
                                      {11, "Debt activities:", CellRule::None},
                                      {12, "  Issuance of debt", CellRule::None},
                                      {13, "  Principal payments", CellRule::None},
                                      {14, "  Interest payments", CellRule::None},
                                      {15, "Total debt activities", CellRule::Both},
                                      {16, "Net cash after capital", CellRule::None},
                                      {17, "   expenditures and debt ", CellRule::None},
                                      {18, "Distributions", CellRule::None},
                                      {19, "Change in cash", CellRule::Top},
                                      {20, "Beginning cash", CellRule::Bottom},
                                      {21, "Cash before borrowing", CellRule::None},
                                      {22, "Line of credit activity", CellRule::None},
                                      {23, "Ending cash", CellRule::Both},
                                      {25, " NOTE:  Line of credit", CellRule::None},
                                      {26, " exceeded in Month xx", CellRule::None},
                                  },
                                  layout::FirstMonthColumn);
    // Every cell of both note rows is flagged, across all columns and not just the caption.
    for (int row : {25, 26}) {
        for (int col = 1; col <= layout::Columns; ++col) report.Table.Cell(col, row).Note = true;
    }
    return report;
}

// Row 13 is a blank spacer between total assets and the liabilities heading. Row 26 is in the
// table but gets no design entry.
Report BalanceSheetDesign() {
    return MonthlyDesign(ReportWindowId::RBal, 26,
                         {
                             {1, nullptr, CellRule::Bottom},
                             {2, "Assets:", CellRule::None},
                             {3, "  Current assets:", CellRule::None},
                             {4, "    Cash", CellRule::None},
                             {5, "    Accounts receivable (net)", CellRule::None},
                             {6, "    Inventory", CellRule::None},
                             {7, "    Other current assets", CellRule::None},
                             {8, "  Total current assets", CellRule::Top},
                             {9, "  Land", CellRule::None},
                             {10, "  Fixed assets (net)", CellRule::None},
                             {11, "  Other assets (net)", CellRule::None},
                             {12, "Total assets", CellRule::Both},
                             {14, "Liabilities and equity:", CellRule::None},
                             {15, "  Current liabilities:", CellRule::None},
                             {16, "     Accounts payable", CellRule::None},
                             {17, "     Line of credit", CellRule::None},
                             {18, "     Notes payable", CellRule::None},
                             {19, "     Current maturities", CellRule::None},
                             {20, "     Accrude liabilities", CellRule::None},
                             {21, "  Total current liabilities", CellRule::Top},
                             {22, "  Long-term liabilities (net)", CellRule::None},
                             {23, "Total liabilities", CellRule::Top},
                             {24, "Equity", CellRule::None},
                             {25, "Total liabilities and equity", CellRule::Both},
                         },
                         layout::FirstMonthColumn);
}

// The twenty expense category rows fill rows 10 to 29, between the "Operating expenses:" heading
// and bad debts at row 30. Rows 39 and 40 get no design entry.
Report ProfitLossDesign() {
    std::vector<DesignRow> rows{
        {1, nullptr, CellRule::Bottom},
        {2, "Income ", CellRule::Bottom},
        {3, "Less COGS:", CellRule::None},
        {4, "   Material", CellRule::None},
        {5, "   Labor", CellRule::None},
        {6, "   Other", CellRule::None},
        {7, "      Total COGS", CellRule::Both},
        {8, "Gross profit", CellRule::Bottom},
        {9, "Operating expenses:", CellRule::None},
        {30, "   Bad debts", CellRule::None},
        {31, "   Amortization", CellRule::None},
        {32, "   Depreciation", CellRule::None},
        {33, "     Total operating expenses", CellRule::Both},
        {34, "Operating income", CellRule::None},
        {35, "   Interest expense", CellRule::Bottom},
        {36, "Net income before taxes", CellRule::None},
        {37, "   Estimated taxes", CellRule::Bottom},
        {38, "Net income", CellRule::Bottom},
    };
    Report report = MonthlyDesign(ReportWindowId::RIncome, 40, rows, layout::FirstMonthColumn);
    // Placeholders of the expense category rows, replaced by the builder.
    for (int j = 1; j <= 20; ++j) report.Table.SetText(layout::CaptionColumn, 9 + j, "   EXP" + std::to_string(j));
    return report;
}

// The header is in row 1, the category rows are 2 to 21 ("SLS1" to "SLS20"), and the total is in
// row 22. Rules start at the caption column. The expense variant's builder relabels rows 1 and 22.
Report ProjectionDesign() {
    Report report = MonthlyDesign(ReportWindowId::RSales, 23,
                                  {
                                      {1, "Income Category", CellRule::Bottom},
                                      {22, "Total Income", CellRule::Both},
                                  },
                                  layout::CaptionColumn);
    // Placeholders of the category rows, replaced by the builder.
    for (int k = 1; k <= 20; ++k) report.Table.SetText(layout::CaptionColumn, 1 + k, "SLS" + std::to_string(k));
    return report;
}

// The rows here line up with kRatioRows and the figure indices of ComputeRatioFigures. The group
// headings sit in rows 2, 9, 14, 20 and 24, and the Top rules on rows 9, 14 and 20 span the
// caption column too.
Report RatioDesign() {
    Report report = MonthlyDesign(ReportWindowId::RRatio, 28,
                                  {
                                      {1, nullptr, CellRule::Bottom},
                                      {2, "Profitability ratios:", CellRule::None},
                                      {3, "  Gross profit margin", CellRule::None},
                                      {4, "  Operating profit margin", CellRule::None},
                                      {5, "  Net profit margin", CellRule::None},
                                      {6, "  Return on equity", CellRule::None},
                                      {7, "  Return on assets", CellRule::None},
                                      {8, "   ", CellRule::None},
                                      {9, "Liquidity ratios:", CellRule::Top},
                                      {10, "  Current ratio", CellRule::None},
                                      {11, "  Quick ratio (Acid-test)", CellRule::None},
                                      {12, "  Working capital ratio", CellRule::None},
                                      {14, "Activity ratios:", CellRule::Top},
                                      {15, "  Accounts receivable days", CellRule::None},
                                      {16, "  Inventory days", CellRule::None},
                                      {17, "  Inventory turnover", CellRule::None},
                                      {18, "  Sales-to-assets", CellRule::None},
                                      {20, "Leverage ratios:", CellRule::Top},
                                      {21, "  Debt-to-equity", CellRule::None},
                                      {22, "  Debt ratio", CellRule::None},
                                      {24, "  Times-interest (TI) earned:", CellRule::None},
                                      {25, "    Operating income ", CellRule::None},
                                      {26, "    Interest expense    (\xc3\xb7)", CellRule::None},
                                      {27, "    TI earned ratio", CellRule::None},
                                  },
                                  layout::CaptionColumn);
    // Operating income over interest expense: the quotient's line leaves the captions out.
    report.Table.SetRule(layout::FirstMonthColumn, layout::Columns, 27, CellRule::Top);
    return report;
}

// Builds a six-column layout with no year views or month columns. Captions go in column 2, and
// amounts are right-aligned in columns 3 and 5.
Report BeginningBalanceDesign() {
    Report report = WindowDesign(ReportWindowId::BegBal, 6, 36);
    ReportTable& t = report.Table;
    // Each width belongs to column index + 1, for columns 1 to 6.
    const double widths[] = {1.25, 35.35, 11, 2.87, 11, 1.37};
    for (int col = 1; col <= 6; ++col) t.SetColumnWidth(col, widths[col - 1]);
    t.SetAlignment(3, CellAlignment::Right);
    t.SetAlignment(5, CellAlignment::Right);
    const std::pair<int, const char*> captions[] = {
        {2, "Assets:"},
        {3, "  Current assets:"},
        {4, "    Cash"},
        {5, "    Accounts Receivable"},
        {6, "    Inventory"},
        {7, "    Other current assets"},
        {8, "  Total current assets"},
        {9, "  Fixed assets (net)"},
        {10, "  Other assets (net)"},
        {12, "Total assets"},
        {14, "Liabilities:"},
        {15, "  Current liabilities:"},
        {16, "    Accounts payable (inventory)"},
        {17, "    Line of credit"},
        {18, "    Notes payable"},
        {19, "    Current maturities of long-term liabilities"},
        {20, "    Accrued liabilities"},
        {21, "  Total current liabilities"},
        {22, "  Long-term liabilities (net)"},
        {24, "Total liabilities"},
        {26, "Equity:"},
        {27, "    Contributed cash"},
        {28, "    Assets transferred in"},
        {29, "    Less debt transferred in"},
        {31, "Total equity"},
        {33, "Total liabilities and equity"},
        {35, "Debt-to-equity ratio"},
    };
    for (const auto& [row, caption] : captions) t.SetText(2, row, caption);
    // Column 3 gets Top rules over the subtotal rows, including rows 11, 23 and 30, which have no
    // caption.
    for (int row : {8, 11, 21, 23, 30}) t.SetRule(3, 3, row, CellRule::Top);
    // Column 5 gets Top rules on the rows around the grand totals. A Bottom rule under row 35
    // closes the debt-to-equity line.
    for (int row : {13, 32, 34}) t.SetRule(5, 5, row, CellRule::Top);
    t.SetRule(5, 5, 35, CellRule::Bottom);
    return report;
}

}  // namespace

// Each listed window id returns its own design. RData is sized by InputDataLayout and filled by
// DesignInputDataTable.
Report MakeReportDesign(ReportWindowId window) {
    switch (window) {
        case ReportWindowId::RCash:
            return CashPlanDesign();
        case ReportWindowId::RBal:
            return BalanceSheetDesign();
        case ReportWindowId::RIncome:
            return ProfitLossDesign();
        case ReportWindowId::RSales:
            return ProjectionDesign();
        case ReportWindowId::RRatio:
            return RatioDesign();
        case ReportWindowId::BegBal:
            return BeginningBalanceDesign();
        case ReportWindowId::RData: {
            Report report = WindowDesign(ReportWindowId::RData, InputDataLayout::Columns, InputDataLayout::Rows);
            DesignInputDataTable(report.Table);
            return report;
        }
    }
    // Only an id matched by no case gets here, and the message names that window.
    throw std::invalid_argument("no grid design for report window " + std::string(ReportWindowInfoOf(window).Name));
}

}  // namespace cindral
