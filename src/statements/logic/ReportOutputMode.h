#pragma once

namespace cindral {

// How a statement builder finishes: on screen (the default), or for the plan document, which
// sets the plan flags for the one call:
//   PlanReportMode alone          export the report table (the Summary view) and close;
//   PlanReportMode, PlanPrintMode print one page of the year PlanReportView, footed with
//                                 PlanReportPage when it is above 0, and close; with
//                                 PlanPreviewMode the page is previewed instead of printed;
//   HiddenReportMode              the window never appears (publishing), and the year view
//                                 acts on the window numbered HiddenReportNumber.
// ReportVariant is the projection's side a plan-document build makes (0 income, 1 expense);
// on screen the projection shows the side of the window state's ReportVariant.
// A plan-document build works in a window of its own, never in the report window the user
// has open, and leaves CurrentReportForm as it was.
struct ReportOutputMode {
    bool PlanReportMode = false;
    bool PlanPrintMode = false;
    bool PlanPreviewMode = false;
    int PlanReportView = 1;
    int PlanReportPage = 0;
    bool HiddenReportMode = false;
    int HiddenReportNumber = 0;
    int ReportVariant = 0;

    enum class Finish { Show, Print, Export };
    Finish FinishBy() const {
        if (!PlanReportMode) return Finish::Show;
        return PlanPrintMode ? Finish::Print : Finish::Export;
    }

    static ReportOutputMode Screen() { return {}; }
    static ReportOutputMode PlanExport() {
        ReportOutputMode mode;
        mode.PlanReportMode = true;
        return mode;
    }
    static ReportOutputMode PlanPrint(int view, int page, bool preview) {
        ReportOutputMode mode;
        mode.PlanReportMode = true;
        mode.PlanPrintMode = true;
        mode.PlanPreviewMode = preview;
        mode.PlanReportView = view;
        mode.PlanReportPage = page;
        return mode;
    }

    bool operator==(const ReportOutputMode&) const = default;
};

}  // namespace cindral
