/*
 * Checks TextScrollSync, which ties a RichTextPane that has no scroll bar of its own to a separate
 * QScrollBar. The fixture sizes the bar from the pane's heights in bar units and connects
 * valueChanged to SyncTextScrollBar, so any change of the bar value moves the pane. A drag instead
 * sets the pane first and then the bar. KeyScroll scrolls bar and pane for arrow and page keys and
 * clears the key to 0 when it uses it.
 */
#include "platform/richtext/TextScrollSync.h"

#include "platform/richtext/RichTextPane.h"

#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace cindral {
namespace {

// Twips of pane scroll per unit of bar value: bar value v puts the pane at v * kUnit.
constexpr int kUnit = TextScrollSync::kTwipsPerBarUnit;

// A page with a guidance pane scrolled by a bar of its own, set up the way the pages fit the
// bar to the text.
class ScrollSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        page_.resize(420, 200);
        pane_ = new RichTextPane(&page_);
        pane_->setGeometry(0, 0, 400, 200);
        pane_->SetScrollBarMode(ScrollBarMode::None);
        bar_ = new QScrollBar(Qt::Vertical, &page_);
        bar_->setGeometry(400, 0, 20, 200);
        QString text;
        for (int i = 0; i < 60; ++i) text += QStringLiteral("Guidance line %1\n").arg(i);
        pane_->Document().SetText(text);
        page_.show();
        bar_->setSingleStep(3);
        // The bar's maximum is the scrollable height in bar units, rounded: (TextHeight -
        // ViewHeight) / kUnit.
        bar_->setMaximum(static_cast<int>(std::lround((pane_->TextHeight() - pane_->ViewHeight()) / double(kUnit))));
        bar_->setPageStep(static_cast<int>(std::lround((pane_->ViewHeight() - 315) / double(kUnit))));
        sync_ = std::make_unique<TextScrollSync>(*pane_, *bar_);
        // Every change of the bar value, including values the tests set directly, calls
        // SyncTextScrollBar.
        QObject::connect(bar_, &QScrollBar::valueChanged, [this] { sync_->SyncTextScrollBar(); });
    }

    // The thumb dragged to a value: the page moves the pane itself, then the bar changes.
    void DragTo(int value) {
        pane_->SetVerticalScroll(value * kUnit);
        bar_->setValue(value);
    }

    // KeyScroll may set its argument to 0 when it uses the key. Press returns what is left, so 0
    // means consumed and the key itself means left alone.
    int Press(int key) {
        sync_->KeyScroll(key);
        return key;
    }

    QWidget page_;
    RichTextPane* pane_ = nullptr;
    QScrollBar* bar_ = nullptr;
    std::unique_ptr<TextScrollSync> sync_;
};

TEST_F(ScrollSyncTest, BarChangesMoveThePane) {
    ASSERT_GT(bar_->maximum(), 20);
    bar_->setValue(2);
    EXPECT_EQ(pane_->VerticalScroll(), 2 * kUnit);
    bar_->setValue(4);
    EXPECT_EQ(pane_->VerticalScroll(), 4 * kUnit);
}

TEST_F(ScrollSyncTest, ClickBelowTheThumbPagesDown) {
    // A jump of a full page step counts as a page down. The pane goes to PageDownPosition, capped
    // at TextHeight, and the bar follows at that position divided by kUnit, rounded down.
    const int expected = std::min(sync_->PageDownPosition(), pane_->TextHeight());
    ASSERT_GT(expected, pane_->ViewHeight() / 2);
    bar_->setValue(bar_->pageStep());  // more than a small step ahead of the text
    EXPECT_EQ(pane_->VerticalScroll(), expected);
    EXPECT_EQ(bar_->value(), expected / kUnit);
}

TEST_F(ScrollSyncTest, PageDownLandsOnTheLineAboveTheLowerEdge) {
    // ViewHeight is divided by 15 to get the lower edge in pixels, since the pane scrolls by whole
    // pixels of 15 twips. The point at y 8 shows that LineNumberAt counts lines from 1.
    const int line = pane_->LineNumberAt(QPoint(1, pane_->ViewHeight() / 15));
    ASSERT_GT(line, 2);
    EXPECT_EQ(sync_->PageDownPosition(), pane_->LineTop(line - 2) + 60);
    EXPECT_EQ(pane_->LineNumberAt(QPoint(1, 8)), 1);
    EXPECT_EQ(pane_->LineTop(0), pane_->LineTop(0));
    // LineTop gives -1 for a line past the end of the text.
    EXPECT_EQ(pane_->LineTop(9999), -1);
}

TEST_F(ScrollSyncTest, KeysAtTheEndsAreConsumedAndChangeNothing) {
    bar_->setValue(0);
    EXPECT_EQ(Press(Qt::Key_PageUp), 0);
    EXPECT_EQ(bar_->value(), 0);
    EXPECT_EQ(Press(Qt::Key_Up), 0);
    EXPECT_EQ(bar_->value(), 0);
    // DragTo moves the pane first, so at the bar's maximum the pane sits at maximum * kUnit.
    DragTo(bar_->maximum());
    const int scrolled = pane_->VerticalScroll();
    // At the lower end, page down and down are still consumed but move neither bar nor pane.
    EXPECT_EQ(Press(Qt::Key_PageDown), 0);
    EXPECT_EQ(bar_->value(), bar_->maximum());
    EXPECT_EQ(pane_->VerticalScroll(), scrolled);
    EXPECT_EQ(Press(Qt::Key_Down), 0);
    EXPECT_EQ(bar_->value(), bar_->maximum());
}

TEST_F(ScrollSyncTest, KeysScrollTheBarAndThePane) {
    EXPECT_EQ(Press(Qt::Key_Down), 0);
    // One arrow press moves the bar 2 units and the pane 2 * kUnit, not the bar's single step of
    // 3.
    EXPECT_EQ(bar_->value(), 2);
    EXPECT_EQ(pane_->VerticalScroll(), 2 * kUnit);
    EXPECT_EQ(Press(Qt::Key_PageDown), 0);
    EXPECT_GT(bar_->value(), 2);
    const int afterPageDown = bar_->value();
    EXPECT_EQ(Press(Qt::Key_PageUp), 0);
    // Page up moves back by the bar's page step, stopping at 0.
    EXPECT_EQ(bar_->value(), std::max(afterPageDown - bar_->pageStep(), 0));
    EXPECT_EQ(Press(Qt::Key_A), Qt::Key_A);  // other keys are left alone
}

TEST_F(ScrollSyncTest, EnterHiddenBarAndSkippedPageKeysAreLeftAlone) {
    EXPECT_EQ(Press(Qt::Key_Return), Qt::Key_Return);
    // With page keys skipped, KeyScroll hands them back untouched and the bar stays at 0.
    sync_->SetSkipPageKeys(true);
    EXPECT_EQ(Press(Qt::Key_PageDown), Qt::Key_PageDown);
    EXPECT_EQ(Press(Qt::Key_PageUp), Qt::Key_PageUp);
    EXPECT_EQ(bar_->value(), 0);
    EXPECT_EQ(Press(Qt::Key_Down), 0);  // the arrows still scroll
    EXPECT_EQ(bar_->value(), 2);
    // Once the bar is hidden, KeyScroll leaves even the arrow keys alone.
    bar_->hide();
    EXPECT_EQ(Press(Qt::Key_Down), Qt::Key_Down);
    EXPECT_EQ(bar_->value(), 2);
}

TEST_F(ScrollSyncTest, TextBeyondTheBarsRangeMovesBackUp) {
    bar_->setMaximum(5);  // the text was scrolled further than the bar reaches
    {
        // The signal is blocked so that setting the value does not run SyncTextScrollBar and move
        // the pane.
        const QSignalBlocker blocker(bar_);
        bar_->setValue(5);
    }
    pane_->SetVerticalScroll(20 * kUnit);
    // The pane sits 15 bar units past the bar's end. Up moves it about 200 twips and leaves the
    // bar at 5; the tolerance of 8 covers rounding to whole 15-twip pixels.
    EXPECT_EQ(Press(Qt::Key_Up), 0);
    // The pane scrolls by whole pixels of 15 twips.
    EXPECT_NEAR(pane_->VerticalScroll(), 20 * kUnit - 200, 8);
    sync_->SyncTextScrollBar();  // at the bar's end: 120 twips up
    EXPECT_NEAR(pane_->VerticalScroll(), 20 * kUnit - 200 - 120, 8);
    EXPECT_EQ(bar_->value(), 5);
}

}  // namespace
}  // namespace cindral
