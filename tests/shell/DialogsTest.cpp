#include "ShellFixture.h"

#include "platform/forms/AppState.h"
#include "shell/ShellDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace cindral::testing {
namespace {

TEST(ClearData, ClearConfirmsAndTakesTheKeepChoice) {
    ClearDataDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Clear Business Plan");
    EXPECT_FALSE(dialog.Confirmed());
    EXPECT_TRUE(dialog.KeepText()->isChecked());
    EXPECT_TRUE(dialog.CancelButton()->isDefault());
    dialog.KeepText()->setChecked(false);
    dialog.ClearButton()->click();
    EXPECT_TRUE(dialog.Confirmed());
    EXPECT_FALSE(dialog.KeepPlanText());
}

TEST(ClearData, CancelAndTheWindowFrameLeaveItCancelled) {
    for (const bool useFrame : {false, true}) {
        ClearDataDialog dialog(nullptr);
        dialog.KeepText()->setChecked(false);
        if (useFrame) {
            dialog.reject();
        } else {
            dialog.CancelButton()->click();
        }
        EXPECT_FALSE(dialog.Confirmed());
        EXPECT_TRUE(dialog.KeepPlanText());
    }
}

TEST(WebWarn, OkWithTheBoxTickedStopsTheWarning) {
    AppState state;
    WebWarningDialog dialog(state, nullptr);
    EXPECT_EQ(dialog.windowTitle(), " Launch Web Browser?");
    EXPECT_EQ(dialog.Message()->text(),
              "To view the selected link, Cindral must launch a Web Browser and connect to the Internet.  If your "
              "Internet connection requires a modem, you may be asked to set it up.");
    EXPECT_FALSE(dialog.Confirmed());
    dialog.DontAsk()->setChecked(true);
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.Confirmed());
    EXPECT_TRUE(state.Opts.NoWebWarning);
}

TEST(WebWarn, CancelIgnoresTheBox) {
    AppState state;
    WebWarningDialog dialog(state, nullptr);
    dialog.DontAsk()->setChecked(true);
    dialog.CancelButton()->click();
    EXPECT_FALSE(dialog.Confirmed());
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
