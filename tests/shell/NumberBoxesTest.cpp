// Number boxes refuse what they cannot read or what lies outside their range, with a message
// that states the range, and keep the dialog where it is.
#include "shell/ShellFixture.h"

#include "import/HistoryAssembly.h"
#include "import/ProjectionWizardDialog.h"
#include "model/PlanState.h"
#include "platform/forms/AppState.h"
#include "statements/PrintOptionsDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace cindral::testing {
namespace {

// Starts the shell before each test and builds projection wizards over the shell's own plan.
class NumberBoxes : public ShellFixture {
protected:
    void SetUp() override { Start(); }
    // Builds an income-side wizard over the shell's plan and accounts, the session's
    // FunctionPercent, the fixture's method, and the fake messages and date. The fetch callback
    // names the first income row, so the growth step appears. The caller owns the returned wizard.
    std::unique_ptr<ProjectionWizardDialog> MakeWizard() {
        PlanState& plan = shell->State().Plan();
        // One income account of history, so that the growth step is shown.
        auto fetch = [&plan](int) { plan.Accounts.Rows[AccountRowTable::FirstIncomeRow].Name = "Sales"; };
        auto wizard = std::make_unique<ProjectionWizardDialog>(WizardSetup{HistorySide::Income,
                                                                           false,
                                                                           plan.Plan,
                                                                           plan.Accounts,
                                                                           shell->State().Session.FunctionPercent,
                                                                           method,
                                                                           fakes.Messages,
                                                                           fakes.Today,
                                                                           {},
                                                                           fetch});
        // The wizard is shown but not run modally, so the tests move it with NextStep and
        // FinishWizard directly.
        wizard->show();
        return wizard;
    }
    int method = 0;
};

// Each case types text into one box and tries to move on. The case is taken when the print dialog
// accepts or the wizard leaves the step, and refused when exactly one message with the box's range
// appears instead.
TEST_F(NumberBoxes, NonsenseIsRefusedWithTheRange) {
    const QString copies = "Invalid number of copies. Copies should be from 1 to 999.";
    const QString growth = "Invalid growth percent. Growth percent should be from -999 to 999.";
    const QString year = "Invalid year. Year should be from 1900 to 2100.";
    enum Box { Copies, Growth, Year };
    const struct {
        Box Where;
        const char* Input;
        // Accepted inputs include "2.5" for copies, "25-" for growth and "27" for the year.
        QString Message;  // empty: taken
    } cases[] = {
        {Copies, "abc", copies}, {Copies, "0", copies}, {Copies, "-2", copies},  {Copies, "", copies},
        {Copies, "2", {}},       {Copies, "2.5", {}},   {Growth, "abc", growth}, {Growth, "99999999", growth},
        {Growth, "", growth},    {Growth, "-15", {}},   {Growth, "25-", {}},     {Year, "9999", year},
        {Year, "1899", year},    {Year, "100", year},   {Year, "2027", {}},      {Year, "27", {}},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the input and the box as a number: 0 copies, 1 growth, 2
        // year.
        SCOPED_TRACE(std::string(c.Input) + " in box " + std::to_string(c.Where));
        // Message counts are compared with this one, so only messages from the current case count.
        const int before = fakes.Messages.Count();
        bool taken = false;
        if (c.Where == Copies) {
            PrintOptionsDialog dialog(WindowContext{shell->State(), Main(), shell->Svc()});
            dialog.CopiesBox()->setText(QString::fromLatin1(c.Input));
            dialog.PrintButton()->click();
            taken = dialog.result() == QDialog::Accepted;
        } else {
            // Each case gets a new wizard, so no earlier step or value carries over.
            const std::unique_ptr<ProjectionWizardDialog> wizard = MakeWizard();
            // The year box is on step 2 and the growth box on step 4. The loop advances from the
            // start, and the assert stops the case if that step is never reached.
            const int step = c.Where == Year ? 2 : 4;
            while (wizard->CurrentStep() < step) wizard->NextStep();
            ASSERT_EQ(wizard->CurrentStep(), step);
            if (c.Where == Year) {
                wizard->YearBox()->setText(QString::fromLatin1(c.Input));
            } else {
                // The growth box is a combo box, so its text is set through the edit field.
                wizard->GrowthBox()->setEditText(QString::fromLatin1(c.Input));
            }
            wizard->NextStep();
            // A refused value keeps the wizard on its step, so leaving the step means the value
            // was taken.
            taken = wizard->CurrentStep() != step;
            if (c.Where == Growth && taken) {
                // Finish takes the percent the box holds.
                wizard->FinishWizard();
                // The expected value strips every '-' and negates when the input begins with one:
                // "-15" gives 15 × -1 = -15, and "25-" gives 25 × 1 = 25.
                EXPECT_EQ(shell->State().Session.FunctionPercent,
                          QString::fromLatin1(c.Input).remove('-').toInt() * (c.Input[0] == '-' ? -1 : 1));
            }
        }
        EXPECT_EQ(taken, c.Message.isEmpty());
        if (c.Message.isEmpty()) {
            EXPECT_EQ(fakes.Messages.Count(), before);
        } else {
            ASSERT_EQ(fakes.Messages.Count(), before + 1);
            EXPECT_EQ(fakes.Messages.Last().Text, c.Message);
            EXPECT_EQ(fakes.Messages.Last().Title, "Cindral");
        }
    }
}

// A refused growth left on step 4 is caught by Finish from another step. The wizard goes back to
// step 4 with the range message, and FunctionPercent keeps its 10.
TEST_F(NumberBoxes, FinishSendsARefusedGrowthBackToItsStep) {
    const std::unique_ptr<ProjectionWizardDialog> wizard = MakeWizard();
    while (wizard->CurrentStep() < 4) wizard->NextStep();
    wizard->GrowthBox()->setEditText(QStringLiteral("abc"));
    // The refused text stays in the growth box while the test steps back, so Finish meets it from
    // another step.
    wizard->PreviousStep();
    // Set by hand so that any write by Finish would show up as a change.
    shell->State().Session.FunctionPercent = 10;
    wizard->FinishWizard();
    EXPECT_EQ(wizard->CurrentStep(), 4);
    EXPECT_EQ(fakes.Messages.Last().Text, "Invalid growth percent. Growth percent should be from -999 to 999.");
    EXPECT_EQ(shell->State().Session.FunctionPercent, 10);  // nothing held for the next run
}

}  // namespace
}  // namespace cindral::testing
