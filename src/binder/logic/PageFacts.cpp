/*
 * Turns the page counts of a finished build into the page facts, and maps a page of the whole
 * document to the Appendix report page shown on it.
 */
#include "binder/logic/PageFacts.h"

namespace cindral::binder {

const AppendixPage* PageFacts::ReportOnPage(int page) const {
    // Example: with FirstReportPage 20 and four table entries, pages 20 to 23 give entries 0 to 3,
    // and any other page gives null.
    const long index = static_cast<long>(page) - FirstReportPage;
    if (index < 0 || index >= static_cast<long>(AppendixPageTable.size())) return nullptr;
    return &AppendixPageTable[static_cast<std::size_t>(index)];
}

PageFacts FinishPageFacts(int bodyPages, int totalPages, int firstReportBodyPage,
                          std::vector<AppendixPage> appendixPageTable) {
    PageFacts facts;
    facts.PageCount = totalPages;
    facts.FrontPageCount = totalPages - bodyPages;
    // Example: 3 front pages and the first report on body page 10 give page 13. With no report,
    // totalPages + 100 lies past every page, so ReportOnPage finds none.
    facts.FirstReportPage = firstReportBodyPage > 0 ? firstReportBodyPage + facts.FrontPageCount : totalPages + 100;
    // With no front pages, FirstBodyPage keeps its default of 1.
    if (totalPages > bodyPages) facts.FirstBodyPage = facts.FrontPageCount + 1;
    facts.AppendixPageTable = std::move(appendixPageTable);
    return facts;
}

}  // namespace cindral::binder
