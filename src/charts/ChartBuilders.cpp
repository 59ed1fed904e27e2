#include "charts/ChartBuilders.h"

#include "charts/ChartWindow.h"
#include "charts/logic/ChartBuilders.h"
#include "charts/logic/ChartFigures.h"
#include "model/Error.h"
#include "model/FileNames.h"
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"

#include <QSaveFile>

#include <cmath>

namespace cindral {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void WriteFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        file.cancelWriting();
        throw Error("The file \"" + path.toStdString() + "\" could not be written.");
    }
}

// The chart's picture and block for the plan document, from a hidden window of its own: the
// picture of the object's period, named as the next plan picture in the temporary folder, and
// the block that names it, its row cellBase - 70 twips wide and placed by the binder's offset.
ChartBlock BlockForPlanDocument(const ChartContent& content, const WindowContext& context, const ChartOutputMode& mode,
                                const ObjectAlignmentFunction& objectAlignment) {
    AppState& state = context.State;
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
    const QString pictureFile = NextChartPictureName(state);
    ChartBlock block;
    block.Picture = window.Picture(k);
    block.PicturePath = folder + pictureFile;
    block.Rtf = WriteChartRtfText(cellBase, mode.Alignment, objectAlignment, content.Title,
                                  FormatDateRange(state, context.Main, k + 1).toStdString(),
                                  EscapePicturePath(folder.toStdString()), pictureFile.toStdString());
    return block;
}

// The picture and then "RPChart.RTF" in the temporary folder.
void WriteChartFiles(const AppState& state, const ChartBlock& block) {
    const QByteArray png = block.Picture.Png();
    if (png.isEmpty()) throw Error("The chart picture could not be made.");
    WriteFileWhole(block.PicturePath, png);
    WriteFileWhole(state.Env.TempFolder + FromView(ChartBlockFile), QByteArray::fromStdString(block.Rtf));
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

void RunChartBuilder(const ChartInfo& chart, const WindowContext& context, const ChartOutputMode& mode,
                     const ObjectAlignmentFunction& objectAlignment) {
    const BusyPointer busy;
    const ChartContent content = ContentOf(chart, context);
    if (mode.PlanExportMode) {
        WriteChartFiles(context.State, BlockForPlanDocument(content, context, mode, objectAlignment));
    } else {
        FinishOnScreen(content, context);
    }
}

void RunWindowBuilder(ChartWindowId window, const WindowContext& context, const ChartOutputMode& mode,
                      const ObjectAlignmentFunction& objectAlignment) {
    RunChartBuilder(ChartOfWindow(window, context.State.Window.ChartVariant), context, mode, objectAlignment);
}

}  // namespace

void ShowProjectionChart(const WindowContext& context, const ChartOutputMode& mode,
                         const ObjectAlignmentFunction& objectAlignment) {
    RunWindowBuilder(ChartWindowId::ChtLine1, context, mode, objectAlignment);
}

void ShowBreakEvenChart(const WindowContext& context, const ChartOutputMode& mode,
                        const ObjectAlignmentFunction& objectAlignment) {
    RunWindowBuilder(ChartWindowId::ChtBrk1, context, mode, objectAlignment);
}

void ShowProfitLossChart(const WindowContext& context, const ChartOutputMode& mode,
                         const ObjectAlignmentFunction& objectAlignment) {
    RunWindowBuilder(ChartWindowId::ChtPL, context, mode, objectAlignment);
}

void ShowBalanceChart(const WindowContext& context, const ChartOutputMode& mode,
                      const ObjectAlignmentFunction& objectAlignment) {
    RunWindowBuilder(ChartWindowId::ChtBar1, context, mode, objectAlignment);
}

void ShowCategoryPieChart(const WindowContext& context, const ChartOutputMode& mode,
                          const ObjectAlignmentFunction& objectAlignment) {
    RunWindowBuilder(ChartWindowId::ChtPie1, context, mode, objectAlignment);
}

bool ShowChartWindow(const QString& windowName, const WindowContext& context, const ChartOutputMode& mode,
                     const ObjectAlignmentFunction& objectAlignment) {
    ChartWindowId id{};
    if (!ChartWindowOfName(windowName.toStdString(), id)) return false;
    RunWindowBuilder(id, context, mode, objectAlignment);
    return true;
}

void ExportChartPicture(const WindowContext& context, int chartCode, ChartOutputMode mode,
                        const ObjectAlignmentFunction& objectAlignment) {
    mode.PlanExportMode = true;
    RunChartBuilder(ChartInfoOf(chartCode), context, mode, objectAlignment);
}

ChartBlock MakeChartBlock(const WindowContext& context, int chartCode, ChartOutputMode mode,
                          const ObjectAlignmentFunction& objectAlignment) {
    const BusyPointer busy;
    mode.PlanExportMode = true;
    return BlockForPlanDocument(ContentOf(ChartInfoOf(chartCode), context), context, mode, objectAlignment);
}

}  // namespace cindral
