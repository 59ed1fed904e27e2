/*
 * Drives the plan tools through the shell fixture. After Start(), a test replaces the main
 * window's RunDialog hook with a lambda that inspects the dialog it is given and rejects it, so no
 * modal loop runs. It then triggers a menu item, loads a child window or calls the plan review
 * hook, and checks what the hook captured.
 */
#include "plan/tools/PlanIntroPage.h"
#include "plan/tools/PlanReviewDialog.h"
#include "plan/tools/PlanTips.h"
#include "platform/forms/MainMenus.h"
#include "platform/richtext/RichTextPane.h"
#include "shell/ShellFixture.h"

#include <QAction>

namespace cindral {
namespace {

class PlanToolsShellTest : public testing::ShellFixture {};

TEST_F(PlanToolsShellTest, HelpBusinessPlanTipsOpensTheTipsDialog) {
    Start();
    QStringList shown;
    // Rejecting inside the hook runs the dialog's close path just as Esc would, and 0 is returned
    // as the dialog's result.
    Main().RunDialog = [&shown](QDialog& dialog) {
        if (auto* tips = qobject_cast<PlanTips*>(&dialog)) shown << tips->objectName();
        dialog.reject();
        return 0;
    };
    // Set to 46 so the closing path wraps it to 1, proving the dialog opened from the menu and ran
    // its close path.
    shell->State().Opts.TipNumber = 46;
    Main().Menus().Item(QStringLiteral("Help_BPTips"))->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("PlanTips")});
    EXPECT_EQ(shell->State().Opts.TipNumber, 1);  // closing at the last tip starts over
}

TEST_F(PlanToolsShellTest, ThePlanTabsIntroductionIsThePage) {
    Start();
    // Loading the window key "BPIntro" must produce the intro page type.
    ChildWindow* intro = Main().Windows().Load(QStringLiteral("BPIntro"));
    EXPECT_NE(qobject_cast<PlanIntroPage*>(intro), nullptr);
}

TEST_F(PlanToolsShellTest, ThePlanReviewHookShowsTheReviewOfTheOpenPlan) {
    Start();
    QString review;
    Main().RunDialog = [&review](QDialog& dialog) {
        if (auto* rev = qobject_cast<PlanReviewDialog*>(&dialog)) {
            rev->BuildReview();
            // The pane text is copied inside the hook, while the dialog is still alive.
            review = rev->ReviewPane()->Document().Text();
        }
        dialog.reject();
        return 0;
    };
    // ShowPlanReview is a callable the shell sets; asserting first avoids calling an empty one.
    ASSERT_TRUE(Main().ShowPlanReview);
    Main().ShowPlanReview();
    // No plan has been saved, so the review names the plan "unsaved plan".
    EXPECT_TRUE(review.startsWith(QStringLiteral("Review of unsaved plan\n")));
}

}  // namespace
}  // namespace cindral
