#include "statements/ReportTableExport.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowUtilities.h"
#include "statements/logic/ReportTableRtf.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>
#include <stdexcept>

namespace cindral {

TableTextWidth ReportTableTextWidths() {
    // Measured at ten times the type's size in pixels (8 points are 160 twips), so that the
    // advances are the font's design widths in tenths of a twip.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(1600);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return [metrics = QFontMetricsF(font)](std::string_view utf8) {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        return static_cast<long>(std::ceil(metrics.horizontalAdvance(text) / 10.0));
    };
}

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
