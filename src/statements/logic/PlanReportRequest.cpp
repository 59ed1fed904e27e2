/*
 * Builds the three kinds of PlanReportRequest. Each maps a report code to a ReportChoice and pairs
 * it with a ReportOutputMode, and a code that maps to no report gives no request.
 */
#include "statements/logic/PlanReportRequest.h"

#include "statements/logic/ReportYearView.h"

namespace cindral {

namespace {

constexpr int kSummaryView = 4;

}  // namespace

PlanReportRequest::PlanReportRequest(ReportChoice choice, ReportOutputMode mode) : choice_(choice), mode_(mode) {
    // The mode carries the choice's ReportVariant, so a build that reads only the mode still gets
    // the request's variant.
    mode_.ReportVariant = choice_.ReportVariant;
}

std::optional<PlanReportRequest> PlanReportRequest::ObjectTable(int objectReportCode) {
    const std::optional<ReportChoice> choice = ReportForObjectCode(objectReportCode);
    if (!choice) return std::nullopt;
    ReportOutputMode mode = ReportOutputMode::PlanExport();
    mode.PlanReportView = kSummaryView;
    return PlanReportRequest(*choice, mode);
}

std::optional<PlanReportRequest> PlanReportRequest::AppendixTable(int appendixReportKind, int year) {
    const std::optional<ReportChoice> choice = ReportForAppendixKind(appendixReportKind);
    if (!choice) return std::nullopt;
    ReportOutputMode mode = ReportOutputMode::PlanExport();
    // The year goes through ClampYearView before it becomes the view, whereas ObjectTable always
    // asks for the Summary view 4.
    mode.PlanReportView = ClampYearView(year);
    return PlanReportRequest(*choice, mode);
}

std::optional<PlanReportRequest> PlanReportRequest::AppendixPage(int appendixReportKind, int year, int pageNumber,
                                                                 bool preview, bool hidden) {
    const std::optional<ReportChoice> choice = ReportForAppendixKind(appendixReportKind);
    if (!choice) return std::nullopt;
    ReportOutputMode mode = ReportOutputMode::PlanPrint(year, pageNumber, preview);
    mode.HiddenReportMode = hidden;
    // The report number is set only in hidden mode and stays 0 otherwise.
    mode.HiddenReportNumber = hidden ? appendixReportKind : 0;
    return PlanReportRequest(*choice, mode);
}

}  // namespace cindral
