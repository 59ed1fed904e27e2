#pragma once

#include "binder/logic/Appendix.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace cindral::binder {

// What preview, printing and publishing need to know of the bound plan's pages.
struct PageFacts {
    int FrontPageCount = 0;                       // pages put in front of the body
    int FirstBodyPage = 1;                        // FrontPageCount + 1
    int FirstReportPage = 0;                      // page of the first Appendix report page; page count + 100 when none
    std::vector<AppendixPage> AppendixPageTable;  // one entry per report page, in page order
    int PageCount = 0;
    // Where the body and the first Appendix report page begin among the bound document's blocks
    // (its paragraphs and tables, as RichTextDocument::BlockOfPosition counts them): the body at
    // 0 when no page stands in front of it.
    std::size_t BodyBlock = 0;
    std::optional<std::size_t> FirstReportBlock;

    // The Appendix report page shown on a page of the whole document, or none.
    const AppendixPage* ReportOnPage(int page) const;
    bool operator==(const PageFacts&) const = default;
};

// The facts of a finished build: bodyPages before the front pages went in, totalPages after,
// firstReportBodyPage the body page of the first report page (0 when there is none).
PageFacts FinishPageFacts(int bodyPages, int totalPages, int firstReportBodyPage,
                          std::vector<AppendixPage> appendixPageTable);

}  // namespace cindral::binder
