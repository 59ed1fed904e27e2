/*
 * Lays a GridSheet out on printed pages and paints them. Measure converts column widths (character
 * units), row heights (points) and margins (twips) into device pixels, keeps the visible columns
 * and rows, and can shrink the sheet to fit the width. It then splits the sheet into column bands
 * and row pages, ordered band by band. PaintPage draws the header and footer lines, the header row
 * and column repeated on each page, and every cell through PaintCell. Each PageCount and
 * PaintPages call measures afresh, and the QPrinter entry points hold FullPageScope around the
 * work.
 */
#include "platform/grid/GridPrinter.h"

#include "platform/grid/OneLineText.h"

#include <QFontMetricsF>
#include <QMap>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace cindral {

namespace {

// Margins in the print options are in twips, 1440 to the inch.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kPointsPerInch = 72.0;
// Space between a cell's edge and its text, in points.
constexpr double kPaddingPoints = 2.0;

// Paints from the paper's corner while the grid prints, whatever the caller had set.
class FullPageScope {
public:
    // The previous mode is recorded before full page is forced, and the destructor restores it on
    // every return path.
    explicit FullPageScope(QPrinter& printer) : printer_(printer), wasFullPage_(printer.fullPage()) {
        printer_.setFullPage(true);
    }
    ~FullPageScope() { printer_.setFullPage(wasFullPage_); }
    FullPageScope(const FullPageScope&) = delete;
    FullPageScope& operator=(const FullPageScope&) = delete;

private:
    QPrinter& printer_;
    bool wasFullPage_;
};

QString PrintedText(const GridCell& cell) {
    QString text = cell.Type.Display(cell.Value);
    // Lone carriage returns also become newlines here, so the line count in Measure includes them.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

// All lengths are in device pixels, unscaled. Measure fills the layout once, and the painting
// methods only read it, apart from the mutable caches.
struct GridPrinter::Layout {
    double Resolution = 72;
    double Padding = 2;
    QRectF Area;
    double HeaderHeight = 0;
    double FooterHeight = 0;
    double Scale = 1;
    double HeaderColumnWidth = 0;  // 0 when the row-header column is not printed
    double HeaderRowHeight = 0;    // 0 when the column-header row is not printed
    std::vector<int> Columns;
    std::vector<double> ColumnWidths;
    std::vector<int> Rows;
    std::vector<double> RowHeights;
    struct Page {
        std::size_t FirstColumn = 0, EndColumn = 0;  // indexes into Columns, end exclusive
        std::size_t FirstRow = 0, EndRow = 0;        // indexes into Rows, end exclusive
    };
    std::vector<Page> Pages;
    // The cell texts of one line, each laid out once.
    mutable OneLineTexts Texts;
    // The line spacing of the cell fonts by size and weight, measured on the printer.
    mutable QMap<QPair<int, bool>, double> LineSpacings;
    QPaintDevice* Device = nullptr;
    QFont BaseFont;

    // The point size of CellFont(style).
    double CellPointSize(const CellStyle& style) const {
        return style.FontSize > 0 ? style.FontSize : BaseFont.pointSizeF();
    }
    QFont CellFont(const CellStyle& style) const {
        QFont font = BaseFont;
        if (style.FontSize > 0) font.setPointSizeF(style.FontSize);
        font.setBold(style.Bold);
        return font;
    }
    // Sizes are keyed in hundredths of a point, so near-equal floating sizes share an entry; for
    // example, 9.996 and 10.004 both give the key 1000.
    static QPair<int, bool> SpacingKey(double points, bool bold) { return {qRound(points * 100), bold}; }
    double LineSpacingOf(const QFont& font) const {
        const QPair<int, bool> key = SpacingKey(font.pointSizeF(), font.bold());
        auto it = LineSpacings.find(key);
        // Spacing is measured on the device, so it reflects the printer's resolution rather than
        // the screen's.
        if (it == LineSpacings.end()) it = LineSpacings.insert(key, QFontMetricsF(font, Device).lineSpacing());
        return it.value();
    }
    // LineSpacingOf(CellFont(style)), the font made only the first time its size and weight come.
    double CellLineSpacing(const CellStyle& style) const {
        // The cache is checked before any font is built, so a QFont is made only on a miss.
        const auto it = LineSpacings.constFind(SpacingKey(CellPointSize(style), style.Bold));
        return it != LineSpacings.cend() ? it.value() : LineSpacingOf(CellFont(style));
    }
};

GridPrinter::GridPrinter(const GridSheet& sheet, GridPrintLook look, GridPrintOptions options)
    : sheet_(sheet), look_(std::move(look)), options_(std::move(options)) {}

GridPrinter::Layout GridPrinter::Measure(QPagedPaintDevice& device) const {
    Layout layout;
    layout.Device = &device;
    layout.BaseFont = look_.Font;
    // The horizontal logical DPI serves for both axes.
    layout.Resolution = device.logicalDpiX();
    const double pixelsPerTwip = layout.Resolution / kTwipsPerInch;
    const double pixelsPerPoint = layout.Resolution / kPointsPerInch;
    layout.Padding = kPaddingPoints * pixelsPerPoint;

    QPageLayout page = device.pageLayout();
    const QRectF paper = page.fullRectPixels(qRound(layout.Resolution));
    // Switching to points makes minimumMargins come back in points, which pixelsPerPoint then
    // converts.
    page.setUnits(QPageLayout::Point);
    const QMarginsF minimum = page.minimumMargins() * pixelsPerPoint;
    // The printable area is the paper less the printer's minimum margins and the user margins; for
    // example, at 600 dpi a 720-twip left margin adds 300 pixels.
    layout.Area = QRectF(QPointF(minimum.left() + options_.MarginLeft * pixelsPerTwip,
                                 minimum.top() + options_.MarginTop * pixelsPerTwip),
                         QPointF(paper.width() - minimum.right() - options_.MarginRight * pixelsPerTwip,
                                 paper.height() - minimum.bottom() - options_.MarginBottom * pixelsPerTwip));

    // With a null painter, PaintHeaderLines only measures; page 1's lines give the height reserved
    // on every page.
    layout.HeaderHeight = PaintHeaderLines(nullptr, layout, options_.Header, 1, 0);
    layout.FooterHeight = PaintHeaderLines(nullptr, layout, options_.Footer, 1, 0);

    auto columnWidth = [&](int col) {
        return sheet_.ColumnWidth(col) * GridSheet::CharacterUnitPoints * pixelsPerPoint;
    };
    auto rowHeight = [&](int row, int firstCol) {
        const GridRowInfo& info = sheet_.RowInfo(row);
        // A fixed row height in points takes precedence over measuring the row's content.
        if (info.Height > 0) return info.Height * pixelsPerPoint;
        // An automatic height is at least one line of the base font, or the tallest cell's line
        // count times its font's spacing, plus padding above and below; e.g. 3 lines at 14 px with
        // 4 px padding gives 50.
        double height = layout.LineSpacingOf(look_.Font);
        auto measure = [&](int col) {
            const GridCell& cell = sheet_.At(col, row);
            const double lines = double(PrintedText(cell).count(QLatin1Char('\n')) + 1);
            height = std::max(height, lines * layout.CellLineSpacing(cell.Style));
        };
        // Only printed columns are measured, so the lambda reads layout.Columns and must run after
        // the column loop fills it.
        if (firstCol == 0) measure(0);
        for (int col : layout.Columns) measure(col);
        return height + 2 * layout.Padding;
    };

    if (look_.HeaderColumnShown && !sheet_.ColumnInfo(0).Hidden) layout.HeaderColumnWidth = columnWidth(0);
    for (int col = 1; col <= sheet_.ColumnCount(); ++col) {
        if (sheet_.ColumnInfo(col).Hidden) continue;
        layout.Columns.push_back(col);
        layout.ColumnWidths.push_back(columnWidth(col));
    }
    // A row-header column that is not printed is left out of the row height measurement.
    const int firstCol = layout.HeaderColumnWidth > 0 ? 0 : 1;
    if (look_.HeaderRowShown) layout.HeaderRowHeight = rowHeight(0, firstCol);
    for (int row = 1; row <= sheet_.RowCount(); ++row) {
        if (sheet_.RowInfo(row).Hidden) continue;
        layout.Rows.push_back(row);
        layout.RowHeights.push_back(rowHeight(row, firstCol));
    }

    const double gridWidth = layout.Area.width();
    // The height is at least one pixel, so the page row budget below never goes negative from the
    // area alone.
    const double gridHeight = std::max(1.0, layout.Area.height() - layout.HeaderHeight - layout.FooterHeight);
    double totalWidth = layout.HeaderColumnWidth;
    for (double width : layout.ColumnWidths) totalWidth += width;
    // Scaling only shrinks, never enlarges; for example, a sheet 1000 px wide in an 800 px area
    // prints at 0.8.
    if (options_.SmartPrint && totalWidth > gridWidth && totalWidth > 0) layout.Scale = gridWidth / totalWidth;

    // Column bands across, each as many columns as fit beside the row-header column.
    std::vector<std::pair<std::size_t, std::size_t>> bands;
    // Half a pixel of slack: a sheet scaled to fit must not lose its last column to rounding.
    const double bandWidth = gridWidth / layout.Scale - layout.HeaderColumnWidth + 0.5;
    // The empty() test yields one band even with no visible columns; the end == first break then
    // stops the loop. A band always takes at least one column, even one wider than the band.
    for (std::size_t first = 0; first < layout.Columns.size() || bands.empty();) {
        std::size_t end = first;
        double used = 0;
        while (end < layout.Columns.size() && (end == first || used + layout.ColumnWidths[end] <= bandWidth)) {
            used += layout.ColumnWidths[end];
            ++end;
        }
        bands.emplace_back(first, end);
        if (end == first) break;
        first = end;
    }
    // Row pages down, the header row repeated on each.
    std::vector<std::pair<std::size_t, std::size_t>> rowPages;
    const double pageRows = gridHeight / layout.Scale - layout.HeaderRowHeight;
    // A row flagged PageBreak starts a new page unless it is already the page's first row. A row
    // taller than the page is placed alone on its page.
    for (std::size_t first = 0; first < layout.Rows.size() || rowPages.empty();) {
        std::size_t end = first;
        double used = 0;
        while (end < layout.Rows.size()) {
            const bool breakHere = end > first && sheet_.RowInfo(layout.Rows[end]).PageBreak;
            if (breakHere || (end > first && used + layout.RowHeights[end] > pageRows)) break;
            used += layout.RowHeights[end];
            ++end;
        }
        rowPages.emplace_back(first, end);
        if (end == first) break;
        first = end;
    }
    // Pages run band by band: 2 bands with 3 row pages give 6 pages, and page 4 is the second
    // band's first row page.
    for (const auto& band : bands) {
        for (const auto& rows : rowPages) layout.Pages.push_back({band.first, band.second, rows.first, rows.second});
    }
    return layout;
}

double GridPrinter::PaintHeaderLines(QPainter* painter, const Layout& layout, const PageHeaderText& text, int page,
                                     double top) const {
    const QString family = look_.Font.family();
    // A font without a point size (pointSizeF <= 0) falls back to 10 points.
    const double baseSize = look_.Font.pointSizeF() > 0 ? look_.Font.pointSizeF() : 10;
    double y = top;
    for (const HeaderLine& line : text.Lines(page, family, baseSize)) {
        QFont lineFont(family);
        lineFont.setPointSizeF(line.PointSize);
        const QFontMetricsF lineMetrics(lineFont, layout.Device);
        const double ascent = lineMetrics.ascent();
        if (painter != nullptr) {
            // Parts 0, 1 and 2 are placed left, centred and right within the area; any further
            // part starts at the left edge.
            for (std::size_t part = 0; part < line.Parts.size(); ++part) {
                std::vector<std::pair<QFont, QString>> runs;
                // The widths of all runs are summed first, so centred and right-hand parts can be
                // placed before any of them is drawn.
                double width = 0;
                for (const HeaderRun& run : line.Parts[part]) {
                    QFont font(run.FontFamily.isEmpty() ? family : run.FontFamily);
                    font.setPointSizeF(run.PointSize);
                    font.setBold(run.Bold);
                    font.setItalic(run.Italic);
                    font.setUnderline(run.Underline);
                    width += QFontMetricsF(font, layout.Device).horizontalAdvance(run.Text);
                    runs.emplace_back(font, run.Text);
                }
                double x = layout.Area.left();
                if (part == 1) x = layout.Area.center().x() - width / 2;
                if (part == 2) x = layout.Area.right() - width;
                for (const auto& [font, runText] : runs) {
                    painter->setFont(font);
                    painter->drawText(QPointF(x, y + ascent), runText);
                    x += QFontMetricsF(font, layout.Device).horizontalAdvance(runText);
                }
            }
        }
        // The advance is the same whether painting or only measuring, so Measure reserves exactly
        // what is drawn.
        y += lineMetrics.lineSpacing();
    }
    return y - top;
}

void GridPrinter::PaintCell(QPainter& painter, const Layout& layout, int col, int row, const QRectF& rect,
                            const QRectF& textRect) const {
    const GridCell& cell = sheet_.At(col, row);
    const CellStyle& style = cell.Style;
    // Header cells always get the grey frame, even when grid lines are off.
    const bool header = col == 0 || row == 0;
    if (style.Background.isValid()) painter.fillRect(rect, style.Background);
    if (options_.GridLines || header) {
        // A zero-width pen is cosmetic, one device pixel at any scale.
        painter.setPen(QPen(QColor(160, 160, 160), 0));
        painter.drawRect(rect);
    }
    const QRectF inner = rect.adjusted(layout.Padding, 0, -layout.Padding, 0);
    const QRectF textInner = textRect.adjusted(layout.Padding, 0, -layout.Padding, 0);
    if (cell.Type.Kind() == CellKind::Check) {
        // The check box takes 60% of the shorter inner side, is centred, and a tick is drawn as a
        // cross.
        const double side = std::min(inner.height(), inner.width()) * 0.6;
        const QRectF box(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(box);
        if (cell.Value.Number != 0) {
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
        }
    } else {
        const QString text = PrintedText(cell);
        if (!text.isEmpty()) {
            Qt::Alignment align = style.Alignment;
            if (!(align & Qt::AlignHorizontal_Mask)) {
                align |=
                    header && row == 0 ? Qt::AlignHCenter : (cell.Type.IsNumber() ? Qt::AlignRight : Qt::AlignLeft);
            }
            if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;
            // A font set anew is looked up anew on the device: cells in the font of the cell
            // before keep the one looked up.
            const QFont font = layout.CellFont(style);
            if (painter.font() != font) painter.setFont(font);
            painter.setPen(style.TextColor.isValid() ? style.TextColor : QColor(Qt::black));
            // Column captions wrap onto further lines, as on screen; every other text stands on
            // one line, laid out once for all the cells that show it.
            if (row != 0 && !(align & Qt::AlignJustify) && OneLineTexts::Drawable(painter, text)) {
                layout.Texts.Draw(painter, textInner, align, text);
            } else {
                const int wrap = row == 0 ? Qt::TextWordWrap : 0;
                painter.drawText(textInner, static_cast<int>(align) | Qt::TextIncludeTrailingSpaces | wrap, text);
            }
        }
    }
    if (style.BorderSides) {
        QPen pen(style.BorderColor.isValid() ? style.BorderColor : QColor(Qt::black));
        pen.setStyle(style.BorderStyle);
        // Borders are one pixel at 96 dpi, scaled to the device; at 600 dpi that is 6.25 pixels.
        pen.setWidthF(layout.Resolution / 96.0);
        painter.setPen(pen);
        if (style.BorderSides & BorderSide::Top) painter.drawLine(rect.topLeft(), rect.topRight());
        if (style.BorderSides & BorderSide::Bottom) painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        if (style.BorderSides & BorderSide::Left) painter.drawLine(rect.topLeft(), rect.bottomLeft());
        if (style.BorderSides & BorderSide::Right) painter.drawLine(rect.topRight(), rect.bottomRight());
    }
}

void GridPrinter::PaintPage(QPainter& painter, const Layout& layout, int pageIndex) const {
    // pageIndex is zero-based and must be below Pages.size(); the header and footer text receive
    // the one-based number.
    const Layout::Page& page = layout.Pages[static_cast<std::size_t>(pageIndex)];
    const int pageNumber = pageIndex + 1;
    painter.setPen(Qt::black);
    PaintHeaderLines(&painter, layout, options_.Header, pageNumber, layout.Area.top());
    // The footer is placed so that it ends at the bottom of the area.
    PaintHeaderLines(&painter, layout, options_.Footer, pageNumber, layout.Area.bottom() - layout.FooterHeight);

    painter.save();
    // Header and footer are drawn unscaled; only the grid is moved below the header and scaled.
    painter.translate(layout.Area.left(), layout.Area.top() + layout.HeaderHeight);
    painter.scale(layout.Scale, layout.Scale);
    // The clip is in scaled units, so an over-tall row or an over-wide single column is cut off at
    // the footer and right edge.
    painter.setClipRect(QRectF(0, 0, layout.Area.width() / layout.Scale,
                               (layout.Area.height() - layout.HeaderHeight - layout.FooterHeight) / layout.Scale));
    auto paintRow = [&](int row, double y, double height) {
        double x = 0;
        if (layout.HeaderColumnWidth > 0) {
            const QRectF rect(x, y, layout.HeaderColumnWidth, height);
            PaintCell(painter, layout, 0, row, rect, rect);
            x += layout.HeaderColumnWidth;
        }
        for (std::size_t c = page.FirstColumn; c < page.EndColumn; ++c) {
            const QRectF rect(x, y, layout.ColumnWidths[c], height);
            // A text running over the empty cells after it, as far as they are on the page.
            const int end = row > 0 ? sheet_.OverflowEndColumn(layout.Columns[c], row) : layout.Columns[c];
            double textWidth = rect.width();
            for (std::size_t n = c + 1; n < page.EndColumn && layout.Columns[n] <= end; ++n)
                textWidth += layout.ColumnWidths[n];
            PaintCell(painter, layout, layout.Columns[c], row, rect, QRectF(x, y, textWidth, height));
            x += layout.ColumnWidths[c];
        }
    };
    double y = 0;
    // The header row heads every page.
    if (layout.HeaderRowHeight > 0) {
        paintRow(0, y, layout.HeaderRowHeight);
        y += layout.HeaderRowHeight;
    }
    for (std::size_t r = page.FirstRow; r < page.EndRow; ++r) {
        paintRow(layout.Rows[r], y, layout.RowHeights[r]);
        y += layout.RowHeights[r];
    }
    painter.restore();
}

int GridPrinter::PageCount(QPrinter& printer) const {
    // Full-page mode is set before measuring, so the page layout matches the one used when
    // painting.
    const FullPageScope fullPage(printer);
    return static_cast<int>(Measure(printer).Pages.size());
}

void GridPrinter::PaintPages(QPrinter& printer, QPainter& painter) const {
    const FullPageScope fullPage(printer);
    const Layout layout = Measure(printer);
    const int count = static_cast<int>(layout.Pages.size());
    int from = 1;
    int to = count;
    // A page range clamps to the page count and is never shorter than from; with 12 pages, 3..0
    // prints page 3 only, and 15..20 prints nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = std::min(count, std::max(from, printer.toPage()));
    }
    // A printer that makes copies itself gets one pass; otherwise all pages are painted copyCount
    // times, the first copy complete before the second.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    PaintRange(printer, painter, layout, from, to, copies);
}

void GridPrinter::PaintPages(QPagedPaintDevice& device, QPainter& painter) const {
    // This overload sets no full-page mode and no range: every page is painted once.
    const Layout layout = Measure(device);
    PaintRange(device, painter, layout, 1, static_cast<int>(layout.Pages.size()), 1);
}

void GridPrinter::PaintRange(QPagedPaintDevice& device, QPainter& painter, const Layout& layout, int from, int to,
                             int copies) const {
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = from; page <= to; ++page) {
            // newPage comes only between pages, since the painter's begin already opened the first
            // one.
            if (!first) device.newPage();
            first = false;
            PaintPage(painter, layout, page - 1);
        }
    }
}

bool GridPrinter::Print(QPrinter& printer) const {
    const FullPageScope fullPage(printer);
    QPainter painter;
    // A painter that cannot begin on the printer makes Print return false without painting;
    // otherwise the result is that of end().
    if (!painter.begin(&printer)) return false;
    PaintPages(printer, painter);
    return painter.end();
}

}  // namespace cindral
