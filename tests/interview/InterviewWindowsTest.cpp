/*
 * Registers the interview windows in a fake main frame and opens them by name. It checks the menus
 * each window enables or hides, the text-pane slots it hooks, and what it stores or opens when it
 * moves on or is unloaded. SetUp gives the state a plan and the text folder before registering,
 * because the windows receive that state through Context. Tab and close requests are posted, so
 * the tests run pending events before checking them.
 */
#include "interview/shell/InterviewWindows.h"

#include "PageTestSupport.h"
#include "interview/company/CompanyPage.h"
#include "interview/shell/WelcomePage.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/fakes/FakeServices.h"
#include "support/FakeMainFrame.h"
#include "support/PlanFixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakeMainFrame;

class InterviewWindows : public ::testing::Test {
protected:
    void SetUp() override {
        state.PlanHolder = testing::MakeDefaultPlan();
        state.Env.TextFolder = testing::InterviewFixtureFolder();
        RegisterInterviewWindows(frame.Windows(), Context());
        frame.Client().show();
    }
    // Built from the fixture's members, so every window shares the same state, frame and fakes
    // that the tests inspect.
    WindowContext Context() { return WindowContext{state, frame, fakes.View()}; }
    bool MenuEnabled(const char* name) { return frame.Menus().Menu(QLatin1String(name))->menuAction()->isEnabled(); }
    bool MenuVisible(const char* name) { return frame.Menus().Menu(QLatin1String(name))->menuAction()->isVisible(); }

    AppState state;
    FakeServices fakes;
    FakeMainFrame frame;
};

TEST_F(InterviewWindows, WelcomePageIsTheIntroWindowAndLeadsToTheCompanyTab) {
    ChildWindow* window = frame.Windows().Show(QStringLiteral("Intro"));
    auto* intro = dynamic_cast<WelcomePage*>(window);
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(MenuEnabled("Menu_Edit"));
    EXPECT_TRUE(MenuVisible("Menu_View2"));
    EXPECT_FALSE(MenuEnabled("Menu_View2"));
    EXPECT_FALSE(MenuVisible("Menu_View"));
    EXPECT_FALSE(MenuVisible("Menu_View3"));
    // Showing the window asks the frame to update the print menu at least once.
    EXPECT_GE(frame.menuPrintUpdates, 1);
    EXPECT_TRUE(state.Session.TextPanes.HookedSlots[5]) << "the welcome page's text host is hooked";
    // Next switches to tab 2 through a posted event and sets the company questions to start at
    // question 1.
    intro->Next();
    testing::RunPendingEvents();
    EXPECT_EQ(frame.tabs, std::vector<int>{2});
    EXPECT_EQ(state.Plan().Plan.LastCompanyQuestion, 1);
}

TEST_F(InterviewWindows, CompanyPageSetsTheMenusAndStoresItsAnswerWhenUnloaded) {
    state.Plan().Plan.LastCompanyQuestion = 2;
    auto* page = dynamic_cast<CompanyPage*>(frame.Windows().Show(QStringLiteral("General")));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(MenuEnabled("Menu_Edit"));
    EXPECT_FALSE(frame.Menus().Item(QStringLiteral("Edit_SpellCheck"))->isVisible());
    EXPECT_FALSE(frame.Menus().Item(QStringLiteral("Edit_Insert"))->isVisible());
    page->Text1()->setText(QStringLiteral("Registry Test Co"));
    // The slot is hooked while the page is shown and unhooked by Unload.
    EXPECT_TRUE(state.Session.TextPanes.HookedSlots[1]);
    EXPECT_TRUE(frame.Windows().Unload(page));
    EXPECT_FALSE(state.Session.TextPanes.HookedSlots[1]);
    EXPECT_EQ(state.Plan().Plan.CompanyName.Trimmed(), "Registry Test Co");
    testing::RunPendingEvents();
    // The window leaves the registry only once its deferred deletion has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.Windows().Find(QStringLiteral("General")), nullptr);
}

}  // namespace
}  // namespace cindral
