/*
 * These tests check the page-range dialog, printing from the binder window and the Print Business
 * Plan dialog, and that the plan font list is sorted. They drive each dialog through a hook
 * (RunDialog, RunPrintPlan, RunBinder) that the code under test calls in place of running it, and
 * answer it by clicking its controls and calling Confirm. The fixture's fakes record printer
 * calls, message boxes and file dialogs, so each test clears or counts them around a single click.
 * PageRangeDialog is also tested alone, with its own FakeMessageService.
 */
#include "BinderAppFixture.h"

#include "binder/PrintPlanDialog.h"
#include "binder/logic/PlanSelection.h"
#include "model/Error.h"

#include "support/PdfText.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

namespace cindral::testing {
namespace {

// The dialog gets a printer description and a 12-page plan. The To box starts at the page count,
// and From stays disabled until Pages is chosen. A range of 5 to 14 runs past page 12, so Confirm
// fails with one message and stores nothing. A range of 5 to 5 with 0 copies is accepted, and the
// copies become 1.
TEST(PrtRangeTest, ARangePastThePagesIsRefusedAndCopiesFallBackToOne) {
    FakeMessageService messages;
    PageRangeDialog range({QStringLiteral("Office"), QStringLiteral("LPT1:"), QStringLiteral("PS")}, 12, nullptr,
                          &messages);
    EXPECT_EQ(range.ToBox()->text(), QStringLiteral("12"));
    EXPECT_FALSE(range.FromBox()->isEnabled());
    range.PagesOption()->click();
    EXPECT_TRUE(range.FromBox()->isEnabled());
    range.FromBox()->setText(QStringLiteral("5"));
    range.ToBox()->setText(QStringLiteral("14"));
    EXPECT_FALSE(range.Confirm());
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, QStringLiteral("Cindral"));
    EXPECT_EQ(messages.Last().Text, QStringLiteral("Invalid print range. Range should be from 1 to 12 pages."));
    // After a refused Confirm, the from, to and copies values still add up to zero.
    EXPECT_EQ(range.FromPage() + range.ToPage() + range.Copies(), 0);
    EXPECT_FALSE(range.Accepted());

    range.ToBox()->setText(QStringLiteral("5"));
    // Zero copies is not an error here; Confirm turns it into one copy.
    range.CopiesBox()->setText(QStringLiteral("0"));
    EXPECT_TRUE(range.Confirm());
    EXPECT_EQ(range.FromPage(), 5);
    EXPECT_EQ(range.ToPage(), 5);
    EXPECT_EQ(range.Copies(), 1);
    // "All" puts the whole range back.
    range.AllOption()->click();
    EXPECT_EQ(range.FromBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(range.ToBox()->text(), QStringLiteral("12"));
    // The boxes take three characters, so no number can overflow.
    range.CopiesBox()->setText(QStringLiteral("99999"));
    EXPECT_EQ(range.CopiesBox()->text(), QStringLiteral("999"));
}

TEST(PrtRangeTest, WhereNamesThePrintersPlaceOrPrintToFile) {
    // The PrinterPort label shows the second string of the description, here "LPT1:". For
    // PrinterDescription::PdfFile() it shows the print-to-file wording instead.
    const PageRangeDialog office({QStringLiteral("Office"), QStringLiteral("LPT1:"), QStringLiteral("PS")}, 2, nullptr);
    EXPECT_EQ(office.findChild<QLabel*>(QStringLiteral("PrinterPort"))->text(), QStringLiteral("LPT1:"));
    const PageRangeDialog file(PrinterDescription::PdfFile(), 2, nullptr);
    EXPECT_EQ(file.findChild<QLabel*>(QStringLiteral("PrinterPort"))->text(), QStringLiteral("Print to File (PDF)"));
}

TEST(PrtRangeTest, AOnePagePlanOffersNoRange) {
    // With one page and an empty printer description, Pages is disabled, so Confirm gives 1 to 1.
    PageRangeDialog range({}, 1, nullptr);
    EXPECT_FALSE(range.PagesOption()->isEnabled());
    EXPECT_TRUE(range.Confirm());
    EXPECT_EQ(range.FromPage(), 1);
    EXPECT_EQ(range.ToPage(), 1);
}

class PlanPrintingTest : public BinderAppFixture {};

TEST_F(PlanPrintingTest, PrintToFileWritesTheRangeIntoOnePdfBesideThePlan) {
    // Selecting the PDF-file printer sends Print to the file path instead of the printer.
    fakes.Printing.SetInstalledPrinters({{"Office", "LPT1:", "Laser"}, PrinterDescription::PdfFile()});
    ASSERT_TRUE(fakes.Printing.SelectPrinter(PrinterDescription::PdfFile().DeviceName));
    auto binder = Preview();
    const int firstReport = binder->Binder()->Facts().FirstReportPage;
    // The range ends at firstReport + 1, so the plan must have at least that many pages.
    ASSERT_LE(firstReport + 1, binder->PageCount());
    binder->RunDialog = [&](QDialog& dialog) {
        auto& range = static_cast<PageRangeDialog&>(dialog);
        EXPECT_EQ(range.findChild<QLabel*>(QStringLiteral("PrinterName"))->text(), "Print to File (PDF)");
        range.PagesOption()->click();
        // If FirstReportPage is 10, the range is 9 to 11: the last text page and the first two
        // report pages.
        range.FromBox()->setText(QString::number(firstReport - 1));
        range.ToBox()->setText(QString::number(firstReport + 1));
        return range.Confirm() ? QDialog::Accepted : QDialog::Rejected;
    };
    QTemporaryDir out;
    const QString chosen = out.filePath(QStringLiteral("Acme printout.pdf"));
    fakes.FileDialogs.ScriptPath(chosen);
    // Clearing the calls first means the later count of BeginDocument covers only this print.
    fakes.Printing.ClearCalls();
    binder->PrintButton()->click();

    // The file's name was asked, beside the plan under a name of the range's own, not that of
    // the published plan; the printer itself printed nothing.
    ASSERT_EQ(fakes.FileDialogs.Count(), 1);
    EXPECT_EQ(fakes.FileDialogs.Last().Mode, FileDialogMode::Save);
    EXPECT_EQ(fakes.FileDialogs.Last().FileName,
              Beside(QStringLiteral(" - pages %1-%2.pdf").arg(firstReport - 1).arg(firstReport + 1)));
    EXPECT_TRUE(fakes.FileDialogs.Last().OverwritePrompt);
    EXPECT_EQ(fakes.Printing.Calls().count(QStringLiteral("BeginDocument")), 0);
    EXPECT_EQ(fakes.Messages.Count(), 0);
    // The last text page and two report pages, read back from the file.
    const QStringList pages = PdfPages(chosen);
    ASSERT_EQ(pages.size(), 3) << PdfToText(chosen).toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Acme Inc."))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Acme Inc."))) << pages[1].toStdString();
    // Hidden entries are listed too, so any temporary file left beside the output would make this
    // fail.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Acme printout.pdf")});

    // Cancelling the file's name prints nothing.
    fakes.FileDialogs.ScriptCancel();
    // The first output is removed so that a file appearing after the cancelled print would be
    // noticed.
    QFile::remove(chosen);
    binder->PrintButton()->click();
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(fakes.Messages.Count(), 0);
}

TEST_F(PlanPrintingTest, TwoCopiesPrintTheTextAsOneJobAndEachReportAsItsOwn) {
    auto binder = Preview();
    const int firstReport = binder->Binder()->Facts().FirstReportPage;
    ASSERT_LE(firstReport + 2, binder->PageCount());
    // This moves to page 2, so the print starts from the page shown. The From box is left as it
    // is, and the expected calls below begin at page 2.
    binder->NextButton()->click();
    binder->RunDialog = [&](QDialog& dialog) {
        auto& range = static_cast<PageRangeDialog&>(dialog);
        range.PagesOption()->click();
        range.ToBox()->setText(QString::number(firstReport + 2));
        range.CopiesBox()->setText(QStringLiteral("2"));
        return range.Confirm() ? QDialog::Accepted : QDialog::Rejected;
    };
    fakes.Printing.ClearCalls();
    binder->PrintButton()->click();
    QStringList copy{QStringLiteral("BeginDocument")};
    // With firstReport = 10, the text job is BeginDocument, then seven NewPage calls for pages 3
    // to 9, then EndDocument. That puts pages 2 to 9 in one job.
    for (int page = 2; page < firstReport; ++page) copy << QStringLiteral("NewPage");
    copy << QStringLiteral("EndDocument");
    // Each of the three report pages, firstReport to firstReport + 2, is a job of its own with no
    // NewPage.
    for (int report = 0; report < 3; ++report) copy << QStringLiteral("BeginDocument") << QStringLiteral("EndDocument");
    QStringList jobs;
    // Only the job-shaping calls are kept; any other call the fake records is ignored.
    for (const QString& call : fakes.Printing.Calls()) {
        if (call == QLatin1String("BeginDocument") || call == QLatin1String("NewPage") ||
            call == QLatin1String("EndDocument")) {
            jobs << call;
        }
    }
    // Two copies repeat the whole sequence, text job and report jobs, once per copy.
    EXPECT_EQ(jobs, copy + copy);
    EXPECT_EQ(binder->CurrentPage(), 2);  // the page shown before printing
    EXPECT_EQ(fakes.Messages.Count(), 0);
}

TEST_F(PlanPrintingTest, AFailureSaysSoAndReturnsToThePageShown) {
    auto binder = Preview();
    // Two Next clicks leave page 3 shown, and the test checks the binder returns to it after the
    // failure.
    binder->NextButton()->click();
    binder->NextButton()->click();
    binder->RunDialog = [](QDialog& dialog) {
        return static_cast<PageRangeDialog&>(dialog).Confirm() ? QDialog::Accepted : QDialog::Rejected;
    };
    // PagesStarted counts pages begun before this print, so adding 2 fails the second page of this
    // job.
    fakes.Printing.FailPage(fakes.Printing.PagesStarted() + 2);
    binder->PrintButton()->click();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    // The general message, then what failed and the printer's own reason.
    EXPECT_EQ(fakes.Messages.Last().Text,
              QStringLiteral("There was a problem printing to the specified device or the print job was cancelled.  "
                             "Please check settings and re-try. The printer could not start page 2. %1")
                  .arg(FakePrintService::kPageFailure));
    EXPECT_EQ(binder->CurrentPage(), 3);
}

TEST_F(PlanPrintingTest, AJobStoppedByAnErrorIsEndedAndTheNextPrintsWhole) {
    auto binder = Preview();
    binder->RunDialog = [](QDialog& dialog) {
        return static_cast<PageRangeDialog&>(dialog).Confirm() ? QDialog::Accepted : QDialog::Rejected;
    };
    const int stopAt = fakes.Printing.PagesStarted() + 2;
    // The hook throws a model Error while the second page starts, which stops the job from inside
    // the page drawing rather than from the printer.
    fakes.Printing.OnPageStart([stopAt](int page) {
        if (page == stopAt) throw Error("The page could not be drawn.");
    });
    fakes.Printing.ClearCalls();
    binder->PrintButton()->click();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_TRUE(fakes.Messages.Last().Text.endsWith(QStringLiteral("The page could not be drawn.")));
    // The stopped job is aborted exactly once instead of being left open.
    EXPECT_EQ(fakes.Printing.Calls().count(QStringLiteral("AbortDocument")), 1);

    // An empty function removes the hook, so the next print runs without the throw.
    fakes.Printing.OnPageStart({});
    fakes.Printing.ClearCalls();
    binder->PrintButton()->click();
    EXPECT_EQ(fakes.Messages.Count(), 1);  // nothing more to say
    EXPECT_EQ(fakes.Printing.Calls().count(QStringLiteral("AbortDocument")), 0);
    // The second print ends its jobs normally and adds no message, so no state from the aborted
    // job carries over.
    EXPECT_GE(fakes.Printing.Calls().count(QStringLiteral("EndDocument")), 1);
}

class PrintSelectionTest : public BinderAppFixture {
protected:
    // Runs the print loop from a menu item, answering the dialog with the action given.
    QString RunLoop(const char* item, const std::function<int(PrintPlanDialog&)>& answer) {
        QString caption;
        // The hook stands in for running the dialog. It records the caption and returns whatever
        // the test's answer function returns.
        session->RunPrintPlan = [&](QDialog& dialog) {
            caption = dialog.windowTitle();
            return answer(static_cast<PrintPlanDialog&>(dialog));
        };
        Main().Menus().Item(QLatin1String(item))->trigger();
        // Settle runs pending events so the menu action finishes before the caption is returned.
        // The caption stays empty if the dialog never appeared.
        Settle();
        return caption;
    }
};

TEST_F(PrintSelectionTest, FilePrintOnThePlanEditorAndReportsBusinessPlanOpenTheDialog) {
    Main().SelectSectionTab(6);
    Settle();
    // If the section opens on the BPIntro page, it is stepped past with Next, so both menu items
    // are tried from the plan editor.
    if (Main().Windows().ActiveWindow() != nullptr && Main().Windows().ActiveWindow()->NextButton() != nullptr &&
        ActiveName() == QLatin1String("BPIntro")) {
        Main().Windows().ActiveWindow()->NextButton()->click();
        Settle();
    }
    const auto close = [](PrintPlanDialog& dialog) {
        dialog.CloseButton()->click();
        return QDialog::Rejected;
    };
    EXPECT_EQ(RunLoop("File_Print", close), QStringLiteral("Print Business Plan"));
    EXPECT_EQ(RunLoop("Report_BP", close), QStringLiteral("Print Business Plan"));
}

TEST_F(PrintSelectionTest, ClosingStoresTheChecksTheAppendixAndTheFormat) {
    PlanState& plan = shell->State().Plan();
    // 3 is the stored FontSizing; closing without touching the size list must leave it unchanged.
    shell->State().Opts.FontSizing = 3;  // not a step: stays as stored
    plan.PlanChanged = false;
    int appendixRow = 0;
    RunLoop("Report_BP", [&](PrintPlanDialog& dialog) {
        const binder::PlanSelection& rows = dialog.Selection();
        // The appendix row is recorded so the check after the first run can confirm that rows 2
        // and 4 are not it.
        appendixRow = rows.AppendixRow();
        EXPECT_EQ(dialog.SizeList()->currentIndex(), -1);
        // Publish is enabled exactly when the session's PDF support reports Ready.
        EXPECT_EQ(dialog.PublishButton()->isEnabled(), session->Pdf().Ready());
        dialog.close();  // the close box
        return QDialog::Rejected;
    });
    EXPECT_EQ(shell->State().Opts.FontSizing, 3);
    EXPECT_FALSE(plan.PlanChanged);  // the documents box was not touched
    ASSERT_GT(appendixRow, 4);

    RunLoop("Report_BP", [&](PrintPlanDialog& dialog) {
        dialog.ClickRow(4, false);  // the first section and its topics
        dialog.ClickRow(2, false);  // the title page alone
        // Adding a space to the documents text counts as a change, so PlanChanged must become
        // true.
        dialog.DocumentsBox()->setPlainText(dialog.DocumentsBox()->toPlainText() + QStringLiteral(" "));
        dialog.CloseButton()->click();
        return QDialog::Rejected;
    });
    EXPECT_TRUE(plan.PlanChanged);
    EXPECT_EQ(plan.Plan.PlanOptions[2].Raw(), 0);
    EXPECT_NE(plan.Plan.PlanOptions[1].Raw(), 0);
    const std::vector<OutlineSection> outline = Editor()->Outline();
    // In the outline tags, a first character of '0' marks the unchecked first section and its last
    // topic. The second section, left checked, keeps '1'.
    EXPECT_EQ(outline[0].Node.Tag[0], '0');
    EXPECT_EQ(outline[0].Topics.back().Tag[0], '0');
    EXPECT_EQ(outline[1].Node.Tag[0], '1');
    EXPECT_EQ(outline[0].Topics[0].Tag.size(), 5u);
    // Reopened, the dialog shows what was stored.
    RunLoop("Report_BP", [&](PrintPlanDialog& dialog) {
        EXPECT_FALSE(dialog.Selection().Row(4).Checked);
        EXPECT_FALSE(dialog.Selection().Row(2).Checked);
        EXPECT_TRUE(dialog.Selection().Row(1).Checked);
        return QDialog::Rejected;
    });
}

TEST_F(PrintSelectionTest, PreviewShowsTheBinderAndTheDialogAgain) {
    int shown = 0;
    // The binder is shown until its build finishes and then rejected, which returns control to the
    // print loop.
    session->RunBinder = [](QDialog& dialog) {
        auto& binder = static_cast<BinderWindow&>(dialog);
        binder.show();
        WaitForBuild(binder);
        return QDialog::Rejected;
    };
    RunLoop("Report_BP", [&](PrintPlanDialog& dialog) {
        ++shown;
        (shown == 1 ? dialog.PreviewButton() : dialog.CloseButton())->click();
        return dialog.result();
    });
    EXPECT_EQ(shown, 2);
}

TEST_F(PrintSelectionTest, TheDialogOpensAtTheSizeItsListsNeedWithinTheScreen) {
    // On a 1600 x 1000 screen the 18 report years show whole, and the bakery plan's contents
    // (some 60 rows) take all the height there is; on a screen tall enough every row shows.
    const struct {
        QRect area;
        bool contentsWhole;
    } cases[] = {{QRect(0, 0, 1600, 1000), false}, {QRect(0, 0, 1600, 2400), true}};
    for (const auto& c : cases) {
        RunLoop("Report_BP", [&](PrintPlanDialog& dialog) {
            dialog.OpenWithin(c.area);
            dialog.show();
            Settle();
            EXPECT_TRUE(c.area.contains(dialog.geometry())) << c.area.height();
            // A scroll-bar maximum of 0 means the list shows all its rows or columns without
            // scrolling.
            EXPECT_EQ(dialog.ReportList()->verticalScrollBar()->maximum(), 0) << c.area.height();
            EXPECT_EQ(dialog.ReportList()->horizontalScrollBar()->maximum(), 0) << c.area.height();
            EXPECT_EQ(dialog.Contents()->horizontalScrollBar()->maximum(), 0) << c.area.height();
            if (c.contentsWhole) {
                EXPECT_EQ(dialog.Contents()->verticalScrollBar()->maximum(), 0);
            } else {
                // On the short screen the dialog reaches the area's bottom edge, so it has taken
                // all the height there is.
                EXPECT_EQ(dialog.geometry().bottom(), c.area.bottom());
            }
            dialog.CloseButton()->click();
            return QDialog::Rejected;
        });
    }
}

TEST(PlanFontsTest, TheDefaultPlanFontIsOfferedThroughItsMetricTwin) {
    const QStringList fonts = AvailablePlanFonts();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Times New Roman"))) << fonts.join(u',').toStdString();
    QStringList sorted = fonts;
    sorted.sort();
    // Comparing the list with a sorted copy checks that the fonts come back in ascending order.
    EXPECT_EQ(fonts, sorted);
}

}  // namespace
}  // namespace cindral::testing
