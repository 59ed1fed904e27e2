/*
 * Builds the Appendix's report page list and its list of items from a 1-based selection array in
 * which entry (kind - 1) x 3 + year marks one report year. AppendixPages and AppendixItems walk
 * the selection in the same order, kinds first and years within a kind, so the report pages and
 * the report titles in the list agree. NonBlankLines and TrimBlanks turn the free supporting text
 * into further list items.
 */
#include "binder/logic/Appendix.h"

namespace cindral::binder {

std::string_view ReportTitle(int appendixReportKind) {
    // A kind outside 1 to 6 gives an empty view instead of indexing past the end of the table.
    if (appendixReportKind < 1 || appendixReportKind > kAppendixReportKinds) return {};
    return kReportTitles[static_cast<std::size_t>(appendixReportKind - 1)];
}

std::vector<AppendixPage> AppendixPages(const AppendixReportSelection& reports) {
    std::vector<AppendixPage> pages;
    for (int kind = 1; kind <= kAppendixReportKinds; ++kind) {
        for (int year = 1; year <= 3; ++year) {
            // Example: kind 2, year 3 reads entry (2 - 1) x 3 + 3 = 6. Only the value 1 selects,
            // so a stored 2 or 255 adds no page.
            if (reports[(kind - 1) * 3 + year] == 1) pages.push_back({kind, year});
        }
    }
    return pages;
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> NonBlankLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        const std::string piece =
            TrimBlanks(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!piece.empty()) lines.push_back(piece);
        if (end == std::string_view::npos) break;
        // Both characters of the CR LF pair are skipped, so a lone LF stays inside its line.
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> AppendixItems(const AppendixReportSelection& reports, std::string_view appendixText) {
    std::string items;
    for (int kind = 1; kind <= kAppendixReportKinds; ++kind) {
        for (int year = 1; year <= 3; ++year) {
            if (reports[(kind - 1) * 3 + year] != 1) continue;
            items += std::string(ReportTitle(kind)) + "\r\n";
            // One selected year is enough to list the title. The break moves on to the next kind,
            // so a kind with all three years selected is listed once.
            break;
        }
    }
    items += appendixText;
    return NonBlankLines(items);
}

std::string_view AppendixIntroduction(bool anyReportSelected) {
    return anyReportSelected ? kReportsIntroduction : kDocumentsIntroduction;
}

}  // namespace cindral::binder
