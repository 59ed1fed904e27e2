// The exported plan: the bound document with the printed pages' header and the Appendix's real
// reports, as RTF sections a word processor lays out as the printout is.
#include "binder/PlanExport.h"

#include "model/Error.h"
#include "model/FileReplacement.h"
#include "model/PlanFileHandle.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/rtf/RtfEscape.h"
#include "statements/ReportBuilders.h"
#include "statements/logic/ReportTableRtf.h"
#include "statements/logic/ReportWindows.h"
#include "statements/logic/ReportYearView.h"

#include <QFile>

#include <cctype>
#include <optional>
#include <stdexcept>

namespace cindral {

namespace {

// The paragraph that stands for section n in the copy written out; it is replaced by the
// section break and the next section's properties.
QString SectionMarker(int n) {
    return QStringLiteral("^#EXPORT-SECTION-%1#").arg(n);
}

// The first position on a page (from 1): positions run down the pages.
int FirstPositionOfPage(const RichTextDocument& document, int page) {
    int low = 0;
    int high = document.Length();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (document.PageOfPosition(middle) < page) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::string Decimal(long value) {
    return std::to_string(value);
}

// A section's page and its header: the company name at the left, the page number at the right
// margin, a rule below, in the plan's font (font 0 of the written document).
std::string SectionStart(const BoundPlan& plan, bool landscape, bool restartNumbers, bool header) {
    const PageLayout page = plan.Document.Layout();
    const long width = landscape ? page.height : page.width;
    const long height = landscape ? page.width : page.height;
    // Each section begins a page of its own, as on the printed pages; a word processor that
    // runs sections of one page size on would otherwise start a report under the one before.
    std::string out = "\\sectd\\sbkpage";
    if (landscape) out += "\\lndscpsxn";
    out += "\\pgwsxn" + Decimal(width) + "\\pghsxn" + Decimal(height);
    out += "\\marglsxn" + Decimal(page.marginLeft) + "\\margrsxn" + Decimal(page.marginRight);
    out += "\\margtsxn" + Decimal(page.marginTop) + "\\margbsxn" + Decimal(page.marginBottom);
    out += "\\headery720";
    out += restartNumbers ? "\\pgnrestart\\pgnstarts1" : "\\pgncont";
    if (header) {
        const long textWidth = width - page.marginLeft - page.marginRight;
        const std::string size = Decimal(2L * (12 + plan.FontSizing));
        out +=
            "{\\header\\pard\\plain\\tqr\\tx" + Decimal(textWidth) + "\\brdrb\\brdrs\\brdrw3\\brsp60\\fs" + size + " ";
        out += "{\\i " + rtf::EscapeRtfText(plan.Company.trimmed().toStdString()) + "}\\tab ";
        out += "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}\\par}";
    }
    out += "\r\n";
    return out;
}

// The rows of a report table document, to stand in another document: its own header (font and
// colour tables) goes, its paragraph settings stay; Arial is the written document's fontIndex.
std::string TableBody(const std::string& tableRtf, int fontIndex) {
    const std::size_t rows = tableRtf.find("\\trowd");
    const std::size_t end = tableRtf.rfind('}');
    if (rows == std::string::npos || end == std::string::npos || end < rows) return {};
    return "\\pard\\plain\\f" + Decimal(fontIndex) + "\\fs16\\li60\\ri30\\sl-240 " + tableRtf.substr(rows, end - rows) +
           "\\pard\\plain\\fs2\\sl-20\\par\r\n";
}

// The index of a font in the written document's font table, 0 when it is not there.
int FontIndexIn(const std::string& rtf, const std::string& name) {
    const std::size_t table = rtf.find("{\\fonttbl");
    if (table == std::string::npos) return 0;
    const std::size_t found = rtf.find(" " + name + ";}", table);
    if (found == std::string::npos) return 0;
    const std::size_t entry = rtf.rfind("{\\f", found);
    if (entry == std::string::npos) return 0;
    try {
        return std::stoi(rtf.substr(entry + 3));
    } catch (const std::exception&) {
        return 0;
    }
}

// True when the paragraph ending at `end` holds nothing and directly follows a table's last row.
bool EmptyParagraphAfterTable(const std::string& rtf, std::size_t end) {
    const std::string lastRow = "\\row";
    const std::size_t row = rtf.rfind(lastRow, end);
    if (row == std::string::npos) return false;
    const std::string between = rtf.substr(row + lastRow.size(), end - row - lastRow.size());
    // Only control words (a backslash, letters, an optional number) stand between them.
    for (std::size_t i = 0; i < between.size();) {
        if (between[i] == ' ' || between[i] == '\r' || between[i] == '\n') {
            ++i;
            continue;
        }
        if (between[i] != '\\' || i + 1 >= between.size() || !std::isalpha(static_cast<unsigned char>(between[i + 1])))
            return false;
        ++i;
        while (i < between.size() && std::isalpha(static_cast<unsigned char>(between[i]))) ++i;
        if (i < between.size() && between[i] == '-') ++i;
        while (i < between.size() && std::isdigit(static_cast<unsigned char>(between[i]))) ++i;
    }
    return true;
}

// Replaces the marker's paragraph by `replacement`: the section break ends the paragraph before
// it (or stands alone after a table). With dropPageBreak, the next paragraph's own page break
// goes: the new section begins a page.
void ReplaceMarkerParagraph(std::string& rtf, const QString& marker, const std::string& replacement,
                            bool dropPageBreak) {
    const std::size_t at = rtf.find(marker.toStdString());
    if (at == std::string::npos) throw Error("The plan could not be exported: a page of it was not found.");
    std::size_t start = rtf.rfind("\\pard", at);
    std::size_t end = rtf.find("\\par\r\n", at);
    if (start == std::string::npos || end == std::string::npos) throw Error("The plan could not be exported.");
    end += 6;
    std::string breakText = "\\pard\\plain\\sect";
    const std::string paragraphEnd = "\\par\r\n";
    if (start >= paragraphEnd.size() &&
        rtf.compare(start - paragraphEnd.size(), paragraphEnd.size(), paragraphEnd) == 0) {
        breakText = "\\sect";
        // A word processor drops a section break that stands in the empty paragraph after a
        // table, and runs the two sections on one page: there the break follows that paragraph.
        if (!EmptyParagraphAfterTable(rtf, start - paragraphEnd.size())) start -= paragraphEnd.size();
    }
    const std::string section = breakText + replacement;
    rtf.replace(start, end - start, section);
    if (!dropPageBreak) return;
    const std::size_t next = rtf.find("\\pard", start + section.size());
    if (next == std::string::npos) return;
    // The paragraph's control words run up to its first blank, brace or line end.
    const std::size_t words = rtf.find_first_of(" {}\r\n", next);
    const std::size_t pageBreak = rtf.find("\\pagebb", next);
    if (pageBreak != std::string::npos && (words == std::string::npos || pageBreak < words)) rtf.erase(pageBreak, 7);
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
    const int pages = bound.PageCount();
    const bool front = facts.FrontPageCount > 0 && facts.FirstBodyPage <= pages;
    const int bodyStart = front ? FirstPositionOfPage(bound, facts.FirstBodyPage) : 0;
    std::vector<binder::AppendixPage> reports;
    for (int page = facts.FirstReportPage; page <= pages; ++page) {
        if (const binder::AppendixPage* entry = facts.ReportOnPage(page)) reports.push_back(*entry);
    }
    const int reportStart = reports.empty() ? -1 : FirstPositionOfPage(bound, facts.FirstReportPage);

    // A copy takes the markers: the reports' pages go, from the end up, so that the positions
    // found above still hold.
    RichTextDocument copy;
    copy.SetRtf(bound.ToRtf());
    if (reportStart > 0) {
        copy.Select(reportStart - 1, copy.Length() - reportStart + 1);
        copy.ReplaceSelection(QString());
        for (std::size_t i = 0; i < reports.size(); ++i) {
            copy.SetSelectionStart(-1);
            copy.ReplaceSelection(QLatin1Char('\n') + SectionMarker(static_cast<int>(i) + 1));
        }
    }
    if (bodyStart > 0) {
        copy.SetSelectionStart(bodyStart - 1);
        copy.ReplaceSelection(QLatin1Char('\n') + SectionMarker(0));
    }
    const QByteArray written = copy.ToRtf();
    std::string rtf(written.constData(), static_cast<std::size_t>(written.size()));

    // The body's header: after the front pages, or from the document's start.
    if (bodyStart > 0) {
        ReplaceMarkerParagraph(rtf, SectionMarker(0), SectionStart(plan, false, true, true), true);
    } else if (const std::size_t first = rtf.find("\\pard"); first != std::string::npos) {
        rtf.insert(first, SectionStart(plan, false, true, true));
    }
    const int arial = FontIndexIn(rtf, "Arial");
    const PageLayout page = bound.Layout();
    const long landscapeWidth = page.height - page.marginLeft - page.marginRight;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const std::string table = TableBody(tableOf(reports[i], landscapeWidth), arial);
        ReplaceMarkerParagraph(rtf, SectionMarker(static_cast<int>(i) + 1),
                               SectionStart(plan, true, false, true) + table, false);
    }
    return QByteArray::fromStdString(rtf);
}

AppendixTableMaker AppendixTablesFor(const WindowContext& context) {
    return [context](const binder::AppendixPage& page, long width) {
        const std::optional<PlanReportRequest> request = PlanReportRequest::AppendixTable(page.Kind, page.Year);
        if (!request) throw BoundPlanError("The Appendix names a report that does not exist.");
        ReportCapture capture;
        BuildPlanReport(*request, context, capture);
        if (!capture.Made) throw Error("A report of the Appendix could not be made.");
        const Report& report = *capture.Made;
        const bool opening = capture.Columns == ReportTableColumns::OpeningBalance;
        const int view = opening ? 4 : request->YearView();
        const ExportTable table = MakeExportTable(report, opening, view);
        ExportWidths widths = ExportWidthsFor(report.LargeNumbers, opening);
        // A year's twelve months and its total are narrowed to the landscape page.
        if (table.Columns > 1 && widths.Table(table.Columns) > width) {
            widths.Label = std::min(widths.Label, 2160L);
            widths.Value = std::max(600L, (width - widths.Label) / (table.Columns - 1));
        }
        // "Profit & Loss Statement (Year 1)": the view's name after a blank.
        std::string title = capture.Title.toStdString();
        if (!opening) title = TitleWithViewSuffix(title.find('(') == std::string::npos ? title + ' ' : title, view);
        const QString period = FormatDateRange(view, report.StartMonth, report.StartYear, opening);
        return WriteReportTableRtf(table, widths, title, period.toStdString(), 0);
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
                      PlanOutputPermissions(context));
}

}  // namespace cindral
