/*
 * Prints a 40 by 26 report grid through a PDF print service into a file in a temporary folder,
 * then reads the PDF's text, page by page, to check headers, footers, shown and hidden cells,
 * SmartPrint fitting, row page breaks, page ranges and font-driven row heights. SetUp leaves the
 * year-1 view: columns 14 to 40 hidden except 38, and row 12 hidden. Further tests cover the
 * preview widget and dialog, and text running over empty cells, both on screen and in GridSheet's
 * column arithmetic.
 */
#include "platform/grid/GridPrintPreview.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/SpreadsheetGrid.h"
#include "platform/services/PrintService.h"

#include "support/PdfText.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A monthly report: captions, 36 months and 3 years, headers hidden, printed through the
// PDF sink of the print service.
class ReportPrint : public ::testing::Test {
protected:
    void SetUp() override {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(8.25);
        grid.SetGridFont(font);
        grid.SetColumnCount(40);
        grid.SetRowCount(26);
        grid.SetHeaderRowVisible(false);
        grid.SetHeaderColumnVisible(false);
        grid.SetColumnWidth(1, 18.62);
        for (int col = 2; col <= 40; ++col) grid.SetColumnWidth(col, 8);
        for (int row = 1; row <= 26; ++row) grid.SetText(1, row, QStringLiteral("Caption%1").arg(row));
        // The trailing space lets a search for "V2 " tell column 2 apart from V20 to V29.
        for (int col = 2; col <= 40; ++col) grid.SetText(col, 2, QStringLiteral("V%1 ").arg(col));
        // Row 12's caption is overwritten and the row hidden, so its absence from a page shows
        // hidden rows are skipped.
        grid.SetText(1, 12, QStringLiteral("HiddenLine"));
        grid.SetRowHidden(12, true);
        grid.SetBorder(GridRange::Block(2, 8, 40, 8), BorderSide::Top | BorderSide::Bottom);
        // Year 1 view.
        for (int col = 14; col <= 40; ++col) grid.SetColumnHidden(col, col != 38);
        // The PDF goes into the temporary folder, so it is removed along with the fixture.
        output = dir.filePath(QStringLiteral("report.pdf"));
        printing = std::make_unique<PdfPrintService>(output);
    }

    GridPrintOptions ReportOptions(const QString& company, const QString& page) const {
        GridPrintOptions options;
        options.MarginTop = 540;
        options.SmartPrint = true;
        // Text() parts are printed as given: the test's company name holds code-like "/n" and "/p"
        // and is found verbatim on the page.
        options.Header.Codes(QStringLiteral("/fn\"Arial\"/c/fz\"14\""))
            .Text(company)
            .Codes(QStringLiteral("/c/fz\"10\"/n/c/fz\"12\""))
            .Text(QStringLiteral("Cash Plan"))
            .Codes(QStringLiteral("/n/c/fz\"10\""))
            .Text(QStringLiteral("For years ending Dec - 2025, 2026, 2027"))
            .Codes(QStringLiteral("/n/c/fz\"10\""));
        // An empty page text gives no footer.
        if (!page.isEmpty()) options.Footer.Codes(QStringLiteral("/fn\"Arial\"/r/fz\"12\"")).Text(page);
        return options;
    }

    QTemporaryDir dir;
    QString output;
    std::unique_ptr<PdfPrintService> printing;
    SpreadsheetGrid grid;
};

TEST_F(ReportPrint, PageCarriesHeaderFooterAndOnlyShownCells) {
    grid.SetPrintOptions(ReportOptions(QStringLiteral("Smith /n & /p Sons"), QStringLiteral("7")));
    // Column 13 and column 38 must be printed, column 14 and 39 not.
    ASSERT_TRUE(printing->SetOrientation(PageOrientation::Landscape));
    ASSERT_TRUE(grid.Print(printing->Printer()));
    const QStringList pages = testing::PdfPages(output);
    ASSERT_EQ(pages.size(), 1);
    const QString page = pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("Smith /n & /p Sons"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Cash Plan")));
    EXPECT_TRUE(page.contains(QStringLiteral("For years ending Dec - 2025, 2026, 2027")));
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("7")));
    EXPECT_TRUE(page.contains(QStringLiteral("Caption11")));
    EXPECT_TRUE(page.contains(QStringLiteral("V13")));
    EXPECT_TRUE(page.contains(QStringLiteral("V38")));
    EXPECT_FALSE(page.contains(QStringLiteral("HiddenLine")));
    EXPECT_FALSE(page.contains(QStringLiteral("V14")));
    EXPECT_FALSE(page.contains(QStringLiteral("V39")));
    // Company, title and period stand in this order above the grid.
    EXPECT_LT(page.indexOf(QStringLiteral("Smith")), page.indexOf(QStringLiteral("Cash Plan")));
    EXPECT_LT(page.indexOf(QStringLiteral("Cash Plan")), page.indexOf(QStringLiteral("For years")));
    EXPECT_LT(page.indexOf(QStringLiteral("For years")), page.indexOf(QStringLiteral("Caption1")));
}

TEST_F(ReportPrint, SmartPrintFitsEveryColumnOnOnePage) {
    for (int col = 2; col <= 40; ++col) grid.SetColumnHidden(col, false);
    // All columns are unhidden first; with SmartPrint on, all 40 fit one page.
    GridPrintOptions options = ReportOptions(QStringLiteral("Shop"), {});
    grid.SetPrintOptions(options);
    EXPECT_EQ(grid.PageCount(printing->Printer()), 1);
    ASSERT_TRUE(grid.Print(printing->Printer()));
    const QString page = testing::PdfToText(output);
    EXPECT_TRUE(page.contains(QStringLiteral("V2")));
    EXPECT_TRUE(page.contains(QStringLiteral("V40")));

    // Without it the columns go on to further pages, which repeat nothing but the header.
    options.SmartPrint = false;
    // The footer ends each page with its number: the first page ends with 1 and the last with the
    // page count.
    options.Footer = PageHeaderText::FromCodes(QStringLiteral("/r/p"));
    grid.SetPrintOptions(options);
    const int pageCount = grid.PageCount(printing->Printer());
    EXPECT_GT(pageCount, 1);
    ASSERT_TRUE(grid.Print(printing->Printer()));
    const QStringList pages = testing::PdfPages(output);
    ASSERT_EQ(pages.size(), pageCount);
    EXPECT_TRUE(pages.last().contains(QStringLiteral("V40")));
    // The last page holds V40 but not column 2, so columns continue onto further pages rather than
    // repeating.
    EXPECT_FALSE(pages.last().contains(QStringLiteral("V2 ")));
    EXPECT_TRUE(pages.last().trimmed().endsWith(QString::number(pageCount)));
    EXPECT_TRUE(pages[0].trimmed().endsWith(QStringLiteral("1")));
}

TEST_F(ReportPrint, RowPageBreaksAndPageRange) {
    // The break puts row 20 at the top of a second page.
    grid.SetRowPageBreak(20, true);
    GridPrintOptions options = ReportOptions(QStringLiteral("Shop"), {});
    options.Footer = PageHeaderText::FromCodes(QStringLiteral("/fn\"Arial\"/r/fz\"12\"/p"));
    grid.SetPrintOptions(options);
    ASSERT_TRUE(grid.Print(printing->Printer()));
    QStringList pages = testing::PdfPages(output);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Caption19")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Caption20")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Caption20")));
    EXPECT_TRUE(pages[1].trimmed().endsWith(QStringLiteral("2")));

    // Printing only page 2 yields a single page, which holds the last caption.
    printing->SetPageRange(2, 2);
    ASSERT_TRUE(grid.Print(printing->Printer()));
    pages = testing::PdfPages(output);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Caption26")));
}

// A row is as tall as the line of the largest font among its printed cells: 24-point bold text in
// a printed column puts fewer rows on a page, in a hidden column it changes nothing.
TEST_F(ReportPrint, ARowIsAsTallAsTheLargestFontOfItsPrintedCells) {
    // 120 rows span several pages, so a taller row shows as more pages.
    grid.SetRowCount(120);
    grid.SetPrintOptions(ReportOptions(QStringLiteral("Shop"), {}));
    const int plain = grid.PageCount(printing->Printer());
    const auto withLargeFontIn = [this](int col) {
        grid.SetFontSize(GridRange::Block(col, 1, col, 120), 24);
        grid.SetBold(GridRange::Block(col, 1, col, 120), true);
        return grid.PageCount(printing->Printer());
    };
    // Column 20 is hidden in the year-1 view, so its large font changes nothing; column 38 is
    // printed, and its font at least doubles the page count.
    EXPECT_EQ(withLargeFontIn(20), plain);  // hidden
    EXPECT_GE(withLargeFontIn(38), plain * 2);
}

TEST_F(ReportPrint, PreviewShowsThePagesThePrinterWouldPrint) {
    grid.SetRowPageBreak(20, true);
    grid.SetPrintOptions(ReportOptions(QStringLiteral("Shop"), {}));
    // With the break at row 20, the preview shows the same two pages the printer gets; ToggleZoom
    // flips between zoomed in and out.
    GridPrintPreview preview(grid, printing->Printer());
    preview.resize(600, 400);
    preview.show();
    preview.Refresh();
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_FALSE(preview.IsZoomedIn());
    preview.ToggleZoom();
    EXPECT_TRUE(preview.IsZoomedIn());
    preview.ToggleZoom();
    EXPECT_FALSE(preview.IsZoomedIn());
}

TEST_F(ReportPrint, PreviewDialogOpensOnTheGridsPages) {
    grid.SetPrintOptions(ReportOptions(QStringLiteral("Shop"), {}));
    QString title;
    // The zero timer fires inside the modal dialog's own event loop, reads its title and closes
    // it, so the show call can return; the ASSERT there only leaves the lambda.
    QTimer::singleShot(0, [&title] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->close();
    });
    ShowGridPrintPreviewDialog(grid, printing->Printer(), QStringLiteral("Report Preview"));
    EXPECT_EQ(title, QStringLiteral("Report Preview"));
}

// A long label in a narrow column runs on over the empty cells after it only when the grid
// allows it (a PDF keeps clipped text in its text layer, so the screen shows it here).
TEST_F(ReportPrint, LongTextRunsOverEmptyCellsWhenTheGridAllowsIt) {
    grid.SetText(2, 5, QStringLiteral("Form 990-PF (Ret of Priv Foundn)"));
    grid.SetTextOverflow(true);
    grid.resize(900, 400);
    grid.show();
    QApplication::processEvents();
    // The cell is shrunk by 2 pixels each side to skip grid lines, and any pixel darker than
    // mid-gray counts as ink.
    const auto inkIn = [this](int col, int row) {
        const QRect cell = grid.CellRect(col, row).adjusted(2, 2, -2, -2);
        const QImage image = grid.grab(cell).toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) return true;
            }
        }
        return false;
    };
    // With overflow on, the label's ink reaches column 3 of its row but not the row below; with it
    // off, column 3 stays blank.
    EXPECT_TRUE(inkIn(3, 5));
    EXPECT_FALSE(inkIn(3, 6));
    grid.SetTextOverflow(false);
    QApplication::processEvents();
    EXPECT_FALSE(inkIn(3, 5));
}

TEST(GridSheetOverflow, StopsAtTheNextTextAndAtHiddenColumns) {
    GridSheet sheet(6, 2);
    for (int col = 1; col <= 6; ++col) sheet.At(col, 1).Type = CellType::Text(40);
    sheet.At(2, 1).Value.Text = QStringLiteral("long label");
    sheet.At(5, 1).Value.Text = QStringLiteral("next");
    // With overflow off, the label ends in its own column.
    EXPECT_EQ(sheet.OverflowEndColumn(2, 1), 2);  // off by default
    sheet.SetTextOverflow(true);
    // Switched on, it runs to column 4 and stops before column 5, which holds "next"; columns 3
    // and 4 name column 2 as their source, and a cell with its own text has source 0.
    EXPECT_EQ(sheet.OverflowEndColumn(2, 1), 4);
    EXPECT_EQ(sheet.OverflowSourceColumn(3, 1), 2);
    EXPECT_EQ(sheet.OverflowSourceColumn(4, 1), 2);
    EXPECT_EQ(sheet.OverflowSourceColumn(5, 1), 0);  // holds its own text
    // "next" runs on to 6, the last column.
    EXPECT_EQ(sheet.OverflowEndColumn(5, 1), 6);
    EXPECT_EQ(sheet.OverflowSourceColumn(1, 1), 0);
    sheet.ColumnInfo(4).Hidden = true;
    // Hiding column 4 stops the label at 3, and the hidden column has no source.
    EXPECT_EQ(sheet.OverflowEndColumn(2, 1), 3);
    EXPECT_EQ(sheet.OverflowSourceColumn(4, 1), 0);
    sheet.At(2, 1).Style.Alignment = Qt::AlignRight;
    // Right-aligned, the label no longer runs on to the right.
    EXPECT_EQ(sheet.OverflowEndColumn(2, 1), 2);
    EXPECT_EQ(sheet.OverflowSourceColumn(3, 1), 0);
}

}  // namespace
}  // namespace cindral
