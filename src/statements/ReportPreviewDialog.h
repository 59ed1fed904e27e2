#pragma once

#include <QDialog>

class QPrinter;
class QPushButton;

namespace cindral {

class GridPrintPreview;
class SpreadsheetGrid;

// The modal "Report Preview" window of a plan report page over the main window: "&Zoom"
// switches between the whole page and a close-up (so does a double click on the page), and
// "< &Back" (or Esc) returns to the plan preview.
class ReportPreviewDialog final : public QDialog {
    Q_OBJECT

public:
    ReportPreviewDialog(const SpreadsheetGrid& grid, QPrinter& printer, QWidget* main);

    GridPrintPreview* Preview() const { return preview_; }
    QPushButton* ZoomButton() const { return zoom_; }
    QPushButton* CloseButton() const { return back_; }

private:
    GridPrintPreview* preview_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace cindral
