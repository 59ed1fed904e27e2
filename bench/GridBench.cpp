// The spreadsheet grid at the sizes the windows use: a report of 40 columns by 60 rows, a
// sheet of 36 months by 20 rows. Runs offscreen unless a display is chosen.
#include "platform/grid/SpreadsheetGrid.h"
#include "platform/services/PrintService.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using cindral::GridRange;
using cindral::SpreadsheetGrid;

// Shapes a report grid, counting columns from 1: a caption column of width 18.62 and 39 value
// columns of width 8, no header row or column, with column 1 frozen.
void MakeReport(SpreadsheetGrid& grid) {
    grid.SetColumnCount(40);
    grid.SetRowCount(60);
    grid.SetHeaderRowVisible(false);
    grid.SetHeaderColumnVisible(false);
    grid.SetColumnWidth(1, 18.62);
    for (int col = 2; col <= 40; ++col) grid.SetColumnWidth(col, 8);
    grid.SetFrozenColumns(1);
}

// The GridRedrawLock is held across all 2,400 cell writes. The round is added to every number, so
// each pass writes new text: row 2, column 5 in round 3 gives "13 ".
void FillReport(SpreadsheetGrid& grid, int round) {
    const cindral::GridRedrawLock lock(grid);
    for (int row = 1; row <= 60; ++row) {
        grid.SetText(1, row, QStringLiteral("Caption %1").arg(row));
        for (int col = 2; col <= 40; ++col) grid.SetText(col, row, QStringLiteral("%1 ").arg(row * col + round));
    }
}

// The grid is sized, shown and painted once before timing, and events are handled after each fill,
// so the timed work includes repainting.
void FillShownReport(benchmark::State& state) {
    SpreadsheetGrid grid;
    MakeReport(grid);
    grid.resize(1000, 600);
    grid.show();
    QApplication::processEvents();
    int round = 0;
    for (auto _ : state) {
        FillReport(grid, ++round);
        QApplication::processEvents();
    }
}
BENCHMARK(FillShownReport)->Unit(benchmark::kMillisecond);

void ApplyYearViews(benchmark::State& state) {
    SpreadsheetGrid grid;
    MakeReport(grid);
    FillReport(grid, 0);
    grid.resize(1000, 600);
    grid.show();
    QApplication::processEvents();
    int view = 0;
    for (auto _ : state) {
        const cindral::GridRedrawLock lock(grid);
        // Cycles through three years of 12 columns: view % 3 of 0, 1 and 2 gives first columns 2,
        // 14 and 26.
        const int first = 2 + 12 * (view % 3);
        for (int col = 2; col <= 40; ++col)
            grid.SetColumnHidden(col, !(col >= first && col < first + 12) && col != 38 + view % 3);
        // Freezing first - 1 columns leaves column 1 as the only visible frozen column, because
        // the columns between it and first are hidden.
        grid.SetFrozenColumns(first - 1);
        grid.SetLeftColumn(first);
        ++view;
    }
}
BENCHMARK(ApplyYearViews)->Unit(benchmark::kMillisecond);

void FillSheetValues(benchmark::State& state) {
    SpreadsheetGrid grid;
    grid.SetColumnCount(36);
    grid.SetRowCount(20);
    // Every cell takes integers between -99,999,999 and 99,999,999; the values written, at most
    // 20,036 plus the round, stay inside that range.
    grid.SetCellType(GridRange::All(), cindral::CellType::Integer(-99999999, 99999999));
    int round = 0;
    for (auto _ : state) {
        ++round;
        const cindral::GridRedrawLock lock(grid);
        for (int row = 1; row <= 20; ++row) {
            for (int col = 1; col <= 36; ++col) grid.SetValue(col, row, row * 1000 + col + round);
        }
    }
}
BENCHMARK(FillSheetValues)->Unit(benchmark::kMicrosecond);

void CopyAndPasteSheet(benchmark::State& state) {
    SpreadsheetGrid grid;
    grid.SetColumnCount(36);
    grid.SetRowCount(20);
    grid.SetCellType(GridRange::All(), cindral::CellType::Integer(-99999999, 99999999));
    for (int row = 1; row <= 20; ++row) {
        for (int col = 1; col <= 36; ++col) grid.SetValue(col, row, row * col);
    }
    for (auto _ : state) {
        // The whole 36 by 20 sheet is selected, written out as text and pasted back, each
        // iteration.
        grid.SelectBlock(GridRange::All());
        const QString text = grid.SelectionText();
        grid.PasteText(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(CopyAndPasteSheet)->Unit(benchmark::kMicrosecond);

void PrintReportToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    cindral::PdfPrintService pdf(dir.filePath(QStringLiteral("report.pdf")));
    SpreadsheetGrid grid;
    MakeReport(grid);
    FillReport(grid, 0);
    // The print options are set once; each iteration prints the whole report again into the same
    // PDF file.
    cindral::GridPrintOptions options;
    options.SmartPrint = true;
    options.MarginTop = 540;
    options.Header =
        cindral::PageHeaderText::FromCodes(QStringLiteral("/fn\"Arial\"/c/fz\"14\"")).Text(QStringLiteral("Company"));
    grid.SetPrintOptions(options);
    for (auto _ : state) benchmark::DoNotOptimize(grid.Print(pdf.Printer()));
}
BENCHMARK(PrintReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
