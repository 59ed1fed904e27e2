#pragma once

#include "statements/logic/ReportOutputMode.h"
#include "statements/logic/ReportWindows.h"

#include <optional>

namespace cindral {

// One report the plan document asks for, whole: the statement and the projection's side, the
// year view it stands in (1 to 3 a year, 4 the Summary) and how its build finishes. The
// preview's report objects, the printed, previewed and published Appendix pages and the
// exported Appendix tables are all asked for this way, so that nothing outside the request
// (the window state's projection side, the pressed year button) decides what is built.
class PlanReportRequest {
public:
    // The report table of an inserted report object (ObjectReportCode 0 to 6): its Summary view.
    static std::optional<PlanReportRequest> ObjectTable(int objectReportCode);
    // The table of an Appendix report page (AppendixReportKind 1 to 6) in the year given (1 to
    // 3), as the exported plan holds it.
    static std::optional<PlanReportRequest> AppendixTable(int appendixReportKind, int year);
    // The printed page of an Appendix report page in the year given, footed with pageNumber when
    // it is above 0; previewed instead with preview; hidden, the window never appears and the
    // year view acts on the window of the report's kind (publishing).
    static std::optional<PlanReportRequest> AppendixPage(int appendixReportKind, int year, int pageNumber, bool preview,
                                                         bool hidden);

    const ReportChoice& Choice() const { return choice_; }
    int YearView() const { return mode_.PlanReportView; }
    // The build's mode: its projection side and year view are the request's own.
    const ReportOutputMode& Mode() const { return mode_; }

    bool operator==(const PlanReportRequest&) const = default;

private:
    PlanReportRequest(ReportChoice choice, ReportOutputMode mode);

    ReportChoice choice_;
    ReportOutputMode mode_;
};

}  // namespace cindral
