/*
 * Checks that edits on the Income and Expense sheets reach the plan record and survive a save and
 * reopen. The first test drives a lone SheetUnderTest on each side, saves through a
 * PlanFileSession and reads the values back from a second session. The second test starts the
 * whole shell and reaches the sheets through the main window's section tabs. A page puts its grid
 * into the plan only when pending edits are committed or the page is unloaded, so each check on
 * the record comes after one of those steps.
 */
#include "sheets/gui/SheetTestSupport.h"

#include "model/TempFolder.h"
#include "sheets/RowPropertiesDialogs.h"
#include "sheets/logic/SheetCommands.h"
#include "shell/ShellFixture.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace cindral {
namespace {

using testing::PlanFileSession;
using testing::SheetUnderTest;

// Edits made on both sheets, then the plan saved and opened again.
TEST(SheetSave, EditsOfBothSheetsSurviveASaveAndAReopen) {
    TempFolder folder;
    const std::string file = (folder.Path() / "Sheets.bp1").string();
    {
        // The inner scope ends the writing session and its pages before the same file is opened
        // again by a fresh session.
        PlanFileSession session(cindral::testing::MakeDefaultPlan());
        for (SheetSide side : {SheetSide::Income, SheetSide::Expense}) {
            SheetUnderTest sheet(side, *session.State);
            // Click takes the column first, then the row, so every edit here lands in row 2:
            // column 1 gets the amount, column 2 gets zero and column 3 is only selected.
            sheet.Click(1, 2);
            sheet.Type(side == SheetSide::Income ? QStringLiteral("4200") : QStringLiteral("1300"));
            sheet.Click(2, 2);
            sheet.Type(QStringLiteral("0"));  // 0, not blank
            // The answer must be set before EditFunctions opens the Row Properties dialog, or
            // RunDialog would just reject it; here it names the row and presses OK.
            sheet.answer = [](QDialog& dialog) {
                auto& row = dynamic_cast<RowPropertiesDialog&>(dialog);
                row.DescriptionBox()->setText(QStringLiteral("Catering"));
                row.OkButton()->click();
            };
            sheet.Click(3, 2);
            sheet.page->EditFunctions(SheetRowProperties);
            sheet.page->Unload();  // leaving the page stores the grid
        }
        // The save writes to CurrentPlanFile, so the path is set first.
        session.State->CurrentPlanFile = file;
        const FileResult saved = session.Files.SavePlanFile();
        ASSERT_TRUE(saved.Ok) << saved.Message;
        session.Files.ClosePlanFile();
    }
    PlanFileSession reopened;
    const FileResult opened = reopened.Open(file);
    ASSERT_TRUE(opened.Ok) << opened.Message;
    const PlanRecord& plan = reopened.State->Plan;
    // Row 2 is the row the dialog was opened on; the record pads descriptions, hence the trim.
    EXPECT_EQ(plan.SalesCategories[2].Description.Trimmed(), "Catering");
    EXPECT_EQ(plan.ExpenseCategories[2].Description.Trimmed(), "Catering");
    for (SheetSide side : {SheetSide::Income, SheetSide::Expense}) {
        SheetUnderTest sheet(side, *reopened.State);
        EXPECT_EQ(sheet.Cell(1, 2), side == SheetSide::Income ? 4200 : 1300);
        EXPECT_EQ(sheet.Cell(2, 2), 0);
        // Column 3 was clicked but never typed into, so it must come back empty and not as zero.
        EXPECT_FALSE(sheet.Cell(3, 2).has_value());  // never filled: blank
        // Column 0 is the row header: the two-digit row number, a dot and the description.
        EXPECT_EQ(sheet.Grid().Text(0, 2), "02. Catering");
    }
}

class SheetInTheProgram : public cindral::testing::ShellFixture {};

// The sheets are the main window's Income and Expenses sections.
TEST_F(SheetInTheProgram, TheSectionsShowTheSheetsAndLeavingOneStoresItsGrid) {
    Start();
    // Tab 3 opens the Income sheet, whose page is named "Sales".
    Main().SelectSectionTab(3);
    auto* income = qobject_cast<SheetPage*>(Main().Windows().ActiveWindow());
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->Name(), "Sales");
    // SetValue(column, row, value): column 5 of row 1 is month 5 of sales category 1.
    income->Grid()->SetValue(5, 1, 777);
    // Commits the edit without leaving the page, which is enough to store it.
    CommitPendingEdits(Main().Windows());
    EXPECT_EQ(shell->State().Plan().Plan.SalesCategories[1].Amount[5], 777);

    // This value is stored by switching tabs, not by a commit.
    income->Grid()->SetValue(6, 1, 888);
    Main().SelectSectionTab(4);  // the income sheet is unloaded and stores its grid
    EXPECT_EQ(shell->State().Plan().Plan.SalesCategories[1].Amount[6], 888);
    auto* expense = qobject_cast<SheetPage*>(Main().Windows().ActiveWindow());
    ASSERT_NE(expense, nullptr);
    EXPECT_EQ(expense->Name(), "Expense");
    EXPECT_EQ(expense->FormTag(), "POPME");
    // Switching away also unloads the Income page, not just hides it.
    EXPECT_FALSE(Main().Windows().IsLoaded("Sales"));

    // The grid's own keys are not taken by the menu shortcuts of the same keys.
    expense->Grid()->SetValue(1, 1, 4321);
    expense->Grid()->SetActiveCell(1, 1);
    expense->Grid()->setFocus();
    QApplication::clipboard()->clear();
    // The key goes to whatever has focus; the copied cell text proves the grid handled Ctrl+C and
    // not a menu shortcut. The trim drops any line ending the copy adds.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "4321");

    // Edit > Paste reaches the sheet.
    QApplication::clipboard()->setText(QStringLiteral("64"));
    expense->Grid()->SetActiveCell(2, 2);
    // The menu's aboutToShow is emitted as opening it would, before the item is triggered.
    Q_EMIT Main().Menus().Menu(QStringLiteral("Menu_Edit"))->aboutToShow();
    Main().Menus().Item(QStringLiteral("Edit_Paste"))->trigger();
    // The pasted text lands in the active cell set just before, column 2 of row 2.
    EXPECT_EQ(expense->Grid()->Value(2, 2), "64");

    // "View report" shows the expense projection, with the sheet's edits in it.
    QAction* report = expense->SheetToolbar()->findChild<QAction*>(QStringLiteral("REPORT"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->isEnabled());
    // Triggering the report stores the grid first, so the pasted 64 is in expense category 2,
    // month 2, when the report opens.
    report->trigger();
    EXPECT_EQ(shell->State().Window.ReportVariant, 1);
    EXPECT_EQ(shell->State().Plan().Plan.ExpenseCategories[2].Amount[2], 64);
    EXPECT_EQ(ActiveName(), "RSales");
}

}  // namespace
}  // namespace cindral
