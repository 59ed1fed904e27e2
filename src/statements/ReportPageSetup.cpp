/*
 * Page setup shared by report printing: the company line, header and footer, margins and print
 * options, landscape print quality, the printer-problem texts and the single print job. A caller
 * puts the three heading texts into ReportPageText and turns them into a header with
 * ReportPageHeader. It adds a footer from ReportPageFooter and the left margin from
 * ReportLeftMargin, builds the options with ReportPrintOptions, sets them on the grid and calls
 * PrintGridJob. SmallSheetType is a scope guard held around that call to print in a smaller type.
 */
#include "statements/ReportPageSetup.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "platform/TextConvert.h"
#include "platform/forms/AppState.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/WindowUtilities.h"
#include "platform/services/PrintService.h"
#include "statements/logic/PrintValues.h"

#include <QPainter>
#include <QPrinter>

namespace cindral {

namespace {

constexpr int kLandscapeQuality = 300;
constexpr int kTopMarginTwips = 540;
// The number of the printer error the boxes name.
constexpr int kPrinterErrorNumber = 482;

}  // namespace

QString CompanyLine(const AppState& state) {
    // The converted text is trimmed again with QString::trimmed, so no outer whitespace is left
    // whatever the conversion returns.
    return FromRecordTextTrimmed(state.Plan().Plan.CompanyName).trimmed();
}

PageHeaderText ReportPageHeader(const ReportPageText& text) {
    PageHeaderText header;
    header.Codes(QStringLiteral("/fn\"Arial\"/c/fz\"14\""))
        .Text(text.Company)
        .Codes(QStringLiteral("/c/fz\"10\"/n/c/fz\"12\""))
        .Text(text.Title)
        .Codes(QStringLiteral("/n/c/fz\"10\""))
        .Text(text.DateLine)
        .Codes(QStringLiteral("/n/c/fz\"10\""));
    return header;
}

PageHeaderText ReportPageFooter(int pageNumber) {
    return PageHeaderText::FromCodes(QString::fromStdString(ReportFooterCodes(pageNumber)));
}

GridPrintOptions ReportPrintOptions(int marginLeft, PageHeaderText header, PageHeaderText footer) {
    GridPrintOptions options;
    // The right and bottom margins match the left one: the table, shrunk to fit between them,
    // and the page number below it stay inside the paper with even margins.
    options.MarginLeft = marginLeft;
    options.MarginRight = marginLeft;
    options.MarginTop = kTopMarginTwips;
    options.MarginBottom = marginLeft;
    options.SmartPrint = true;
    options.Header = std::move(header);
    options.Footer = std::move(footer);
    return options;
}

void RaiseLandscapeQuality(PrintService& printer) {
    if (printer.Orientation() != PageOrientation::Landscape) return;
    // The old quality is kept so it can be set again when the printer refuses the new one, which
    // SetPrintQuality reports by returning false.
    const int previous = printer.PrintQuality();
    if (!printer.SetPrintQuality(kLandscapeQuality)) printer.SetPrintQuality(previous);
}

int ReportLeftMargin(const PrintService& printer) {
    return ReportLeftMarginTwips(PrinterLeftOffsetTwips(printer));
}

std::optional<QString> PrinterProblem(const PrintService& printer) {
    // A non-empty printer list and a named current printer are both required; if either is
    // missing, the failure text is returned.
    if (!printer.InstalledPrinters().isEmpty() && !printer.CurrentPrinter().DeviceName.isEmpty()) return std::nullopt;
    return PrinterFailureText(QStringLiteral("No printer is installed, or the printer chosen cannot be reached."));
}

// For example, "Paper jam." gives "Paper jam. Please check the printer and its settings, then try
// again. - 482".
QString PrinterFailureText(const QString& description) {
    return QStringLiteral("%1 Please check the printer and its settings, then try again. - %2")
        .arg(description)
        .arg(kPrinterErrorNumber);
}

bool PrintGridJob(const SpreadsheetGrid& grid, PrintService& printer) {
    QPrinter& device = printer.Printer();
    // Full-page mode is turned on for the job, and the guard puts back the earlier setting on
    // every return, including the early one when BeginDocument fails.
    const bool fullPage = device.fullPage();
    device.setFullPage(true);
    const ScopeGuard restore([&device, fullPage] { device.setFullPage(fullPage); });
    QPainter painter;
    if (!printer.BeginDocument(painter)) return false;
    grid.Printout().PaintPages(device, painter);
    // EndDocument's result is returned, so a job that started but could not finish also yields
    // false.
    return printer.EndDocument(painter);
}

SmallSheetType::SmallSheetType(SpreadsheetGrid& grid, double points)
    : grid_(grid), saved_(grid.GridFont()), redraw_(grid.Redraw()) {
    grid_.SetRedraw(false);
    QFont small = saved_;
    small.setPointSizeF(points);
    grid_.SetGridFont(small);
}

SmallSheetType::~SmallSheetType() {
    // The font is restored before redraw is turned back on, so the grid next paints at its
    // original size.
    grid_.SetGridFont(saved_);
    grid_.SetRedraw(redraw_);
}

}  // namespace cindral
