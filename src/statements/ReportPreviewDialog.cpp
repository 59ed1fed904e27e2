/*
 * Builds the modal report preview. A fixed-height button panel sits above a GridPrintPreview of
 * the grid on the given printer, stacked with no margins or spacing. Both the Zoom button and a
 * double click on the page call ToggleZoom, and Back rejects the dialog. Every widget is created
 * as a child of the dialog, so the dialog owns it.
 */
#include "statements/ReportPreviewDialog.h"

#include "platform/grid/GridPrintPreview.h"
#include "platform/grid/SpreadsheetGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace cindral {

namespace {

// 615 twips at 15 twips a pixel gives 41 pixels.
constexpr int kPanelHeight = 41;  // 615 twips

}  // namespace

ReportPreviewDialog::ReportPreviewDialog(const SpreadsheetGrid& grid, QPrinter& printer, QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("RPTPreview"));
    setWindowTitle(QStringLiteral("Report Preview"));
    // The dialog starts with the main window's geometry and so covers it; without a main window it
    // keeps Qt's default placement.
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
    // With auto-default off, Enter presses neither button.
    back_->setAutoDefault(false);
    zoom_->setAutoDefault(false);
    row->addWidget(zoom_);
    row->addWidget(back_);
    row->addStretch(1);
    layout->addWidget(panel);
    preview_ = new GridPrintPreview(grid, printer, this);
    preview_->setObjectName(QStringLiteral("Preview1"));
    // The stretch factor of 1 gives the preview all the height the panel leaves.
    layout->addWidget(preview_, 1);
    connect(zoom_, &QPushButton::clicked, preview_, &GridPrintPreview::ToggleZoom);
    connect(preview_, &GridPrintPreview::doubleClicked, preview_, &GridPrintPreview::ToggleZoom);
    connect(back_, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace cindral
