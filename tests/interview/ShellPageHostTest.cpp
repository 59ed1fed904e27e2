/*
 * Tests the shell pages as the main frame registers them: the welcome page shown under the name
 * "Intro", the company page "General", and ShellPageHost, which links a page to the application
 * state, the tab strip and the document and message services. The fixture reads the page texts
 * from the fixture folder under the source directory named by CINDRAL_SOURCE_DIR, and registers
 * the interview windows on a fake main frame. MenuEnabled and MenuVisible read the state of a
 * named top-level menu's action.
 */
#include "interview/shell/InterviewWindows.h"
#include "pages/ShellPageHost.h"

#include "PageTestSupport.h"
#include "interview/company/General.h"
#include "interview/shell/Intro.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/fakes/FakeServices.h"
#include "support/PlanFixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "support/FakeMainFrame.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakeMainFrame;

class ShellPages : public ::testing::Test {
protected:
    void SetUp() override {
        state.PlanHolder = testing::MakeDefaultPlan();
        // If the variable is unset, the folder path is taken relative to the working directory.
        state.Env.TextFolder = QDir(QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR")))
                                   .filePath(QStringLiteral("tests/interview/fixtures"));
        state.Env.WebSiteAddress = QStringLiteral("https://www.brevant.example/");
        RegisterInterviewWindows(frame.Windows(), Context());
        frame.Client().show();
    }
    WindowContext Context() { return WindowContext{state, frame, fakes.View()}; }
    bool MenuEnabled(const char* name) { return frame.Menus().Menu(QLatin1String(name))->menuAction()->isEnabled(); }
    bool MenuVisible(const char* name) { return frame.Menus().Menu(QLatin1String(name))->menuAction()->isVisible(); }

    AppState state;
    FakeServices fakes;
    FakeMainFrame frame;
};

TEST_F(ShellPages, WelcomePageIsTheIntroWindowAndLeadsToTheCompanyTab) {
    ChildWindow* window = frame.Windows().Show(QStringLiteral("Intro"));
    auto* intro = dynamic_cast<Intro*>(window);
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(MenuEnabled("Menu_Edit"));
    EXPECT_TRUE(MenuVisible("Menu_View2"));
    EXPECT_FALSE(MenuEnabled("Menu_View2"));
    EXPECT_FALSE(MenuVisible("Menu_View"));
    EXPECT_FALSE(MenuVisible("Menu_View3"));
    EXPECT_GE(frame.menuPrintUpdates, 1);
    // The welcome page hooks text pane slot 5; the company page uses slot 1.
    EXPECT_TRUE(state.Shared.TextPanes.HookedSlots[5]) << "the welcome page's text host is hooked";
    // Next switches to tab 2 and restarts the company section at question 1.
    intro->Next();
    testing::RunPendingEvents();
    EXPECT_EQ(frame.tabs, std::vector<int>{2});
    EXPECT_EQ(state.Plan().Plan.LastCompanyQuestion, 1);
}

TEST_F(ShellPages, CompanyPageSetsTheMenusAndStoresItsAnswerWhenUnloaded) {
    state.Plan().Plan.LastCompanyQuestion = 2;
    auto* page = dynamic_cast<General*>(frame.Windows().Show(QStringLiteral("General")));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(MenuEnabled("Menu_Edit"));
    EXPECT_FALSE(frame.Menus().Item(QStringLiteral("Edit_SpellCheck"))->isVisible());
    EXPECT_FALSE(frame.Menus().Item(QStringLiteral("Edit_Insert"))->isVisible());
    page->Text1()->setText(QStringLiteral("Registry Test Co"));
    EXPECT_TRUE(state.Shared.TextPanes.HookedSlots[1]);
    // Unloading stores the typed company name and releases the text pane slot. The window itself
    // is only gone once the deferred deletions are sent.
    EXPECT_TRUE(frame.Windows().Unload(page));
    EXPECT_FALSE(state.Shared.TextPanes.HookedSlots[1]);
    EXPECT_EQ(state.Plan().Plan.CompanyName.Trimmed(), "Registry Test Co");
    testing::RunPendingEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.Windows().Find(QStringLiteral("General")), nullptr);
}

TEST_F(ShellPages, EnvironmentFollowsTheApplicationState) {
    // The host reads the environment from the application state at each call, so values changed
    // after the host was made are seen.
    ShellPageHost host(Context());
    state.Engine.SetCountryCode("UK");
    state.Env.CurrencySign = QStringLiteral("\u00A3");
    state.Env.DisplayColors = 256;
    EXPECT_EQ(host.Environment().CountryCode, "UK");
    EXPECT_EQ(host.Environment().CurrencySign, QStringLiteral("\u00A3"));
    EXPECT_EQ(host.Environment().DisplayColors, 256);
    host.TextOnlyModeChanged(true);
    EXPECT_TRUE(state.Window.TextOnlyMode);
    // The Sales section maps to tab 3.
    host.SelectSection(SectionTab::Sales);
    EXPECT_EQ(frame.tabs, std::vector<int>{3});
}

TEST_F(ShellPages, GuidanceLinksOpenTheWebSiteOrSaySoWhenTheyCannot) {
    ShellPageHost host(Context());
    // The fake document service succeeds by default and records the address it opens; scripting a
    // failure makes the next open show a single message instead.
    host.OpenGuidanceLink();
    EXPECT_EQ(fakes.Documents.Opened(), QStringList{"https://www.brevant.example/"});
    EXPECT_EQ(fakes.Messages.Count(), 0);
    fakes.Documents.Script({false});
    host.OpenGuidanceLink();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text, "Unable to launch Web Browser.");
}

}  // namespace
}  // namespace cindral
