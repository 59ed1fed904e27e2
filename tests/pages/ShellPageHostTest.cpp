/*
 * Tests ShellPageHost against one AppState, a set of fake services and a fake main frame. Its
 * environment is read from the state at each call, so changes made after construction show
 * through. Text-only mode and section selection are passed on to the state and the frame. The
 * guidance link opens the web site address, and a message appears when the launch fails.
 */
#include "pages/ShellPageHost.h"

#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/services/fakes/FakeServices.h"
#include "support/FakeMainFrame.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakeMainFrame;

class ShellPageHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.PlanHolder = testing::MakeDefaultPlan();
        state.Env.WebSiteAddress = QStringLiteral("https://www.brevant.example/");
    }
    WindowContext Context() { return WindowContext{state, frame, fakes.View()}; }

    AppState state;
    FakeServices fakes;
    FakeMainFrame frame;
};

TEST_F(ShellPageHostTest, EnvironmentFollowsTheApplicationState) {
    ShellPageHost host(Context());
    // These changes come after the host is built, yet Environment reports them.
    state.Engine.SetCountryCode("UK");
    state.Env.CurrencySign = QStringLiteral("\u00A3");
    state.Env.DisplayColors = 256;
    EXPECT_EQ(host.Environment().CountryCode, "UK");
    EXPECT_EQ(host.Environment().CurrencySign, QStringLiteral("\u00A3"));
    EXPECT_EQ(host.Environment().DisplayColors, 256);
    host.TextOnlyModeChanged(true);
    EXPECT_TRUE(state.Window.TextOnlyMode);
    host.SelectSection(SectionTab::Sales);
    // The fake frame records tab 3 for the Sales section.
    EXPECT_EQ(frame.tabs, std::vector<int>{3});
}

TEST_F(ShellPageHostTest, GuidanceLinksOpenTheWebSiteOrSaySoWhenTheyCannot) {
    ShellPageHost host(Context());
    host.OpenGuidanceLink();
    EXPECT_EQ(fakes.Documents.Opened(), QStringList{"https://www.brevant.example/"});
    EXPECT_EQ(fakes.Messages.Count(), 0);
    // The next open is scripted to fail, which should lead to exactly one message.
    fakes.Documents.Script({false});
    host.OpenGuidanceLink();
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Text, "Unable to launch Web Browser.");
}

}  // namespace
}  // namespace cindral
