#include "charts/ChartBuilders.h"

#include "charts/ChartWindow.h"
#include "charts/logic/ChartBuilders.h"
#include "charts/logic/ChartFigures.h"
#include "model/FileNames.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"

#include <cmath>

namespace cindral {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The chart's picture and block for the plan document, from a hidden window of its own: the
// picture of the object's period, named as plan picture `picture` in the temporary folder, and
// the block that names it, its row cellBase - 70 twips wide and placed by the binder's offset.
ChartBlock BlockForPlanDocument(const ChartContent& content, const WindowContext& context, const ChartOutputMode& mode,
                                int picture, const ObjectAlignmentFunction& objectAlignment) {
    const AppState& state = context.State;
    const QString folder = state.Env.TempFolder;
    ChartWindow window(content.Chart.Window, context, ChartWindow::PicturesOnly{});
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.SetSizeTwips(kExportWindowWidth, kExportWindowHeight);
    // The cell keeps the width of the full-size window, also when the picture is made smaller
    // to fit it: the picture the window would draw at full size gives the smaller size.
    const auto cellBase = static_cast<std::int32_t>(std::lround(window.InnerWidthTwips()));
    const ExportWindowSize size =
        FitExportToCell(ExportWindowSizeFor(static_cast<float>(window.PictureWidthTwips())), ChartBlockWidth(cellBase));
    window.SetSizeTwips(static_cast<double>(size.Width), static_cast<double>(size.Height));

    window.ShowChart(content);
    const int k = mode.GraphIndex();
    PrepareExportGraph(content.Chart, window.Graph(k), state.Opts.PlanChartsInColor);
    const QString pictureFile = QString::fromStdString(ChartPictureFileName(picture));
    ChartBlock block;
    block.Picture = window.Picture(k);
    block.PicturePath = folder + pictureFile;
    block.Rtf = WriteChartRtfText(cellBase, mode.Alignment, objectAlignment, content.Title,
                                  FormatDateRange(state, context.Main, k + 1).toStdString(),
                                  EscapePicturePath(folder.toStdString()), pictureFile.toStdString());
    return block;
}

ChartContent ContentOf(const ChartInfo& chart, const WindowContext& context) {
    CommitPendingEdits(context.Main.Windows());
    const EngineContext engine = MakeEngineContext(context.State.Plan(), context.State.Engine);
    const ChartFigures figures = ComputeChartFigures(engine, EngineRunOf(chart.Window));
    return BuildChart(chart, context.State.Plan().Plan, figures, ChartLocale{},
                      context.State.Env.CurrencySign.toStdString());
}

void FinishOnScreen(const ChartContent& content, const WindowContext& context) {
    WindowRegistry& windows = context.Main.Windows();
    const QString name = FromView(ChartWindowDesignOf(content.Chart.Window).Name);
    context.State.Window.CurrentReportForm = name;
    ChartWindow* window = nullptr;
    {
        // Loaded hidden and shown once it is filled.
        const bool autoShow = windows.AutoShowChildren();
        windows.SetAutoShowChildren(false);
        const ScopeGuard restore([&windows, autoShow] { windows.SetAutoShowChildren(autoShow); });
        window = qobject_cast<ChartWindow*>(windows.Load(name));
    }
    if (window == nullptr) return;
    window->ShowChart(content);
    window->ShowPressedYearView();
    windows.Show(window);
}

}  // namespace

bool ShowChartWindow(const QString& windowName, const WindowContext& context) {
    ChartWindowId id{};
    if (!ChartWindowOfName(windowName.toStdString(), id)) return false;
    const BusyPointer busy;
    FinishOnScreen(ContentOf(ChartOfWindow(id, context.State.Window.ChartVariant), context), context);
    return true;
}

ChartBlock MakeChartBlock(const WindowContext& context, int chartCode, const ChartOutputMode& mode, int picture,
                          const ObjectAlignmentFunction& objectAlignment) {
    const BusyPointer busy;
    return BlockForPlanDocument(ContentOf(ChartInfoOf(chartCode), context), context, mode, picture, objectAlignment);
}

}  // namespace cindral
