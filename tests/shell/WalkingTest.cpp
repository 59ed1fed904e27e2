// Walking through the pages is not an edit: nothing asks to save a plan nobody changed.
#include "CommandsFixture.h"

#include "interview/company/CompanyPage.h"
#include "interview/launch/InterviewPage.h"
#include "model/PlanModified.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QTest>

namespace cindral::testing {
namespace {

class Walking : public CommandsFixture {
protected:
    template <class Page>
    Page* Show(int tab, const char* name) {
        Main().SelectSectionTab(tab);
        Settle();
        return qobject_cast<Page*>(Main().Windows().Find(QLatin1String(name)));
    }
    // Alt+N on the page, as often as asked; the button's mnemonic clicks it a moment later, and
    // each press waits until the page has moved on.
    static void PressAltN(QuestionPage& page, int times) {
        for (int i = 0; i < times; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            const int before = page.QuestionNumber();
            QTest::keyClick(focus, Qt::Key_N, Qt::AltModifier);
            ASSERT_TRUE(WaitUntil(
                [&page, before] { return page.QuestionNumber() != before && !page.Engine().NavigationBusy(); }));
        }
    }
};

TEST_F(Walking, WalkingThroughTheQuestionsOfANewPlanChangesNothing) {
    Start();
    ASSERT_TRUE(File().NewPlan());
    ASSERT_FALSE(IsPlanModified(Plan()));
    CompanyPage* company = Show<CompanyPage>(2, "General");
    ASSERT_NE(company, nullptr);
    ASSERT_TRUE(ActivateWindow(Main()));
    company->Activated();
    PressAltN(*company, 4);
    EXPECT_GT(company->QuestionNumber(), 4);
    EXPECT_FALSE(IsPlanModified(Plan())) << "walking the company questions";

    InterviewPage* launch = Show<InterviewPage>(5, "Launch");
    ASSERT_NE(launch, nullptr);
    launch->Activated();
    PressAltN(*launch, 4);
    EXPECT_GT(launch->QuestionNumber(), 4);
    EXPECT_FALSE(IsPlanModified(Plan())) << "walking the interview";

    // Back to the welcome page and on to another plan: no question.
    Main().SelectSectionTab(1);
    Settle();
    const int asked = fakes.Messages.Count();
    ASSERT_TRUE(File().NewPlan());
    EXPECT_EQ(fakes.Messages.Count(), asked);
}

}  // namespace
}  // namespace cindral::testing
