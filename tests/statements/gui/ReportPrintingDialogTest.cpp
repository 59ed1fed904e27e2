// Printing the report window shown: the views printed for each range, their headers and page
// numbers, Cancel between views, the type of a page that ends up in portrait, the margins and
// what the printer is left with.
#include "statements/gui/PrintingFixture.h"

#include "statements/ReportPrintingDialog.h"
#include "support/PdfText.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

namespace cindral::testing {
namespace {

class ReportPrinting : public PrintingFixture {
protected:
    // Prints as "Print" in the options dialog does: the numbering kept in the session, and the
    // printout given its options.
    void Print(int range, bool numbered, int startPage, int copies = 1) {
        State().Session.NumberPages = numbered;
        State().Session.StartPage = startPage;
        RunReportPrinting(Context(), PrintJobOptions{copies, range, numbered, startPage});
        Settle();
    }
    // Columns of the grid that show: the year columns 38 to 40 tell the view.
    static bool Shows(const SpreadsheetGrid& grid, int col) { return !grid.IsColumnHidden(col); }
};

TEST_F(ReportPrinting, AllNumberedFromFivePrintsFourViewsAndLeavesNine) {
    Plan().CompanyName = "  Ridgeview Hardware  ";
    ReportWindow* window = Open("Report_Cash");
    ASSERT_NE(window, nullptr);
    Main().ReportButton(1)->click();  // the user looks at Year 2
    Print(2, true, 5);

    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(Footers(), (QStringList{"5", "6", "7", "8"}));
    EXPECT_EQ(State().Session.StartPage, 9);
    EXPECT_EQ(pages[0].Header, (QStringList{"Ridgeview Hardware", "Cash Plan", "For year ending October 2027", ""}));
    EXPECT_EQ(pages[2].Header[2], "For year ending October 2029");
    EXPECT_EQ(pages[3].Header,
              (QStringList{"Ridgeview Hardware", "Cash Plan", "For years ending October - 2027, 2028, 2029", ""}));
    // Best fit: the years in landscape, the summary in portrait at its own size.
    EXPECT_EQ(pages[0].Orientation, PageOrientation::Landscape);
    EXPECT_EQ(pages[3].Orientation, PageOrientation::Portrait);
    EXPECT_EQ(pages[3].FontSize, 8.25);
    EXPECT_EQ(Count("BeginDocument"), 4);
    EXPECT_EQ(Count("EndDocument"), 4);
    EXPECT_EQ(Count("SetPrintQuality(300)"), 3);
    // The view the user had is back, and the dialog is gone.
    EXPECT_EQ(Main().YearView(), 2);
    EXPECT_TRUE(Shows(*window->Grid(), 39));
    EXPECT_FALSE(Shows(*window->Grid(), 38));
    EXPECT_EQ(window->ShownTitle(), "      Cash Plan (Year 2)");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(fakes.Printing.Orientation(), PageOrientation::Portrait);
    EXPECT_EQ(Active(), window);
}

TEST_F(ReportPrinting, CurrentPagePrintsTheViewShownAndCountsOnePage) {
    ReportWindow* window = Open("Report_Income");
    ASSERT_NE(window, nullptr);
    Main().ReportButton(3)->click();  // Summary
    Print(0, true, 5, 3);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Header[1], "Profit & Loss Statement");
    EXPECT_EQ(pages[0].Header[2], "For years ending October - 2027, 2028, 2029");
    EXPECT_EQ(pages[0].Footer, QStringList{"5"});
    EXPECT_EQ(pages[0].Copies, 3);
    EXPECT_EQ(State().Session.StartPage, 6);

    // Without numbering the next printout has no page number, and the start page stays.
    Print(0, false, 6);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Footer, QStringList{});
    EXPECT_EQ(State().Session.StartPage, 6);
}

TEST_F(ReportPrinting, CancelDuringYearOneEndsTheRangeAndKeepsTheStartPage) {
    ASSERT_NE(Open("Report_Balance"), nullptr);
    fakes.Printing.OnPageStart([this](int page) {
        RecordPage();
        if (page != 1) return;
        auto* dialog = qobject_cast<ReportPrintingDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "Printing report...");
        dialog->CancelButton()->click();
    });
    Print(1, true, 5);
    EXPECT_EQ(pages.size(), 1u);  // year 1 was printed whole, no more
    EXPECT_EQ(Count("EndDocument"), 1);
    EXPECT_EQ(State().Session.StartPage, 5);
    EXPECT_EQ(Main().YearView(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ReportPrinting, APortraitPrinterPrintsYearViewsInSmallerType) {
    ReportWindow* window = Open("Report_Cash");
    ASSERT_NE(window, nullptr);
    fakes.Printing.SetRefuseOrientation(true);
    Print(2, false, 1);
    ASSERT_EQ(pages.size(), 4u);
    for (std::size_t view = 0; view < 3; ++view) {
        EXPECT_EQ(pages[view].Orientation, PageOrientation::Portrait);
        EXPECT_EQ(pages[view].FontSize, 6.0) << view;
    }
    EXPECT_EQ(pages[3].FontSize, 8.25);  // the summary keeps its size
    EXPECT_EQ(window->Grid()->GridFont().pointSizeF(), 8.25);
    EXPECT_EQ(Count("SetPrintQuality(300)"), 0);  // no landscape, no change of quality

    // With large numbers the sheet is set in 5 points.
    Report large = window->Shown();
    large.LargeNumbers = true;
    window->ShowReport(large);
    pages.clear();
    Print(0, false, 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].FontSize, 5.0);
    EXPECT_EQ(window->Grid()->GridFont().pointSizeF(), 7.0);
}

TEST_F(ReportPrinting, TheLeftMarginMakesUpForThePrintersOffset) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    const std::pair<double, int> cases[] = {{100, 260}, {249, 111}, {250, 0}, {400, 0}, {0, 360}};
    for (const auto& [offset, margin] : cases) {
        pages.clear();
        fakes.Printing.SetPhysicalOffsetsTwips(QMarginsF(offset, 50, 0, 0));
        Print(0, false, 1);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].MarginLeft, margin) << offset;
    }
}

TEST_F(ReportPrinting, APrinterRefusingTheQualityKeepsItsOwn) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    const int before = fakes.Printing.PrintQuality();
    fakes.Printing.SetRefusePrintQuality(true);
    Print(0, false, 1);
    EXPECT_EQ(fakes.Printing.PrintQuality(), before);
    EXPECT_EQ(Count(QStringLiteral("SetPrintQuality(%1)").arg(before)), 1);
    fakes.Printing.SetRefusePrintQuality(false);
    Print(0, false, 1);
    EXPECT_EQ(fakes.Printing.PrintQuality(), 300);
}

TEST_F(ReportPrinting, NoPrinterShowsTheErrorAndPrintsNothing) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    fakes.Printing.SetInstalledPrinters({});
    Print(2, true, 5);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(Count("BeginDocument"), 0);
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Icon, MessageIcon::Critical);
    EXPECT_EQ(fakes.Messages.Last().Title, "Cindral");
    EXPECT_TRUE(fakes.Messages.Last().Text.endsWith(" - 482"));
    EXPECT_EQ(State().Session.StartPage, 5);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ReportPrinting, AFailedViewEndsTheRunWithAMessage) {
    ReportWindow* window = Open("Report_Cash");
    ASSERT_NE(window, nullptr);
    Main().ReportButton(2)->click();  // Year 3
    fakes.Printing.FailPage(2);
    Print(2, true, 5);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(Count("EndDocument"), 1);
    ASSERT_EQ(fakes.Messages.Count(), 1);
    // The printer's wording of every printout, and the printer's own reason.
    EXPECT_EQ(fakes.Messages.Last().Text, QString::fromLatin1(kPrintJobFailed) + " " + FakePrintService::kPageFailure);
    // The start page stays, the view comes back and the window paints again.
    EXPECT_EQ(State().Session.StartPage, 5);
    EXPECT_EQ(Main().YearView(), 3);
    EXPECT_TRUE(Shows(*window->Grid(), 40));
    EXPECT_TRUE(window->updatesEnabled());
    EXPECT_TRUE(window->Grid()->Redraw());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ReportPrinting, APrintedPageReadsBackWithItsHeaderAndNumber) {
    Plan().CompanyName = "Ridgeview /n Hardware";
    ASSERT_NE(Open("Report_Cash"), nullptr);
    Print(0, true, 3);
    const QStringList printed = PdfPages(fakes.Printing.OutputFile());
    ASSERT_EQ(printed.size(), 1);
    const QString page = printed.front();
    EXPECT_TRUE(page.contains("Ridgeview /n Hardware")) << page.toStdString();
    EXPECT_TRUE(page.contains("Cash Plan"));
    EXPECT_TRUE(page.contains("For year ending October 2027"));
    EXPECT_TRUE(page.contains("Cash receipts"));
    // The page number stands alone at the right of the last line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\s3\\s*$")).match(page).hasMatch()) << page.toStdString();
}

TEST_F(ReportPrinting, TheBeginningBalanceSheetPrintsItsOnePageAtItsOwnSize) {
    ReportWindow* window = Open("Report_Begin");
    ASSERT_NE(window, nullptr);
    const double size = window->Grid()->GridFont().pointSizeF();
    fakes.Printing.SetRefuseOrientation(true);
    Print(2, true, 4);  // the range does not apply: the one page
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Header[1], "Beginning Balance Sheet");
    EXPECT_TRUE(pages[0].Header[2].startsWith("For year beginning ")) << pages[0].Header[2].toStdString();
    EXPECT_EQ(pages[0].Orientation, PageOrientation::Portrait);
    EXPECT_EQ(pages[0].FontSize, size);  // portrait, yet its own size
    EXPECT_EQ(pages[0].Footer, QStringList{"4"});
    EXPECT_EQ(State().Session.StartPage, 5);
}

TEST_F(ReportPrinting, TheInputDataReportNamesThePlanFileAndNumbersItsOwnPages) {
    State().Plan().CurrentPlanFile = "/home/owner/Documents/Shop.bp1";
    ReportWindow* window = Open("Report_Inputs");
    ASSERT_NE(window, nullptr);
    ASSERT_GE(window->Grid()->RowCount(), 102);
    State().Opts.PrintOrientation = 3;  // landscape
    Print(0, false, 7);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Header[1], "User Input Summary");
    EXPECT_EQ(pages[0].Header[2], "From plan file [Shop.bp1]");
    EXPECT_TRUE(window->Grid()->HasRowPageBreak(102));
    // The grid's own page numbers, whatever the numbering option says.
    EXPECT_EQ(window->Grid()->PrintOptions().Footer, PageHeaderText::FromCodes("/fn\"Arial\"/r/fz\"12\"/p"));
    EXPECT_EQ(HeaderLinesOf(window->Grid()->PrintOptions().Footer), QStringList{"1"});
    EXPECT_EQ(State().Session.StartPage, 7);

    // In portrait the report runs on without a break of its own.
    Main().Menus().Item("Report_Cash")->trigger();
    Settle();
    window = Open("Report_Inputs");
    ASSERT_NE(window, nullptr);
    State().Opts.PrintOrientation = 2;
    Print(0, false, 7);
    EXPECT_FALSE(window->Grid()->HasRowPageBreak(102));
}

TEST_F(ReportPrinting, FilePrintAsksForTheOptionsAndPrints) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    QStringList captions;
    Main().RunDialog = [&captions](QDialog& dialog) {
        captions << dialog.windowTitle();
        if (dialog.objectName() != "SetPrt") return dialog.exec();
        dialog.findChild<QRadioButton*>("Option1_2")->setChecked(true);
        dialog.findChild<QPushButton*>("Command1")->click();
        return dialog.result();
    };
    Main().Menus().Item("File_Print")->trigger();
    Settle();
    EXPECT_EQ(captions, (QStringList{"Print - Cash Plan", "Cindral"}));
    EXPECT_EQ(pages.size(), 4u);  // all four views: the range chosen
}

}  // namespace
}  // namespace cindral::testing
