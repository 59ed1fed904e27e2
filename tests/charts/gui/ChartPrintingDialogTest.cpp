// Printing the chart window shown: one page and one job a view, numbered on from StartPage,
// Cancel between pages, grey pages without colour, and a page the printer fails.
#include "charts/gui/ChartFixture.h"

#include "charts/ChartPrintingDialog.h"
#include "charts/ChartWindow.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/MainWindow.h"
#include "support/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace cindral::testing {
namespace {

// The colours of a PDF's first page, rendered small.
bool PdfIsGrey(const QString& pdf) {
    // pdftoppm renders only the first page, at 20 dots an inch, and with -singlefile writes it to
    // base plus ".png". If the tool fails or the image can't be read, the result is false, the
    // same as for a coloured page.
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("page"));
    if (!RunExternalReader("pdftoppm", {"-r", "20", "-png", "-singlefile", pdf.toStdString(), base.toStdString()})
             .Succeeded()) {
        return false;
    }
    const QImage image(base + QStringLiteral(".png"));
    if (image.isNull()) return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as grey when its largest and smallest channels differ by at most 12.
            // For example, (100,108,112) has a spread of 12 and passes, while (100,100,113) fails.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 12) return false;
        }
    }
    return true;
}

// One snapshot, taken by Record each time the fake printer starts a page.
struct ChartPageSeen {
    int YearButton = 0;
    int DrawStyle = -1;   // of the graph of the pressed year
    QString PreviousPdf;  // the text of the job before, complete by now
};

class ChartPrinting : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        // Every page start calls Record, so pages grows by one entry per page. A test that
        // replaces this hook must still call Record itself.
        fakes.Printing.OnPageStart([this](int page) { Record(page); });
    }
    ChartWindow* Open(const char* item) {
        Main().Menus().Item(QLatin1String(item))->trigger();
        Settle();
        // This is null when the active window is not a ChartWindow, and Record checks for that.
        window = qobject_cast<ChartWindow*>(Main().Windows().ActiveWindow());
        return window;
    }
    void Record(int page) {
        ChartPageSeen seen;
        seen.YearButton = Main().YearView();
        // Year buttons count from 1 but graphs from 0, so year button 2 reads Graph(1).
        if (window != nullptr) seen.DrawStyle = window->Graph(seen.YearButton - 1).DrawStyle();
        // Each view is its own job, so when page 2 or later begins, the output file still holds
        // the finished job before it. This is read only when a test sets readPdfs.
        if (readPdfs && page > 1) seen.PreviousPdf = PdfToText(fakes.Printing.OutputFile());
        pages.push_back(seen);
    }
    // Range 0 prints the shown view (one page) and range 2 prints all four views. Range 1 gives
    // three pages in the tests below. Settle lets the printing dialog close before the checks.
    void Print(int range, bool numbered, int startPage, bool color = true) {
        AppState& state = shell->State();
        state.Session.NumberPages = numbered;
        state.Session.StartPage = startPage;
        state.Opts.PrintColor = color;
        RunChartPrinting(Context(), PrintJobOptions{1, range, numbered, startPage});
        Settle();
    }
    // Counts the fake's recorded calls that equal the string exactly, such as "BeginDocument" or
    // "SetColor(false)".
    int Count(const QString& call) const { return static_cast<int>(fakes.Printing.Calls().count(call)); }

    ChartWindow* window = nullptr;
    std::vector<ChartPageSeen> pages;
    bool readPdfs = false;
};

TEST_F(ChartPrinting, AllViewsNumberedFromFiveAreFourJobsAndLeaveNine) {
    ASSERT_NE(Open("Chart_ProfitLoss"), nullptr);
    Main().ReportButton(1)->click();  // the user looks at Year 2
    readPdfs = true;
    Print(2, true, 5);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(Count("BeginDocument"), 4);
    EXPECT_EQ(Count("EndDocument"), 4);
    // Pages run from Year 1 to Summary in order, whichever view the user had pressed.
    for (std::size_t view = 1; view <= 4; ++view) EXPECT_EQ(pages[view - 1].YearButton, static_cast<int>(view));
    // Four pages numbered 5, 6, 7 and 8 leave the next start page at 5 + 4 = 9.
    EXPECT_EQ(shell->State().Session.StartPage, 9);
    EXPECT_EQ(Main().YearView(), 2);  // the starting view is pressed again
    EXPECT_EQ(window->ShownGraph(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Each job is its page: the title with one ampersand, the period, the number at the end.
    const QString year1 = pages[1].PreviousPdf;
    EXPECT_TRUE(year1.contains("Profit & Loss")) << year1.toStdString();
    EXPECT_TRUE(year1.contains("For year ending October 2027")) << year1.toStdString();
    EXPECT_TRUE(year1.trimmed().endsWith("5")) << year1.toStdString();
    EXPECT_TRUE(pages[3].PreviousPdf.trimmed().endsWith("7"));
    const QString summary = PdfToText(fakes.Printing.OutputFile());
    EXPECT_TRUE(summary.contains("For years ending October - 2027, 2028, 2029")) << summary.toStdString();
    EXPECT_TRUE(summary.trimmed().endsWith("8")) << summary.toStdString();
}

TEST_F(ChartPrinting, TheViewShownIsOnePage) {
    // The padded name checks that the printed heading is compared trimmed.
    Plan().CompanyName = "  Ridgeview Hardware ";
    ASSERT_NE(Open("Chart_FinPos"), nullptr);
    Main().ReportButton(3)->click();  // Summary
    Print(0, true, 5);
    EXPECT_EQ(pages.size(), 1u);
    // One page starting at 5 moves the start page to 6.
    EXPECT_EQ(shell->State().Session.StartPage, 6);
    const QStringList printed = PdfPages(fakes.Printing.OutputFile());
    ASSERT_EQ(printed.size(), 1);
    const QStringList lines = printed.front().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].trimmed(), "Ridgeview Hardware");
    EXPECT_EQ(lines[1].trimmed(), "Financial Position");
    EXPECT_EQ(lines[2].trimmed(), "For years ending October - 2027, 2028, 2029");
    // The number stands at the right, far from the centred lines.
    EXPECT_TRUE(lines.back().endsWith("5")) << lines.back().toStdString();
    // The number must sit more than 20 characters past the start of the centred title, so it
    // stands at the right.
    EXPECT_GT(lines.back().indexOf("5"), lines[1].indexOf("F") + 20);

    // Without numbering nothing follows the chart, and the start page stays.
    Print(0, false, 6);
    EXPECT_FALSE(PdfToText(fakes.Printing.OutputFile()).trimmed().endsWith("6"));
    EXPECT_EQ(shell->State().Session.StartPage, 6);
}

TEST_F(ChartPrinting, CancelDuringPageTwoFinishesItAndKeepsTheStartPage) {
    ASSERT_NE(Open("Chart_CashSum"), nullptr);
    // This replaces the hook from SetUp, so Record is called here to keep pages filled.
    fakes.Printing.OnPageStart([this](int page) {
        Record(page);
        if (page != 2) return;
        auto* dialog = qobject_cast<ChartPrintingDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Cancel is clicked in the modal dialog while page 2 starts. That page still ends, but the
        // start page does not advance, and the pressed year goes back to 1.
        dialog->CancelButton()->click();
    });
    Print(2, true, 5);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(Count("EndDocument"), 2);  // the second page is finished
    EXPECT_EQ(shell->State().Session.StartPage, 5);
    EXPECT_EQ(Main().YearView(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ChartPrinting, WithoutColourThePagesAreGreyAndTheGraphsGetTheirColoursBack) {
    ASSERT_NE(Open("Chart_ProfitLoss"), nullptr);
    // Each grey page is drawn with draw style 0. Afterwards, all four graphs are back to style 1.
    Print(1, false, 1, false);
    ASSERT_EQ(pages.size(), 3u);
    for (const ChartPageSeen& page : pages) EXPECT_EQ(page.DrawStyle, 0);
    for (int graph = 0; graph < 4; ++graph) EXPECT_EQ(window->Graph(graph).DrawStyle(), 1) << graph;
    // Set once, before the first page's job begins.
    EXPECT_EQ(Count("SetColor(false)"), 1);
    EXPECT_TRUE(PdfIsGrey(fakes.Printing.OutputFile()));

    Print(0, false, 1, true);
    EXPECT_FALSE(PdfIsGrey(fakes.Printing.OutputFile()));  // the colour page is in colour
}

TEST_F(ChartPrinting, AFailedPageEndsTheRunWithTheMessage) {
    ASSERT_NE(Open("Chart_MSales"), nullptr);
    // The second job begins but never ends, so there are two BeginDocument calls and one
    // EndDocument. The run stops, and the start page stays at 5.
    fakes.Printing.FailPage(2);
    Print(2, true, 5);
    EXPECT_EQ(Count("BeginDocument"), 2);
    EXPECT_EQ(Count("EndDocument"), 1);
    ASSERT_EQ(fakes.Messages.Count(), 1);
    // The printer's own reason follows the message.
    EXPECT_EQ(fakes.Messages.Last().Text, QString::fromLatin1(kPrintJobFailed) + " " + FakePrintService::kPageFailure);
    EXPECT_EQ(fakes.Messages.Last().Icon, MessageIcon::None);
    EXPECT_TRUE(fakes.Messages.Last().Beep);
    EXPECT_EQ(shell->State().Session.StartPage, 5);
    EXPECT_EQ(Main().YearView(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ChartPrinting, NoPrinterShowsTheErrorAndPrintsNothing) {
    ASSERT_NE(Open("Chart_MSales"), nullptr);
    // With no printer installed, no page starts and only the critical message is shown.
    fakes.Printing.SetInstalledPrinters({});
    Print(2, true, 5);
    EXPECT_TRUE(pages.empty());
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Icon, MessageIcon::Critical);
    EXPECT_EQ(shell->State().Session.StartPage, 5);
}

TEST_F(ChartPrinting, FilePrintAsksForTheOptionsAndPrints) {
    ASSERT_NE(Open("Chart_ProfitLoss"), nullptr);
    QStringList captions;
    // This records every dialog's caption and runs any dialog other than SetPrt normally. In
    // SetPrt it picks Option1_1 and clicks Command1, which here prints the three pages that
    // Print(1, ...) gives above.
    Main().RunDialog = [&captions](QDialog& dialog) {
        captions << dialog.windowTitle();
        if (dialog.objectName() != "SetPrt") return dialog.exec();
        dialog.findChild<QRadioButton*>("Option1_1")->setChecked(true);
        dialog.findChild<QPushButton*>("Command1")->click();
        return dialog.result();
    };
    Main().Menus().Item("File_Print")->trigger();
    Settle();
    EXPECT_EQ(captions, (QStringList{"Print - Profit & Loss", "Cindral"}));
    EXPECT_EQ(pages.size(), 3u);
}

}  // namespace
}  // namespace cindral::testing
