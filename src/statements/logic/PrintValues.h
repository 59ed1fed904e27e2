#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// The values of report and chart printing that need no window: what the print options
// dialog reads from its boxes, which views a print range prints, and what a printed report
// page says about itself.

// What the print options dialog hands to one printout of a report or chart.
struct PrintJobOptions {
    int Copies = 1;
    int Range = 0;             // 0 the view shown, 1 years 1 to 3, 2 years 1 to 3 and the summary
    bool NumberPages = false;  // a page number on every page, counting from StartPage
    int StartPage = 1;
    bool operator==(const PrintJobOptions&) const = default;
};

// The number at the start of a text: blanks skipped, then a sign, digits and one decimal
// point read up to the first other character; a text without one reads as 0.
double NumberAtStart(std::string_view text);
// A number made whole with halves going to the even neighbour (2.5 is 2, 3.5 is 4).
int WholeHalfEven(double value);
// The copies box on leaving it: a number whose size is below 1 (none, 0, 0.4) turns it into "1".
bool CopiesTextNeedsOne(std::string_view text);
// The copies confirmed; a count below 1 prints one copy.
int CopiesFromText(std::string_view text);
// The first page number the dialog shows and stores: 1 to 999.
int ClampStartPage(int page);
int StartPageFromText(std::string_view text);

// The year views a print range prints: range 0 the view shown, 1 the years 1 to 3, 2 the years
// and the summary (4).
std::vector<int> ViewsOfPrintRange(int printRange, int shownView);

// The type size of a year view printed in portrait: 6 points, 5 with large numbers.
double PortraitFontSize(bool largeNumbers);
// The left print margin in twips for the printer's unprintable left margin: 360 less it
// when it is below 250, else 0.
int ReportLeftMarginTwips(long printerOffsetX);

// The header of a printed report page in the grid's header language (company, title and
// period centred in Arial 14, 12 and 10 points, then an empty 10-point line), as one string.
std::string ReportHeaderCodes(const std::string& company, const std::string& title, const std::string& dateLine);
// The footer of a numbered page: the number at the right in Arial 12; empty for 0 or less.
std::string ReportFooterCodes(int pageNumber);
// The footer of the input data report: the grid's own page numbers.
inline constexpr std::string_view kGridPageNumberFooter = "/fn\"Arial\"/r/fz\"12\"/p";
// The grid row before which the input data report breaks its pages in landscape.
inline constexpr int kInputDataPageBreakRow = 102;

// The second header line of the input data report: "From plan file [Shop.bp1]" for any
// path ending in a file name (the part after the last "/" or "\"), less its last four
// characters when it is longer than four.
std::string PlanFileDateLine(const std::string& planPath);

}  // namespace cindral
