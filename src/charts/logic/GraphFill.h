#pragma once

#include "charts/logic/ChartBuilders.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace cindral::chartfill {

// Year k (0 to 2) covers forecast months 12k + 1 to 12k + 12.
inline int FirstMonth(int k) {
    return 12 * k + 1;
}

// The legends of the sets, from set 1 up; set 1 is current again afterwards.
void WriteLegends(GraphData& graph, std::initializer_list<std::string_view> legends);
// PointCount 12, CurrentPoint 1 and the twelve month labels of year k.
void StartYearGraph(GraphData& graph, int k, const PlanRecord& plan, const ChartLocale& locale);
// PointCount 3, CurrentPoint 1 and the labels "Year 1" to "Year 3".
void StartSummaryGraph(GraphData& graph);
// The summary values of each set, from set 1 up (CurrentSet s, CurrentPoint 1, the three
// years' values); set 1 is current again afterwards.
template <std::size_t Sets>
void WriteSummarySets(GraphData& summary, const std::array<std::array<Currency, 3>, Sets>& values) {
    for (std::size_t s = 0; s < Sets; ++s) {
        summary.SetCurrentSet(static_cast<int>(s + 1));
        summary.SetCurrentPoint(1);
        for (const Currency& value : values[s]) summary.PointValue(value.ToDouble());
    }
    summary.SetCurrentSet(1);
}
// Set s (CurrentSet s, CurrentPoint n, PointValue) for each of the values of a point.
void WritePoint(GraphData& graph, int n, std::initializer_list<double> values);

}  // namespace cindral::chartfill
