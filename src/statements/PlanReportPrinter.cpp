#include "statements/PlanReportPrinter.h"

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/GridPrintPreview.h"
#include "platform/grid/SpreadsheetGrid.h"

#include "model/Error.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/ReportFrame.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/services/PrintService.h"
#include "statements/ReportPageSetup.h"
#include "statements/ReportWindow.h"
#include "statements/logic/PrintValues.h"
#include "statements/logic/ReportYearView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace cindral {

namespace {

constexpr int kPanelHeight = 41;  // 615 twips
// The preview's date line stands a little in from the centre.
const QString kPreviewIndent = QStringLiteral("     ");

}  // namespace

RPTPreview::RPTPreview(const SpreadsheetGrid& grid, QPrinter& printer, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("RPTPreview"));
    setWindowTitle(QStringLiteral("Report Preview"));
    if (main != nullptr) setGeometry(main->geometry());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFixedHeight(kPanelHeight);
    auto* row = new QHBoxLayout(panel);
    zoom_ = new QPushButton(QStringLiteral("&Zoom"), panel);
    zoom_->setObjectName(QStringLiteral("ZoomButton"));
    zoom_->setToolTip(QStringLiteral("Zoom In/Out"));
    back_ = new QPushButton(QStringLiteral("< &Back"), panel);
    back_->setObjectName(QStringLiteral("CloseButton"));
    back_->setToolTip(QStringLiteral("Return to Plan Preview"));
    back_->setAutoDefault(false);
    zoom_->setAutoDefault(false);
    row->addWidget(zoom_);
    row->addWidget(back_);
    row->addStretch(1);
    layout->addWidget(panel);
    preview_ = new GridPrintPreview(grid, printer, this);
    preview_->setObjectName(QStringLiteral("Preview1"));
    layout->addWidget(preview_, 1);
    connect(zoom_, &QPushButton::clicked, preview_, &GridPrintPreview::ToggleZoom);
    connect(preview_, &GridPrintPreview::doubleClicked, preview_, &GridPrintPreview::ToggleZoom);
    connect(back_, &QPushButton::clicked, this, &QDialog::reject);
}

PlanReportPrinter::PlanReportPrinter(const WindowContext& context, DialogRunner runPreview, PlanReportOutput* exporter,
                                     PagePrinter printPage)
    : context_(context), runPreview_(std::move(runPreview)), exporter_(exporter), printPage_(std::move(printPage)) {}

void PlanReportPrinter::ExportReportTable(const Report& report, const QString& title, ReportTableColumns columns) {
    if (exporter_ == nullptr) throw std::logic_error("no report table export was given to the plan report printer");
    exporter_->ExportReportTable(report, title, columns);
}

void PlanReportPrinter::PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) {
    AppState& state = context_.State;
    PrintService& printer = context_.Svc.Printing;
    SpreadsheetGrid& grid = *window.Grid();
    // Printed or previewed, the printer ends in portrait.
    const ScopeGuard portrait([&printer] { printer.SetOrientation(PageOrientation::Portrait); });

    const int view = ClampYearView(mode.PlanReportView);
    window.ApplyYearView(view, false);
    printer.SetOrientation(PageOrientation::Landscape);
    RaiseLandscapeQuality(printer);
    const int marginLeft = ReportLeftMargin(printer);
    printer.SetCopies(1);

    const QString dateLine = window.Subtitle().trimmed();
    const ReportPageText text{CompanyLine(state), PrintHeading(window.Caption()),
                              mode.PlanPreviewMode ? kPreviewIndent + dateLine : dateLine};
    grid.SetPrintOptions(ReportPrintOptions(marginLeft, ReportPageHeader(text), ReportPageFooter(mode.PlanReportPage)));

    std::optional<SmallSheetType> small;
    if (view != 4 && printer.Orientation() == PageOrientation::Portrait) {
        small.emplace(grid, PortraitFontSize(window.Shown().LargeNumbers));
    }
    if (mode.PlanPreviewMode) {
        Preview(grid, text.Title + QStringLiteral(" - ") + dateLine);
        return;
    }
    const bool printed = printPage_ ? printPage_(grid, printer) : PrintGridJob(grid, printer);
    if (!printed) {
        throw Error("The printer could not print the report page \"" + text.Title.toStdString() +
                    "\". Please check its settings and try again.");
    }
}

void PlanReportPrinter::Preview(const SpreadsheetGrid& grid, const QString& caption) {
    // A preview that cannot be shown is skipped: the plan preview goes on.
    try {
        RPTPreview preview(grid, context_.Svc.Printing.Printer(), context_.Main.Widget());
        preview.setWindowTitle(caption);
        runPreview_(preview);
    } catch (const std::exception&) {
    }
    QCoreApplication::processEvents();
}

}  // namespace cindral
