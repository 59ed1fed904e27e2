// The exported plan: the bound document with the printed pages' header and the Appendix's real
// reports, as RTF sections a word processor lays out as the printout is.
#include "binder/PlanExport.h"

#include "model/Error.h"
#include "model/FileReplacement.h"
#include "model/PlanFileHandle.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "platform/richtext/rtf/RtfWriter.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportTableExport.h"
#include "statements/logic/ReportTableRtf.h"
#include "statements/logic/ReportWindows.h"
#include "statements/logic/ReportYearView.h"

#include <QFile>

#include <optional>
#include <stdexcept>

namespace cindral {

namespace {

// The side margins of a report page: half an inch, as the printed report's table spreads to
// near the paper's edges.
constexpr int kReportSideMargin = 720;
constexpr long kReportMarginReach = kReportSideMargin - 360L;

// The paper of the bound plan's pages, turned for a landscape section; a report's page has the
// narrower side margins.
rtf::PageSetup SectionPaper(const PageLayout& page, bool landscape, bool report = false) {
    rtf::PageSetup paper;
    paper.width = static_cast<int>(landscape ? page.height : page.width);
    paper.height = static_cast<int>(landscape ? page.width : page.height);
    paper.marginLeft = static_cast<int>(report ? std::min(page.marginLeft, kReportSideMargin) : page.marginLeft);
    paper.marginRight = static_cast<int>(report ? std::min(page.marginRight, kReportSideMargin) : page.marginRight);
    paper.marginTop = static_cast<int>(page.marginTop);
    paper.marginBottom = static_cast<int>(page.marginBottom);
    return paper;
}

// The blocks of a report table's document: its table rows, then a hairline paragraph that closes
// the section without a line of its own.
std::vector<rtf::Block> TableBlocks(const std::string& tableRtf) {
    rtf::Document table = rtf::ReadRtf(tableRtf);
    std::vector<rtf::Block> blocks;
    for (rtf::Block& block : table.blocks) {
        if (std::holds_alternative<rtf::Table>(block)) blocks.push_back(std::move(block));
    }
    if (blocks.empty()) throw Error("A report of the Appendix could not be made.");
    rtf::Paragraph hairline;
    hairline.format.lineSpacing = rtf::LineSpacing{rtf::LineSpacingRule::Exactly, 20};
    blocks.emplace_back(std::move(hairline));
    return blocks;
}

// Keeps a report's table between its two calls and prints nothing.
class ReportCapture final : public PlanReportOutput {
public:
    void PrintReportBatch(ReportWindow& /*window*/, const ReportOutputMode& /*mode*/) override {
        throw std::logic_error("an exported report is not printed");
    }
    void ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) override {
        Made = report;
        Title = title;
        Columns = columns;
    }
    std::optional<Report> Made;
    QString Title;
    ReportTableColumns Columns = ReportTableColumns::Summary;
};

}  // namespace

QByteArray PlanExportRtf(const BoundPlan& plan, const AppendixTableMaker& tableOf) {
    const RichTextDocument& bound = plan.Document;
    const binder::PageFacts& facts = plan.Facts;
    std::vector<binder::AppendixPage> reports;
    for (int page = facts.FirstReportPage; page <= bound.PageCount(); ++page) {
        if (const binder::AppendixPage* entry = facts.ReportOnPage(page)) reports.push_back(*entry);
    }
    rtf::Document document = bound.ToRtfModel();
    // What the document shows for the preview in place of the reports goes, from the first
    // report page's first block on.
    std::vector<rtf::Block>& blocks = document.blocks;
    if (!reports.empty()) {
        if (!facts.FirstReportBlock || *facts.FirstReportBlock > blocks.size())
            throw Error("The plan could not be exported: a page of it was not found.");
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(*facts.FirstReportBlock), blocks.end());
    }
    if (facts.BodyBlock > blocks.size()) throw Error("The plan could not be exported: a page of it was not found.");

    // The front pages, without a header; the body under the header the printed pages carry,
    // numbered from 1; then each report page, holding its report's table, landscape where the
    // printed page is.
    const PageLayout page = bound.Layout();
    const rtf::PageHeader header{plan.Company.trimmed().toStdString(), 2 * (12 + plan.FontSizing)};
    std::vector<rtf::Section>& sections = document.sections;
    if (facts.BodyBlock > 0)
        sections.push_back(rtf::Section{.firstBlock = 0, .page = SectionPaper(page, false), .header = std::nullopt});
    sections.push_back(rtf::Section{.firstBlock = facts.BodyBlock,
                                    .page = SectionPaper(page, false),
                                    .restartPageNumbers = true,
                                    .header = header});
    for (const binder::AppendixPage& report : reports) {
        const bool landscape = BestFitOrientationFor(report.Year) == 2;
        const rtf::PageSetup paper = SectionPaper(page, landscape, true);
        sections.push_back(
            rtf::Section{.firstBlock = blocks.size(), .page = paper, .landscape = landscape, .header = header});
        const long width = paper.width - paper.marginLeft - paper.marginRight;
        for (rtf::Block& table : TableBlocks(tableOf(report, width))) blocks.push_back(std::move(table));
    }
    return QByteArray::fromStdString(rtf::WriteRtf(document));
}

AppendixTableMaker AppendixTablesFor(const WindowContext& context) {
    return [context, measure = ReportTableTextWidths()](const binder::AppendixPage& page, long width) {
        const std::optional<PlanReportRequest> request = PlanReportRequest::AppendixTable(page.Kind, page.Year);
        if (!request) throw BoundPlanError("The Appendix names a report that does not exist.");
        ReportCapture capture;
        BuildPlanReport(*request, context, capture);
        if (!capture.Made) throw Error("A report of the Appendix could not be made.");
        const Report& report = *capture.Made;
        const bool opening = capture.Columns == ReportTableColumns::OpeningBalance;
        const int view = opening ? 4 : request->YearView();
        const ExportTable table = MakeExportTable(report, opening, view);
        // Each column as wide as its widest text in the table's font: no figure or label wraps.
        const std::vector<long> widths = FittedColumnWidths(table, measure, ExportWidths{0, 0});
        long total = 0;
        for (const long w : widths) total += w;
        // A table wider than the page's text stands centred on it, reaching into the margins as
        // far as the printed report's quarter inch from the paper's edge.
        const long left = total > width ? std::max(-kReportMarginReach, (width - total) / 2) : 0;
        // "Profit & Loss Statement (Year 1)": the view's name after a blank.
        std::string title = capture.Title.toStdString();
        if (!opening) title = TitleWithViewSuffix(title.find('(') == std::string::npos ? title + ' ' : title, view);
        const QString period = FormatDateRange(view, report.StartMonth, report.StartYear, opening);
        return WriteReportTableRtf(table, widths, title, period.toStdString(), left);
    };
}

std::optional<unsigned> PlanOutputPermissions(const WindowContext& context) {
    const std::optional<unsigned> bits = FilePermissions(context.State.Plan().CurrentPlanFile);
    return bits ? std::optional<unsigned>(*bits | 0200u) : std::nullopt;
}

void SavePlanExport(const WindowContext& context, const BoundPlan& plan, const QString& path) {
    const QByteArray rtf = PlanExportRtf(plan, AppendixTablesFor(context));
    (void)ReplaceFile(QFile::encodeName(path).toStdString(),
                      std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())), PlanFileLock::Exclusive,
                      PlanOutputPermissions(context), OpenPlanIdentity(context.State));
}

}  // namespace cindral
