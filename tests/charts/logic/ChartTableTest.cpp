// The chart table (captions with their leading blanks, help ids, titles), the windows' stored
// designs, the resize text size and the grey and colour styles of DrawMono and DrawColor.
#include "charts/logic/ChartTable.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Each row sits at the index of its chart code, since the loop reads rows[code]; the table's order
// must follow the codes, and a new chart needs its row here at its code.
TEST(ChartTable, NineChartsWithTheirCaptionsHelpIdsAndTitles) {
    struct Row {
        ChartWindowId Window;
        int Variant;
        const char* Caption;
        int Help;
        const char* Title;
    };
    const Row rows[] = {
        {ChartWindowId::ChtLine1, 0, "       Income Projection ( )", 101, "Income Projection"},
        {ChartWindowId::ChtLine1, 1, "      Expense Projection ( )", 82, "Expense Projection"},
        {ChartWindowId::ChtPL, -1, "", 83, "Profit & Loss"},
        {ChartWindowId::ChtBar1, 0, "      Financial Position ( )", 84, "Financial Position"},
        {ChartWindowId::ChtBar1, 1, "      Cash Summary ( )", 87, "Cash Summary"},
        {ChartWindowId::ChtBrk1, 0, "      Break-even Income Analysis ( )", 86, "Break-even Income Analysis"},
        {ChartWindowId::ChtBrk1, 1, "      Break-even Cash Analysis ( )", 121, "Break-even Cash Analysis"},
        {ChartWindowId::ChtPie1, 0, "      Income by Category ( )", 88, "Income by Category"},
        {ChartWindowId::ChtPie1, 1, "      Expenses by Category ( )", 89, "Expenses by Category"},
    };
    // Every chart info is checked field by field against its row, and then reached a second way
    // through its window, so the two lookups cannot drift apart.
    for (int code = 0; code < kChartCodes; ++code) {
        const ChartInfo& chart = ChartInfoOf(code);
        const Row& row = rows[code];
        EXPECT_EQ(chart.Code, code);
        EXPECT_EQ(chart.Window, row.Window) << code;
        EXPECT_EQ(chart.Variant, row.Variant) << code;
        EXPECT_EQ(chart.Caption, row.Caption) << code;
        EXPECT_EQ(chart.HelpContextId, row.Help) << code;
        EXPECT_EQ(chart.Title, row.Title) << code;
        // The builder of the window reaches the same chart by its variant.
        EXPECT_EQ(ChartOfWindow(row.Window, row.Variant == 1 ? 1 : 0).Code, code);
    }
    // Any variant but 1 is the income side; the profit and loss chart reads none.
    EXPECT_EQ(ChartOfWindow(ChartWindowId::ChtBar1, 2).Code, 3);
    // Variant 1 does not pick a second profit and loss chart: the window maps to code 2 whatever
    // the variant.
    EXPECT_EQ(ChartOfWindow(ChartWindowId::ChtPL, 1).Code, 2);
    EXPECT_THROW(ChartInfoOf(9), std::out_of_range);
}

TEST(ChartTable, WindowsLoadTheirStoredLegendsAndCaption) {
    const auto pl = MakeWindowGraphs(ChartWindowId::ChtPL);
    for (const GraphData& graph : pl) {
        EXPECT_EQ(graph.Legend(3), "Operating  income");
        EXPECT_EQ(graph.ValueFormat(), "\\$#,##0");
    }
    // The stored caption doubles the ampersand, while the chart's title keeps one; the profit and
    // loss row above has an empty caption, so the built chart takes this stored one.
    EXPECT_EQ(ChartWindowDesignOf(ChartWindowId::ChtPL).StoredCaption, "      Profit && Loss ( )");
    EXPECT_EQ(MakeWindowGraphs(ChartWindowId::ChtBar1)[2].Legend(2), "Liabilities  ");
    EXPECT_EQ(MakeWindowGraphs(ChartWindowId::ChtPie1)[0].Kind(), ChartKind::Pie);
    // The symbol passed in takes the place of the dollar sign after the backslash, with its bytes
    // kept as given.
    EXPECT_EQ(MakeWindowGraphs(ChartWindowId::ChtLine1, "\xC2\xA3")[0].ValueFormat(), "\\\xC2\xA3#,##0");
    ChartWindowId id{};
    ASSERT_TRUE(ChartWindowOfName("ChtPie1", id));
    EXPECT_EQ(id, ChartWindowId::ChtPie1);
    // A name that is not one of the chart windows is refused.
    EXPECT_FALSE(ChartWindowOfName("RCash", id));
}

// The scale works out as 102 * 8970 / width, held within 50 and 102: 102 * 8970 / 12000 = 76.245,
// while 18299 gives just under 50 and is raised to 50, and any width up to 8970 stays at 102.
TEST(ChartTable, ResizeTextScaleFollowsTheChartsWidth) {
    EXPECT_DOUBLE_EQ(ResizeTextScale(8970), 102.0);
    EXPECT_DOUBLE_EQ(ResizeTextScale(4000), 102.0);
    EXPECT_NEAR(ResizeTextScale(12000), 76.245, 1e-9);
    EXPECT_DOUBLE_EQ(ResizeTextScale(18299), 50.0);
    EXPECT_DOUBLE_EQ(ResizeTextScale(20000), 50.0);
    // Only some windows scale their text on resize: break-even and profit and loss do, the bar
    // window does not.
    EXPECT_TRUE(ChartWindowDesignOf(ChartWindowId::ChtBrk1).ScalesTextOnResize);
    EXPECT_TRUE(ChartWindowDesignOf(ChartWindowId::ChtPL).ScalesTextOnResize);
    EXPECT_FALSE(ChartWindowDesignOf(ChartWindowId::ChtBar1).ScalesTextOnResize);
}

// Reads the colours of slots 1 to slots in order; slots are numbered from 1.
std::vector<int> SlotColors(const GraphData& graph, int slots) {
    std::vector<int> out;
    for (int slot = 1; slot <= slots; ++slot) out.push_back(graph.SlotColorOf(slot));
    return out;
}

// With seven slices the levels 7, 8, 0 would give the seventh 7 like the first slice beside it, so
// it takes 8; with six, the sixth ends on 0 and already differs from the first.
TEST(ChartTable, GreyAndColourStylesOfEachWindow) {
    GraphData pie(ChartKind::Pie);
    pie.SetPointCount(7);
    ApplyMonoStyle(ChartWindowId::ChtPie1, pie);
    // Three grey levels in turn; the last slice, beside the first, never takes its grey.
    EXPECT_EQ(SlotColors(pie, 7), (std::vector<int>{7, 8, 0, 7, 8, 0, 8}));
    pie.SetPointCount(6);
    ApplyMonoStyle(ChartWindowId::ChtPie1, pie);
    EXPECT_EQ(SlotColors(pie, 6), (std::vector<int>{7, 8, 0, 7, 8, 0}));
    // The colour style hands each slot back its own colour.
    ApplyColorStyle(ChartWindowId::ChtPie1, pie);
    EXPECT_EQ(pie.SlotColorOf(2), ChartColors::OwnSlotColor(2));
    // A pie without points keeps its colours.
    GraphData empty(ChartKind::Pie);
    ApplyMonoStyle(ChartWindowId::ChtPie1, empty);
    EXPECT_EQ(empty, GraphData(ChartKind::Pie));

    // The break-even window uses fixed pairs: 7 and 8 in grey, 9 and 12 in colour.
    GraphData breakEven;
    ApplyMonoStyle(ChartWindowId::ChtBrk1, breakEven);
    EXPECT_EQ(SlotColors(breakEven, 2), (std::vector<int>{7, 8}));
    ApplyColorStyle(ChartWindowId::ChtBrk1, breakEven);
    EXPECT_EQ(SlotColors(breakEven, 2), (std::vector<int>{9, 12}));

    GraphData bars(ChartKind::Bar);
    ApplyMonoStyle(ChartWindowId::ChtBar1, bars);
    EXPECT_EQ(SlotColors(bars, 3), (std::vector<int>{7, 8, 0}));
    ApplyColorStyle(ChartWindowId::ChtBar1, bars);
    EXPECT_EQ(bars.SlotColorOf(3), ChartColors::OwnSlotColor(3));

    // The line and profit and loss windows switch the draw style instead of writing slot colours:
    // 0 for grey, 1 for colour.
    for (const ChartWindowId id : {ChartWindowId::ChtLine1, ChartWindowId::ChtPL}) {
        GraphData line;
        ApplyMonoStyle(id, line);
        EXPECT_EQ(line.DrawStyle(), 0);
        ApplyColorStyle(id, line);
        EXPECT_EQ(line.DrawStyle(), 1);
    }
}

// The id loaded for the expense side of the line window is 91, not the 82 of its chart table row;
// the cash side of the bar window matches its row at 87, and the profit and loss and pie windows
// load 0.
TEST(ChartTable, LoadHelpIdForTheExpenseOrCashSide) {
    EXPECT_EQ(LoadHelpContextId(ChartWindowId::ChtLine1, 1), 91);
    EXPECT_EQ(LoadHelpContextId(ChartWindowId::ChtBar1, 1), 87);
    EXPECT_EQ(LoadHelpContextId(ChartWindowId::ChtPL, 1), 0);
    EXPECT_EQ(LoadHelpContextId(ChartWindowId::ChtPie1, 0), 0);
}

}  // namespace
}  // namespace cindral
