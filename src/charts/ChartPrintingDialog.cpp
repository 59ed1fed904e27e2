/*
 * Prints the chart window active in the main window, one page per view, each page its own part of
 * the printout jobs. PrintChartPages checks the printer, prepares the file printout and colour
 * setting, then for each view of the print range presses that view's year button and calls
 * PrintPage. PrintPage greys the graph when colour is off, sets the printable area and begins a
 * job part. PaintPage measures the header lines and page number in twips, has LayOutChartPage
 * place them with the graph, and paints them. Scope guards restore the year button, the graph's
 * colours and the printer's full-page setting, and close the dialog, however a step ends.
 */
#include "charts/ChartPrintingDialog.h"

#include "charts/ChartRenderer.h"
#include "charts/ChartWindow.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/services/FilePrintout.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"
#include "statements/ReportPageSetup.h"
#include "statements/logic/ChartPageLayout.h"
#include "statements/logic/PrintValues.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <exception>

namespace cindral {

namespace {

constexpr int kHeight = 110;  // 1650 twips
constexpr double kTwipsPerInch = 1440.0;

QFont ArialOf(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

QRectF ToDevice(const PageRect& rect, double pixelsPerTwip) {
    return {rect.Left * pixelsPerTwip, rect.Top * pixelsPerTwip, rect.Width * pixelsPerTwip,
            rect.Height * pixelsPerTwip};
}

// drawText takes the baseline, so the rectangle's top is moved down by the ascent measured on the
// painter's device; the text's top then sits at the layout's top.
void DrawLine(QPainter& painter, const QFont& font, const QRectF& rect, const QString& text) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(rect.left(), rect.top() + metrics.ascent()), text);
}

}  // namespace

ChartPrintingDialog::ChartPrintingDialog(const WindowContext& context, const PrintJobOptions& options, QWidget* parent)
    : PrintingDialog(QStringLiteral("PrtChart"), QStringLiteral("Printing chart..."), kHeight, parent),
      context_(context),
      options_(options) {
    setWindowTitle(context.State.Env.ProductName);
}

ChartPrintingDialog::~ChartPrintingDialog() = default;

void ChartPrintingDialog::Run() {
    try {
        PrintChartPages();
    } catch (const std::exception& error) {
        context_.Svc.Messages.Show(PrinterFailureText(QString::fromUtf8(error.what())), MessageIcon::Critical,
                                   context_.State.Env.ProductName);
    }
}

void ChartPrintingDialog::PrintChartPages() {
    AppState& state = context_.State;
    MainFrame& main = context_.Main;
    // Finish runs on every way out, including the early returns for a printer problem or no active
    // chart window.
    const ScopeGuard close([this] { Finish(); });
    if (const std::optional<QString> problem = PrinterProblem(context_.Svc.Printing)) {
        context_.Svc.Messages.Show(*problem, MessageIcon::Critical, state.Env.ProductName);
        return;
    }
    auto* window = qobject_cast<ChartWindow*>(main.Windows().ActiveWindow());
    if (window == nullptr) return;
    QCoreApplication::processEvents();

    const int startingView = main.YearView();
    const int range = options_.Range;
    int pageNumber = options_.StartPage;
    bool failed = false;
    PrepareFilePrintout(context_.Svc.Printing, state.Engine.IsUk(), PrintHeading(window->Caption()),
                        CompanyLine(state));
    // Set before the first job begins: into a file every view goes into one job.
    context_.Svc.Printing.SetColor(state.Opts.PrintColor);
    PrintoutJobs jobs(context_.Svc.Printing);
    {
        // The starting view's year button is pressed again however the run ends.
        const ScopeGuard back([&main, startingView, range] {
            if (range != 0) main.PressYearButton(startingView);
        });
        for (const int view : ViewsOfPrintRange(range, startingView)) {
            if (range != 0) {
                QCoreApplication::processEvents();
                // A cancel breaks the loop without counting as a failure, so the pages already
                // begun are still finished as jobs.
                if (CancelRequested()) break;
                main.PressYearButton(view);
            }
            if (!PrintPage(*window, view, startingView, pageNumber, jobs)) {
                failed = true;
                break;
            }
            // After the loop pageNumber is one past the last printed page, which is what StartPage
            // receives at the end.
            ++pageNumber;
        }
    }
    // Jobs are finished only when no page failed, since a failed page has already aborted them.
    // Any failure gives one beeping message and leaves StartPage as it was.
    if (!failed) failed = !jobs.Finish();
    if (failed) {
        MessageRequest request;
        request.Title = state.Env.ProductName;
        request.Text = PrintJobFailureText(context_.Svc.Printing, QStringLiteral("chart"));
        request.Beep = true;
        context_.Svc.Messages.Ask(request);
        return;
    }
    if (options_.NumberPages && !CancelRequested()) state.Session.StartPage = pageNumber;
}

bool ChartPrintingDialog::PrintPage(ChartWindow& window, int view, int startingView, int pageNumber,
                                    PrintoutJobs& jobs) {
    AppState& state = context_.State;
    PrintService& printer = context_.Svc.Printing;
    // Views count from 1 and graphs from 0: view 2 prints graph 1.
    const int graph = view - 1;
    const bool color = state.Opts.PrintColor;

    printer.SetCopies(options_.Copies);
    ApplyPrinterOrientation(state, ChartWindow::BestFitOrientation(), printer);

    // The graph printed is drawn as it stands, in the grey style without colour.
    if (!color) window.DrawMono(graph);
    // In colour the starting view's graph is already drawn, so only other views are redrawn;
    // without colour the graph is redrawn after DrawMono greys it.
    if (!color || view != startingView) window.Draw(graph);
    const ScopeGuard colours([&window, graph, color] {
        if (!color) window.DrawColor(graph);
    });

    // The page is laid out over the printable area, whatever an earlier printout left set.
    QPrinter& device = printer.Printer();
    const bool fullPage = device.fullPage();
    // With fullPage off, the device's width, height and coordinates cover the printable area,
    // which PaintPage lays the page out on.
    device.setFullPage(false);
    const ScopeGuard area([&device, fullPage] { device.setFullPage(fullPage); });
    QPainter* painter = jobs.BeginPart();
    if (painter == nullptr) return false;
    // One job a page, printed the options' Copies times where the printer cannot make copies itself.
    const int copies = device.supportsMultipleCopies() ? 1 : std::max(1, printer.Copies());
    for (int copy = 0; copy < copies; ++copy) {
        if ((copy > 0 && !printer.NewPage()) || !PaintPage(window, *painter, view, pageNumber)) {
            jobs.Abort();
            return false;
        }
    }
    return jobs.EndPart();
}

bool ChartPrintingDialog::PaintPage(ChartWindow& window, QPainter& painter, int view, int pageNumber) {
    const AppState& state = context_.State;
    QPrinter& device = context_.Svc.Printing.Printer();
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const double pixelsPerTwip = dpiX / kTwipsPerInch;
    // Pixels to twips: 300 pixels at 600 dpi are 300 × 1440 / 600 = 720 twips.
    auto twips = [](double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; };

    // Each line is measured and drawn in the Arial size of kChartHeaderPointSizes at its own
    // index; the blank second line still takes its height in the layout.
    const std::array<QString, 4> lines{CompanyLine(state), QStringLiteral(" "), PrintHeading(window.Caption()),
                                       FormatDateRange(state, context_.Main, view)};
    ChartPageInput input;
    input.PageWidth = twips(device.width(), dpiX);
    input.PageHeight = twips(device.height(), dpiY);
    input.TwipsPerPixelX = kTwipsPerInch / dpiX;
    input.TwipsPerPixelY = kTwipsPerInch / dpiY;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QFontMetricsF metrics(ArialOf(kChartHeaderPointSizes[i]), &device);
        input.LineWidths[i] = twips(metrics.horizontalAdvance(lines[i]), dpiX);
        input.LineHeights[i] = twips(metrics.height(), dpiY);
    }
    // The window's inner area less its title panel: both the layout's graph size and the size
    // PaintGraph scales the chart from.
    const QSizeF graphTwips(window.InnerWidthTwips(), window.InnerHeightTwips() - window.TitlePanelHeightTwips());
    input.GraphWidth = graphTwips.width();
    input.GraphHeight = graphTwips.height();
    const QString number = QString::number(pageNumber);
    const QFontMetricsF numberMetrics(ArialOf(kChartPageNumberPointSize), &device);
    input.PageNumberWidth = twips(numberMetrics.horizontalAdvance(number), dpiX);
    input.PageNumberHeight = twips(numberMetrics.height(), dpiY);
    const ChartPageLayout layout = LayOutChartPage(input);

    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        DrawLine(painter, ArialOf(kChartHeaderPointSizes[i]), ToDevice(layout.Lines[i], pixelsPerTwip), lines[i]);
    }
    // An empty graph area skips the picture while the header lines and page number still print.
    if (graphTwips.width() > 0 && graphTwips.height() > 0) {
        PaintGraph(window.Graph(view - 1), painter, ToDevice(layout.Picture, pixelsPerTwip), graphTwips);
    }
    if (options_.NumberPages) {
        DrawLine(painter, ArialOf(kChartPageNumberPointSize), ToDevice(layout.PageNumber, pixelsPerTwip), number);
    }
    // An inactive painter means the printer stopped taking output; PrintPage then aborts the jobs.
    return painter.isActive();
}

void RunChartPrinting(const WindowContext& context, const PrintJobOptions& options, const DialogRunner& run) {
    ChartPrintingDialog dialog(context, options, context.Main.Widget());
    run(dialog);
}

}  // namespace cindral
