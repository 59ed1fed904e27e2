/*
 * Tests how a text pane works with a separate vertical scroll bar, where one bar unit stands for
 * 60 pixels of the pane. UpdateTextScrollBar sizes the bar from the text or hides it, and
 * ConnectTextScrollBar lets bar moves scroll the pane. TextPaneKeyScroll handles navigation keys
 * through the shared TextPaneScrollState and sets the key to 0 when it uses it. The hooking test
 * checks that a slot is hooked once until it is unhooked.
 */
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/TextPaneScroll.h"
#include "platform/services/fakes/FakeMessageService.h"

#include <QScrollBar>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// A guidance pane with its page's scroll bar, as a page sets them up.
class PaneScroll : public ::testing::Test {
protected:
    void SetUp() override { Load(100); }
    void Load(int lines) {
        QStringList text;
        for (int i = 1; i <= lines; ++i) text << QStringLiteral("Line %1 of the guidance text").arg(i);
        edit.setPlainText(text.join(u'\n'));
        edit.resize(300, 200);
        edit.show();
        // The bar is updated after the text and size are set, since its range comes from the text
        // height against the pane height.
        UpdateTextScrollBar(pane, bar);
    }
    // Returns the key as the handler left it: 0 means the key was used, the same code means it was
    // passed on.
    int Press(int key) {
        TextPaneKeyScroll(state, pane, bar, key);
        return key;
    }

    TextPaneScrollState state;
    QTextEdit edit;
    TextEditPane pane{&edit};
    QScrollBar bar{Qt::Vertical};
    // Members are built in declaration order, so this initializer runs ConnectTextScrollBar after
    // state, edit, pane and bar exist.
    bool connected = [this] {
        ConnectTextScrollBar(state, pane, bar);
        return true;
    }();
};

TEST_F(PaneScroll, TheBarCoversTheTextBelowThePane) {
    EXPECT_FALSE(bar.isHidden());
    // The overflow in pixels is rounded to the nearest unit of 60: an overflow of 250 gives (250 +
    // 30) / 60 = 4.
    EXPECT_EQ(bar.maximum(), (pane.TextHeight() - pane.PaneHeight() + 30) / 60);
    EXPECT_GT(bar.pageStep(), 1);
    Load(2);
    EXPECT_TRUE(bar.isHidden());
}

TEST_F(PaneScroll, DownAndUpMoveTwoUnits) {
    EXPECT_EQ(Press(PaneKeys::Down), 0);
    EXPECT_EQ(bar.value(), 2);
    // Two units are 120 pixels, and the tolerance allows for line layout.
    EXPECT_NEAR(pane.ScrollPosition(), 120, 15);
    EXPECT_EQ(Press(PaneKeys::Up), 0);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(Press(PaneKeys::Up), 0);  // at the top: used, nothing moves
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(PaneScroll, AtTheEndPageDownAndDownAreUsedAndChangeNothing) {
    {
        // While the sync flag is held, moving the bar does not scroll the pane, so the pane is
        // placed by hand; the flag drops when the scope ends.
        FlagScope busy(state.ScrollSyncBusy, true);
        bar.setValue(bar.maximum());
    }
    pane.SetScrollPosition(bar.maximum() * 60);
    const int position = pane.ScrollPosition();
    EXPECT_EQ(Press(PaneKeys::PageDown), 0);
    EXPECT_EQ(Press(PaneKeys::Down), 0);
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(pane.ScrollPosition(), position);
}

TEST_F(PaneScroll, PageDownMovesToTheLastVisibleLineAndPageUpBack) {
    // PageDownPosition is where the last line visible in the pane begins, so it lies within one
    // pane height.
    const int h = PageDownPosition(pane);
    EXPECT_EQ(Press(PaneKeys::PageDown), 0);
    EXPECT_GT(h, 0);
    EXPECT_LT(h, pane.PaneHeight());
    EXPECT_NEAR(pane.ScrollPosition(), h, 15);
    EXPECT_EQ(bar.value(), h / 60);
    EXPECT_EQ(Press(PaneKeys::PageUp), 0);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(pane.ScrollPosition(), 0);
}

TEST_F(PaneScroll, EnterIsNeverUsedAndAHiddenBarIgnoresEveryKey) {
    EXPECT_EQ(Press(PaneKeys::Enter), PaneKeys::Enter);
    Load(2);
    // With the text fitting and the bar hidden, no navigation key is used.
    for (const int key : {PaneKeys::PageDown, PaneKeys::PageUp, PaneKeys::Down, PaneKeys::Up})
        EXPECT_EQ(Press(key), key);
}

TEST_F(PaneScroll, SheetsLeavePageKeysToTheirGridsButArrowsStillScroll) {
    // SkipPageKeys passes PageDown and PageUp back unused.
    state.SkipPageKeys = true;
    EXPECT_EQ(Press(PaneKeys::PageDown), PaneKeys::PageDown);
    EXPECT_EQ(Press(PaneKeys::PageUp), PaneKeys::PageUp);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(Press(PaneKeys::Down), 0);
    EXPECT_EQ(bar.value(), 2);
}

TEST_F(PaneScroll, AClickOnTheTrackMovesByOnePage) {
    const int h = PageDownPosition(pane);
    // A jump larger than a page step counts as a track click. It moves the pane one page, to the
    // page-down position, not to the bar's value, and the bar is then set to match.
    bar.setValue(bar.pageStep() + 5);  // a jump forward, as a click below the thumb makes
    EXPECT_NEAR(pane.ScrollPosition(), std::min(h, pane.TextHeight()), 15);
    EXPECT_EQ(bar.value(), h / 60);
    // A step within a page moves the pane to the bar's value times 60.
    bar.setValue(bar.value() + 1);  // a small step follows the bar
    EXPECT_NEAR(pane.ScrollPosition(), bar.value() * 60, 15);
}

TEST(TextHooks, ASlotIsHookedOnceUntilUnhooked) {
    TextPaneScrollState state;
    FakeMessageService messages;
    QWidget host;
    // HookTextWindow marks the slot, and a second hook without unhooking only shows a warning.
    // Unhooking twice is harmless, and a fresh hook after unhooking raises no new message.
    HookTextWindow(state, messages, 5, &host);
    EXPECT_TRUE(state.HookedSlots[5]);
    HookTextWindow(state, messages, 5, &host);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Text, "Don't hook it twice without unhooking, or you will be unable to unhook it.");
    UnhookTextWindow(state, 5);
    UnhookTextWindow(state, 5);
    EXPECT_FALSE(state.HookedSlots[5]);
    HookTextWindow(state, messages, 5, &host);
    EXPECT_EQ(messages.Count(), 1);
}

}  // namespace
}  // namespace cindral
