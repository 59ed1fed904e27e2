#pragma once

#include "platform/grid/GridSheet.h"
#include "platform/grid/PageHeaderText.h"

#include <QFont>
#include <QRectF>

#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace cindral {

// How a grid prints.
struct GridPrintOptions {
    // Twips, measured from the edges of the printer's printable area.
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    // Fit every printed column across the page width (the sheet is only ever shrunk);
    // without it, columns that do not fit go on further pages.
    bool SmartPrint = false;
    PageHeaderText Header;
    PageHeaderText Footer;
    bool GridLines = false;

    bool operator==(const GridPrintOptions&) const = default;
};

// What of the grid's look the printout follows.
struct GridPrintLook {
    QFont Font;
    bool HeaderRowShown = true;
    bool HeaderColumnShown = true;
};

// Lays a sheet out on printer pages and prints it: hidden rows and columns are left out, the
// header row (when shown) repeats at the top of every page, a row page break starts a page.
class GridPrinter {
public:
    GridPrinter(const GridSheet& sheet, GridPrintLook look, GridPrintOptions options);

    int PageCount(QPrinter& printer) const;
    // Prints every page (or the printer's page range) onto the printer; false when the
    // printer cannot be opened.
    bool Print(QPrinter& printer) const;
    // Paints the pages into an open painter on the printer (used by the preview).
    void PaintPages(QPrinter& printer, QPainter& painter) const;
    // Paints every page once into an open painter on a device that lays its pages out from
    // the paper's corner (a PDF writer in full-page mode).
    void PaintPages(QPagedPaintDevice& device, QPainter& painter) const;

private:
    struct Layout;
    Layout Measure(QPagedPaintDevice& device) const;
    void PaintRange(QPagedPaintDevice& device, QPainter& painter, const Layout& layout, int from, int to,
                    int copies) const;
    void PaintPage(QPainter& painter, const Layout& layout, int pageIndex) const;
    // textRect: where the cell's text goes (wider than rect when it runs over empty cells).
    void PaintCell(QPainter& painter, const Layout& layout, int col, int row, const QRectF& rect,
                   const QRectF& textRect) const;
    // Paints the lines of a header or footer from top down (only measures them without a
    // painter); returns their height.
    double PaintHeaderLines(QPainter* painter, const Layout& layout, const PageHeaderText& text, int page,
                            double top) const;

    const GridSheet& sheet_;
    GridPrintLook look_;
    GridPrintOptions options_;
};

}  // namespace cindral
