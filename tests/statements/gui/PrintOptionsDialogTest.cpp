// The "Print" options dialog: what it opens with, what its boxes turn into, and what it
// stores on "Print" and on "Cancel".
#include "statements/gui/PrintingFixture.h"

#include "platform/help/HelpIds.h"
#include "statements/PrintOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace cindral::testing {
namespace {

// Two printers are installed; "Office" is the one the dialog opens on, as "Office, LPT1:" in the
// list.
class PrintOptions : public PrintingFixture {
protected:
    void SetUp() override {
        PrintingFixture::SetUp();
        fakes.Printing.SetInstalledPrinters({{"Office", "LPT1:", "Laser"}, {"Studio", "usb://studio", "Inkjet"}});
    }
    // setText alone does not run the box's check; the focus-out event does, and that is what turns
    // bad text back into "1".
    static void Leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
};

TEST_F(PrintOptions, OpensOnTheStoredOptionsWithOneCopyAndCurrentPage) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    // Stored orientation 3 opens as "Landscape".
    State().Opts.PrintOrientation = 3;
    State().Session.NumberPages = true;
    PrintOptionsDialog dialog(Context());
    EXPECT_FALSE(dialog.Chosen().has_value());
    EXPECT_TRUE(dialog.RangeOption(0)->isChecked());
    EXPECT_EQ(dialog.CopiesBox()->text(), "1");
    EXPECT_EQ(dialog.OrientationList()->currentText(), "Landscape");
    EXPECT_TRUE(dialog.NumberPagesCheck()->isChecked());
    EXPECT_TRUE(dialog.StartingPageNumber()->isEnabled());
    EXPECT_EQ(dialog.PrinterList()->currentText(), "Office, LPT1:");
    EXPECT_EQ(dialog.PrinterList()->count(), 2);
    // Qt reads a lone & in button text as a shortcut marker, so "&&" is how one literal ampersand
    // is shown.
    EXPECT_EQ(dialog.RangeOption(1)->text(), "Years 1,2 && 3");
    // A report: colour is not offered and the help is the report's.
    EXPECT_FALSE(dialog.ColorCheck()->isEnabled());
    EXPECT_EQ(dialog.HelpContextId(), help::kReportPrintOptions);
    EXPECT_TRUE(dialog.RangeFrame()->isEnabled());
}

TEST_F(PrintOptions, TheStartPageShowsFromOneTo999) {
    // Stored start pages are clamped on display: 1500 shows as 999, while 0 and -4 both show as 1.
    const std::pair<int, const char*> cases[] = {{1500, "999"}, {0, "1"}, {-4, "1"}, {12, "12"}};
    for (const auto& [stored, shown] : cases) {
        State().Session.StartPage = stored;
        PrintOptionsDialog dialog(Context());
        EXPECT_EQ(dialog.StartingPageNumber()->text(), shown) << stored;
        EXPECT_FALSE(dialog.StartingPageNumber()->isEnabled());  // numbering off
    }
}

TEST_F(PrintOptions, CopiesAndStartPageAreReadWhenConfirmed) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    PrintOptionsDialog dialog(Context());
    // Zero, non-numbers and empty text are each put back to "1" when focus leaves.
    for (const char* text : {"0", "abc", ""}) {
        dialog.CopiesBox()->setText(text);
        Leave(dialog.CopiesBox());
        EXPECT_EQ(dialog.CopiesBox()->text(), "1") << text;
    }
    dialog.CopiesBox()->setText("2.5");
    Leave(dialog.CopiesBox());
    // "2.5" passes the focus-out check unchanged; it only becomes 2 copies when Print reads the
    // box.
    EXPECT_EQ(dialog.CopiesBox()->text(), "2.5");
    dialog.NumberPagesCheck()->setChecked(true);
    // A start page of 0 is read as 1 when Print is pressed, and that 1 is what the session keeps.
    dialog.StartingPageNumber()->setText("0");
    dialog.RangeOption(1)->setChecked(true);
    dialog.OrientationList()->setCurrentIndex(2);
    dialog.PrintButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.Chosen().has_value());
    EXPECT_EQ(dialog.Chosen()->Copies, 2);
    EXPECT_EQ(dialog.Chosen()->StartPage, 1);
    EXPECT_TRUE(dialog.Chosen()->NumberPages);
    EXPECT_EQ(dialog.Chosen()->Range, 1);
    EXPECT_EQ(State().Session.StartPage, 1);
    EXPECT_TRUE(State().Session.NumberPages);
    // Orientation index 2 in the list is stored as 2.
    EXPECT_EQ(State().Opts.PrintOrientation, 2);
}

// The numbering the session carries comes back out of the dialog unchanged, with what the
// printout alone uses (copies, range) as chosen; the next dialog opens on the numbering kept.
TEST_F(PrintOptions, TheNumberingRoundTripsThroughTheSession) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    // Each case is set partly through the session (numbering, start page) and partly through the
    // boxes (copies, range), and Chosen must equal the whole case; 999 is the highest start page
    // shown.
    const PrintJobOptions cases[] = {{1, 0, true, 7}, {3, 2, false, 12}, {2, 1, true, 999}};
    for (const PrintJobOptions& expected : cases) {
        State().Session.NumberPages = expected.NumberPages;
        State().Session.StartPage = expected.StartPage;
        PrintOptionsDialog dialog(Context());
        dialog.CopiesBox()->setText(QString::number(expected.Copies));
        dialog.RangeOption(expected.Range)->setChecked(true);
        dialog.PrintButton()->click();
        ASSERT_TRUE(dialog.Chosen().has_value()) << expected.StartPage;
        EXPECT_EQ(*dialog.Chosen(), expected) << expected.StartPage;
        // A second dialog checks that Print wrote the numbering back to the session.
        PrintOptionsDialog next(Context());
        EXPECT_EQ(next.NumberPagesCheck()->isChecked(), expected.NumberPages);
        EXPECT_EQ(next.StartingPageNumber()->text(), QString::number(expected.StartPage));
    }
}

TEST_F(PrintOptions, ThePrinterChosenBecomesCurrentAndIsKeptInTheOptions) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    {
        PrintOptionsDialog dialog(Context());
        dialog.PrinterList()->setCurrentIndex(1);
        // Cancel leaves Chosen empty and does not switch the current printer, even though the list
        // was changed.
        dialog.CancelButton()->click();
        EXPECT_FALSE(dialog.Chosen().has_value());
        EXPECT_EQ(fakes.Printing.CurrentPrinter().DeviceName, "Office");  // Cancel changes nothing
    }
    PrintOptionsDialog dialog(Context());
    dialog.PrinterList()->setCurrentIndex(1);
    dialog.PrintButton()->click();
    // Only Print makes the chosen entry the current printer and stores its name and port in the
    // options.
    EXPECT_EQ(fakes.Printing.CurrentPrinter().DeviceName, "Studio");
    EXPECT_EQ(State().Opts.PrinterName, "Studio");
    EXPECT_EQ(State().Opts.PrinterPort, "usb://studio");
}

TEST_F(PrintOptions, EscCancels) {
    PrintOptionsDialog dialog(Context());
    // reject() is the slot Esc calls on a QDialog.
    dialog.reject();
    EXPECT_FALSE(dialog.Chosen().has_value());
}

TEST_F(PrintOptions, WindowsWithoutYearViewsPrintTheirOnePage) {
    ASSERT_NE(Open("Report_Cash"), nullptr);
    // The beginning balance sheet and the input data report turn the year buttons off.
    Main().SetYearButtonsEnabled(false);
    PrintOptionsDialog dialog(Context());
    EXPECT_FALSE(dialog.RangeFrame()->isEnabled());
    EXPECT_TRUE(dialog.NumberingFrame()->isEnabled());  // not the input data report
    // Restored so later uses of the main window find the year buttons on.
    Main().SetYearButtonsEnabled(true);
}

TEST_F(PrintOptions, TheBeginningBalanceSheetHasNoRangeAndTheInputReportNoNumbering) {
    ASSERT_NE(Open("Report_Begin"), nullptr);
    {
        PrintOptionsDialog dialog(Context());
        EXPECT_FALSE(dialog.RangeFrame()->isEnabled());
        EXPECT_TRUE(dialog.NumberingFrame()->isEnabled());
        EXPECT_TRUE(dialog.RangeOption(0)->isChecked());
    }
    ASSERT_NE(Open("Report_Inputs"), nullptr);
    PrintOptionsDialog dialog(Context());
    EXPECT_FALSE(dialog.RangeFrame()->isEnabled());
    EXPECT_FALSE(dialog.NumberingFrame()->isEnabled());
    EXPECT_FALSE(dialog.ColorCheck()->isEnabled());
}

TEST_F(PrintOptions, AChartMayPrintInColour) {
    // No report window active: the options of a chart.
    State().Opts.PrintColor = true;
    PrintOptionsDialog dialog(Context());
    EXPECT_TRUE(dialog.ColorCheck()->isEnabled());
    EXPECT_TRUE(dialog.ColorCheck()->isChecked());
    EXPECT_EQ(dialog.HelpContextId(), help::kPrintOptions);
    dialog.ColorCheck()->setChecked(false);
    dialog.PrintButton()->click();
    EXPECT_FALSE(State().Opts.PrintColor);
}

TEST_F(PrintOptions, TheLastEntryMatchingTheCurrentPrinterIsSelected) {
    fakes.Printing.SetInstalledPrinters(
        {{"Office", "LPT1:", "Laser"}, {"Office", "LPT2:", "Laser"}, {"Office", "LPT1:", "Laser"}});
    PrintOptionsDialog dialog(Context());
    EXPECT_EQ(dialog.PrinterList()->currentIndex(), 2);
    EXPECT_EQ(dialog.PrinterList()->itemText(1), "Office, LPT2:");
}

}  // namespace
}  // namespace cindral::testing
