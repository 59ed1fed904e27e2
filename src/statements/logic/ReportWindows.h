#pragma once

#include <optional>
#include <string_view>

namespace cindral {

// The seven report windows, one per statement.
enum class ReportWindowId { BegBal, RIncome, RSales, RCash, RBal, RRatio, RData };

// What the program knows of a report window before any statement is built in it.
struct ReportWindowInfo {
    ReportWindowId Id;
    std::string_view Name;         // the window's name ("RCash"), also CurrentReportForm
    std::string_view DesignTitle;  // the title panel's caption as designed ("&&" shows one "&")
    int HelpContextId;
    bool HasYearViews;              // the monthly statements: Year 1 to 3 and Summary
    int BestFitOrientation;         // set when the window loads: 1 portrait, 2 landscape
    bool SmallTextForLargeNumbers;  // 7-point text when a year's income or expenses pass 99,999,999
};

const ReportWindowInfo& ReportWindowInfoOf(ReportWindowId id);
std::optional<ReportWindowId> ReportWindowNamed(std::string_view name);

// Which statement and projection side a plan-document request asks for.
struct ReportChoice {
    ReportWindowId Window;
    int ReportVariant = 0;  // the projections: 0 income, 1 expense

    bool operator==(const ReportChoice&) const = default;
};

// A report object of the plan document (ObjectReportCode 0 to 6).
std::optional<ReportChoice> ReportForObjectCode(int objectReportCode);
// An appendix report page (AppendixReportKind 1 to 6).
std::optional<ReportChoice> ReportForAppendixKind(int appendixReportKind);
// The window whose grid a hidden plan-document build works on (HiddenReportNumber 1 to 6).
std::optional<ReportWindowId> HiddenReportWindow(int hiddenReportNumber);
// The title a statement carries in the plan document: "Cash Plan", "Income Projection" ...
std::string_view PlanDocumentTitle(ReportChoice choice);

}  // namespace cindral
