/*
 * Connects the plan binder to the running program. It builds report and chart blocks from the live
 * plan, picks the page the binder lays out on, gathers what a build reads, and wraps a finished
 * build for printing. The report and chart builders return RTF blocks, and a chart block also
 * carries its picture under its path. PlanBindInputFor fills in the plan's options and folders,
 * plus callbacks that hold references into the window context, so the input must not outlive that
 * context.
 */
#include "binder/AppBinding.h"

#include "binder/PlanBinder.h"

#include "charts/ChartBuilders.h"
#include "model/Codepage.h"
#include "model/PlanDocumentOptions.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportTableExport.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>

namespace cindral {

namespace {

// Letter and A4 in twips.
constexpr int kLetterWidth = 12240, kLetterHeight = 15840;
// At 1440 twips an inch, Letter's 8.5 by 11 inches is 12240 by 15840. A4's 210 by 297 mm rounds to
// 11906 by 16838.
constexpr int kA4Width = 11906, kA4Height = 16838;

}  // namespace

PlanBlock AppObjectBuilders::MakeReportBlock(int reportCode, const LeftEdge& leftEdge) {
    const std::optional<PlanReportRequest> request = PlanReportRequest::ObjectTable(reportCode);
    // A code without an object-table request is refused with invalid_argument rather than building
    // an empty block.
    if (!request) throw std::invalid_argument("no report of that code");
    // The exporter works in long widths, while the left-edge callback takes a 32-bit width, so
    // each width is narrowed on the way in and widened on the way out.
    ReportTableExport output(context_.State, [&leftEdge](long width) {
        return static_cast<long>(leftEdge(static_cast<std::int32_t>(width)));
    });
    BuildPlanReport(*request, context_, output);
    PlanBlock block;
    block.Rtf = QByteArray::fromStdString(output.Table());
    return block;
}

PlanBlock AppObjectBuilders::MakeChartBlock(int chartCode, int period, int alignment, const AlignedLeftEdge& leftEdge) {
    // pictures_ is incremented after it is passed, so the build's first chart gets 0, the next 1,
    // and so on.
    const ChartBlock chart =
        cindral::MakeChartBlock(context_, chartCode, ChartOutputMode::PlanExport(period, alignment), pictures_++,
                                [&leftEdge](int align, std::int32_t width) { return leftEdge(align, width); });
    PlanBlock block;
    block.Rtf = QByteArray::fromStdString(chart.Rtf);
    block.Drawn.insert(chart.PicturePath, chart.Picture);
    return block;
}

PageLayout BinderPageFor(PrintService& printer, bool ukPlan) {
    int width = ukPlan ? kA4Width : kLetterWidth;
    int height = ukPlan ? kA4Height : kLetterHeight;
    // With no printer installed, or when printing to a file, the Letter or A4 default above is
    // kept.
    if (printer.InstalledPrinters().isEmpty() || printer.PrintsToFile()) return BinderPageLayout(width, height);
    // Whichever way the printer is turned, the paper is taken portrait (the binder window turns
    // the printer itself).
    const QRectF paper = printer.Paper().fullRect(QPageLayout::Point);
    // Paper of 1 point or less on a side is treated as unknown, and the default stays. Each point
    // is 20 twips, so A4 reported as 595.3 by 841.9 points gives 11906 by 16838. A landscape 841.9
    // by 595.3 gives the same result after min and max.
    if (paper.width() > 1 && paper.height() > 1) {
        const int a = static_cast<int>(std::lround(paper.width() * 20));
        const int b = static_cast<int>(std::lround(paper.height() * 20));
        width = std::min(a, b);
        height = std::max(a, b);
    }
    return BinderPageLayout(width, height);
}

PlanBindInput PlanBindInputFor(const WindowContext& context, const PlanEditorLink* editor) {
    const AppState& state = context.State;
    PlanBindInput input;
    // Without an editor, the outline stays as a default PlanBindInput holds it.
    if (editor != nullptr) input.Outline = editor->Outline();
    const PlanRecord& plan = state.Plan().Plan;
    input.NonDisclosurePage = NonDisclosurePageWanted(plan);
    input.TitlePage = TitlePageWanted(plan);
    input.ContentsPage = ContentsPageWanted(plan);
    input.Appendix = AppendixWanted(plan);
    input.AppendixReports = plan.AppendixReports;
    input.AppendixText = state.Plan().AppendixText;
    input.TitlePageInfo = state.Plan().TitlePageInfo;
    // The stored name is trimmed, then converted from Windows-1252 to UTF-8.
    input.CompanyName = Windows1252ToUtf8(plan.CompanyName.Trimmed());
    input.FontName = state.Opts.PlanFontName;
    input.FontSizing = state.Opts.FontSizing;
    input.DoubleSpace = state.Opts.DoubleSpace;
    input.ChartsUnavailable = state.Env.ChartsUnavailable;
    input.Page = BinderPageFor(context.Svc.Printing, state.Engine.IsUk());
    input.TempFolder = state.Env.TempFolder;  // the topic files are there
    input.TextFolder = state.Env.TextFolder;
    input.DataFolder = state.Env.DataFolder;
    input.ProgramFolder = state.Env.ProgramFolder;
    input.SampleFolder = state.Env.SampleFolder;
    input.DateRange = [&state, &main = context.Main](int year) { return FormatDateRange(state, main, year); };
    // Preview, printing, publishing and Export alike ask before a topic goes without its text;
    // No, the default, stops the build with nothing written.
    input.UnreadableTopic = [&messages = context.Svc.Messages](const std::string& section, const std::string& topic,
                                                               const QString& reason) {
        MessageRequest request;
        request.Text =
            UnreadableTopicText(section, topic, reason) + QStringLiteral("\n\nGo on without the text of this topic?");
        request.Buttons = MessageButtons::YesNo;
        request.Icon = MessageIcon::Warning;
        request.DefaultButton = MessageAnswer::No;
        // Only an explicit Yes goes on without the topic's text; every other answer stops the
        // build.
        return messages.Ask(request) == MessageAnswer::Yes;
    };
    return input;
}

BoundPlan BoundPlanOf(const WindowContext& context, PlanBinder& binder) {
    // The company name is converted the same way as in PlanBindInputFor, so the bound plan and its
    // build agree.
    return BoundPlan{binder.Document(), binder.Facts(),
                     QString::fromStdString(Windows1252ToUtf8(context.State.Plan().Plan.CompanyName.Trimmed())),
                     context.State.Opts.PlanFontName, context.State.Opts.FontSizing};
}

}  // namespace cindral
