#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

namespace cindral {

// A block handed over in memory: its RTF and the pictures its INCLUDEPICTURE fields name, by
// those names, with those the builder has decoded already (Shown, by the same names). No RTF:
// nothing was made.
struct PlanBlock {
    QByteArray Rtf;
    QHash<QString, QByteArray> Pictures;
    QHash<QString, QImage> Shown;
};

// What the binder asks of the report and chart builders for an inserted object: its block, handed
// over in memory. Each places its table by the binder's object alignment, or throws
// (cindral::Error among others) when it cannot.
class PlanObjectBuilders {
public:
    // The left edge of an object's table for its width, as the binder's ObjectAlignment gives it
    // for the object being rendered.
    using LeftEdge = std::function<std::int32_t(std::int32_t width)>;
    // The same for any alignment (0 left, 1 centre, 2 right).
    using AlignedLeftEdge = std::function<std::int32_t(int alignment, std::int32_t width)>;

    virtual ~PlanObjectBuilders() = default;
    // The block of the summary table of the report with this `ObjectReportCode` (0 to 6).
    virtual PlanBlock MakeReportBlock(int reportCode, const LeftEdge& leftEdge) = 0;
    // The picture of one period (1 to 3 a year, 4 the summary) of the chart with this `ChartCode`
    // (0 to 8) and its block.
    virtual PlanBlock MakeChartBlock(int chartCode, int period, int alignment, const AlignedLeftEdge& leftEdge) = 0;
};

}  // namespace cindral
