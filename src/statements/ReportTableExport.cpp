#include "statements/ReportTableExport.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowUtilities.h"
#include "statements/logic/ReportTableRtf.h"

#include <stdexcept>

namespace cindral {

ReportTableExport::ReportTableExport(const AppState& state, LeftEdge leftEdge, PlanReportOutput* printer)
    : state_(state), leftEdge_(std::move(leftEdge)), printer_(printer) {}

void ReportTableExport::PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) {
    if (printer_ == nullptr) throw std::logic_error("no report printing for the plan document here");
    printer_->PrintReportBatch(window, mode);
}

void ReportTableExport::ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) {
    const bool openingMode = columns == ReportTableColumns::OpeningBalance;
    // The exported table always shows the Summary view.
    constexpr int kExportView = 4;
    const QString period = FormatDateRange(kExportView, report.StartMonth, report.StartYear, openingMode);
    const long width = ReportTableWidth(report, openingMode);
    const long left = leftEdge_ ? leftEdge_(width) : 0;
    table_.clear();
    table_ = WriteReportTableRtf(report, title.toStdString(), period.toStdString(), left, openingMode);
}

}  // namespace cindral
