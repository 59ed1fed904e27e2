/*
 * Prints and publishes a bound plan's pages. Text pages are drawn from the bound document with
 * their page frame, while each Appendix report page is built again as its report and printed
 * through the report printer. PrintPlanPages splits the chosen range into jobs with PlanPrintJobs:
 * a run of text pages goes out as one printer job, and a report page goes out through its own
 * report build. PublishPages writes every page into one PDF job, the text pages before
 * FirstReportPage first and then the report pages, building each report's window only once.
 */
#include "binder/PlanPrinting.h"

#include "binder/PdfOutput.h"
#include "binder/logic/PageRange.h"
#include "model/Error.h"
#include "platform/forms/AppState.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/grid/SpreadsheetGrid.h"
#include "platform/richtext/RichTextDocument.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportWindow.h"
#include "statements/logic/ReportWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>

#include <map>
#include <memory>

namespace cindral {

namespace {

// 1440 twips make an inch, so at 96 dpi a twip is 96 / 1440 ≈ 0.067 pixels; only the horizontal
// DPI is used.
double PixelsPerTwip(const QPaintDevice& device) {
    return device.logicalDpiX() / 1440.0;
}

void Fail(const std::string& what) {
    throw Error(what);
}

// The printer's failure: what could not be done, and the job's own reason.
void FailPrinting(const PrintService& printer, const QString& what) {
    Fail(WithPrintFailure(what, printer).toStdString());
}

// One job of text pages on the printer.
void PrintTextJob(PrintService& printer, const BoundPlan& plan, int first, int last,
                  const std::function<void(int page)>& onPage) {
    QPrinter& device = printer.Printer();
    printer.SetOrientation(PageOrientation::Portrait);
    const bool fullPage = device.fullPage();
    // With full page on, the painter's origin is the paper's corner rather than the printable
    // area; the guard puts the caller's setting back on every exit, a throw included.
    device.setFullPage(true);
    const ScopeGuard restore([&device, fullPage] { device.setFullPage(fullPage); });
    QPainter painter;
    // A failed start throws before the try, so there is no job yet to abort.
    if (!printer.BeginDocument(painter)) {
        FailPrinting(printer, QStringLiteral("The printer could not start printing the business plan."));
    }
    // Whatever stops the pages, the job is ended, so that the printer takes the next one.
    try {
        for (int page = first; page <= last; ++page) {
            // The first page is the one BeginDocument opened; only the pages after it need
            // NewPage.
            if (page != first && !printer.NewPage()) {
                FailPrinting(printer, QStringLiteral("The printer could not start page %1.").arg(page));
            }
            // Called before the page is painted, so a caller's progress names the page now
            // printing.
            if (onPage) onPage(page);
            PaintTextPage(painter, plan, page);
        }
    } catch (...) {
        printer.AbortDocument(painter);
        throw;
    }
    if (!printer.EndDocument(painter)) {
        FailPrinting(printer, QStringLiteral("The printer could not finish printing the business plan."));
    }
}

}  // namespace

void PaintTextPage(QPainter& painter, const BoundPlan& plan, int page) {
    // The frame is drawn over the page afterwards, scaled to the pixels of whatever device the
    // painter is on.
    plan.Document.DrawPage(painter, page, 100);
    DrawPageFrame(painter, plan.Frame(page), plan.Document.Layout(), PixelsPerTwip(*painter.device()));
}

namespace {

// The request of an Appendix report page: its report, in its year, printed as that page.
PlanReportRequest ReportPageOf(const binder::PageFacts& facts, int page, bool preview, bool hidden) {
    const binder::AppendixPage* entry = facts.ReportOnPage(page);
    const std::optional<PlanReportRequest> request =
        entry != nullptr
            ? PlanReportRequest::AppendixPage(
                  entry->Kind, entry->Year, binder::ReportFooterPageNumber(page, facts.FrontPageCount), preview, hidden)
            : std::nullopt;
    // This covers both a page with no Appendix entry and an entry for which no request can be
    // made.
    if (!request) throw BoundPlanError("Page " + std::to_string(page) + " of the bound plan holds no report.");
    return *request;
}

}  // namespace

void ReportOfPage(const WindowContext& context, const binder::PageFacts& facts, int page, bool preview, bool hidden,
                  PlanReportPrinter::PagePrinter printPage, DialogRunner runPreview) {
    const PlanReportRequest request = ReportPageOf(facts, page, preview, hidden);
    PlanReportPrinter output(context, std::move(runPreview), nullptr, std::move(printPage));
    BuildPlanReport(request, context, output);
}

void PrintPlanPages(const WindowContext& context, const BoundPlan& plan, int fromPage, int toPage, int copies,
                    const std::function<void(int page)>& onPage) {
    for (const binder::PlanPrintJob& job :
         binder::PlanPrintJobs(fromPage, toPage, copies, plan.Facts.FirstReportPage)) {
        if (!job.Report) {
            PrintTextJob(context.Svc.Printing, plan, job.FirstPage, job.LastPage, onPage);
            continue;
        }
        // A report job reports only its first page, and only that page is rebuilt and printed.
        if (onPage) onPage(job.FirstPage);
        ReportOfPage(context, plan.Facts, job.FirstPage, false, false);
    }
}

void PublishPages(const WindowContext& context, PdfPublishService& pdf, const BoundPlan& plan,
                  const std::function<void(int percent)>& progress) {
    PublishPages(context, pdf, plan, 1, plan.Document.PageCount(), progress);
}

void PublishPages(const WindowContext& context, PdfPublishService& pdf, const BoundPlan& plan, int fromPage, int toPage,
                  const std::function<void(int percent)>& progress) {
    // This copies the services with the PDF service in place of the printer, so report builders
    // given onPdf print into the PDF job.
    const Services svc{context.Svc.Messages, context.Svc.FileDialogs, context.Svc.Documents, pdf,
                       context.Svc.Temp,     context.Svc.Today};
    const WindowContext onPdf{context.State, context.Main, svc};
    pdf.SetPaper(plan.Document.Layout());
    // The document's own title is the company of the title page; the program made it.
    pdf.SetDocumentInfo(plan.Company, context.State.Env.ProductName);
    // Clamping to the document: from 0 to 50 on a 40-page plan gives pages 1 to 40, 40 in all;
    // when from is past the last page the count is 0.
    const int first = std::max(1, fromPage);
    const int last = std::min(toPage, plan.Document.PageCount());
    const int pageCount = std::max(0, last - first + 1);
    QPainter painter;
    if (!pdf.BeginDocument(painter)) Fail("The PDF file could not be started.");
    int done = 0;
    // Integer percent: the 3rd of 8 pages gives 37; the zero test keeps this from dividing by
    // zero.
    const auto count = [&] {
        ++done;
        if (progress) progress(pageCount > 0 ? done * 100 / pageCount : 100);
    };
    bool firstPage = true;
    const auto nextPage = [&] {
        // A failed page aborts the job itself before throwing.
        if (!firstPage && !pdf.NewPage()) {
            pdf.AbortDocument(painter);
            Fail("The PDF file could not take another page.");
        }
        firstPage = false;
    };
    try {
        // Text pages stop at the first report page, whatever the range asks.
        for (int page = first; page <= last && page < plan.Facts.FirstReportPage; ++page) {
            nextPage();
            PaintTextPage(painter, plan, page);
            count();
        }
        // Each report page goes into the same job: the report sets the printer up (landscape),
        // then its page starts and the grid is painted on it.
        const PlanReportPrinter::PagePrinter intoJob = [&](const SpreadsheetGrid& grid, PrintService& /*printer*/) {
            nextPage();
            grid.Printout().PaintPages(pdf.Writer(), painter);
            return true;
        };
        // A report is built once, then each of its pages printed from its window: nothing changes
        // the plan while it is published.
        std::map<int, std::unique_ptr<ReportWindow>> built;  // by appendix report kind
        PlanReportPrinter output(onPdf, ExecDialog(), nullptr, intoJob);
        for (int page = std::max(first, plan.Facts.FirstReportPage); page <= last; ++page) {
            const PlanReportRequest report = ReportPageOf(plan.Facts, page, false, true);
            // Pages of the same report share one window, keyed by its hidden report number, so it
            // is built only once.
            std::unique_ptr<ReportWindow>& window = built[report.Mode().HiddenReportNumber];
            if (!window) window = MakePlanReportWindow(report.Choice(), onPdf);
            output.PrintReportBatch(*window, report.Mode());
            // The report may have turned the paper to landscape, so portrait is restored before
            // the next page.
            pdf.SetOrientation(PageOrientation::Portrait);
            count();
            QCoreApplication::processEvents();
        }
    } catch (...) {
        // Abort only while the painter is still active, so a job already aborted in nextPage is
        // not aborted twice.
        if (painter.isActive()) pdf.AbortDocument(painter);
        throw;
    }
    if (!pdf.EndDocument(painter)) Fail("The PDF file could not be finished.");
}

}  // namespace cindral
