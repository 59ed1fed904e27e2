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

#include <QImageReader>
#include <QLocale>
#include <QSaveFile>

#include <cmath>

namespace cindral {

namespace {

ChartLocale ChartLocaleOf(const QLocale& locale) {
    ChartLocale out;
    for (int m = 1; m <= 12; ++m) {
        out.ShortMonthNames[static_cast<std::size_t>(m - 1)] = locale.monthName(m, QLocale::ShortFormat).toStdString();
    }
    return out;
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The natural width in twips of a picture file; a file that cannot be read as a picture
// ends the export.
double MeasurePictureTwips(const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) throw Error("The chart picture \"" + path.toStdString() + "\" could not be read.");
    return PictureTwips(image.width(), image.dotsPerMeterX());
}

void WriteFileWhole(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit();
    if (!written) {
        file.cancelWriting();
        throw Error("The file \"" + path.toStdString() + "\" could not be written.");
    }
}

// "RPChart.RTF" in the temporary folder: the chart block of the picture just written
// (pictureFile, a bare name in the temporary folder), its row cellBase - 70 twips wide and
// placed by the binder's offset.
void WriteChartRtf(const AppState& state, const QString& pictureFile, std::int32_t cellBase, int alignment,
                   const ObjectAlignmentFunction& objectAlignment, const std::string& title,
                   const QString& periodLine) {
    const QString folder = state.Env.TempFolder;
    const std::string block = WriteChartRtfText(cellBase, alignment, objectAlignment, title, periodLine.toStdString(),
                                                EscapePicturePath(folder.toStdString()), pictureFile.toStdString());
    WriteFileWhole(folder + FromView(ChartBlockFile), block);
}

// The chart's picture and block for the plan document, from a hidden window of its own.
void FinishForPlanDocument(const ChartContent& content, const WindowContext& context, const ChartOutputMode& mode,
                           const ObjectAlignmentFunction& objectAlignment) {
    AppState& state = context.State;
    const QString folder = state.Env.TempFolder;
    ChartWindow window(content.Chart.Window, context);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.SetSizeTwips(kExportWindowWidth, kExportWindowHeight);
    // The cell keeps the width of the full-size window, also when the probe shrinks it.
    const auto cellBase = static_cast<std::int32_t>(std::lround(window.InnerWidthTwips()));
    const QString probe = folder + FromView(ChartProbePictureFile);
    window.Draw(3);
    window.WritePicture(3, probe);
    const ExportWindowSize size =
        FitExportToCell(ExportWindowSizeFor(static_cast<float>(MeasurePictureTwips(probe))), ChartBlockWidth(cellBase));
    window.SetSizeTwips(static_cast<double>(size.Width), static_cast<double>(size.Height));

    window.ShowChart(content);
    const int k = mode.GraphIndex();
    PrepareExportGraph(content.Chart, window.Graph(k), state.Opts.PlanChartsInColor);
    const QString pictureFile = NextChartPictureName(state);
    window.Draw(k);
    window.WritePicture(k, folder + pictureFile);
    WriteChartRtf(state, pictureFile, cellBase, mode.Alignment, objectAlignment, content.Title,
                  FormatDateRange(state, context.Main, k + 1));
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
    CommitPendingEdits(context.Main.Windows());
    const EngineContext engine = MakeEngineContext(context.State.Plan(), context.State.Engine);
    const ChartFigures figures = ComputeChartFigures(engine, EngineRunOf(chart.Window));
    const ChartContent content = BuildChart(chart, context.State.Plan().Plan, figures, ChartLocaleOf(QLocale()),
                                            context.State.Env.CurrencySign.toStdString());
    if (mode.PlanExportMode) {
        FinishForPlanDocument(content, context, mode, objectAlignment);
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

}  // namespace cindral
