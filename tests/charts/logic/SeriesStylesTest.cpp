// Every series of every chart can be told apart from the others and from the white
// background, in colour and in grey: on screen, printed grey and as a grey plan picture.
#include "ChartTestPlans.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace cindral::testing {
namespace {

// Figures in which gross profit equals income and net income equals operating income, so that
// the profit and loss chart has two pairs of lines lying on each other.
ChartFigures Figures() {
    ChartFigures f;
    f.PayrollBurden = Money("1");
    for (int m = 1; m <= 36; ++m) {
        f.Sales[m] = Currency::FromWhole(5000 + m);
        f.Expenses[m] = Money("1500");
        f.Depreciation[m] = Money("150");
        f.CashReceipts[m] = f.Sales[m];
        f.CashRequired[m] = Money("1500");
        f.ChangeInCash[m] = Money("3500");
        f.EndingCash[m] = Currency::FromWhole(3500 * m);
    }
    for (int m = 0; m <= 36; ++m) {
        f.TotalAssets[m] = Currency::FromWhole(20000 + 3000 * m);
        f.TotalLiabilities[m] = Money("8000");
        f.Equity[m] = f.TotalAssets[m] - f.TotalLiabilities[m];
    }
    return f;
}

// A plan with four income and four expense categories: pies of four slices, whose last slice
// sits beside the first.
std::unique_ptr<PlanState> Plan() {
    auto plan = ChartPlan(4);
    const char* names[] = {"Repairs", "Bikes", "Parts", "Rentals"};
    for (int row = 1; row <= 4; ++row) {
        SetSalesRow(plan->Plan, row, names[row - 1], "1", 1000 * row);
        SetExpenseRow(plan->Plan, row, names[row - 1], 0, 100 * row);
    }
    return plan;
}

enum class Style { Colour, PrintedGrey, GreyPicture };

// How a slot looks: its grey level (grey styles) or colour, and for lines the pen.
using Look = std::tuple<int, int, int, int>;

Look LookOf(const GraphData& graph, int slot, Style style) {
    const ChartColors::Rgb rgb = graph.DrawnColorOf(slot);
    const int pen = graph.Kind() == ChartKind::Line ? graph.LinePatternOf(slot) : 0;
    if (style == Style::Colour) return {rgb.R, rgb.G, rgb.B, pen};
    const int grey = ChartColors::GreyLevel(rgb);
    return {grey, grey, grey, pen};
}

TEST(SeriesStyles, EverySeriesIsVisibleAndDistinctInColourAndInGrey) {
    const auto plan = Plan();
    const ChartFigures figures = Figures();
    for (int code = 0; code < kChartCodes; ++code) {
        const ChartInfo& info = ChartInfoOf(code);
        const ChartContent chart = Build(code, plan->Plan, figures);
        for (const Style style : {Style::Colour, Style::PrintedGrey, Style::GreyPicture}) {
            for (std::size_t g = 0; g < chart.Graphs.size(); ++g) {
                GraphData graph = chart.Graphs[g];
                if (style == Style::PrintedGrey) ApplyMonoStyle(info.Window, graph);
                if (style == Style::GreyPicture) PrepareExportGraph(info, graph, false);
                SCOPED_TRACE(std::string(info.Title) + ", graph " + std::to_string(g + 1) + ", style " +
                             std::to_string(static_cast<int>(style)));
                const bool pie = graph.Kind() == ChartKind::Pie;
                const int slots = pie ? graph.PointCount() : graph.SetCount();
                ASSERT_GE(slots, 1);
                std::set<Look> looks;
                for (int slot = 1; slot <= slots; ++slot) {
                    const ChartColors::Rgb rgb = graph.DrawnColorOf(slot);
                    EXPECT_LT(ChartColors::GreyLevel(rgb), 240) << "slot " << slot << " vanishes into the white";
                    looks.insert(LookOf(graph, slot, style));
                    // A pie's slices differ from the ones beside them, the last from the first.
                    if (pie && slots > 1) {
                        const int next = slot == slots ? 1 : slot + 1;
                        EXPECT_NE(LookOf(graph, slot, style), LookOf(graph, next, style))
                            << "slices " << slot << " and " << next;
                    }
                }
                if (!pie) {
                    EXPECT_EQ(static_cast<int>(looks.size()), slots) << "two series look alike";
                }
                // In colour every series has a colour of its own.
                if (!pie && style == Style::Colour) {
                    std::set<int> colours;
                    for (int slot = 1; slot <= slots; ++slot) colours.insert(graph.SlotColorOf(slot));
                    EXPECT_EQ(static_cast<int>(colours.size()), slots) << "two series share a colour";
                }
            }
        }
    }
}

}  // namespace
}  // namespace cindral::testing
