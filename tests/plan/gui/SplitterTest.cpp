/*
 * Tests a vertical splitter that shares a container's width between a left and a right pane around
 * a bar. The splitter is first driven directly through Init, the setters and the mouse calls, then
 * inside the plan editor through real mouse events sent to the bar. The editor test checks the
 * first bar position against InitialBarLeft, converting between pixels and twips. It then checks
 * the 4000-twip position once the plan tab is open and the drag limits, which also shorten the
 * Next button's caption.
 */
#include "PlanEditorFixture.h"

#include "plan/VerticalSplitter.h"
#include "plan/logic/EditorLayout.h"
#include "platform/forms/WindowUtilities.h"

#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace cindral::testing {
namespace {

// A container of 400 x 300 pixels with a 4-pixel bar at 100.
struct Panes {
    QWidget container;
    QWidget* bar = new QWidget(&container);
    // The panes are created without a parent; Init puts them in the container, as the first check
    // shows.
    QWidget* left = new QWidget;
    QWidget* right = new QWidget;
    VerticalSplitter splitter;

    Panes() {
        container.resize(400, 300);
        bar->setGeometry(100, 0, 4, 10);
        // Init lays out around the bar: the left pane takes 0 to 100, the right starts past the
        // bar at 104 with 400 - 104 = 296, and the bar is stretched to the full 300 height.
        splitter.Init(&container, bar, left, right);
    }
};

TEST(VerticalSplitter, SharesTheWidthAndKeepsItsGuards) {
    Panes p;
    EXPECT_EQ(p.left->parentWidget(), &p.container);
    EXPECT_EQ(p.left->geometry(), QRect(0, 0, 100, 300));
    EXPECT_EQ(p.right->geometry(), QRect(104, 0, 296, 300));
    EXPECT_EQ(p.bar->height(), 300);

    QWidget other;
    // A second Init with another container and null widgets leaves the first panes in place.
    p.splitter.Init(&other, nullptr, nullptr, nullptr);  // a second Init changes nothing
    EXPECT_EQ(p.splitter.LeftChild(), p.left);
    // A negative width and a zero bar width are rejected, so the widths stay 400 and 4.
    p.splitter.SetWidth(-1);
    p.splitter.SetBarWidth(0);
    EXPECT_EQ(p.splitter.Width(), 400);
    EXPECT_EQ(p.splitter.BarWidth(), 4);
    // The right pane follows the new width: 500 - 104 = 396.
    p.splitter.SetWidth(500);
    EXPECT_EQ(p.right->width(), 396);

    // A drag: wider and darker while held, back to its width when let go, kept inside.
    p.splitter.MouseDown();
    EXPECT_EQ(p.bar->width(), 5);
    // A move to 100 - 300 = -200 stops at 0, which leaves the left pane no width, so it is hidden.
    p.splitter.MouseMove(-300);
    p.splitter.MouseUp();
    EXPECT_EQ(p.bar->x(), 0);
    EXPECT_EQ(p.bar->width(), 4);
    EXPECT_TRUE(p.left->isHidden());
    p.splitter.MouseDown();
    // A move past the right end stops at 500, the width set earlier, and hides the right pane
    // instead.
    p.splitter.MouseMove(900);
    p.splitter.MouseUp();
    EXPECT_EQ(p.bar->x(), 500);
    EXPECT_TRUE(p.right->isHidden());
    EXPECT_FALSE(p.left->isHidden());
}

using PlanEditorLayout = PlanEditorFixture;

TEST_F(PlanEditorLayout, TheBarStopsAtItsLimitsAndMovesTo4000TwipsOnceActivated) {
    // The first layout: the bar at the inner width / 3.8 less 30 twips.
    {
        // A fresh editor gives the first layout: its pixel width is turned into twips, passed to
        // InitialBarLeft, and the result is turned back into pixels, with one pixel of tolerance
        // for rounding.
        PlanEditor probe(WindowContext{State(), Main(), fakes.View()}, PlanEditorSources{});
        const TwipsPerPixel tpp = ScreenTwipsPerPixel(probe.screen());
        const double expected = plan::InitialBarLeft(static_cast<int>(std::lround(probe.width() * tpp.X))) / tpp.X;
        EXPECT_NEAR(probe.findChild<QWidget*>(QStringLiteral("picVSplitter"))->x(), expected, 1.0);
    }
    File().FileNew();
    Settle();
    PlanEditor& editor = Editor();
    auto* bar = editor.findChild<QWidget*>(QStringLiteral("picVSplitter"));
    ASSERT_NE(bar, nullptr);
    const TwipsPerPixel tpp = ScreenTwipsPerPixel(editor.screen());

    OpenPlanTab();
    // The resize forces a layout after the tab opens, which puts the bar at 4000 twips, for
    // example 267 pixels at 15 twips per pixel.
    editor.resize(editor.width() + 10, editor.height());
    Settle();
    EXPECT_EQ(bar->x(), std::lround(4000 / tpp.X));

    // Sends a press, a move by dx and a release to the bar at local points, with the left button
    // held during the move.
    const auto drag = [&](int dx) {
        const QPointF inside(1, 5);
        QMouseEvent press(QEvent::MouseButtonPress, inside, bar->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        const QPointF moved(1 + dx, 5);
        QMouseEvent move(QEvent::MouseMove, moved, bar->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, moved, bar->mapToGlobal(moved), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    };
    // A drag far to the left stops at 60 pixels, narrowing the outline to match and shortening the
    // Next caption.
    drag(-5000);
    EXPECT_EQ(bar->x(), 60);
    auto* outline = editor.OutlineView();
    EXPECT_EQ(outline->width(), 60);
    auto* next = editor.findChild<QPushButton*>(QStringLiteral("NextButton"));
    EXPECT_EQ(next->text(), ">&N");
    // A drag far to the right stops 200 pixels short of the editor's right edge and brings the
    // full caption back.
    drag(5000);
    EXPECT_EQ(bar->x(), editor.width() - 200);
    EXPECT_EQ(next->text(), "&Next >");
    EXPECT_TRUE(editor.Editor()->isVisible());
    EXPECT_TRUE(editor.GuidePane()->isVisible());
}

}  // namespace
}  // namespace cindral::testing
