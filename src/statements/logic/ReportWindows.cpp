/*
 * Holds the fixed facts of the seven report windows and the tables that map plan-document codes
 * onto a window and projection variant. ReportWindowInfoOf indexes the window table by the enum's
 * value, and ReportWindowNamed searches it by name. ReportForObjectCode and ReportForAppendixKind
 * bounds-check a code before indexing their tables, and HiddenReportWindow reuses the appendix
 * mapping. PlanDocumentTitle turns a choice into its heading and uses the variant only for the
 * projections.
 */
#include "statements/logic/ReportWindows.h"

#include "platform/help/HelpIds.h"

#include <array>

namespace cindral {

namespace {

// Rows must stay in ReportWindowId order, because ReportWindowInfoOf indexes by the enum's value
// without searching. Fields follow ReportWindowInfo: id, name, design title, help id, year views,
// best-fit orientation, small text.
constexpr std::array<ReportWindowInfo, 7> kWindows{{
    {ReportWindowId::BegBal, "BegBal", "      Beginning Balance Sheet", help::kBeginningBalanceSheet, false, 1, false},
    {ReportWindowId::RIncome, "RIncome", "      Profit && Loss Statement (Year 1)", help::kProfitAndLoss, true, 2,
     true},
    {ReportWindowId::RSales, "RSales", "      Sales Forecast (Year 1)", help::kIncomeProjectionReport, true, 2, true},
    {ReportWindowId::RCash, "RCash", "      Cash Plan (Year 1)", help::kCashPlan, true, 2, true},
    {ReportWindowId::RBal, "RBal", "      Balance Sheet (Year 1)", help::kBalanceSheet, true, 2, true},
    {ReportWindowId::RRatio, "RRatio", "      Ratio Analysis (Year 1)", help::kRatioAnalysis, true, 2, true},
    {ReportWindowId::RData, "RData", "      User Input Summary", help::kInputSummary, false, 2, false},
}};

// Plan-document report objects by ObjectReportCode 0 to 6, appendix pages by
// AppendixReportKind 1 to 6.
constexpr std::array<ReportChoice, 7> kObjectReports{{
    {ReportWindowId::RSales, 0},
    {ReportWindowId::RSales, 1},
    {ReportWindowId::BegBal, 0},
    {ReportWindowId::RIncome, 0},
    {ReportWindowId::RBal, 0},
    {ReportWindowId::RCash, 0},
    {ReportWindowId::RRatio, 0},
}};
// Unlike the object table, this one has no Beginning Balance Sheet, and its kinds start at 1;
// ReportForAppendixKind subtracts one before indexing.
constexpr std::array<ReportChoice, 6> kAppendixReports{{
    {ReportWindowId::RSales, 0},
    {ReportWindowId::RSales, 1},
    {ReportWindowId::RIncome, 0},
    {ReportWindowId::RBal, 0},
    {ReportWindowId::RCash, 0},
    {ReportWindowId::RRatio, 0},
}};

}  // namespace

const ReportWindowInfo& ReportWindowInfoOf(ReportWindowId id) {
    return kWindows[static_cast<std::size_t>(id)];
}

std::optional<ReportWindowId> ReportWindowNamed(std::string_view name) {
    for (const ReportWindowInfo& info : kWindows) {
        // The comparison is exact and case-sensitive, and a name matching no window yields
        // nullopt.
        if (info.Name == name) return info.Id;
    }
    return std::nullopt;
}

std::optional<ReportChoice> ReportForObjectCode(int objectReportCode) {
    if (objectReportCode < 0 || objectReportCode > 6) return std::nullopt;
    return kObjectReports[static_cast<std::size_t>(objectReportCode)];
}

std::optional<ReportChoice> ReportForAppendixKind(int appendixReportKind) {
    if (appendixReportKind < 1 || appendixReportKind > 6) return std::nullopt;
    // Kind 1 reads index 0; kinds outside 1 to 6 have already returned nullopt above.
    return kAppendixReports[static_cast<std::size_t>(appendixReportKind - 1)];
}

std::optional<ReportWindowId> HiddenReportWindow(int hiddenReportNumber) {
    const auto choice = ReportForAppendixKind(hiddenReportNumber);
    if (!choice) return std::nullopt;
    // The variant is dropped, so hidden numbers 1 and 2 both give RSales.
    return choice->Window;
}

std::string_view PlanDocumentTitle(ReportChoice choice) {
    switch (choice.Window) {
        case ReportWindowId::BegBal:
            return "Beginning Balance Sheet";
        case ReportWindowId::RIncome:
            return "Profit & Loss Statement";
        case ReportWindowId::RSales:
            // Any variant other than 1 gets the income title.
            return choice.ReportVariant == 1 ? "Expense Projection" : "Income Projection";
        case ReportWindowId::RCash:
            return "Cash Plan";
        case ReportWindowId::RBal:
            return "Balance Sheet";
        case ReportWindowId::RRatio:
            return "Ratio Analysis";
        case ReportWindowId::RData:
            return "User Input Summary";
    }
    // Reached only for a value outside the listed enumerators, and it gives an empty title.
    return {};
}

}  // namespace cindral
