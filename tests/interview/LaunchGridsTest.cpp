// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "interview/launch/AccountListGrid.h"
#include "interview/launch/InterviewPage.h"

#include "LaunchFixtures.h"
#include "PageTestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cindral {
namespace {

using testing::FakePageHost;

// The interview page on screen, resumed at one of its grid pages.
struct GridPage : ::testing::Test {
    void Open(int pageNumber) {
        host.state->Plan.LastInterviewPage = static_cast<Integer>(pageNumber);
        page = std::make_unique<InterviewPage>(host);
        testing::ShowActive(*page);
        page->Activated();
        ASSERT_EQ(page->QuestionNumber(), pageNumber);
    }
    PlanRecord& P() { return host.state->Plan; }
    SpreadsheetGrid& G(LaunchGrid grid) { return *page->Grid(grid); }
    QPushButton& Calc() { return *page->LoanCalc(); }

    // The user starts editing a cell, as a click into it does.
    void Edit(SpreadsheetGrid& grid, int col, int row) {
        grid.SetEditMode(false);
        grid.SetActiveCell(col, row);
        grid.SetEditMode(true);
        ASSERT_TRUE(grid.IsEditing());
    }
    // The user leaves the active cell with a key.
    void Leave(SpreadsheetGrid& grid, int key = Qt::Key_Right) {
        grid.SetEditMode(false);
        grid.setFocus();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    }
    void Fill(LaunchList list) { FillListGrid(page->ListGrids(), list, host); }
    void Save(LaunchList list) { SaveListGrid(page->ListGrids(), list, host); }

    FakePageHost host{testing::InterviewFixtureFolder()};
    std::unique_ptr<InterviewPage> page;
};

void SetLoan(LoanLine& line, double amount, double rate, double payment, int term, Byte type = 0) {
    line.Description = "Oven loan";
    line.Amount = Currency::FromDouble(amount);
    line.Rate = Currency::FromDouble(rate);
    line.Payment = Currency::FromDouble(payment);
    line.Term = static_cast<Integer>(term);
    line.LoanType = type;
}

TEST_F(GridPage, CalculatorSolvesThePaymentOfAStandardLine) {
    SetLoan(P().VendorFinancing[1], 10000, 8, 0, 36);
    Open(14);
    EXPECT_TRUE(Calc().isHidden());
    QTest::mouseClick(page->NextButton(), Qt::LeftButton);
    ASSERT_EQ(page->QuestionNumber(), 15);
    SpreadsheetGrid& grid = G(LoanTblGrid);
    // Shown with the page, the grid edits its first cell: the button shows, disabled.
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_TRUE(Calc().isVisible());
    EXPECT_FALSE(Calc().isEnabled());
    EXPECT_EQ(Calc().text(), "Calculate");

    Edit(grid, 5, 1);
    EXPECT_TRUE(Calc().isEnabled());
    EXPECT_EQ(Calc().text(), "Calculate Monthly Payment");
    QTest::mouseClick(&Calc(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(grid.NumberValue(5, 1), 313.3637);
    EXPECT_EQ(grid.Text(5, 1), "313.36");
    EXPECT_EQ(grid.NumberValue(3, 1), 10000);  // the given values stay as typed
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(host.fakes.Messages.Count(), 0);

    Edit(grid, 5, 1);
    EXPECT_EQ(Calc().text(), "Recalculate Monthly Payment");
    // Without a term there is nothing to solve from.
    grid.SetValue(6, 1, 0);
    Edit(grid, 5, 1);
    EXPECT_FALSE(Calc().isEnabled());
    EXPECT_EQ(Calc().text(), "Calculate Monthly Payment");
    Edit(grid, 1, 1);
    EXPECT_EQ(Calc().text(), "Calculate");

    Save(LaunchList::VendorFinancing);
    EXPECT_EQ(P().VendorFinancing[1].Payment, Currency::FromRaw(3'133'637));
}

// A figure typed into a loan line is stored as typed, or refused when the user moves on with
// what the cell takes while the editor keeps the text; the line keeps its value.
TEST_F(GridPage, ALoanFigureIsStoredAsTypedOrRefusedWithTheReason) {
    struct Case {
        int col;
        const char* typed;
        const char* message;  // empty when stored
        double stored;
    };
    const Case cases[] = {
        {3, "12.5", "Enter a whole number from 0 to 99,999,999.", 10000},
        {3, "2,500", "", 2500},
        {4, "1.005", "Enter a number from 0.00 to 100.00, with at most 2 decimals.", 8},
        {4, "7.25", "", 7.25},
    };
    SetLoan(P().VendorFinancing[1], 10000, 8, 0, 36);
    Open(15);
    SpreadsheetGrid& grid = G(LoanTblGrid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.fakes.Messages.Clear();
        Edit(grid, c.col, 1);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Tab);  // Enter on this page is its Next button
        if (*c.message != 0) {
            ASSERT_EQ(host.fakes.Messages.Count(), 1);
            EXPECT_EQ(host.fakes.Messages.Last().Text, c.message);
            EXPECT_EQ(host.fakes.Messages.Last().Title, "Cindral");
            EXPECT_TRUE(grid.IsEditing());
            EXPECT_EQ(editor->text(), c.typed);
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            EXPECT_EQ(host.fakes.Messages.Count(), 0);
        }
        EXPECT_DOUBLE_EQ(grid.NumberValue(c.col, 1), c.stored);
    }
    // Enter, the page's Next, is the grid's while the editor holds a refused figure.
    host.fakes.Messages.Clear();
    Edit(grid, 3, 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "12,5");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(host.fakes.Messages.Count(), 1);
    EXPECT_EQ(host.fakes.Messages.Last().Text, "Enter a whole number from 0 to 99,999,999.");
    EXPECT_EQ(page->QuestionNumber(), 15);
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(editor->text(), "12,5");
    EXPECT_DOUBLE_EQ(grid.NumberValue(3, 1), 2500);
}

// The calculator's caption follows the cell the caret moves to, by Tab, Shift+Tab or an arrow,
// with the cell's editor open or not.
TEST_F(GridPage, TheCalculatorNamesTheCellTheCaretIsIn) {
    SetLoan(P().VendorFinancing[1], 10000, 8, 0, 0);
    Open(15);
    SpreadsheetGrid& grid = G(LoanTblGrid);
    // The term typed, Shift+Tab into Monthly Payment.
    Edit(grid, 6, 1);
    QTest::keyClicks(QApplication::focusWidget(), "36");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(grid.ActiveColumn(), 5);
    EXPECT_EQ(grid.NumberValue(6, 1), 36);
    EXPECT_EQ(Calc().text(), "Calculate Monthly Payment");
    EXPECT_TRUE(Calc().isEnabled());
    // Tab back to the term: without a payment it cannot be solved.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(grid.ActiveColumn(), 6);
    EXPECT_EQ(Calc().text(), "Calculate " + grid.Text(6, 0).trimmed());
    EXPECT_FALSE(Calc().isEnabled());
    // Arrow keys without an editor: the loan type has nothing to calculate, the amount has.
    grid.SetEditMode(false);
    grid.setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QApplication::processEvents();
    ASSERT_EQ(grid.ActiveColumn(), 2);
    EXPECT_EQ(Calc().text(), "Calculate");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QApplication::processEvents();
    ASSERT_EQ(grid.ActiveColumn(), 3);
    EXPECT_EQ(Calc().text(), "Calculate " + grid.Text(3, 0).trimmed());
}

TEST_F(GridPage, APageResumedAtALoanGridEditsItsFirstCellOnceTheWindowIsActive) {
    SetLoan(P().VendorFinancing[1], 10000, 8, 0, 36);
    Open(15);
    SpreadsheetGrid& grid = G(LoanTblGrid);
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_TRUE(Calc().isVisible());
    EXPECT_EQ(Calc().text(), "Calculate");
    // Coming back to the window keeps the edit under way where it is.
    Edit(grid, 5, 1);
    page->Activated();
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.ActiveColumn(), 5);
}

TEST_F(GridPage, CalculatorSolvesEachColumnOnBothLoanGrids) {
    // 10,000 at 12 % over 12 months is repaid by 888.49 a month; each row leaves one value out.
    struct Case {
        int page;
        LaunchGrid grid;
        int firstValueColumn;  // the amount's column
    };
    for (const Case& c : {Case{15, LoanTblGrid, 3}, Case{28, FutureLoansGrid, 4}}) {
        P().HasLoansDuringOp = 1;
        Open(c.page);
        SpreadsheetGrid& grid = G(c.grid);
        const int a = c.firstValueColumn;
        const std::vector<double> given{10000, 12, 888.49, 12};
        const std::vector<double> expected{10000.0238, 12, 888.4879, 12};
        for (int unknown = 0; unknown < 4; ++unknown) {
            const int row = unknown + 1;
            for (int k = 0; k < 4; ++k)
                grid.SetValue(a + k, row, k == unknown ? 0 : given[static_cast<std::size_t>(k)]);
            Edit(grid, a + unknown, row);
            ASSERT_TRUE(Calc().isEnabled()) << c.page << " " << unknown;
            QTest::mouseClick(&Calc(), Qt::LeftButton);
            EXPECT_NEAR(grid.NumberValue(a + unknown, row), expected[static_cast<std::size_t>(unknown)], 1e-9)
                << c.page << " " << unknown;
        }
        EXPECT_EQ(host.fakes.Messages.Count(), 0);
    }
}

TEST_F(GridPage, ASolverThatRefusesShowsItsVerdictAndLeavesZero) {
    // 12 payments of 500 never repay 10,000.
    SetLoan(P().VendorFinancing[1], 10000, 9, 500, 12);
    Open(15);
    SpreadsheetGrid& grid = G(LoanTblGrid);
    Edit(grid, 4, 1);
    EXPECT_EQ(Calc().text(), "Recalculate A.P.R.");
    QTest::mouseClick(&Calc(), Qt::LeftButton);
    ASSERT_EQ(host.fakes.Messages.Count(), 1);
    const MessageRequest& box = host.fakes.Messages.Last();
    EXPECT_EQ(box.Title, "Invalid Parameter");
    EXPECT_EQ(box.Text,
              "Invalid parameter!  Can not calculate interest rate.  Check the parameters you have entered.  ");
    EXPECT_EQ(box.Icon, MessageIcon::Warning);
    EXPECT_TRUE(box.Beep);
    EXPECT_EQ(grid.NumberValue(4, 1), 0);

    // 200 a month repays 100,000 at 2 % only after some 1,076 months, more than row 3 takes:
    // the cell keeps its value and the user is told why.
    const std::vector<double> loan{100000, 2, 200, 240};
    for (int k = 0; k < 4; ++k) grid.SetValue(3 + k, 3, loan[static_cast<std::size_t>(k)]);
    Edit(grid, 6, 3);
    QTest::mouseClick(&Calc(), Qt::LeftButton);
    ASSERT_EQ(host.fakes.Messages.Count(), 2);
    EXPECT_EQ(host.fakes.Messages.Last().Title, "Cindral");
    EXPECT_TRUE(host.fakes.Messages.Last().Text.contains("Term (Months)"));
    EXPECT_EQ(grid.NumberValue(6, 3), 240);
}

TEST_F(GridPage, OnePayLinesLockTheirPaymentAtZero) {
    SetLoan(P().VendorFinancing[3], 5000, 6, 0, 24, 1);
    Open(15);
    SpreadsheetGrid& grid = G(LoanTblGrid);
    EXPECT_TRUE(grid.IsLocked(5, 3));
    EXPECT_FALSE(grid.IsLocked(5, 2));

    // Choosing one-pay on a standard line and leaving the type cell.
    grid.SetEditMode(false);
    grid.SetValue(3, 2, 8000);
    grid.SetValue(6, 2, 12);
    grid.SetValue(5, 2, 700);
    grid.SetActiveCell(2, 2);
    grid.SetValue(2, 2, 1);
    Leave(grid);
    EXPECT_TRUE(grid.IsLocked(5, 2));
    EXPECT_EQ(grid.NumberValue(5, 2), 0);
    for (int col : {1, 2, 3, 4, 6}) {  // the locked payment cannot be edited
        Edit(grid, col, 2);
        EXPECT_FALSE(Calc().isEnabled()) << col;
        EXPECT_EQ(Calc().text(), "Calculate") << col;
    }
    // Back to standard: the payment opens again and stays 0.
    grid.SetEditMode(false);
    grid.SetActiveCell(2, 2);
    grid.SetValue(2, 2, 0);
    Leave(grid);
    EXPECT_FALSE(grid.IsLocked(5, 2));
    EXPECT_EQ(grid.NumberValue(5, 2), 0);

    // A one-pay line stored and shown again comes back locked, on the projection grid too.
    grid.SetValue(2, 2, 1);
    Save(LaunchList::VendorFinancing);
    EXPECT_EQ(P().VendorFinancing[2].LoanType, 1);
    Fill(LaunchList::VendorFinancing);
    EXPECT_TRUE(grid.IsLocked(5, 2));
    SetLoan(P().FinancingDuringOp[4], 5000, 6, 0, 24, 1);
    Fill(LaunchList::FinancingDuringOp);
    EXPECT_TRUE(G(FutureLoansGrid).IsLocked(6, 4));
    EXPECT_FALSE(G(FutureLoansGrid).IsLocked(6, 3));
}

TEST_F(GridPage, CategoryNoneLocksTheCostAtZero) {
    AssetLine& uncategorised = P().ItemsPurchased[1];
    uncategorised.Description = "Desk";
    uncategorised.Cost = Currency::FromWhole(900);
    AssetLine& land = P().ItemsPurchased[2];
    land.Description = "Lot";
    land.Category = 1;
    land.Cost = Currency::FromWhole(40000);
    Open(13);
    SpreadsheetGrid& grid = G(IHaveGrid);
    EXPECT_EQ(grid.Text(3, 0), "Total Cost");
    // The fill clears the cost of a line without category in the plan itself.
    EXPECT_EQ(P().ItemsPurchased[1].Cost, Currency());
    EXPECT_TRUE(grid.IsLocked(3, 1));
    EXPECT_EQ(grid.NumberValue(3, 1), 0);
    EXPECT_FALSE(grid.IsLocked(3, 2));
    EXPECT_EQ(grid.Text(3, 2), "40,000");

    // Choosing a category opens the cost; "(none)" again clears and locks it.
    grid.SetEditMode(false);
    grid.SetActiveCell(2, 3);
    grid.PasteText(QStringLiteral("Building"));
    EXPECT_FALSE(grid.IsLocked(3, 3));
    grid.SetValue(3, 3, 700);
    grid.SetActiveCell(2, 3);
    grid.PasteText(QStringLiteral("(none)"));
    EXPECT_TRUE(grid.IsLocked(3, 3));
    EXPECT_EQ(grid.NumberValue(3, 3), 0);
}

// The category list of the asset grid opens on Alt+Down and on a click on its arrow, and its
// arrows and Enter pick an entry; the grid keeps the focus and the page stays.
TEST_F(GridPage, TheCategoryListOpensAndPicksByKeyboardAndMouse) {
    Open(13);
    SpreadsheetGrid& grid = G(IHaveGrid);
    Edit(grid, 2, 1);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr) << "the category cell edits with a list";
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    testing::RunPendingEvents();
    ASSERT_TRUE(list->view()->isVisible()) << "Alt+Down opens the list";
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    testing::RunPendingEvents();
    EXPECT_EQ(grid.NumberValue(2, 1), 2);
    EXPECT_EQ(page->QuestionNumber(), 13);
    EXPECT_TRUE(page->isAncestorOf(QApplication::focusWidget())) << "the focus stays in the grid";
    EXPECT_FALSE(grid.IsLocked(3, 1)) << "a category opens the cost";

    // A click on the arrow of the list opens it too.
    Edit(grid, 2, 2);
    list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 4, list->height() / 2));
    testing::RunPendingEvents();
    ASSERT_TRUE(list->view()->isVisible()) << "a click opens the list";
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    testing::RunPendingEvents();
    EXPECT_EQ(grid.NumberValue(2, 2), 1);
    EXPECT_EQ(page->QuestionNumber(), 13);

    // Alt+Down on a list cell that is only selected opens its list too.
    grid.SetEditMode(false);
    grid.SetActiveCell(2, 3);
    grid.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    testing::RunPendingEvents();
    ASSERT_TRUE(grid.IsEditing());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list is open";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    testing::RunPendingEvents();
    EXPECT_EQ(grid.NumberValue(2, 3), 1);
    EXPECT_EQ(page->QuestionNumber(), 13);
}

// Lists and columns show their longest entries whole.
TEST_F(GridPage, TheSupplierTermsListAndTheAccountTypesShowWhole) {
    P().MaintainInventory = 1;
    Open(6);
    QComboBox* terms = page->Combo1();
    ASSERT_TRUE(terms->isVisible());
    ASSERT_EQ(terms->itemText(0), "Cash (No Credit)");
    EXPECT_GE(terms->width(), terms->sizeHint().width()) << "the list shows \"Cash (No Credit)\" whole";

    SpreadsheetGrid accounts;
    SetUpAccountListGrid(accounts);
    FillAccountList(accounts, {AccountListLine{7, "Sales tax payable", "Other Current Liability", 1200}});
    EXPECT_GE(accounts.ColumnWidth(2), accounts.WidestTextWidth(2) + 1);
    EXPECT_GE(accounts.ColumnWidth(2), 14.5);
}

TEST_F(GridPage, ProjectionMonthsOutsideTheProjectionBecomeTheFirst) {
    P().HasPurchasesDuringOp = 1;
    const std::vector<std::pair<int, double>> months{{0, 1}, {37, 1}, {1, 1}, {36, 36}, {200, 1}};
    for (std::size_t i = 0; i < months.size(); ++i) {
        P().ItemsPurchasedDuringOp[static_cast<int>(i) + 1].Month = static_cast<Byte>(months[i].first);
    }
    Open(26);
    SpreadsheetGrid& grid = G(FutureItemsGrid);
    for (std::size_t i = 0; i < months.size(); ++i) {
        EXPECT_EQ(grid.NumberValue(1, static_cast<int>(i) + 1), months[i].second) << months[i].first;
    }
    // The cell takes no month outside the projection.
    for (const char* typed : {"0", "37"}) EXPECT_FALSE(grid.SetText(1, 3, QString::fromLatin1(typed))) << typed;
    // A month emptied and left becomes 1.
    grid.SetEditMode(false);
    grid.SetActiveCell(1, 4);
    grid.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(grid.IsEmpty(1, 4));
    Leave(grid, Qt::Key_Down);
    EXPECT_EQ(grid.NumberValue(1, 4), 1);
}

TEST_F(GridPage, TermRangeDependsOnTheRow) {
    P().HasLoansDuringOp = 1;
    Open(28);
    struct Case {
        int row;
        const char* typed;
        bool accepted;
    };
    const std::vector<Case> cases{{1, "9999", true}, {2, "9999", true},   {2, "10000", false}, {3, "1000", false},
                                  {3, "999", true},  {20, "1000", false}, {20, "999", true}};
    for (const auto& [grid, column] : {std::pair{LoanTblGrid, 6}, std::pair{FutureLoansGrid, 7}}) {
        for (const Case& c : cases) {
            EXPECT_EQ(G(grid).SetText(column, c.row, QString::fromLatin1(c.typed)), c.accepted)
                << column << " row " << c.row << " " << c.typed;
        }
    }
}

// Line i of a list in the round trip: descriptions with blanks around them.
std::string Described(int i) {
    return "  Item " + std::to_string(i) + "  ";
}

TEST_F(GridPage, FillAndSaveCarryAllTwentyLinesOfEveryList) {
    Open(1);
    PlanRecord& p = P();
    for (int i = 1; i <= 20; ++i) {
        for (LoanLine* line : {static_cast<LoanLine*>(&p.VendorFinancing[i]), &p.LoansTransferredIn[i],
                               &p.AdditionalFinancing[i], static_cast<LoanLine*>(&p.FinancingDuringOp[i])}) {
            SetLoan(*line, 1000.0 * i, i + 0.25, 10.5 * i, i == 1 ? 1200 : 12 * i, static_cast<Byte>(i % 2));
            line->Description = Described(i);
        }
        p.FinancingDuringOp[i].Month = static_cast<Byte>(i + 10);
        for (AssetLine* line : {&p.ItemsPurchased[i], static_cast<AssetLine*>(&p.ItemsPurchasedDuringOp[i])}) {
            line->Description = Described(i);
            line->Category = static_cast<Byte>(i % 18);
            line->Cost = Currency::FromWhole(100 * i);
        }
        p.ItemsPurchasedDuringOp[i].Month = static_cast<Byte>(i + 16);
    }
    p.ItemsPurchased[20].Description = "";  // an empty line stays empty
    p.ItemsPurchased[20].Cost = Currency();

    const PlanRecord before = p;
    struct Case {
        LaunchList list;
        LaunchGrid grid;
        int descriptionColumn;
    };
    const std::vector<Case> cases{{LaunchList::ItemsPurchased, IHaveGrid, 1},
                                  {LaunchList::VendorFinancing, LoanTblGrid, 1},
                                  {LaunchList::LoansTransferredIn, LoanTblGrid, 1},
                                  {LaunchList::AdditionalFinancing, LoanTblGrid, 1},
                                  {LaunchList::ItemsPurchasedDuringOp, FutureItemsGrid, 2},
                                  {LaunchList::FinancingDuringOp, FutureLoansGrid, 2}};
    for (const Case& c : cases) {
        Fill(c.list);
        for (int i = 1; i <= 19; ++i) {
            EXPECT_EQ(G(c.grid).Text(c.descriptionColumn, i), QStringLiteral("Item %1").arg(i));
        }
        Save(c.list);
    }
    // What the lists hold afterwards: trimmed descriptions padded to 30, the costs of lines
    // without category 0; everything else as it was.
    PlanRecord expected = before;
    for (int i = 1; i <= 20; ++i) {
        std::string text = "Item " + std::to_string(i);
        text.resize(30, ' ');
        for (LoanLine* line :
             {static_cast<LoanLine*>(&expected.VendorFinancing[i]), &expected.LoansTransferredIn[i],
              &expected.AdditionalFinancing[i], static_cast<LoanLine*>(&expected.FinancingDuringOp[i])}) {
            line->Description = text;
        }
        for (AssetLine* line :
             {&expected.ItemsPurchased[i], static_cast<AssetLine*>(&expected.ItemsPurchasedDuringOp[i])}) {
            if (!line->Description.IsBlank()) line->Description = text;
            if (line->Category == 0) line->Cost = Currency();
        }
    }
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(p.VendorFinancing[i], expected.VendorFinancing[i]) << i;
        EXPECT_EQ(p.LoansTransferredIn[i], expected.LoansTransferredIn[i]) << i;
        EXPECT_EQ(p.AdditionalFinancing[i], expected.AdditionalFinancing[i]) << i;
        EXPECT_EQ(p.FinancingDuringOp[i], expected.FinancingDuringOp[i]) << i;
        EXPECT_EQ(p.ItemsPurchased[i], expected.ItemsPurchased[i]) << i;
        EXPECT_EQ(p.ItemsPurchasedDuringOp[i], expected.ItemsPurchasedDuringOp[i]) << i;
    }
    EXPECT_EQ(p.ItemsPurchased[20].Description.Bytes(), std::string(30, ' '));

    // A typed description longer than the field keeps its first 30 characters.
    SpreadsheetGrid& loans = G(LoanTblGrid);
    loans.SetText(1, 5, QString(35, QLatin1Char('x')));
    G(IHaveGrid).SetText(1, 5, QStringLiteral("   ") + QString(35, QLatin1Char('y')));
    Save(LaunchList::AdditionalFinancing);
    Save(LaunchList::ItemsPurchased);
    EXPECT_EQ(p.AdditionalFinancing[5].Description.Bytes(), std::string(30, 'x'));
    EXPECT_EQ(p.ItemsPurchased[5].Description.Trimmed(), std::string(27, 'y'));
}

TEST(GridCountry, ListsAndCaptionsFollowTheCountry) {
    struct Case {
        std::string country;
        QStringList loanTypes;
        QString category11;
    };
    for (const Case& c : {Case{"", {"Standard", "One-pay"}, "Equipment - Store Fixtures"},
                          Case{"UK", {"Repayment", "Interest Only"}, "Other Assets"}}) {
        FakePageHost host(testing::InterviewFixtureFolder(), c.country);
        PlanRecord& p = host.state->Plan;
        p.HasPurchasesDuringOp = 1;
        p.HasLoansDuringOp = 1;
        SetLoan(p.VendorFinancing[1], 1000, 5, 0, 10, 1);
        p.ItemsPurchased[1].Category = 11;
        p.ItemsPurchasedDuringOp[1].Category = 11;
        p.FinancingDuringOp[1].LoanType = 1;
        p.LastInterviewPage = 15;
        InterviewPage page(host);
        testing::ShowActive(page);
        page.Activated();
        const LaunchListGrids& grids = page.ListGrids();
        for (LaunchList list : {LaunchList::ItemsPurchased, LaunchList::ItemsPurchasedDuringOp,
                                LaunchList::VendorFinancing, LaunchList::FinancingDuringOp}) {
            FillListGrid(grids, list, host);
        }
        EXPECT_EQ(grids.LoanTBL->CellTypeAt(2, 20).Items(), c.loanTypes);
        EXPECT_EQ(grids.FutureLoans->CellTypeAt(3, 20).Items(), c.loanTypes);
        EXPECT_EQ(grids.LoanTBL->Text(2, 1), c.loanTypes[1]);
        EXPECT_EQ(grids.FutureLoans->Text(3, 1), c.loanTypes[1]);
        EXPECT_EQ(grids.IHave->Text(2, 1), c.category11);
        EXPECT_EQ(grids.FutureItems->Text(3, 1), c.category11);
        // The UK type column is as wide as its longest name and two more.
        const double typeWidth = grids.LoanTBL->ColumnWidth(2);
        if (c.country == "UK") {
            EXPECT_EQ(typeWidth, std::nearbyint(grids.LoanTBL->WidestTextWidth(2) + 2));
            EXPECT_GE(typeWidth, grids.LoanTBL->WidestTextWidth(2));
        } else {
            EXPECT_EQ(typeWidth, 9.5);
        }

        const QStringList loanCaptions{"Loan Description", "Loan Type",       "Amount Financed",
                                       "A.P.R.",           "Monthly Payment", "Term (Months)"};
        for (int col = 1; col <= 6; ++col) EXPECT_EQ(grids.LoanTBL->Text(col, 0), loanCaptions[col - 1]) << col;
        EXPECT_EQ(grids.FutureLoans->Text(1, 0), "Month");
        for (int col = 2; col <= 7; ++col) {
            EXPECT_EQ(grids.FutureLoans->Text(col, 0), loanCaptions[col - 2]) << col;
        }
        const QStringList assetCaptions{"Month", "Description", "Category", "Total Cost"};
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(grids.FutureItems->Text(col, 0), assetCaptions[col - 1]) << col;
        for (int col = 1; col <= 2; ++col) EXPECT_EQ(grids.IHave->Text(col, 0), assetCaptions[col]) << col;

        // The stored values are the indexes, whatever the names.
        SaveListGrid(grids, LaunchList::VendorFinancing, host);
        SaveListGrid(grids, LaunchList::ItemsPurchased, host);
        EXPECT_EQ(p.VendorFinancing[1].LoanType, 1);
        EXPECT_EQ(p.ItemsPurchased[1].Category, 11);
    }
}

TEST_F(GridPage, TransferredLoansNameTheirColumnsAndTheCalculator) {
    testing::SetAccount(*host.state, 11, "Long Term Liabilities", AccountLongTermLiability, 15000);
    P().LoansTransferredIn[1].Payment = Currency::FromWhole(300);
    P().LoansTransferredIn[1].Term = 36;
    Open(22);
    SpreadsheetGrid& grid = G(LoanTblGrid);
    EXPECT_EQ(grid.Text(3, 0), "Remaining Balance");
    EXPECT_EQ(grid.Text(6, 0), "Months Remaining");
    Edit(grid, 3, 1);
    EXPECT_TRUE(Calc().isEnabled());
    EXPECT_EQ(Calc().text(), "Calculate Remaining Balance");
}

}  // namespace
}  // namespace cindral
