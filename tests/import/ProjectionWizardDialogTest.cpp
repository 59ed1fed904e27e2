/*
 * Drives the import wizard dialog end to end. The fixture seeds the plan start and the stored
 * account history, and can point ImportLinks at a temporary company file. Run replaces the
 * command's modal display so that each test's script acts as the user on the shown dialog.
 * Afterward the tests check what the wizard wrote into the plan and the account table, which
 * messages the fake received, and how often the store, reload, help and session callbacks fired.
 * Steps follow the dialog's numbering: the date on step 2, the basis on 3, growth on 4, the
 * account list on 5 and the final note on 6.
 */
#include "import/ImportLinks.h"
#include "import/LocalProcessor.h"
#include "import/ProjectionWizard.h"
#include "import/ProjectionWizardDialog.h"
#include "import/Projections.h"
#include "platform/forms/AppState.h"
#include "platform/help/HelpIds.h"
#include "platform/services/fakes/FakeMessageService.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace cindral {
namespace {

// The wizard run for a sheet as the sheet's hook runs it, with the window driven by the test's
// script in place of the user. The plan starts in March 2027; the stored history (rows 101 to
// 103 and 201 to 202) is what the wizard lists while no company file is available.
class WizardTest : public ::testing::Test {
protected:
    // Income rows sit below 200 and expense rows from 201, as StoreHistory types them. Row 202 is
    // marked excluded so it appears unchecked in the expense list. The session percent of 10 is
    // what the growth box shows on opening.
    WizardTest() {
        PlanRecord& plan = state.Plan().Plan;
        plan.StartYear = 2027;
        plan.StartMonth = 3;
        // Three income rows at 1015 a month: 1015 x 1.1 = 1116.5 is the half-to-even case that the
        // projection checks rely on.
        for (int r = 0; r < 3; ++r) StoreHistory(101 + r, "Income " + std::to_string(r + 1), 1015);
        StoreHistory(201, "Rent", 1000);
        StoreHistory(202, "Depreciation", 50);
        state.Plan().Accounts.Rows[202].Excluded = 1;
        state.Session.FunctionPercent = 10;
    }
    // Only the row number decides the type, so any row of 200 or more is an expense. Fill puts the
    // same amount in every month of the row.
    void StoreHistory(int row, const std::string& name, Long monthly) {
        AccountRow& r = state.Plan().Accounts.Rows[row];
        r.Name = name;
        r.AccountType = row < 200 ? AccountIncome : AccountExpense;
        r.Amount.Fill(monthly);
    }
    // A company file with a balance sheet of 15 June 2026 and the accounts given.
    void UseCompanyFile(const std::string& accounts) {
        const std::string path = (dir.path() + "/books.xml").toStdString();
        // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
        // before ImportLinks is built on the path.
        std::ofstream(path, std::ios::binary)
            << "<CompanyFile asOf=\"2026-06-15\" versions=\"2.0\"><Company><CompanyName>Books</CompanyName>"
            << "</Company>" << accounts << "</CompanyFile>";
        // Until this runs, links is null. Tests call this before Run because the command captures
        // links only when it is first built.
        links = std::make_shared<ImportLinks>(state, messages, clock, LocalProcessorFactory(path));
        // Counts each session the file processor opens, so a test can see whether a step move
        // fetched the history again.
        links->SessionOpened = [this] { ++sessions; };
        state.Env.LedgrinAvailable = true;
    }
    // Runs the wizard for a side; `script` plays the user in the shown window.
    void Run(HistorySide side, const std::function<void(ProjectionWizardDialog&)>& script) {
        // Built on the first Run only: a second Run in the same test reuses this command and the
        // links it was given.
        if (!command)
            command = std::make_unique<ProjectionWizard>(
                state, messages, clock, [this](int id) { helpShown.push_back(id); }, links);
        // script is captured by reference, so this lambda relies on being called while this Run
        // call is still on the stack. Each Run installs a new one.
        command->RunDialog = [this, &script](QDialog& dialog) {
            auto& wizard = static_cast<ProjectionWizardDialog&>(dialog);
            wizard.show();
            script(wizard);
            // finished keeps the outcome after the dialog is hidden, for checks made once Run
            // returns.
            finished = wizard.Finished();
            const int result = wizard.result();
            wizard.hide();
            return result;
        };
        // Reset on each run, so a test that runs twice counts only the second run's callbacks.
        stored = 0;
        reloaded = 0;
        command->Run(
            side, nullptr, [this] { ++stored; }, [this] { ++reloaded; });
    }
    static void Steps(ProjectionWizardDialog& wizard, int count) {
        for (int i = 0; i < count; ++i) wizard.NextStep();
    }
    PlanRecord& Plan() { return state.Plan().Plan; }
    const SalesCategory& Income(int row) { return Plan().SalesCategories[row]; }

    AppState state;
    FakeMessageService messages;
    FixedClock clock{{2026, 6, 20}};
    QTemporaryDir dir;
    std::shared_ptr<ImportLinks> links;
    std::unique_ptr<ProjectionWizard> command;
    std::vector<int> helpShown;
    int sessions = 0;
    int stored = 0;
    int reloaded = 0;
    bool finished = false;  // the last run ended with Finish
};

TEST_F(WizardTest, OpensOnTheStartDateAndTheHistoryBasis) {
    // With no stored start date the dialog still opens on January and 2027, and the cancel has to
    // restore the zeros.
    Plan().StartMonth = 0;
    Plan().StartYear = 0;
    Run(HistorySide::Income, [this](ProjectionWizardDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Import Wizard");
        EXPECT_TRUE(w.Panel(1)->isVisible());
        EXPECT_FALSE(w.PrevButton()->isEnabled());
        EXPECT_FALSE(w.DoneButton()->isEnabled());
        EXPECT_EQ(w.Panel(1)->findChild<QLabel*>("Label6")->text(),
                  "The Import Wizard can retrieve historical information and automatically project the next three "
                  "years.");
        EXPECT_TRUE(w.Basis(kHistoryBasis)->isChecked());
        EXPECT_EQ(w.GrowthBox()->currentText(), "10");
        EXPECT_EQ(w.MonthList()->currentText(), "January");
        EXPECT_EQ(w.YearBox()->text(), "2027");
        EXPECT_FALSE(w.Finished());
        // F1 and the Help button both report the same help id, hence two equal entries.
        QTest::keyClick(&w, Qt::Key_F1);
        w.HelpButton()->click();
        EXPECT_EQ(helpShown, (std::vector<int>{help::kImportWizard, help::kImportWizard}));
        // The Yes is queued before Escape because Escape raises the exit question, and only a Yes
        // closes the dialog.
        messages.Script({MessageAnswer::Yes});
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    // Even a cancelled run stores once and marks the sales wizard as done.
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(Plan().SalesWizardDone, 1);
    EXPECT_EQ(Plan().StartYear, 0);  // put back by the cancel
}

TEST_F(WizardTest, EachButtonAnswersAltAndItsUnderlinedLetter) {
    Run(HistorySide::Income, [this](ProjectionWizardDialog& w) {
        // Mnemonics need an active window, so the test stops here if activation fails.
        ASSERT_TRUE(testing::ActivateWindow(w));
        // The button's mnemonic clicks it a moment later.
        const auto altKey = [&w](Qt::Key key, const std::function<bool()>& done) {
            QWidget* focus = QApplication::focusWidget();
            // The key goes to the focused widget when there is one and falls back to the dialog.
            // The lambda's result tells whether done came true within WaitUntil's wait.
            QTest::keyClick(focus != nullptr ? focus : &w, key, Qt::AltModifier);
            return testing::WaitUntil(done);
        };
        // No keeps the dialog open after Alt+C raises the exit question.
        messages.Script({MessageAnswer::No});
        ASSERT_TRUE(altKey(Qt::Key_C, [this] { return messages.Count() == 1; }));
        EXPECT_EQ(messages.Last().Text, "Are you sure you want to exit?");
        EXPECT_TRUE(w.isVisible());
        ASSERT_TRUE(altKey(Qt::Key_N, [&] { return w.CurrentStep() == 2; }));
        ASSERT_TRUE(altKey(Qt::Key_P, [&] { return w.CurrentStep() == 1; }));
        ASSERT_TRUE(altKey(Qt::Key_H, [this] { return helpShown.size() == 1; }));
        ASSERT_TRUE(altKey(Qt::Key_N, [&] { return w.CurrentStep() == 2; }));
        ASSERT_TRUE(altKey(Qt::Key_N, [&] { return w.CurrentStep() == 3; }));
        // With the manual basis, the next Alt+N jumps from step 3 straight to step 6, where Finish
        // can be pressed.
        w.Basis(kManualBasis)->setChecked(true);
        ASSERT_TRUE(altKey(Qt::Key_N, [&] { return w.CurrentStep() == 6; }));
        ASSERT_TRUE(altKey(Qt::Key_F, [&] { return w.Finished(); }));
    });
    EXPECT_TRUE(finished);
}

TEST_F(WizardTest, TheYearBoxGivesTheStartYearOnEveryStepMove) {
    // A year outside 1900 to 2100 is refused where it stands (0: refused).
    const std::pair<const char*, int> cases[] = {{"5", 2005}, {"79", 2079}, {"80", 1980},   {"99", 1999},
                                                 {"100", 0},  {"1899", 0},  {"2100", 2100}, {"2101", 0}};
    Run(HistorySide::Income, [&](ProjectionWizardDialog& w) {
        w.NextStep();
        for (const auto& [text, year] : cases) {
            // No case can produce 1, so an unchanged value shows the refusal.
            Plan().StartYear = 1;
            w.YearBox()->setText(QString::fromLatin1(text));
            w.NextStep();
            EXPECT_EQ(Plan().StartYear, year == 0 ? 1 : year) << text;
            // A refused year keeps the wizard on step 2. An accepted one moves to step 3, and
            // PreviousStep goes back to the year box for the next case.
            EXPECT_EQ(w.CurrentStep(), year == 0 ? 2 : 3) << text;
            if (year != 0) w.PreviousStep();
        }
        EXPECT_EQ(messages.Last().Text, "Invalid year. Year should be from 1900 to 2100.");
        w.YearBox()->setText(QStringLiteral("2030"));
        // Index 10 is the eleventh entry, and StartMonth is stored from 1, hence 11.
        w.MonthList()->setCurrentIndex(10);
        w.NextStep();
        EXPECT_EQ(Plan().StartMonth, 11);
        w.FinishWizard();  // not on the last step: Finish is disabled, but the work is the same
    });
}

TEST_F(WizardTest, TheManualBasisGoesFromStepThreeToSixAndBack) {
    Run(HistorySide::Expense, [](ProjectionWizardDialog& w) {
        Steps(w, 2);
        ASSERT_EQ(w.CurrentStep(), 3);
        // Choosing the manual basis skips the growth and list steps, 4 and 5.
        w.Basis(kManualBasis)->setChecked(true);
        w.NextStep();
        EXPECT_EQ(w.CurrentStep(), 6);
        EXPECT_TRUE(w.Panel(6)->isVisible());
        EXPECT_FALSE(w.Panel(3)->isVisible());
        EXPECT_FALSE(w.Overwrite()->isVisible());  // the sheet had no entries
        EXPECT_TRUE(w.DoneButton()->isEnabled());
        EXPECT_FALSE(w.NextButton()->isEnabled());
        w.PreviousStep();
        EXPECT_EQ(w.CurrentStep(), 3);
        w.Basis(kAverageBasis)->setChecked(true);
        // The average basis skips nothing: two moves from step 3 reach the list on step 5.
        Steps(w, 2);
        EXPECT_EQ(w.CurrentStep(), 5);
        EXPECT_TRUE(w.ListPrompt()->text().endsWith("The Import Wizard will automatically recalculate these values."));
        // Only the expense rows 201 and 202 are listed. Depreciation starts unchecked because its
        // row is marked excluded.
        ASSERT_EQ(w.HistoryList()->count(), 2);
        EXPECT_EQ(w.HistoryList()->item(0)->text(), "Rent");
        EXPECT_EQ(w.HistoryList()->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(w.HistoryList()->item(1)->checkState(), Qt::Unchecked);
        w.reject();
    });
}

TEST_F(WizardTest, ChangingTheMonthFetchesTheHistoryAgain) {
    // The file holds one Sales amount in March and one Fees amount in May, so the window chosen
    // decides which month each lands in.
    UseCompanyFile(
        "<Account name=\"Sales\" type=\"Income\"><Month of=\"2026-03\" amount=\"100\"/></Account>"
        "<Account name=\"Fees\" type=\"Income\"><Month of=\"2026-05\" amount=\"90\"/></Account>");
    const AccountRowTable& rows = state.Plan().Accounts;
    Run(HistorySide::Income, [&](ProjectionWizardDialog& w) {
        Steps(w, 2);
        // The move past the date step opens one session and fetches the history for the start
        // month a year back.
        EXPECT_EQ(sessions, 1);
        EXPECT_TRUE(w.HistoryFetched());
        // March 2026 on: the fees' May repeats up to the year's end, so they come first.
        ASSERT_EQ(w.HistoryList()->count(), 2);
        EXPECT_EQ(w.HistoryList()->item(0)->text(), "Fees");
        // Fetched rows replace the stored ones from row 101 in list order. Row 101 is Fees, with
        // nothing in the window's first month, and row 102 is Sales, with March's 100.
        EXPECT_EQ(rows.Rows[101].Amount[0], 0);
        EXPECT_EQ(rows.Rows[102].Amount[0], 100);
        w.PreviousStep();
        w.NextStep();
        // Going back and forward with the date unchanged reuses the fetched history, so no new
        // session opens.
        EXPECT_EQ(sessions, 1);
        w.PreviousStep();
        w.MonthList()->setCurrentIndex(4);
        // In Qt, setCurrentIndex does not emit activated, so the test emits it itself, which marks
        // the history stale.
        w.MonthList()->activated(4);
        EXPECT_FALSE(w.HistoryFetched());
        w.NextStep();
        // The move after the month change fetches again from May: Fees now has 90 in the first
        // month and Sales nothing.
        EXPECT_EQ(sessions, 2);
        // May 2026 on.
        ASSERT_EQ(w.HistoryList()->count(), 2);
        EXPECT_EQ(rows.Rows[101].Amount[0], 90);
        EXPECT_EQ(rows.Rows[102].Amount[0], 0);
        // Yes answers the exit question so that reject closes the dialog.
        messages.Script({MessageAnswer::Yes});
        w.reject();
    });
}

TEST_F(WizardTest, NoHistoryForcesTheManualBasisAndFinishLeavesEmptyRows) {
    // Blank names leave no income history to list.
    for (int r = 101; r <= 103; ++r) state.Plan().Accounts.Rows[r].Name = "";
    // A used sales row makes the overwrite note apply. isHidden is checked on step 1 because the
    // note's panel is not shown yet, so isVisible would be false regardless.
    Plan().SalesCategories[4].Description = "Mine";
    Plan().SalesCategories[4].Amount[7] = 44;
    Run(HistorySide::Income, [this](ProjectionWizardDialog& w) {
        EXPECT_FALSE(w.Overwrite()->isHidden());
        Steps(w, 2);
        // The move past the date finds no history: one information message with a beep, and the
        // basis is forced to manual with the other two disabled.
        ASSERT_EQ(messages.Count(), 1);
        EXPECT_EQ(messages.Last().Title, "Import Wizard");
        EXPECT_EQ(messages.Last().Text, "Import Wizard could not retrieve any historical information.");
        EXPECT_EQ(messages.Last().Icon, MessageIcon::Information);
        EXPECT_TRUE(messages.Last().Beep);
        EXPECT_TRUE(w.Basis(kManualBasis)->isChecked());
        EXPECT_FALSE(w.Basis(kHistoryBasis)->isEnabled());
        EXPECT_FALSE(w.Basis(kAverageBasis)->isEnabled());
        w.NextStep();
        EXPECT_EQ(w.CurrentStep(), 6);
        EXPECT_TRUE(w.Overwrite()->isVisible());
        EXPECT_EQ(w.Overwrite()->text(),
                  "Note: This operation will erase all information that is currently in your worksheet.");
        // The growth text 25- is read as 25 and stored as the session's percent on Finish.
        w.GrowthBox()->setEditText("25-");
        w.FinishWizard();
    });
    EXPECT_EQ(reloaded, 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(state.Session.FunctionPercent, 25);
    // Every wizard row is cleared, the user's row 4 included, and marked blank from month 1.
    for (int r = 1; r <= kWizardRows; ++r) {
        EXPECT_TRUE(Income(r).Description.IsBlank());
        EXPECT_EQ(Income(r).Blank[1], -1);
    }
    EXPECT_EQ(Income(4).Amount[7], 0);
    EXPECT_TRUE(state.Plan().PlanChanged);
}

TEST_F(WizardTest, TheLastTwelveMonthsGrowYearOnYear) {
    Run(HistorySide::Income, [](ProjectionWizardDialog& w) {
        // Three moves reach the growth step, one more reaches the list, and the last one reaches
        // step 6.
        Steps(w, 3);
        w.GrowthBox()->setEditText("10");
        Steps(w, 1);
        // Unchecking Income 2 marks its row excluded and closes the gap, so Income 3 lands in
        // sheet row 2.
        w.HistoryList()->item(1)->setCheckState(Qt::Unchecked);
        Steps(w, 1);
        w.FinishWizard();
    });
    EXPECT_EQ(Income(1).Description.Trimmed(), "Income 1");
    EXPECT_EQ(Income(2).Description.Trimmed(), "Income 3");
    // 1015 x 1.1 = 1116.5, which rounds half to even to 1116. Each later year grows another 10
    // percent, giving 1228 and 1351.
    EXPECT_EQ(Income(1).Amount[1], 1116);
    EXPECT_EQ(Income(1).Amount[13], 1228);
    EXPECT_EQ(Income(1).Amount[25], 1351);
    EXPECT_EQ(state.Plan().Accounts.Rows[102].Excluded, 1);
    EXPECT_EQ(state.Plan().Accounts.Rows[103].SheetRow, 2);
    EXPECT_TRUE(messages.Calls().empty());  // no cost ratio was imported
}

TEST_F(WizardTest, TheMonthlyAverageGrowsWithinTheYear) {
    state.Plan().Accounts.Rows[201].Amount[12] = 1000;
    Run(HistorySide::Expense, [](ProjectionWizardDialog& w) {
        Steps(w, 2);
        w.Basis(kAverageBasis)->setChecked(true);
        Steps(w, 3);
        w.FinishWizard();
    });
    const ExpenseCategory& rent = Plan().ExpenseCategories[1];
    EXPECT_EQ(rent.Description.Trimmed(), "Rent");
    // The average of 1000 grows linearly within year one: 1000 x (1 + 0.10 x 1/12) = 1008.3 in
    // month 1 and 1100 in month 12. It then compounds to 1331 by month 36.
    EXPECT_EQ(rent.Amount[1], 1008);
    EXPECT_EQ(rent.Amount[12], 1100);
    EXPECT_EQ(rent.Amount[36], 1331);
    EXPECT_TRUE(Plan().ExpenseCategories[2].Description.IsBlank());  // depreciation stays out
}

TEST_F(WizardTest, TheGrowthBoxTakesThreeDigitsTypedOrPasted) {
    Run(HistorySide::Income, [](ProjectionWizardDialog& w) {
        Steps(w, 3);
        QLineEdit* box = w.GrowthBox()->lineEdit();
        box->selectAll();
        // The box keeps at most three digits, so the fourth key is dropped.
        QTest::keyClicks(box, "1234");
        EXPECT_EQ(box->text(), "123");
        box->selectAll();
        // A minus is taken only as the first character and letters are refused, so -5-x leaves -5.
        QTest::keyClicks(box, "-5-x");
        EXPECT_EQ(box->text(), "-5");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "-");
        QApplication::clipboard()->setText("98765");
        // A pasted text is cut to what fits: after the minus, only three digits of 98765 remain.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "-987");
        w.reject();
    });
}

TEST_F(WizardTest, TheMaterialCostIsNamedAfterAnIncomeFinish) {
    // January holds 1000 of sales, 350 of cost of goods sold and 70 of rent. The start month is
    // set to January so that this month falls in the window.
    UseCompanyFile(
        "<Account name=\"Sales\" type=\"Income\"><Month of=\"2026-01\" amount=\"1000\"/></Account>"
        "<Account name=\"Parts\" type=\"CostOfGoodsSold\"><Month of=\"2026-01\" amount=\"350\"/></Account>"
        "<Account name=\"Rent\" type=\"Expense\"><Month of=\"2026-01\" amount=\"70\"/></Account>");
    Plan().StartMonth = 1;
    Run(HistorySide::Income, [](ProjectionWizardDialog& w) {
        Steps(w, 5);
        w.FinishWizard();
    });
    EXPECT_EQ(Income(1).Description.Trimmed(), "Sales");
    // The material cost is cost of goods sold over sales, 350 / 1000 = 0.35, and it is reported in
    // one information message.
    EXPECT_EQ(Income(1).MaterialCost.ToString(), "0.3500");
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, "Cindral");
    EXPECT_EQ(messages.Last().Icon, MessageIcon::Information);
    EXPECT_TRUE(messages.Last().Text.startsWith("Material cost of goods sold has been calculated at 35.% of sales.\n"));
    // The second run reuses the command. An expense finish fills Rent and adds no material-cost
    // message, so the count stays at 1.
    Run(HistorySide::Expense, [](ProjectionWizardDialog& w) {
        Steps(w, 5);
        w.FinishWizard();
    });
    EXPECT_EQ(Plan().ExpenseCategories[1].Description.Trimmed(), "Rent");
    EXPECT_EQ(messages.Count(), 1);
}

TEST_F(WizardTest, CancelAnsweredYesPutsBackTheStartDateAndTheHistoryRows) {
    UseCompanyFile("<Account name=\"Travel\" type=\"Expense\"><Month of=\"2026-01\" amount=\"70\"/></Account>");
    const auto before = std::make_unique<AccountRowTable>(state.Plan().Accounts);
    const PlanRecord plan = Plan();
    Run(HistorySide::Expense, [this](ProjectionWizardDialog& w) {
        w.NextStep();
        w.MonthList()->setCurrentIndex(0);
        w.YearBox()->setText("2030");
        // This step move both stores the new start year and replaces row 201's stored history with
        // the file's Travel account.
        w.NextStep();
        EXPECT_EQ(state.Plan().Accounts.Rows[201].Name.Trimmed(), "Travel");
        EXPECT_EQ(Plan().StartYear, 2030);
        messages.Script({MessageAnswer::No});
        // No keeps the dialog on step 3 with both changes in place.
        w.reject();
        EXPECT_EQ(messages.Last().Text, "Are you sure you want to exit?");
        EXPECT_EQ(messages.Last().Title, "Import Wizard");
        EXPECT_EQ(messages.Last().Buttons, MessageButtons::YesNo);
        EXPECT_EQ(w.CurrentStep(), 3);
        EXPECT_EQ(Plan().StartYear, 2030);
        messages.Script({MessageAnswer::Yes});
        // Yes closes the dialog and puts back the account rows and the start date, leaving only
        // the expense wizard's done flag changed in the plan.
        w.reject();
    });
    EXPECT_FALSE(finished);
    EXPECT_TRUE(state.Plan().Accounts == *before);
    EXPECT_EQ(Plan().StartYear, 2027);
    EXPECT_EQ(Plan().StartMonth, 3);
    EXPECT_EQ(Plan().ExpenseWizardDone, 1);
    PlanRecord expected = plan;
    expected.ExpenseWizardDone = 1;
    EXPECT_TRUE(Plan() == expected);
    EXPECT_EQ(reloaded, 0);
}

TEST_F(WizardTest, AGoneCompanyFileIsReportedAndTheStoredHistoryListed) {
    UseCompanyFile("");
    // Removing the file after the links are made means the session fails when the history is
    // fetched.
    QFile::remove(dir.path() + "/books.xml");
    Run(HistorySide::Income, [this](ProjectionWizardDialog& w) {
        Steps(w, 2);
        ASSERT_EQ(messages.Count(), 1);
        EXPECT_EQ(messages.Last().Title, "Please open a Ledgrin company file.");
        // The wizard falls back to the three stored income rows and keeps the history basis
        // available.
        EXPECT_EQ(w.HistoryList()->count(), 3);
        EXPECT_TRUE(w.Basis(kHistoryBasis)->isEnabled());
        messages.Script({MessageAnswer::Yes});
        w.reject();
    });
}

TEST_F(WizardTest, AmountsBeyondTheSheetAreHeldAndTheUserToldOnce) {
    // 95,000,000 grown by 10 percent passes 99,999,999, so the projected amounts are held at that
    // limit. Two rows overflow, but a single message reports it.
    state.Plan().Accounts.Rows[101].Amount.Fill(95'000'000);
    state.Plan().Accounts.Rows[102].Amount.Fill(95'000'000);
    Run(HistorySide::Income, [](ProjectionWizardDialog& w) {
        Steps(w, 5);
        w.FinishWizard();
    });
    EXPECT_EQ(Income(1).Amount[36], 99'999'999);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_TRUE(messages.Last().Text.contains("99,999,999"));
}

}  // namespace
}  // namespace cindral
