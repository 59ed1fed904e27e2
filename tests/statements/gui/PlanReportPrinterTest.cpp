// Plan report pages: one year view of a statement printed for the plan document, or shown
// in the report preview, with its header, page number and the printer left in portrait.
#include "statements/gui/PrintingFixture.h"

#include "model/Error.h"
#include "platform/grid/GridPrintPreview.h"
#include "statements/PlanReportPrinter.h"
#include "statements/ReportBuilders.h"
#include "statements/ReportPreviewDialog.h"
#include "support/PdfText.h"

#include <QPrinter>

#include <functional>
#include <optional>

namespace cindral::testing {
namespace {

// Hands the plan-document build's window to the printer under test, watching its grid.
class Watching final : public PlanReportOutput {
public:
    // Both references are held, not copied, so a Watching must not outlive the printer or the
    // fixture's grid pointer it reports through.
    Watching(PlanReportOutput& printer, SpreadsheetGrid*& watched) : printer_(printer), watched_(watched) {}
    void PrintReportBatch(ReportWindow& window, const ReportOutputMode& mode) override {
        // The fixture's pointer names this window's grid only while the real batch runs; it is
        // cleared again below so it never points at a grid after the window is gone.
        watched_ = window.Grid();
        printer_.PrintReportBatch(window, mode);
        // These are read only after printer_ has run, so they record the header and footer the
        // printer under test left in the grid's print options, not what the window started with.
        header = HeaderLinesOf(window.Grid()->PrintOptions().Header);
        footer = HeaderLinesOf(window.Grid()->PrintOptions().Footer);
        // Kept as HeaderLine values rather than text so a test can check which part of the line
        // holds the page number and at what point size.
        rightFooter = window.Grid()->PrintOptions().Footer.Lines(1, "Arial", 10);
        watched_ = nullptr;
    }
    // Plan printing in these tests only goes through PrintReportBatch, so table export does
    // nothing.
    void ExportReportTable(const Report&, const QString&, ReportTableColumns) override {}

    QStringList header;
    QStringList footer;
    std::vector<HeaderLine> rightFooter;

private:
    PlanReportOutput& printer_;
    SpreadsheetGrid*& watched_;
};

class PlanReportPages : public PrintingFixture {
protected:
    // Builds the statement for the plan document through the printer.
    Watching Build(ReportWindowId window, const ReportOutputMode& mode) {
        // A fresh Watching for each build, so the lines it returns belong to that build alone.
        Watching output(*printer, watched);
        ShowStatement(window, Context(), mode, &output);
        // Lets queued work from the build finish before the test looks at pages or at the
        // printer's orientation.
        Settle();
        return output;
    }

    void SetUp() override {
        PrintingFixture::SetUp();
        // The printer needs Context(), so it can only be built after the base SetUp; the optional
        // allows that late construction. Its dialog runner records each preview's title and
        // rejects at once, so a preview never waits for input and never prints.
        printer.emplace(Context(), [this](QDialog& dialog) {
            previewCaptions.push_back(dialog.windowTitle());
            return int(QDialog::Rejected);
        });
    }

    // One title per preview shown, in the order they were shown.
    std::vector<QString> previewCaptions;
    std::optional<PlanReportPrinter> printer;
};

TEST_F(PlanReportPages, TheTitleLosesItsViewAndItsFirstAmpersand) {
    // The padding shows that the header trims the company name.
    Plan().CompanyName = " Ridgeview Hardware ";
    // Traced from the expectations below: 2 picks the second year ("October 2028") and 7 becomes
    // the footer's page number; false prints rather than previews.
    const Watching profit = Build(ReportWindowId::RIncome, ReportOutputMode::PlanPrint(2, 7, false));
    EXPECT_EQ(profit.header,
              (QStringList{"Ridgeview Hardware", "Profit & Loss Statement", "For year ending October 2028", ""}));
    EXPECT_EQ(profit.footer, QStringList{"7"});
    ASSERT_EQ(profit.rightFooter.size(), 1u);
    EXPECT_EQ(profit.rightFooter[0].Parts[2].size(), 1u);  // at the right
    EXPECT_EQ(profit.rightFooter[0].PointSize, 12);

    const Watching projection = Build(ReportWindowId::RSales, ReportOutputMode::PlanPrint(1, 0, false));
    EXPECT_EQ(projection.header[1], "Income Projection");
    EXPECT_TRUE(projection.footer.isEmpty());  // page 0: no footer
    // Each of the two builds is its own print job with one copy.
    EXPECT_EQ(Count("BeginDocument"), 2);
    EXPECT_EQ(Count("SetCopies(1)"), 2);
    EXPECT_EQ(pages.size(), 2u);
    // The page came out in landscape, yet the printer is handed back in portrait.
    EXPECT_EQ(pages[0].Orientation, PageOrientation::Landscape);
    EXPECT_EQ(fakes.Printing.Orientation(), PageOrientation::Portrait);
}

TEST_F(PlanReportPages, APreviewIndentsTheDateLineButNotTheCaption) {
    // Starting in landscape shows that a preview alone still leaves the printer in portrait.
    fakes.Printing.SetOrientation(PageOrientation::Landscape);
    const Watching cash = Build(ReportWindowId::RCash, ReportOutputMode::PlanPrint(3, 4, true));
    EXPECT_EQ(cash.header[2], "     For year ending October 2029");
    ASSERT_EQ(previewCaptions.size(), 1u);
    EXPECT_EQ(previewCaptions[0], "Cash Plan - For year ending October 2029");
    EXPECT_EQ(Count("BeginDocument"), 0);  // nothing printed
    EXPECT_EQ(fakes.Printing.Orientation(), PageOrientation::Portrait);
}

TEST_F(PlanReportPages, ThePreviewWindowZoomsAndGoesBack) {
    bool shown = false;
    PlanReportPrinter previewing(Context(), [&shown](QDialog& dialog) {
        auto* preview = qobject_cast<ReportPreviewDialog*>(&dialog);
        EXPECT_NE(preview, nullptr);
        // Returning 0 (QDialog::Rejected) stops the runner early when the dialog is not the report
        // preview; the EXPECT above has already recorded the failure.
        if (preview == nullptr) return 0;
        shown = true;
        EXPECT_EQ(preview->ZoomButton()->text(), "&Zoom");
        EXPECT_EQ(preview->ZoomButton()->toolTip(), "Zoom In/Out");
        EXPECT_EQ(preview->CloseButton()->text(), "< &Back");
        EXPECT_EQ(preview->CloseButton()->toolTip(), "Return to Plan Preview");
        preview->show();
        preview->Preview()->Refresh();
        EXPECT_GE(preview->Preview()->PageCount(), 1);
        EXPECT_FALSE(preview->Preview()->IsZoomedIn());
        preview->ZoomButton()->click();
        EXPECT_TRUE(preview->Preview()->IsZoomedIn());
        preview->CloseButton()->click();
        EXPECT_FALSE(preview->isVisible());
        return preview->result();
    });
    // Taken before the preview, so the check at the end can show the preview restored the
    // printer's full-page setting.
    const bool fullPage = fakes.Printing.Printer().fullPage();
    ShowStatement(ReportWindowId::RCash, Context(), ReportOutputMode::PlanPrint(1, 0, true), &previewing);
    EXPECT_TRUE(shown);
    EXPECT_EQ(fakes.Printing.Printer().fullPage(), fullPage);  // later jobs lay out as before
}

// A preview that cannot be shown is not passed over: the caller is told which and why.
TEST_F(PlanReportPages, APreviewThatCannotBeShownSaysWhy) {
    // Landscape first, so the last check shows the orientation is restored even when the preview
    // throws.
    fakes.Printing.SetOrientation(PageOrientation::Landscape);
    PlanReportPrinter previewing(Context(), [](QDialog&) -> int { throw Error("The page could not be drawn."); });
    try {
        ShowStatement(ReportWindowId::RCash, Context(), ReportOutputMode::PlanPrint(3, 4, true), &previewing);
        // Reached only if ShowStatement returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "The report \"Cash Plan - For year ending October 2029\" could not be previewed. The page could "
                     "not be drawn.");
    }
    EXPECT_EQ(fakes.Printing.Orientation(), PageOrientation::Portrait);
}

TEST_F(PlanReportPages, APortraitPrinterSetsYearViewsInSmallerType) {
    // The printer cannot turn to landscape, so year views must fit the portrait page.
    fakes.Printing.SetRefuseOrientation(true);
    Build(ReportWindowId::RCash, ReportOutputMode::PlanPrint(2, 0, false));
    Build(ReportWindowId::RCash, ReportOutputMode::PlanPrint(4, 0, false));
    ASSERT_EQ(pages.size(), 2u);
    // Year 2 is shrunk to 6 points, while view 4, the summary, keeps 8.25.
    EXPECT_EQ(pages[0].FontSize, 6.0);
    EXPECT_EQ(pages[1].FontSize, 8.25);  // the summary keeps its size
}

TEST_F(PlanReportPages, APrinterFailingThePageReachesTheCaller) {
    // Fails the first page of the job, so the one page this build prints never comes out.
    fakes.Printing.FailPage(1);
    Watching output(*printer, watched);
    try {
        ShowStatement(ReportWindowId::RCash, Context(), ReportOutputMode::PlanPrint(1, 1, false), &output);
        ADD_FAILURE() << "no failure reached the caller";
    } catch (const Error& error) {
        // The printer's own reason comes with it.
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(FakePrintService::kPageFailure)) << error.what();
    }
    // Orientation is restored even on the failure path.
    EXPECT_EQ(fakes.Printing.Orientation(), PageOrientation::Portrait);
}

TEST_F(PlanReportPages, APrintedPlanPageReadsBack) {
    Plan().CompanyName = "Ridgeview Hardware";
    Build(ReportWindowId::RIncome, ReportOutputMode::PlanPrint(1, 12, false));
    // Reads the printed PDF back as text, one string per page.
    const QStringList printed = PdfPages(fakes.Printing.OutputFile());
    ASSERT_EQ(printed.size(), 1);
    const QString& page = printed.front();
    for (const char* text : {"Ridgeview Hardware", "Profit & Loss Statement", "For year ending October 2027"}) {
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << page.toStdString();
    }
    // The page number, 12 here, is the last text on the page.
    EXPECT_TRUE(page.trimmed().endsWith("12")) << page.toStdString();
}

}  // namespace
}  // namespace cindral::testing
