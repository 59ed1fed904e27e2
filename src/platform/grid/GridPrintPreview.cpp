/*
 * Shows a grid's printout in a QPrintPreviewWidget embedded in this widget, or in the standard
 * QPrintPreviewDialog. Both routes paint through PaintGrid, which keeps the printer in full-page
 * mode only while the pages are drawn. Double clicks inside the preview are reported through
 * doubleClicked, and ToggleZoom switches between fitting the page in view and showing it at full
 * size.
 */
#include "platform/grid/GridPrintPreview.h"

#include "platform/grid/SpreadsheetGrid.h"

#include <QEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace cindral {

namespace {

// Paints from the paper's corner, as the grid prints, and leaves the printer as it was for
// the jobs that follow.
void PaintGrid(const SpreadsheetGrid& grid, QPrinter* printer) {
    const bool fullPage = printer->fullPage();
    printer->setFullPage(true);
    {
        // The painter is scoped so that it ends before the printer's full-page setting is
        // restored.
        QPainter painter(printer);
        grid.Printout().PaintPages(*printer, painter);
    }
    printer->setFullPage(fullPage);
}

}  // namespace

GridPrintPreview::GridPrintPreview(const SpreadsheetGrid& grid, QPrinter& printer, QWidget* parent)
    : QWidget(parent), grid_(grid), preview_(new QPrintPreviewWidget(&printer, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview_);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { PaintGrid(grid_, target); });
    // The preview starts fitted in view, matching zoomedIn_ being false.
    preview_->fitInView();
    // The pages are drawn in the preview's viewport: its double clicks are the preview's.
    for (QWidget* child : preview_->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool GridPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    // The double click is only observed here; the base filter decides whether the event goes on.
    if (event->type() == QEvent::MouseButtonDblClick) Q_EMIT doubleClicked();
    return QWidget::eventFilter(watched, event);
}

void GridPrintPreview::ToggleZoom() {
    zoomedIn_ = !zoomedIn_;
    if (zoomedIn_) {
        preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        // A zoom factor of 1.0 shows the page at its actual size.
        preview_->setZoomFactor(1.0);
    } else {
        preview_->fitInView();
    }
}

int GridPrintPreview::PageCount() const {
    return preview_->pageCount();
}

void GridPrintPreview::Refresh() {
    // updatePreview makes the widget emit paintRequested again, so the grid is measured and
    // painted afresh.
    preview_->updatePreview();
}

void ShowGridPrintPreviewDialog(const SpreadsheetGrid& grid, QPrinter& printer, const QString& title, QWidget* parent) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The lambda keeps the grid by reference, which holds because exec blocks until the dialog
    // closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&grid](QPrinter* target) { PaintGrid(grid, target); });
    dialog.exec();
}

}  // namespace cindral
