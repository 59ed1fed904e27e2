#pragma once

#include "model/IndexedArray.h"
#include "model/PlanRecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cindral::binder {

// The Appendix of the bound plan: its list of reports and supporting documents and its report
// pages, one per selected report year (`AppendixReports` entry (kind - 1) x 3 + year is 1).

inline constexpr int kAppendixReportKinds = 6;
// `ReportTitles` by `AppendixReportKind` 1 to 6.
inline constexpr std::array<std::string_view, kAppendixReportKinds> kReportTitles = {
    "Income Projection", "Expense Projection", "Profit & Loss", "Balance Sheet", "Cash Plan", "Ratio Analysis"};
std::string_view ReportTitle(int appendixReportKind);  // "" outside 1 to 6

// One entry of `AppendixPageTable`.
struct AppendixPage {
    int Kind = 0;  // `AppendixReportKind` 1 to 6
    int Year = 0;  // 1 to 3
    bool operator==(const AppendixPage&) const = default;
};

using AppendixReportSelection = IndexedArray<Byte, 1, 60>;

// The report pages in page order: kinds 1 to 6, years 1 to 3 within a kind; only entries
// equal to 1 count.
std::vector<AppendixPage> AppendixPages(const AppendixReportSelection& reports);

// The list items: each kind with a selected year once, by its title, then every non-blank
// line of the supporting documents (lines split at CR LF, trimmed of blanks).
std::vector<std::string> AppendixItems(const AppendixReportSelection& reports, std::string_view appendixText);

inline constexpr std::string_view kReportsIntroduction =
    "This section contains the following reports and supporting documentation:";
inline constexpr std::string_view kDocumentsIntroduction =
    "This section contains the following information and supporting documentation:";
inline constexpr std::string_view kNoItemsText =
    "The following pages contain additional information and supporting documentation.";
inline constexpr std::string_view kViewReportText = "Press the 'View Report' button to view this report.";
inline constexpr std::string_view kActualReportText = "(Actual report image will be used when printed)";
// The bullet and two blanks before each list item (UTF-8).
inline constexpr std::string_view kBullet = "\u2022  ";

// The introduction above the list: the reports' when any report is selected.
std::string_view AppendixIntroduction(bool anyReportSelected);

// Splits at CR LF, trims each piece of blanks and keeps the non-empty pieces (the last piece
// after the final CR LF included).
std::vector<std::string> NonBlankLines(std::string_view text);
std::string TrimBlanks(std::string_view text);

}  // namespace cindral::binder
