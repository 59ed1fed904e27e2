#pragma once

#include "statements/ReportBuilders.h"

#include <functional>

namespace cindral {

struct AppState;
class TempFolderService;

// The export half of a plan-document build: writes a report as the rich-text table
// "RPTable.RTF" in the private temporary folder, for the binder to load at the object's place.
// The period line is the Summary view's ("For years ending ..."), or "For year beginning ..."
// for the opening-balance columns; the table starts where leftEdge puts an object of its
// width (the binder's alignment of the object being rendered). Printing goes to `printer`
// when one is given (std::logic_error without one).
class ReportTableExport final : public PlanReportOutput {
public:
    using LeftEdge = std::function<long(long tableWidth)>;

    ReportTableExport(const AppState& state, TempFolderService& temp, LeftEdge leftEdge,
                      PlanReportOutput* printer = nullptr);

    void PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) override;
    // Throws cindral::Error when the file cannot be written.
    void ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) override;

private:
    const AppState& state_;
    TempFolderService& temp_;
    LeftEdge leftEdge_;
    PlanReportOutput* printer_;
};

}  // namespace cindral
