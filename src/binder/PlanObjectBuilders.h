#pragma once

#include <cstdint>
#include <functional>

#include <QString>

namespace cindral {

// What the binder asks of the report and chart builders for an inserted object. Each writes
// its block file ("RPTable.RTF" for a report, "RPChart.RTF" for a graph, where the builders
// keep them), placing its table by the binder's object alignment, or throws (cindral::Error
// among others) when it cannot. The binder deletes the file before the call and checks it after.
class PlanObjectBuilders {
public:
    // The left edge of an object's table for its width, as the binder's ObjectAlignment gives it
    // for the object being rendered.
    using LeftEdge = std::function<std::int32_t(std::int32_t width)>;
    // The same for any alignment (0 left, 1 centre, 2 right).
    using AlignedLeftEdge = std::function<std::int32_t(int alignment, std::int32_t width)>;

    virtual ~PlanObjectBuilders() = default;
    // Where the report table and the chart block are written.
    virtual QString ReportTablePath() const = 0;
    virtual QString ChartBlockPath() const = 0;
    // The summary table of the report with this `ObjectReportCode` (0 to 6).
    virtual void WriteReportTable(int reportCode, const LeftEdge& leftEdge) = 0;
    // The picture of one period (1 to 3 a year, 4 the summary) of the chart with this `ChartCode`
    // (0 to 8) and its block.
    virtual void WriteChartBlock(int chartCode, int period, int alignment, const AlignedLeftEdge& leftEdge) = 0;
};

}  // namespace cindral
