#pragma once

#include <QString>
#include <QWidget>

class QPrinter;
class QPrintPreviewWidget;

namespace cindral {

class SpreadsheetGrid;

// The pages a grid prints with its print options, shown as the printer would print them.
// A window of its own (with its buttons) places it; the grid and printer must outlive it.
class GridPrintPreview final : public QWidget {
    Q_OBJECT

public:
    GridPrintPreview(const SpreadsheetGrid& grid, QPrinter& printer, QWidget* parent = nullptr);

    // Switches between the whole page and a close-up at full size.
    void ToggleZoom();
    bool IsZoomedIn() const { return zoomedIn_; }
    int PageCount() const;
    // Lays the pages out again after the grid or the printer changed.
    void Refresh();

Q_SIGNALS:
    // The user double-clicked the pages.
    void doubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const SpreadsheetGrid& grid_;
    QPrintPreviewWidget* preview_ = nullptr;
    bool zoomedIn_ = false;
};

// The grid's pages in the standard print preview dialog, modal over the parent; printing
// from the dialog prints the grid. Returns when the dialog closes.
void ShowGridPrintPreviewDialog(const SpreadsheetGrid& grid, QPrinter& printer, const QString& title,
                                QWidget* parent = nullptr);

}  // namespace cindral
