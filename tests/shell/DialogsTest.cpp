#include "ShellFixture.h"

#include "platform/forms/AppState.h"
#include "shell/ShellDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace cindral::testing {
namespace {

TEST(ClearData, ClearConfirmsAndTakesTheKeepChoice) {
    AppState state;
    state.Shared.KeepPlanText = true;
    ClearDataDialog dialog(state, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Clear Business Plan");
    EXPECT_TRUE(state.Shared.DialogCancelled);
    EXPECT_TRUE(dialog.KeepText()->isChecked());
    EXPECT_TRUE(dialog.CancelButton()->isDefault());
    dialog.KeepText()->setChecked(false);
    dialog.ClearButton()->click();
    EXPECT_FALSE(state.Shared.DialogCancelled);
    EXPECT_FALSE(state.Shared.KeepPlanText);
}

TEST(ClearData, CancelAndTheWindowFrameLeaveItCancelled) {
    for (const bool useFrame : {false, true}) {
        AppState state;
        state.Shared.KeepPlanText = true;
        ClearDataDialog dialog(state, nullptr);
        dialog.KeepText()->setChecked(false);
        if (useFrame) {
            dialog.reject();
        } else {
            dialog.CancelButton()->click();
        }
        EXPECT_TRUE(state.Shared.DialogCancelled);
        EXPECT_TRUE(state.Shared.KeepPlanText);
    }
}

TEST(WebWarn, OkWithTheBoxTickedStopsTheWarning) {
    AppState state;
    WebWarningDialog dialog(state, nullptr);
    EXPECT_EQ(dialog.windowTitle(), " Launch Web Browser?");
    EXPECT_EQ(dialog.Message()->text(),
              "To view the selected link, Cindral must launch a Web Browser and connect to the Internet.  If your "
              "Internet connection requires a modem, you may be asked to set it up.");
    EXPECT_TRUE(state.Shared.DialogCancelled);
    dialog.DontAsk()->setChecked(true);
    dialog.OkButton()->click();
    EXPECT_FALSE(state.Shared.DialogCancelled);
    EXPECT_TRUE(state.Opts.NoWebWarning);
}

TEST(WebWarn, CancelIgnoresTheBox) {
    AppState state;
    WebWarningDialog dialog(state, nullptr);
    dialog.DontAsk()->setChecked(true);
    dialog.CancelButton()->click();
    EXPECT_TRUE(state.Shared.DialogCancelled);
    EXPECT_FALSE(state.Opts.NoWebWarning);
}

TEST(About, NamesTheProduct) {
    AppState state;
    AboutDialog dialog(state, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "About Cindral");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label6")->text(), "Cindral");
}

}  // namespace
}  // namespace cindral::testing
