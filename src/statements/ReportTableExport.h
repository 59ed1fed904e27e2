#pragma once

#include "statements/ReportBuilders.h"
#include "statements/logic/ReportTableRtf.h"

#include <functional>
#include <string>
#include <string_view>

namespace cindral {

struct AppState;

// The widths in twips of texts in a report table's font (Arial, 8 point), from the font's own
// advances, unhinted, as a word processor lays the texts out.
TableTextWidth ReportTableTextWidths();

// The export half of a plan-document build: makes a report's rich-text table, kept here for the
// binder to insert at the object's place.
// The period line is the Summary view's ("For years ending ..."), or "For year beginning ..."
// for the opening-balance columns; the table starts where leftEdge puts an object of its
// width (the binder's alignment of the object being rendered). Printing goes to `printer`
// when one is given (std::logic_error without one).
class ReportTableExport final : public PlanReportOutput {
public:
    using LeftEdge = std::function<long(long tableWidth)>;

    ReportTableExport(const AppState& state, LeftEdge leftEdge, PlanReportOutput* printer = nullptr);

    void PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) override;
    // Replaces the table kept.
    void ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) override;
    // The last table made; empty before the first.
    const std::string& Table() const { return table_; }

private:
    const AppState& state_;
    LeftEdge leftEdge_;
    PlanReportOutput* printer_;
    std::string table_;
};

}  // namespace cindral
