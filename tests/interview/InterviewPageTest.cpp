/*
 * Drives the interview page through its Qt widgets the way a user would: it clicks Next and
 * Previous, types into line edits, ticks options and sets grid cells. It then checks what each
 * step stores in the plan record held by a fake page host, and which section the host is asked to
 * open. The fixture sets the page to resume by writing LastInterviewPage first, then builds the
 * page, shows it active and calls Activated, in that order. Separate tests cover the vendor-loan
 * check, the grid layout, the one-time rebuild, the UK texts, unloading, and the registered
 * "Launch" window. The last test inserts an account table into a rich text document.
 */
#include "interview/launch/InterviewPage.h"

#include "interview/launch/AccountListGrid.h"

#include "LaunchFixtures.h"
#include "PageTestSupport.h"
#include "interview/shell/InterviewWindows.h"
#include "platform/forms/AppState.h"
#include "platform/grid/SpreadsheetGrid.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/FakeMainFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakePageHost;
using testing::SetAccount;

// Focusing the box and selecting all makes the typed keys replace the value the page filled in,
// instead of being added to it.
void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The account rows of the walk: a bank balance, identified inventory, fixed and other
// assets, payables, a line of credit and a long-term loan; no credit card yet.
void SetWalkAccounts(PlanState& state) {
    SetAccount(state, 1, "Bank", AccountBank, 5000);
    SetAccount(state, 3, "Inventory Asset", AccountOtherCurrentAsset, 4000, true);
    SetAccount(state, 5, "Fixed Assets", AccountFixedAsset, 20000);
    SetAccount(state, 6, "Other Assets", AccountOtherAsset, 3000);
    SetAccount(state, 7, "Accounts Payable", AccountPayable, 2000);
    SetAccount(state, 8, "Credit Cards", AccountCreditCard, 0);
    // Only the imported amount becomes 1 and the in-use amount stays 0. The walk therefore treats
    // the card as having no balance until a balance of 800 is typed for it on page 16.
    state.Accounts.Rows[8].Amount[0] = 1;
    SetAccount(state, 9, "Credit Lines", AccountOtherCurrentLiability, 1500, false, true);
    SetAccount(state, 11, "Long Term Liabilities", AccountLongTermLiability, 15000);
}

// The row of the account list that shows an account row.
int ListRowOf(SpreadsheetGrid& grid, int accountRow) {
    // The scan starts at 1, past the caption row, and stops at the first hidden row, so it
    // searches only the rows in view. It returns -1 when the account row is not listed.
    for (int row = 1; row <= grid.RowCount() && !grid.IsRowHidden(row); ++row) {
        if (grid.RowData(row) == accountRow) return row;
    }
    return -1;
}

struct InterviewPageTest : ::testing::Test {
    void Open(int resumeAt = 1) {
        // The resume page must be in the plan before the page is built and activated; every test
        // then asserts that this question is the one shown.
        host.state->Plan.LastInterviewPage = static_cast<Integer>(resumeAt);
        page = std::make_unique<InterviewPage>(host);
        testing::ShowActive(*page);
        page->Activated();
    }
    int Shown() const { return page->QuestionNumber(); }
    void Next() { QTest::mouseClick(page->NextButton(), Qt::LeftButton); }
    void Previous() { QTest::mouseClick(page->PrevButton(), Qt::LeftButton); }
    QString Text() const { return page->Explanation()->PlainText(); }
    PlanRecord& P() { return host.state->Plan; }
    // The first vendor loan: 10,000 at 8 % over 12 months with the given monthly payment.
    void SetVendorLoan(const char* description, Currency payment) {
        LoanLine& loan = P().VendorFinancing[1];
        loan.Description = description;
        loan.Amount = Currency::FromWhole(10000);
        loan.Rate = Currency::FromWhole(8);
        loan.Term = 12;
        loan.Payment = payment;
    }

    FakePageHost host{testing::InterviewFixtureFolder()};
    std::unique_ptr<InterviewPage> page;
};

// One walk through all 29 pages, including both branches of page 7 and of the credit-card balance,
// checking that each answer is stored once the page is left.
TEST_F(InterviewPageTest, WalkThroughEveryPageStoresEachAnswerAndOpensThePlan) {
    SetWalkAccounts(*host.state);
    // Cleared here so that the later check proves that storing the corrected bank balance sets
    // PlanChanged.
    host.state->PlanChanged = false;
    Open();
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(page->Progress(), 0);
    EXPECT_EQ(page->HelpContextId(), 27);
    EXPECT_TRUE(Text().startsWith("Interview page 01."));
    Next();

    // 2: the asset balances; the bank balance is corrected.
    ASSERT_EQ(Shown(), 2);
    EXPECT_EQ(page->Progress(), 3);
    SpreadsheetGrid* list = page->AccountList();
    ASSERT_TRUE(list->isVisible());
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(list->isAncestorOf(focused) || focused == list) << "the balances take the keys";
    // Column 1 holds the account name and column 2 the type name. Row 1 is the Bank account, whose
    // type is also Bank.
    EXPECT_EQ(list->Text(1, 1), "Bank");
    EXPECT_EQ(list->Text(2, 1), "Bank");
    const int bankRow = ListRowOf(*list, 1);
    ASSERT_GT(bankRow, 0);
    // Column 3 is the in-use balance. Next writes it to Amount[1] and leaves the imported 5,000 in
    // Amount[0].
    list->SetValue(3, bankRow, 6000);
    Next();
    EXPECT_EQ(host.state->Accounts.Rows[1].Amount[1], 6000);
    EXPECT_TRUE(host.state->PlanChanged);
    // Leaving page 2 also carries the fixed-asset balance (20,000) and the other-asset balance
    // (3,000) into the first two transferred-in items.
    EXPECT_EQ(P().ItemsTransferredIn[1].Cost, Currency::FromWhole(20000));
    EXPECT_EQ(P().ItemsTransferredIn[2].Cost, Currency::FromWhole(3000));

    // 3: minimum cash, with the table of bank accounts in the text.
    ASSERT_EQ(Shown(), 3);
    EXPECT_EQ(page->QText()->text(), "Minimum bank balance ($): ");
    EXPECT_TRUE(Text().contains("Account Name"));
    // The bank table replaces its mark in the explanation and shows the corrected balance with
    // digit grouping.
    EXPECT_TRUE(Text().contains("6,000"));
    EXPECT_FALSE(Text().contains("<TABLE>"));
    EXPECT_EQ(QApplication::focusWidget(), page->Num1());
    TypeInto(page->Num1(), "10000");
    // Return in the number box acts as Next. The stored minimum cash and the arrival on page 4
    // show that it was taken.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(P().MinimumCash, Currency::FromWhole(10000));

    ASSERT_EQ(Shown(), 4);
    page->Option1(0)->setChecked(true);
    Next();
    EXPECT_EQ(P().MaintainInventory, 1);

    // 5: the inventory account is listed with its tick.
    ASSERT_EQ(Shown(), 5);
    // Only the row marked as inventory is offered, and it comes ticked.
    ASSERT_EQ(page->Invent()->count(), 1);
    EXPECT_EQ(page->Invent()->item(0)->text(), "Inventory Asset");
    EXPECT_EQ(page->Invent()->item(0)->checkState(), Qt::Checked);
    Next();

    ASSERT_EQ(Shown(), 6);
    ASSERT_EQ(page->Combo1()->count(), 6);
    // The index of the chosen term is stored as it is: index 2 is stored as 2.
    page->Combo1()->setCurrentIndex(2);
    Next();
    EXPECT_EQ(P().SupplierTerms, 2);

    // 7 "No": the level in days on page 8, page 9 passed over.
    ASSERT_EQ(Shown(), 7);
    // With "No", page 8 asks for the level and page 9 is skipped, so Next from 8 lands on 10.
    page->Option1(1)->setChecked(true);
    Next();
    ASSERT_EQ(Shown(), 8);
    TypeInto(page->Num1(), "2000");
    Next();
    // The 2,000 typed is stored as the page converts it, not as typed.
    EXPECT_EQ(P().InventoryDays, 1080);
    ASSERT_EQ(Shown(), 10);
    // Back to 7 for the fixed amount of page 9.
    Previous();
    ASSERT_EQ(Shown(), 8);
    Previous();
    ASSERT_EQ(Shown(), 7);
    page->Option1(0)->setChecked(true);
    Next();
    ASSERT_EQ(Shown(), 9);
    EXPECT_TRUE(Text().startsWith("Interview page 39."));
    EXPECT_TRUE(Text().contains("Inventory Asset"));
    TypeInto(page->Num1(), "4500");
    Next();
    // With "Yes", the fixed amount replaces the level in days: InventoryInDays becomes 0.
    EXPECT_EQ(P().InventoryInDays, 0);
    EXPECT_EQ(P().InventoryAmount, Currency::FromWhole(4500));

    // 10 and 11: the yearly estimates.
    ASSERT_EQ(Shown(), 10);
    ASSERT_TRUE(page->YearBack()->isVisible());
    EXPECT_EQ(page->QText()->text(), "Estimated annual amortization: ");
    // Pages 10 and 11 get 100/200/300 and 1000/2000/3000. The yearly arrays start at 1, so [3] of
    // amortization is 300 and [2] of depreciation is 2,000.
    for (int i = 0; i < 3; ++i) TypeInto(page->YearValue(i), QString::number(100 * (i + 1)));
    Next();
    ASSERT_EQ(Shown(), 11);
    for (int i = 0; i < 3; ++i) TypeInto(page->YearValue(i), QString::number(1000 * (i + 1)));
    Next();
    EXPECT_EQ(P().AnnualAmortization[3], Currency::FromWhole(300));
    EXPECT_EQ(P().AnnualDepreciation[2], Currency::FromWhole(2000));

    ASSERT_EQ(Shown(), 12);
    // Page 12 arrives with its first option already set, and Next keeps that answer.
    EXPECT_TRUE(page->Option1(0)->isChecked());
    Next();
    ASSERT_EQ(Shown(), 13);
    EXPECT_TRUE(page->Grid(IHaveGrid)->isVisible());
    Next();
    ASSERT_EQ(Shown(), 14);
    Next();
    ASSERT_EQ(Shown(), 15);
    EXPECT_EQ(page->Progress(), 48);
    EXPECT_TRUE(page->Grid(LoanTblGrid)->isVisible());
    Next();

    // 16: the liability balances; without a credit-card balance page 18 follows 17.
    ASSERT_EQ(Shown(), 16);
    // The same account list is reused for the liabilities. Row 11 now shows its type name.
    EXPECT_EQ(list->Text(2, ListRowOf(*list, 11)), "Long Term Liability");
    Next();
    ASSERT_EQ(Shown(), 17);
    EXPECT_EQ(page->QText()->text(), "Accounts payable for Inventory ($): ");
    TypeInto(page->Num1(), "9000");
    Next();
    // The stored amount is 2,000, the Accounts Payable balance, not the 9,000 typed.
    EXPECT_EQ(P().InventoryPayables, Currency::FromWhole(2000));
    ASSERT_EQ(Shown(), 18);
    // The checklist offers two accounts; the card's in-use balance is still 0.
    EXPECT_EQ(page->Invent()->count(), 2);
    // Back to 16 for a credit-card balance, which brings page 19 instead.
    Previous();
    ASSERT_EQ(Shown(), 17);
    // The 1,500 is stored by the Previous that follows, as the check after returning from page 16
    // shows.
    TypeInto(page->Num1(), "1500");
    Previous();
    ASSERT_EQ(Shown(), 16);
    list->SetValue(3, ListRowOf(*list, 8), 800);
    Next();
    EXPECT_EQ(P().InventoryPayables, Currency::FromWhole(1500));
    ASSERT_EQ(Shown(), 17);
    Next();
    // With an in-use card balance, page 17 leads to 19 and page 18 is skipped.
    ASSERT_EQ(Shown(), 19);
    EXPECT_EQ(page->HelpContextId(), 115);
    EXPECT_TRUE(Text().contains("Credit Cards"));
    Next();

    ASSERT_EQ(Shown(), 20);
    TypeInto(page->Num1(), "25000");
    Next();
    EXPECT_EQ(P().CreditLineLimit, Currency::FromWhole(25000));
    ASSERT_EQ(Shown(), 21);
    EXPECT_EQ(page->Num1()->text(), "0.00%");
    TypeInto(page->Num1(), "8.25");
    Next();
    // The rate typed as a percentage with two decimals, 8.25, is stored as raw 825.
    EXPECT_EQ(P().CreditLineRate, Currency::FromRaw(825));
    ASSERT_EQ(Shown(), 22);
    EXPECT_TRUE(Text().contains("Long Term Liabilities"));
    Next();

    // 23: the need is the minimum cash less the bank balance: 4,000.
    ASSERT_EQ(Shown(), 23);
    // 10,000 minimum cash less the 6,000 corrected bank balance gives 4,000.
    EXPECT_EQ(page->Session().CashNeed, Currency::FromWhole(4000));
    EXPECT_TRUE(Text().contains("You need $4,000 at the start."));
    TypeInto(page->Num1(), "1000");
    Next();
    EXPECT_EQ(P().CashInvestment, Currency::FromWhole(1000));
    ASSERT_EQ(Shown(), 24);
    // The 1,000 cash investment brings the need down to 3,000.
    EXPECT_TRUE(Text().contains("You need $3,000 at the start."));
    Next();

    ASSERT_EQ(Shown(), 25);
    page->Option1(0)->setChecked(true);
    Next();
    ASSERT_EQ(Shown(), 26);
    EXPECT_TRUE(page->Grid(FutureItemsGrid)->isVisible());
    Next();
    ASSERT_EQ(Shown(), 27);
    page->Option1(0)->setChecked(true);
    Next();
    ASSERT_EQ(Shown(), 28);
    EXPECT_EQ(page->Progress(), 93);
    Next();
    ASSERT_EQ(Shown(), 29);
    EXPECT_EQ(page->Progress(), 100);
    // No section has been opened yet. The Next on the last page does that, and only after the
    // pending events run.
    EXPECT_TRUE(host.sections.empty());
    Next();
    testing::RunPendingEvents();

    // The page stays on 29, records that page as the resume point, and sets plan option 50.
    EXPECT_EQ(Shown(), 29);
    EXPECT_EQ(P().LastInterviewPage, 29);
    EXPECT_EQ(P().PlanOptions[50], CurrencyTrue);
    ASSERT_EQ(host.sections.size(), 1u);
    EXPECT_EQ(host.sections.front(), SectionTab::Plan);
    // The card balance and the inventory and credit-line marks set on the way are all kept in the
    // account rows.
    EXPECT_EQ(host.state->Accounts.Rows[8].Amount[1], 800);
    EXPECT_EQ(host.state->Accounts.Rows[3].IsInventory, 1);
    EXPECT_EQ(host.state->Accounts.Rows[9].IsCreditLine, 1);
    EXPECT_EQ(P().HasPurchasesDuringOp, 1);
    EXPECT_EQ(P().HasLoansDuringOp, 1);
    EXPECT_EQ(host.fakes.Messages.Count(), 0);
}

TEST_F(InterviewPageTest, PreviousOnTheFirstPageOpensTheExpenseSheet) {
    Open();
    Previous();
    // The section switch is posted, so it only reaches the host after the pending events run.
    testing::RunPendingEvents();
    EXPECT_EQ(Shown(), 1);
    ASSERT_EQ(host.sections.size(), 1u);
    EXPECT_EQ(host.sections.front(), SectionTab::Expenses);
}

// A vendor loan whose payment of 5 cannot repay 10,000 at 8 % over 12 months.
TEST_F(InterviewPageTest, AnInvalidVendorLoanKeepsThePage) {
    SetVendorLoan("Oven loan", Currency::FromWhole(5));
    Open(15);
    ASSERT_EQ(Shown(), 15);

    Next();
    // Next refuses: it shows one warning that names the loan, beeps, and moves the focus into the
    // loan grid.
    EXPECT_EQ(Shown(), 15);
    ASSERT_EQ(host.fakes.Messages.Count(), 1);
    EXPECT_EQ(host.fakes.Messages.Last().Title, "Invalid Loan");
    EXPECT_TRUE(host.fakes.Messages.Last().Text.contains("Oven loan"));
    EXPECT_TRUE(host.fakes.Messages.Last().Beep);
    EXPECT_TRUE(page->Grid(LoanTblGrid)->isAncestorOf(QApplication::focusWidget()));

    Previous();
    // Previous is refused in the same way, with a second message, and navigation is no longer
    // marked busy afterwards.
    EXPECT_EQ(Shown(), 15);
    EXPECT_EQ(host.fakes.Messages.Count(), 2);
    EXPECT_FALSE(page->Engine().NavigationBusy());

    // A jump from the index does not check the loans.
    page->LaunchLink(12);
    EXPECT_EQ(Shown(), 12);
    EXPECT_EQ(host.fakes.Messages.Count(), 2);
    page->LaunchLink(15);
    ASSERT_EQ(Shown(), 15);

    // Once mended, Next moves on.
    page->Grid(LoanTblGrid)->SetValue(5, 1, 869.88);
    Next();
    EXPECT_EQ(Shown(), 16);
    EXPECT_EQ(host.fakes.Messages.Count(), 2);
}

// The asset and loan grids show every column whole, each at least as wide as its caption,
// and take the height the page leaves them; the calculator button holds its longest caption.
TEST_F(InterviewPageTest, ListGridsShowTheirColumnsWholeAndUseThePagesHeight) {
    // Raw 8698800 is 869.88, the payment that repays this loan, so the loan grid opens without a
    // warning.
    SetVendorLoan("Oven loan from the maker", Currency::FromRaw(8698800));
    host.state->Plan.ItemsPurchased[1].Description = "Deck oven";
    host.state->Plan.ItemsPurchased[1].Category = 8;
    host.state->Plan.ItemsPurchased[1].Cost = Currency::FromWhole(12000);
    // Each page gets a fresh InterviewPage; the reset at the end of the loop destroys the previous
    // one.
    for (const int pageNumber : {13, 15}) {
        SCOPED_TRACE(pageNumber);
        Open(pageNumber);
        ASSERT_EQ(Shown(), pageNumber);
        SpreadsheetGrid* grid = page->Grid(pageNumber == 13 ? IHaveGrid : LoanTblGrid);
        ASSERT_TRUE(grid->isVisible());
        for (int col = 1; col <= grid->ColumnCount(); ++col) {
            if (grid->IsColumnHidden(col)) continue;
            // A visible column must be at least as wide as its widest text, caption included.
            EXPECT_GE(grid->ColumnWidth(col), grid->WidestTextWidth(col)) << grid->Text(col, 0).toStdString();
        }
        // Every column in view: the grid is as wide as its columns ask.
        EXPECT_GE(grid->width(), static_cast<QWidget*>(grid)->sizeHint().width());
        // The grid's right edge stays inside the answer pane.
        EXPECT_LE(grid->geometry().right(), page->AnswerPane()->width());
        // From below the calculator button down to the buttons.
        EXPECT_GE(grid->height(), 200);
        EXPECT_LE(grid->geometry().bottom(), page->NextButton()->y());
        EXPECT_GE(grid->geometry().bottom(), page->NextButton()->y() - 10);
        page.reset();
    }
    Open(15);
    QPushButton* calc = page->LoanCalc();
    // Columns 3 to 6 are amount, rate, payment and term. All four are filled, so each caption is a
    // "Recalculate" one, and the button must be wide enough for it.
    for (const int col : {3, 4, 5, 6}) {
        page->Grid(LoanTblGrid)->SetActiveCell(col, 1);
        // The caption follows the active cell only once the pending events have run.
        testing::RunPendingEvents();
        EXPECT_GE(calc->width(), calc->sizeHint().width()) << calc->text().toStdString();
        EXPECT_TRUE(calc->text().startsWith(QStringLiteral("Recalculate"))) << calc->text().toStdString();
    }
}

// The rebuild runs only on leaving page 1. It then sets InterviewImportDone, clears the minimum
// cash and keeps the Savings balance of 700. Afterwards, no poll message is shown and no override
// cursor is left.
TEST_F(InterviewPageTest, TheRebuildRunsOnceAfterTheWelcomePage) {
    P().InterviewImportDone = 0;
    P().MinimumCash = Currency::FromWhole(500);
    SetAccount(*host.state, 40, "Savings", AccountBank, 700);
    Open(1);
    EXPECT_EQ(P().InterviewImportDone, 0);
    Next();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(P().InterviewImportDone, 1);
    EXPECT_EQ(P().MinimumCash, Currency());
    EXPECT_EQ(host.state->Accounts.Rows[40].Amount[1], 700);
    EXPECT_FALSE(page->PollMessage()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With the UK country code, the page loads the UK texts and spelling, and the captions use the
// pound sign.
TEST_F(InterviewPageTest, UkPagesLoadTheirUkTexts) {
    host.env.CountryCode = QStringLiteral("UK");
    host.env.CurrencySign = QStringLiteral("\u00A3");
    SetAccount(*host.state, 6, "Other Assets", AccountOtherAsset, 3000);
    Open(10);
    ASSERT_EQ(Shown(), 10);
    EXPECT_TRUE(Text().startsWith("UK interview page 10."));
    EXPECT_EQ(page->QText()->text(), "Estimated annual amortisation: ");
    page->LaunchLink(3);
    ASSERT_EQ(Shown(), 3);
    EXPECT_EQ(page->QText()->text(), QString::fromUtf8("Minimum bank balance (\u00A3): "));
}

TEST_F(InterviewPageTest, ClosingWithTheIndexOpenStoresNothing) {
    Open(3);
    TypeInto(page->Num1(), "700");
    // The focus leaves the number box before the unload, as it does when the index is opened.
    page->Explanation()->TextControl()->setFocus();  // the index is opened from the title bar
    host.indexOpen = true;
    // Both values are reset, so that any store made by Unload would show up.
    P().MinimumCash = Currency();
    P().LastInterviewPage = 9;
    page->Unload();
    EXPECT_EQ(P().MinimumCash, Currency());
    EXPECT_EQ(P().LastInterviewPage, 9);
    // Unload stores nothing and closes the open index exactly once.
    EXPECT_EQ(host.indexClosed, 1);
}

// A Yes/No page gives its set option the focus on arrival, so that Up and Down change the
// answer at once, whichever answer the plan holds.
TEST_F(InterviewPageTest, AYesNoPageTakesTheArrowKeysOnArrival) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes set" : "No set");
        P().MaintainInventory = yes ? 1 : 0;
        Open(4);
        ASSERT_EQ(Shown(), 4);
        QRadioButton* set = page->Option1(yes ? 0 : 1);
        QRadioButton* other = page->Option1(yes ? 1 : 0);
        ASSERT_TRUE(set->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), set);
        // Down from Yes, or Up from No, moves both the check and the focus to the other option.
        QTest::keyClick(QApplication::focusWidget(), yes ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_TRUE(other->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), other);
        page.reset();
    }
}

// The "Launch" window is an InterviewPage resumed at page 3. Unloading it parses the grouped
// "2,500" into the minimum cash and keeps page 3 as the resume point.
TEST(InterviewWindow, IsTheLaunchSectionAndStoresItsAnswerWhenUnloaded) {
    AppState state;
    state.PlanHolder = testing::MakeDefaultPlan();
    state.Env.TextFolder = testing::InterviewFixtureFolder();
    state.Plan().Plan.LastInterviewPage = 3;
    FakeServices fakes;
    testing::FakeMainFrame frame;
    RegisterInterviewWindows(frame.Windows(), WindowContext{state, frame, fakes.View()});
    frame.Client().show();
    auto* page = dynamic_cast<InterviewPage*>(frame.Windows().Show(QStringLiteral("Launch")));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->QuestionNumber(), 3);
    page->Num1()->setText(QStringLiteral("2,500"));
    EXPECT_TRUE(frame.Windows().Unload(page));
    EXPECT_EQ(state.Plan().Plan.MinimumCash, Currency::FromWhole(2500));
    EXPECT_EQ(state.Plan().Plan.LastInterviewPage, 3);
}

// Offset 7 of "Before after" is just after "Before ", so the table sits between the two words.
TEST(AccountTableInsert, TableTakesThePlaceOfItsMarkWithItsFormats) {
    std::unique_ptr<PlanState> state = testing::MakeDefaultPlan();
    ClearBalanceRows(state->Accounts);
    SetAccount(*state, 1, "Checking", AccountBank, 1000);
    SetAccount(*state, 2, "Overdraft", AccountBank, -250);
    SetAccount(*state, 3, "Savings", AccountBank, 2500);
    const AccountTable table = BuildAccountTable(state->Accounts, AccountTableKind::Bank);

    RichTextDocument document;
    document.SetText(QStringLiteral("Before after"));
    InsertAccountTable(document, 7, table);
    const QList<int> tables = document.Tables();
    ASSERT_EQ(tables.size(), 1);
    const int id = tables.front();
    // The table has five rows (header, three accounts and the total) and two columns. Cell indexes
    // start at 1.
    ASSERT_EQ(document.TableRows(id), 5);
    ASSERT_EQ(document.TableColumns(id), 2);
    EXPECT_TRUE(document.Text().startsWith("Before "));
    EXPECT_TRUE(document.Text().endsWith("after"));

    EXPECT_EQ(document.CellText(id, 1, 1), "Account Name");
    EXPECT_EQ(document.CellText(id, 5, 1), "Total:");
    EXPECT_EQ(document.CellText(id, 5, 2), "3,250");
    // The negative overdraft keeps its sign, and the total is 1000 - 250 + 2500 = 3,250.
    EXPECT_EQ(document.CellText(id, 3, 2), "-250");
    // Selects the whole text of one cell, so that the format queries report that cell's
    // formatting.
    const auto at = [&](int row, int column) {
        document.Select(document.CellStart(id, row, column), document.CellLength(id, row, column));
    };
    at(1, 1);
    EXPECT_EQ(document.Alignment(), TextAlignment::Center);
    EXPECT_TRUE(document.Bold());
    EXPECT_EQ(document.FontSize(), 9.0);
    at(3, 2);
    EXPECT_EQ(document.Alignment(), TextAlignment::Right);
    at(2, 1);
    EXPECT_FALSE(document.Bold());
    at(5, 1);
    EXPECT_EQ(document.Alignment(), TextAlignment::Center);
}

}  // namespace
}  // namespace cindral
