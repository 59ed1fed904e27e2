#pragma once

#include "platform/richtext/PictureData.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>

namespace cindral {

// A block handed over in memory: its RTF and the pictures its INCLUDEPICTURE fields name, by
// those names: picture files' content, or pictures the builder has drawn (Drawn), whose PNG is
// written only when the bound plan's RTF is. No RTF: nothing was made.
struct PlanBlock {
    QByteArray Rtf;
    QHash<QString, QByteArray> Pictures;
    QHash<QString, richtext::DrawnPicture> Drawn;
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
