/*
 * Lays a container out as a left pane, a vertical bar and a right pane, and the bar's x position
 * decides the split. Init takes the widgets once and moves the panes into the container. The
 * geometry setters change the container and then refit the panes. The mouse handlers move the bar
 * during a drag and refit the panes only when it ends. Widgets are held as QPointer, so each
 * method checks for null and does nothing for a widget that has been destroyed.
 */
#include "plan/VerticalSplitter.h"

#include <QPalette>

namespace cindral {

namespace {

// The resting bar colour; kDragColor darkens the bar while it is held.
const QColor kBarColor(0xC0, 0xC0, 0xC0);
const QColor kDragColor(0x80, 0x80, 0x80);

}  // namespace

void VerticalSplitter::Init(QWidget* container, QWidget* bar, QWidget* leftChild, QWidget* rightChild) {
    if (initialised_) return;
    initialised_ = true;
    container_ = container;
    bar_ = bar;
    left_ = leftChild;
    right_ = rightChild;
    Adopt(leftChild);
    Adopt(rightChild);
    // barWidth_ keeps the resting width, because MouseDown widens the bar by a pixel and MouseUp
    // must restore it.
    barWidth_ = bar != nullptr ? bar->width() : 0;
    if (bar != nullptr) {
        bar->setAutoFillBackground(true);
        PaintBar(kBarColor);
        // Raised so the bar is drawn above the adopted panes.
        bar->raise();
    }
    Refresh();
}

// Makes the container the child's parent and shows it again, since reparenting hides a widget; a
// child already in the container is left alone.
void VerticalSplitter::Adopt(QWidget* child) {
    if (child != nullptr && container_ != nullptr && child->parentWidget() != container_) {
        child->setParent(container_);
        child->show();
    }
}

void VerticalSplitter::PaintBar(const QColor& color) {
    QWidget* const bar = bar_.data();
    if (bar == nullptr) return;
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, color);
    bar->setPalette(palette);
}

int VerticalSplitter::BarWidth() const {
    const QWidget* const bar = bar_.data();
    return bar != nullptr ? bar->width() : 0;
}

void VerticalSplitter::SetBarWidth(int width) {
    QWidget* const bar = bar_.data();
    if (width <= 0 || bar == nullptr) return;
    bar->resize(width, bar->height());
    barWidth_ = width;
    FitPaneWidths();
}

int VerticalSplitter::Height() const {
    const QWidget* const container = container_.data();
    return container != nullptr ? container->height() : 0;
}

void VerticalSplitter::SetHeight(int height) {
    QWidget* const container = container_.data();
    if (height < 0 || container == nullptr) return;
    container->resize(container->width(), height);
    FitPaneHeights();
}

int VerticalSplitter::Left() const {
    const QWidget* const container = container_.data();
    return container != nullptr ? container->x() : 0;
}

void VerticalSplitter::SetLeft(int left) {
    QWidget* const container = container_.data();
    if (left < 0 || container == nullptr) return;
    container->move(left, container->y());
}

int VerticalSplitter::Top() const {
    const QWidget* const container = container_.data();
    return container != nullptr ? container->y() : 0;
}

void VerticalSplitter::SetTop(int top) {
    QWidget* const container = container_.data();
    if (top < 0 || container == nullptr) return;
    container->move(container->x(), top);
}

int VerticalSplitter::Width() const {
    const QWidget* const container = container_.data();
    return container != nullptr ? container->width() : 0;
}

void VerticalSplitter::SetWidth(int width) {
    QWidget* const container = container_.data();
    if (width < 0 || container == nullptr) return;
    container->resize(width, container->height());
    FitPaneWidths();
}

bool VerticalSplitter::Visible() const {
    const QWidget* const container = container_.data();
    return container != nullptr && container->isVisible();
}

void VerticalSplitter::SetVisible(bool visible) {
    if (QWidget* const container = container_.data(); container != nullptr) container->setVisible(visible);
}

void VerticalSplitter::SetLeftChild(QWidget* child) {
    left_ = child;
    Adopt(child);
    Refresh();
}

void VerticalSplitter::SetRightChild(QWidget* child) {
    right_ = child;
    Adopt(child);
    Refresh();
}

void VerticalSplitter::Move(int left, int top, int width, int height) {
    SetLeft(left);
    if (top >= 0) SetTop(top);
    if (width >= 0) SetWidth(width);
    if (height >= 0) SetHeight(height);
}

void VerticalSplitter::Refresh() {
    FitPaneHeights();
    FitPaneWidths();
}

// Stretches the bar and both panes to the container's inner height at top 0, keeping each one's x
// and width.
void VerticalSplitter::FitPaneHeights() {
    const QWidget* const container = container_.data();
    if (container == nullptr) return;
    const int height = container->contentsRect().height();
    for (QWidget* child : {bar_.data(), left_.data(), right_.data()}) {
        if (child != nullptr) child->setGeometry(child->x(), 0, child->width(), height);
    }
}

// The left pane spans from 0 to the bar's x, and the right pane starts after the bar at its
// resting width. For inner width 1000, bar at 300 and bar width 6, the left pane is 300 wide and
// the right pane sits at 306 and is 694 wide. A pane whose width would be zero or less is hidden
// instead.
void VerticalSplitter::FitPaneWidths() {
    const QWidget* const container = container_.data();
    const QWidget* const bar = bar_.data();
    if (container == nullptr || bar == nullptr) return;
    const int barLeft = bar->x();
    if (QWidget* const left = left_.data(); left != nullptr) {
        left->move(0, 0);
        if (barLeft > 0) {
            left->resize(barLeft, left->height());
            left->show();
        } else {
            left->hide();
        }
    }
    if (QWidget* const right = right_.data(); right != nullptr) {
        right->move(barLeft + barWidth_, 0);
        const int width = container->contentsRect().width() - barLeft - barWidth_;
        if (width > 0) {
            right->resize(width, right->height());
            right->show();
        } else {
            right->hide();
        }
    }
}

// Grabbing the mouse keeps move and release events going to the bar while the pointer is outside
// it.
void VerticalSplitter::MouseDown() {
    QWidget* const bar = bar_.data();
    if (bar == nullptr) return;
    dragging_ = true;
    bar->grabMouse();
    PaintBar(kDragColor);
    bar->resize(barWidth_ + 1, bar->height());
    bar->raise();
}

void VerticalSplitter::MouseMove(int x) {
    QWidget* const bar = bar_.data();
    if (!dragging_ || bar == nullptr) return;
    // x is relative to the bar, so adding it to the bar's x brings the bar's left edge under the
    // pointer.
    bar->move(bar->x() + x, bar->y());
}

void VerticalSplitter::MouseUp() {
    QWidget* const bar = bar_.data();
    if (bar == nullptr) return;
    dragging_ = false;
    bar->releaseMouse();
    bar->resize(barWidth_, bar->height());
    PaintBar(kBarColor);
    const QWidget* const container = container_.data();
    const int most = container != nullptr ? container->contentsRect().width() : 0;
    // Keeps the bar between 0 and the container's inner width. At the right end the right pane's
    // width is zero or less, so FitPaneWidths hides it; at 0 the left pane is hidden.
    if (bar->x() < 0) bar->move(0, bar->y());
    if (bar->x() > most) bar->move(most, bar->y());
    FitPaneWidths();
}

}  // namespace cindral
