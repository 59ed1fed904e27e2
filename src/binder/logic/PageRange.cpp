/*
 * Reads and checks the numbers of the page-range dialog and splits a print request into jobs. Text
 * pages go into one job per copy, and each Appendix report page into a job of its own, split at
 * firstReportPage from the page facts.
 */
#include "binder/logic/PageRange.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace cindral::binder {

namespace {

constexpr double kLargest = 32767;

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

int ReadBoxNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // The sign is skipped and never applied, so "-5" reads 5.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    double value = 0;
    bool any = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Holding the value at 1e9 keeps a long run of digits bounded before the final limit of
        // 32767.
        value = std::min(value * 10 + (text[i] - '0'), 1e9);
        any = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        // Each further digit weighs a tenth of the one before, so "2.5" gives 2 + 0.5.
        for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10) {
            value += (text[i] - '0') * scale;
            any = true;
        }
    }
    // Text with no digit at all, such as "", "abc" or ".", reads 0.
    if (!any) return 0;
    // Halves to the even neighbour, as the rounding of whole numbers goes.
    const double whole = std::nearbyint(value);
    return static_cast<int>(std::min(whole, kLargest));
}

int CopiesFromBox(int value) {
    return value < 1 || value > 999 ? 1 : value;
}

bool PrintRangeAccepted(int fromPage, int toPage, int pageCount) {
    if (toPage < fromPage) return false;
    // Pages count from 1, so a 0 at either end refuses the range.
    if (fromPage == 0 || toPage == 0) return false;
    return fromPage <= pageCount && toPage <= pageCount;
}

std::string InvalidRangeMessage(int pageCount) {
    return "Invalid print range. Range should be from 1 to " + std::to_string(pageCount) + " pages.";
}

std::string PrintedPagesTitle(int fromPage, int toPage, int pageCount) {
    // A range reaching both the first and the last page adds nothing to the name.
    if (fromPage <= 1 && toPage >= pageCount) return {};
    if (fromPage == toPage) return "page " + std::to_string(fromPage);
    return "pages " + std::to_string(fromPage) + "-" + std::to_string(toPage);
}

std::vector<PlanPrintJob> PlanPrintJobs(int fromPage, int toPage, int copies, int firstReportPage) {
    std::vector<PlanPrintJob> jobs;
    for (int copy = 0; copy < copies; ++copy) {
        // Example: pages 2 to 8 with reports from page 6 give a text job for 2 to 5, then report
        // jobs 6, 7 and 8, repeated for each copy.
        const int lastText = std::min(toPage, firstReportPage - 1);
        if (fromPage <= lastText) jobs.push_back({false, fromPage, lastText});
        // When firstReportPage lies past toPage, for example at page count + 100, this loop adds
        // no job.
        for (int page = std::max(fromPage, firstReportPage); page <= toPage; ++page) jobs.push_back({true, page, page});
    }
    return jobs;
}

}  // namespace cindral::binder
