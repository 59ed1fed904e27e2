#pragma once

#include "binder/PageFrame.h"
#include "binder/logic/PageFacts.h"
#include "model/Error.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowUtilities.h"
#include "statements/PlanReportPrinter.h"

#include <QString>

#include <functional>

class QPainter;

namespace cindral {

class PdfPublishService;
class RichTextDocument;

// The bound plan disagrees with itself (a page the facts promise a report for holds none): a
// fault of the build, not of the printer, and reported as such.
class BoundPlanError : public Error {
public:
    using Error::Error;
};

// The bound plan as printing, publishing and View Report see it.
struct BoundPlan {
    const RichTextDocument& Document;
    const binder::PageFacts& Facts;
    QString Company;
    QString FontName;
    int FontSizing = 0;

    PageFrameText Frame(int page) const { return FrameForPage(page, Facts, Company, FontName, FontSizing); }
};

// Paints text page `page` of the bound plan with its header on a painter open on a printer in
// full-page mode (origin at the paper's corner).
void PaintTextPage(QPainter& painter, const BoundPlan& plan, int page);

// Builds the real report of an Appendix report page and prints it on the context's printer, or
// previews it in the report preview window: the year of the page's entry, the footer numbered
// page - FrontPageCount, the projection's side the page's. hidden: the report
// window never appears (publishing). printPage: how the page is printed (PlanReportPrinter's).
// Throws cindral::Error when the report cannot be built or printed.
void ReportOfPage(const WindowContext& context, const binder::PageFacts& facts, int page, bool preview, bool hidden,
                  PlanReportPrinter::PagePrinter printPage = {}, DialogRunner runPreview = ExecDialog());

// Prints pages fromPage..toPage in copies on the context's printer: each copy's text pages as one
// job, then every report page as a job of its own. onPage is told each page as it prints.
// Throws cindral::Error at the first failure (what was sent stays sent).
void PrintPlanPages(const WindowContext& context, const BoundPlan& plan, int fromPage, int toPage, int copies,
                    const std::function<void(int page)>& onPage = {});

// Prints every page of the bound plan into the PDF printer as one job, text pages then report
// pages (landscape), telling progress in percent. Throws cindral::Error on a failure.
void PublishPages(const WindowContext& context, PdfPublishService& pdf, const BoundPlan& plan,
                  const std::function<void(int percent)>& progress = {});
// The same for pages fromPage..toPage only (printing a range into a PDF file).
void PublishPages(const WindowContext& context, PdfPublishService& pdf, const BoundPlan& plan, int fromPage, int toPage,
                  const std::function<void(int percent)>& progress = {});

}  // namespace cindral
