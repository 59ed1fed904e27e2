/*
 * Holds the fixed tables of the five chart windows and the nine charts, and the functions that
 * read them. Lookups go by window id, name, chart code or window plus variant. MakeWindowGraphs
 * builds a window's four graphs from its design. The mono and colour styles, the resize text scale
 * and the load-time help id are the per-window settings a builder applies afterwards.
 */
#include "charts/logic/ChartTable.h"

#include "platform/help/HelpIds.h"

#include <algorithm>
#include <stdexcept>

namespace cindral {

namespace {

// Entries follow the order of ChartWindowId, because ChartWindowDesignOf indexes this array by the
// enumerator's value; reordering either one breaks that lookup. Spaces inside legends and captions
// are stored text.
constexpr std::array<ChartWindowDesign, 5> kWindows{{
    {ChartWindowId::ChtLine1, "ChtLine1", ChartKind::Line, {}, false, ""},
    {ChartWindowId::ChtBrk1, "ChtBrk1", ChartKind::Line, {"Income", "COGS+Expenses"}, true, ""},
    {ChartWindowId::ChtPL,
     "ChtPL",
     ChartKind::Line,
     {"Income", "Gross profit", "Operating  income", "Net income"},
     true,
     "      Profit && Loss ( )"},
    {ChartWindowId::ChtBar1, "ChtBar1", ChartKind::Bar, {"Assets  ", "Liabilities  ", "Equity  "}, false, ""},
    {ChartWindowId::ChtPie1, "ChtPie1", ChartKind::Pie, {}, false, ""},
}};

// Each entry sits at the position equal to its Code, which ChartInfoOf and ChartOfWindow rely on.
constexpr std::array<ChartInfo, kChartCodes> kCharts{{
    {0, ChartWindowId::ChtLine1, 0, "       Income Projection ( )", help::kIncomeProjectionChart, "Income Projection",
     "Chart_MSales"},
    {1, ChartWindowId::ChtLine1, 1, "      Expense Projection ( )", help::kExpenseProjectionChart, "Expense Projection",
     "Chart_OpExpense"},
    {2, ChartWindowId::ChtPL, -1, "", help::kProfitAndLossChart, "Profit & Loss", "Chart_ProfitLoss"},
    {3, ChartWindowId::ChtBar1, 0, "      Financial Position ( )", help::kFinancialPositionChart, "Financial Position",
     "Chart_FinPos"},
    {4, ChartWindowId::ChtBar1, 1, "      Cash Summary ( )", help::kCashSummaryChart, "Cash Summary", "Chart_CashSum"},
    {5, ChartWindowId::ChtBrk1, 0, "      Break-even Income Analysis ( )", help::kBreakEvenIncomeChart,
     "Break-even Income Analysis", "Chart_BreakSales"},
    {6, ChartWindowId::ChtBrk1, 1, "      Break-even Cash Analysis ( )", help::kBreakEvenCashChart,
     "Break-even Cash Analysis", "Chart_BreakCash"},
    {7, ChartWindowId::ChtPie1, 0, "      Income by Category ( )", help::kIncomeByCategoryChart, "Income by Category",
     "Chart_Sales"},
    {8, ChartWindowId::ChtPie1, 1, "      Expenses by Category ( )", help::kExpensesByCategoryChart,
     "Expenses by Category", "Chart_Expenses"},
}};

}  // namespace

const ChartWindowDesign& ChartWindowDesignOf(ChartWindowId id) {
    // No range check: `id` must be one of the five enumerators.
    return kWindows[static_cast<std::size_t>(id)];
}

// Exact, case-sensitive match; `id` is left untouched when false is returned.
bool ChartWindowOfName(std::string_view name, ChartWindowId& id) {
    for (const ChartWindowDesign& design : kWindows) {
        if (design.Name == name) {
            id = design.Id;
            return true;
        }
    }
    return false;
}

std::array<GraphData, 4> MakeWindowGraphs(ChartWindowId id, std::string_view currencySign) {
    const ChartWindowDesign& design = ChartWindowDesignOf(id);
    // Year 1, Year 2, Year 3 and the summary, all of the window's kind.
    std::array<GraphData, 4> graphs{GraphData(design.Kind), GraphData(design.Kind), GraphData(design.Kind),
                                    GraphData(design.Kind)};
    // "$" gives "\$#,##0"; an empty sign gives "\#,##0".
    std::string format("\\");
    format.append(currencySign);
    format.append("#,##0");
    for (GraphData& graph : graphs) {
        for (int set = 1; set <= 4; ++set) {
            // Empty legends are skipped, so no set is created for them: ChtPL ends with four sets,
            // ChtBar1 with three, ChtLine1 and ChtPie1 with one.
            const std::string_view legend = design.StoredLegends[static_cast<std::size_t>(set - 1)];
            if (legend.empty()) continue;
            graph.SetCurrentSet(set);
            graph.SetLegend(std::string(legend));
        }
        // Set 1 is current again so builders start writing there.
        graph.SetCurrentSet(1);
        graph.SetValueFormat(format);
        // Windows that do not size their text on resize keep a smaller text of their own.
        if (!design.ScalesTextOnResize) graph.SetTextScale(60.0);
    }
    return graphs;
}

const ChartInfo& ChartInfoOf(int code) {
    // Throws std::out_of_range for any code outside 0 to 8.
    if (code < 0 || code >= kChartCodes) throw std::out_of_range("chart code outside 0 to 8");
    return kCharts[static_cast<std::size_t>(code)];
}

const ChartInfo& ChartOfWindow(ChartWindowId window, int chartVariant) {
    // Only 1 selects the other side; 0, -1 or 2 all give the income side.
    const bool other = chartVariant == 1;
    switch (window) {
        case ChartWindowId::ChtLine1:
            return kCharts[other ? 1 : 0];
        case ChartWindowId::ChtPL:
            return kCharts[2];
        case ChartWindowId::ChtBar1:
            return kCharts[other ? 4 : 3];
        case ChartWindowId::ChtBrk1:
            return kCharts[other ? 6 : 5];
        case ChartWindowId::ChtPie1:
            break;
    }
    return kCharts[other ? 8 : 7];
}

double ResizeTextScale(double widthTwips) {
    // A width of zero or less gives the largest size instead of dividing by zero.
    if (widthTwips <= 0) return 102.0;
    // Examples: 8970 gives 102, 17940 gives 51, 20000 gives 45.7 raised to 50, and 4000 gives
    // 228.7 lowered to 102.
    return std::clamp(8970.0 / widthTwips * 102.0, 50.0, 102.0);
}

void ApplyMonoStyle(ChartWindowId id, GraphData& graph) {
    using namespace ChartColors;
    // Colours slots 1, 2, 3 in list order and leaves the current point at the last slot painted.
    const auto paint = [&graph](std::initializer_list<int> colors) {
        int slot = 1;
        for (const int color : colors) {
            graph.SetCurrentPoint(slot++);
            graph.SetSlotColor(color);
        }
    };
    switch (id) {
        case ChartWindowId::ChtLine1:
        case ChartWindowId::ChtPL:
            // Line charts are greyed through the draw style alone, which also turns their pens to
            // symbol-based ones.
            graph.SetDrawStyle(0);
            break;
        case ChartWindowId::ChtBrk1:
            paint({LightGrey, DarkGrey});
            break;
        case ChartWindowId::ChtBar1:
            // Three grey levels: a white bar would vanish into the white background.
            paint({LightGrey, DarkGrey, Black});
            break;
        case ChartWindowId::ChtPie1: {
            // The greys in turn; the last slice never takes the grey of the first beside it.
            static constexpr std::array<int, 3> kGreys{LightGrey, DarkGrey, Black};
            const int count = graph.PointCount();
            for (int slot = 1; slot <= count; ++slot) {
                // With four slices, slot 4 would repeat slot 1's light grey next to it, so it
                // takes dark grey; with seven, slot 7 does the same; a single slice keeps light
                // grey.
                const bool besideFirst = slot == count && count > 1 && (slot - 1) % 3 == 0;
                graph.SetCurrentPoint(slot);
                graph.SetSlotColor(besideFirst ? kGreys[1]
                                               : kGreys[static_cast<std::size_t>(slot - 1) % kGreys.size()]);
            }
            break;
        }
    }
}

void ApplyColorStyle(ChartWindowId id, GraphData& graph) {
    using namespace ChartColors;
    switch (id) {
        case ChartWindowId::ChtLine1:
        case ChartWindowId::ChtPL:
            // Line charts switch to colour through the draw style; their slot colours are not
            // touched.
            graph.SetDrawStyle(1);
            break;
        case ChartWindowId::ChtBrk1:
            graph.SetCurrentPoint(1);
            graph.SetSlotColor(LightBlue);
            graph.SetCurrentPoint(2);
            graph.SetSlotColor(LightRed);
            break;
        case ChartWindowId::ChtBar1:
        case ChartWindowId::ChtPie1:
            // Bars and pies drop every colour given earlier and show the slots' own colours again.
            graph.ColorReset(2);
            break;
    }
}

int LoadHelpContextId(ChartWindowId id, int chartVariant) {
    // Zero for any variant other than 1 and for ChtPL whatever the variant.
    if (chartVariant != 1 || id == ChartWindowId::ChtPL) return 0;
    // ChtBar1 gets the cash summary id; every other window gets the general charts id.
    return id == ChartWindowId::ChtBar1 ? help::kCashSummaryChart : help::kCharts;
}

}  // namespace cindral
