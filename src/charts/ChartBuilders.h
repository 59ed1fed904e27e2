#pragma once

#include "charts/logic/ChartExport.h"
#include "charts/logic/ChartTable.h"
#include "platform/richtext/PictureData.h"

#include <QString>

#include <string>

namespace cindral {

struct WindowContext;

// The five chart builders. Each stores what the active window shows into the plan
// (CommitPendingEdits), computes the engine's figures afresh, builds its chart for the
// ChartVariant (the profit and loss chart reads none) and finishes by the mode:
//   on screen: CurrentReportForm := the window's name; the window is loaded (or, when it is
//     loaded already, refilled from nothing), shows the pressed year view and is shown;
//   for the plan document: the chart is drawn in a hidden window of its own, never the
//     user's open chart window, which writes the picture of mode.Period (grey unless
//     PlanChartsInColor) and the block "RPChart.RTF" into the temporary folder, its row
//     placed by objectAlignment; CurrentReportForm and the user's windows stay as they were.
// The wait cursor is shown while it works. A failure of the computation (cindral::Error)
// reaches the caller before any window changes; so does a picture or block that cannot be
// written (cindral::Error), and neither is left half-written.
void ShowProjectionChart(const WindowContext& context, const ChartOutputMode& mode = {},
                         const ObjectAlignmentFunction& objectAlignment = {});
void ShowBreakEvenChart(const WindowContext& context, const ChartOutputMode& mode = {},
                        const ObjectAlignmentFunction& objectAlignment = {});
void ShowProfitLossChart(const WindowContext& context, const ChartOutputMode& mode = {},
                         const ObjectAlignmentFunction& objectAlignment = {});
void ShowBalanceChart(const WindowContext& context, const ChartOutputMode& mode = {},
                      const ObjectAlignmentFunction& objectAlignment = {});
void ShowCategoryPieChart(const WindowContext& context, const ChartOutputMode& mode = {},
                          const ObjectAlignmentFunction& objectAlignment = {});

// The builder of a chart window by its name ("ChtPL"); false for a name that is not a chart
// window's.
bool ShowChartWindow(const QString& windowName, const WindowContext& context, const ChartOutputMode& mode = {},
                     const ObjectAlignmentFunction& objectAlignment = {});

// The plan binder's entry for a graph object: the chart of a chart code (0 to 8) exported for
// the plan document as mode says (mode.PlanExportMode is implied). ChartVariant is left as
// the user chose it.
void ExportChartPicture(const WindowContext& context, int chartCode, ChartOutputMode mode,
                        const ObjectAlignmentFunction& objectAlignment);

// The same picture and block kept in memory, for a reader that takes them so (the bound plan):
// nothing is written, but the picture takes the next plan picture name all the same, which the
// block names.
struct ChartBlock {
    std::string Rtf;
    QString PicturePath;             // the name the block gives the picture
    richtext::DrawnPicture Picture;  // its PNG is written when asked for
};
ChartBlock MakeChartBlock(const WindowContext& context, int chartCode, ChartOutputMode mode,
                          const ObjectAlignmentFunction& objectAlignment);

}  // namespace cindral
