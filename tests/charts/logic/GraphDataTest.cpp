// The chart model's cursor rules: the current set and point, values and labels moving the
// point on, a point count that grows and shrinks, legends and slot styles.
#include "charts/logic/GraphData.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(GraphData, LabelsAndValuesMoveTheCurrentPointOn) {
    GraphData graph;
    graph.SetPointCount(3);
    graph.SetCurrentPoint(1);
    for (const char* label : {"Jan", "Feb", "Mar"}) graph.PointLabel(label);
    EXPECT_EQ(graph.CurrentPoint(), 4);
    graph.SetCurrentPoint(1);
    for (double v : {1.5, 2.5, 3.5}) graph.PointValue(v);
    EXPECT_EQ(graph.Label(1), "Jan");
    EXPECT_EQ(graph.Label(3), "Mar");
    EXPECT_DOUBLE_EQ(graph.Value(1, 2), 2.5);
    // A point beyond the count is not stored, but the point still moves on.
    graph.PointValue(9.0);
    EXPECT_EQ(graph.CurrentPoint(), 5);
    EXPECT_DOUBLE_EQ(graph.Value(1, 4), 0.0);
    EXPECT_EQ(graph.Label(0), "");
}

TEST(GraphData, SetsGrowWhenSelectedAndKeepThePointCount) {
    GraphData graph;
    graph.SetPointCount(12);
    graph.SetCurrentSet(4);
    EXPECT_EQ(graph.SetCount(), 4);
    graph.SetCurrentPoint(12);
    graph.PointValue(-7.25);
    EXPECT_DOUBLE_EQ(graph.Value(4, 12), -7.25);
    graph.SetLegend("Net income");
    EXPECT_EQ(graph.Legend(4), "Net income");
    EXPECT_EQ(graph.Legend(1), "");
    // A count that grows keeps what was written; one that shrinks drops the rest.
    graph.SetPointCount(13);
    EXPECT_DOUBLE_EQ(graph.Value(4, 12), -7.25);
    graph.SetPointCount(3);
    EXPECT_DOUBLE_EQ(graph.Value(4, 12), 0.0);
    graph.SetPointCount(-2);
    EXPECT_EQ(graph.PointCount(), 0);
}

TEST(GraphData, SlotStylesAreReadAndWrittenAtTheCurrentPoint) {
    GraphData graph;
    graph.SetCurrentPoint(2);
    const int own = graph.SlotColor();
    EXPECT_EQ(own, ChartColors::OwnSlotColor(2));
    graph.SetSlotColor(ChartColors::DarkGrey);
    graph.SetSlotPattern(5);
    graph.SetSlotSymbol(3);
    EXPECT_EQ(graph.SlotColorOf(2), ChartColors::DarkGrey);
    EXPECT_EQ(graph.SlotPatternOf(2), 5);
    EXPECT_EQ(graph.SlotSymbolOf(2), 3);
    EXPECT_EQ(graph.SlotColorOf(1), ChartColors::OwnSlotColor(1));
    // ColorReset 2 gives every slot its own colour back and keeps patterns and symbols.
    graph.ColorReset(1);
    EXPECT_EQ(graph.SlotColorOf(2), ChartColors::DarkGrey);
    graph.ColorReset(2);
    EXPECT_EQ(graph.SlotColorOf(2), own);
    EXPECT_EQ(graph.SlotPatternOf(2), 5);
}

TEST(GraphData, TextScaleStaysWithinFiftyAndOneHundredTwo) {
    GraphData graph;
    for (const auto& [in, out] : {std::pair{20.0, 50.0}, {76.245, 76.245}, {150.0, 102.0}}) {
        graph.SetTextScale(in);
        EXPECT_DOUBLE_EQ(graph.TextScale(), out);
    }
}

}  // namespace
}  // namespace cindral
