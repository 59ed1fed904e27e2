#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cindral::binder {

// A number typed into a box of the page-range dialog, read leniently: leading blanks skipped,
// the number ending at the first character that cannot continue it, no number reading 0; its
// absolute value, rounded to a whole number with halves going to the even neighbour, and held
// to 0..32767.
int ReadBoxNumber(std::string_view text);

// Copies of 1 to 999 stand; anything else gives one copy.
int CopiesFromBox(int value);

// The range refused: the end before the start, either 0, or either past the page count.
bool PrintRangeAccepted(int fromPage, int toPage, int pageCount);
// "Invalid print range. Range should be from 1 to 12 pages."
std::string InvalidRangeMessage(int pageCount);

// What a printout into a file adds to the plan's name, so that a part of the plan is not offered
// the name of the plan's published PDF: "page 5", "pages 5-7"; empty for every page of the plan.
std::string PrintedPagesTitle(int fromPage, int toPage, int pageCount);

// One print job of the bound plan: a run of text pages in one job, or one Appendix report page.
struct PlanPrintJob {
    bool Report = false;
    int FirstPage = 0;
    int LastPage = 0;
    bool operator==(const PlanPrintJob&) const = default;
};

// The jobs that print pages fromPage..toPage in copies: per copy the text pages (those before
// firstReportPage) as one job, then each report page as a job of its own. A copy whose range
// holds no text page has no text job.
std::vector<PlanPrintJob> PlanPrintJobs(int fromPage, int toPage, int copies, int firstReportPage);

// The page number a printed page carries: the header's count from the first body page for text
// pages, page - frontPageCount for a report page's footer.
inline int HeaderPageNumber(int page, int firstBodyPage) {
    return page - firstBodyPage + 1;
}
inline int ReportFooterPageNumber(int page, int frontPageCount) {
    return page - frontPageCount;
}

}  // namespace cindral::binder
