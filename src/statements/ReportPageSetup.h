#pragma once

#include "platform/grid/GridPrinter.h"

#include <QFont>
#include <QString>

#include <optional>

namespace cindral {

struct AppState;
class PrintService;
class SpreadsheetGrid;

// What both kinds of report printing (the report window's own printout and the plan
// document's report pages) do to the printer and the grid before a page prints.

// The three lines heading a printed report page.
struct ReportPageText {
    QString Company;
    QString Title;
    QString DateLine;
};

// The company line: the plan's company name without outer blanks.
QString CompanyLine(const AppState& state);

// The page header: company (Arial 14), title (12) and period (10) centred, then an empty
// 10-point line. The three texts print as written: codes of the header language in them
// are not read.
PageHeaderText ReportPageHeader(const ReportPageText& text);
// The page number at the right in Arial 12; no footer for 0 or less.
PageHeaderText ReportPageFooter(int pageNumber);

// The grid's print options of a report page: margins left, right and bottom as given, top
// 540, fitted to the page width, with the header and footer.
GridPrintOptions ReportPrintOptions(int marginLeft, PageHeaderText header, PageHeaderText footer);

// A printer in landscape prints at 300 dots per inch; a printer refusing it keeps its quality.
// Nothing happens in portrait.
void RaiseLandscapeQuality(PrintService& printer);

// The report's left margin for the printer's unprintable left margin.
int ReportLeftMargin(const PrintService& printer);

// The printer is usable: it lists printers and has a current one with a name. Otherwise the
// text of the box that says so ("description - number").
std::optional<QString> PrinterProblem(const PrintService& printer);
// The text of the box that says what failed: the description, a request to check the
// printer, " - " and the printer error's number.
QString PrinterFailureText(const QString& description);

// Prints the grid with its print options as one job on the printer; false when the printer
// could not start or finish it (nothing of an unstarted job is printed).
bool PrintGridJob(const SpreadsheetGrid& grid, PrintService& printer);

// The whole sheet in a smaller type while a page prints in portrait: painting held back, the
// grid's type size remembered, set, and put back when the scope ends.
class SmallSheetType {
public:
    SmallSheetType(SpreadsheetGrid& grid, double points);
    ~SmallSheetType();
    SmallSheetType(const SmallSheetType&) = delete;
    SmallSheetType& operator=(const SmallSheetType&) = delete;

private:
    SpreadsheetGrid& grid_;
    QFont saved_;
    bool redraw_;
};

}  // namespace cindral
