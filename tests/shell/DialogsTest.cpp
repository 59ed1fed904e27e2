/*
 * Drives the shell's small dialogs on their own, with no parent window. These are the clear-plan
 * dialog, the web-browser warning, the About box and the splash window. Each test clicks a button
 * or calls reject and then reads the dialog's result getters. For the warning it also reads the
 * AppState options the dialog writes.
 */
#include "ShellFixture.h"

#include "platform/forms/AppState.h"
#include "shell/LegalNotice.h"
#include "shell/ShellDialogs.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace cindral::testing {
namespace {

// By default the dialog is unconfirmed, keep-text is ticked and Cancel is the default button, so
// Enter cancels.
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

// Cancel and the frame's close both leave the dialog unconfirmed. Both report the text as kept
// although the box was unticked, so the box counts only after Clear.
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

// The don't-ask box reaches state.Opts.NoWebWarning only when OK confirms the dialog.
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
    // The label is found by its object name, so renaming it in the form breaks this check.
    EXPECT_EQ(dialog.findChild<QLabel*>("Label6")->text(), "Cindral");
}

// The splash window shows the picture made while Cindral was built, whole, with the product's
// name and the copyright notice drawn in light text on its dark ground, where the window had them.
TEST(Splash, ShowsThePictureMadeWhenBuiltWithItsText) {
    SplashWindow splash;
    EXPECT_EQ(splash.objectName(), "Startup");
    EXPECT_EQ(splash.Picture().size(), QSize(454, 300));
    EXPECT_EQ(splash.size(), QSize(454, 300));
    // The window matches the picture's size, and its grab converted to RGB32 equals the picture
    // pixel for pixel.
    EXPECT_EQ(splash.grab().toImage().convertToFormat(QImage::Format_RGB32), splash.Picture());
    EXPECT_EQ(splash.accessibleDescription(), LegalNotice());
    // Counts the pixels in a rectangle, edges included, whose gray level is above 160.
    const auto lightPixels = [&splash](const QRect& area) {
        int light = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) light += qGray(splash.Picture().pixel(x, y)) > 160;
        }
        return light;
    };
    const struct {
        QRect Area;
        bool HasText;
    } cases[] = {{{130, 40, 300, 60}, true}, {{8, 144, 209, 121}, true}, {{240, 150, 200, 140}, false}};
    for (const auto& c : cases) EXPECT_EQ(lightPixels(c.Area) > 300, c.HasText) << c.Area.x() << ',' << c.Area.y();
}

}  // namespace
}  // namespace cindral::testing
