#pragma once

#include "charts/logic/ChartExport.h"
#include "charts/logic/ChartTable.h"
#include "platform/richtext/PictureData.h"

#include <QString>

#include <string>

namespace cindral {

struct WindowContext;

// The builder of a chart window by its name ("ChtPL"); false for a name that is not a chart
// window's. It stores what the active window shows into the plan (CommitPendingEdits),
// computes the engine's figures afresh and builds the chart for the ChartVariant (the profit
// and loss chart reads none); CurrentReportForm := the window's name; the window is loaded (or,
// when it is loaded already, refilled from nothing), shows the pressed year view and is shown.
// The wait cursor is shown while it works. A failure of the computation (cindral::Error)
// reaches the caller before any window changes.
bool ShowChartWindow(const QString& windowName, const WindowContext& context);

// A graph object of the plan document: the chart of a chart code (0 to 8), drawn in a hidden
// window of its own, never the user's open chart window, as the picture of mode.Period (grey
// unless PlanChartsInColor), with its one-cell block, the row placed by objectAlignment. The
// picture is named as plan picture number `picture` of the build (in the temporary folder),
// and the block names it; nothing is written. ChartVariant, CurrentReportForm and the user's
// windows stay as they were. A failure of the computation throws cindral::Error.
struct ChartBlock {
    std::string Rtf;
    QString PicturePath;             // the name the block gives the picture
    richtext::DrawnPicture Picture;  // its PNG is written when asked for
};
ChartBlock MakeChartBlock(const WindowContext& context, int chartCode, const ChartOutputMode& mode, int picture,
                          const ObjectAlignmentFunction& objectAlignment);

}  // namespace cindral
