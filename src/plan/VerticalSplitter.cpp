#include "plan/VerticalSplitter.h"

#include <QPalette>

namespace cindral {

namespace {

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
    Adopt(left_);
    Adopt(right_);
    barWidth_ = bar_ != nullptr ? bar_->width() : 0;
    if (bar_ != nullptr) {
        bar_->setAutoFillBackground(true);
        PaintBar(kBarColor);
        bar_->raise();
    }
    Refresh();
}

void VerticalSplitter::Adopt(QWidget* child) {
    if (child != nullptr && container_ != nullptr && child->parentWidget() != container_) {
        child->setParent(container_);
        child->show();
    }
}

void VerticalSplitter::PaintBar(const QColor& color) {
    QPalette palette = bar_->palette();
    palette.setColor(QPalette::Window, color);
    bar_->setPalette(palette);
}

int VerticalSplitter::BarWidth() const { return bar_ != nullptr ? bar_->width() : 0; }

void VerticalSplitter::SetBarWidth(int width) {
    if (width <= 0 || bar_ == nullptr) return;
    bar_->resize(width, bar_->height());
    barWidth_ = width;
    FitPaneWidths();
}

int VerticalSplitter::Height() const { return container_ != nullptr ? container_->height() : 0; }

void VerticalSplitter::SetHeight(int height) {
    if (height < 0 || container_ == nullptr) return;
    container_->resize(container_->width(), height);
    FitPaneHeights();
}

int VerticalSplitter::Left() const { return container_ != nullptr ? container_->x() : 0; }

void VerticalSplitter::SetLeft(int left) {
    if (left < 0 || container_ == nullptr) return;
    container_->move(left, container_->y());
}

int VerticalSplitter::Top() const { return container_ != nullptr ? container_->y() : 0; }

void VerticalSplitter::SetTop(int top) {
    if (top < 0 || container_ == nullptr) return;
    container_->move(container_->x(), top);
}

int VerticalSplitter::Width() const { return container_ != nullptr ? container_->width() : 0; }

void VerticalSplitter::SetWidth(int width) {
    if (width < 0 || container_ == nullptr) return;
    container_->resize(width, container_->height());
    FitPaneWidths();
}

bool VerticalSplitter::Visible() const { return container_ != nullptr && container_->isVisible(); }

void VerticalSplitter::SetVisible(bool visible) {
    if (container_ != nullptr) container_->setVisible(visible);
}

void VerticalSplitter::SetLeftChild(QWidget* child) {
    left_ = child;
    Adopt(left_);
    Refresh();
}

void VerticalSplitter::SetRightChild(QWidget* child) {
    right_ = child;
    Adopt(right_);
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

void VerticalSplitter::FitPaneHeights() {
    if (container_ == nullptr) return;
    const int height = container_->contentsRect().height();
    if (bar_ != nullptr) bar_->setGeometry(bar_->x(), 0, bar_->width(), height);
    for (QWidget* child : {left_.data(), right_.data()}) {
        if (child != nullptr) child->setGeometry(child->x(), 0, child->width(), height);
    }
}

void VerticalSplitter::FitPaneWidths() {
    if (container_ == nullptr || bar_ == nullptr) return;
    const int barLeft = bar_->x();
    if (left_ != nullptr) {
        left_->move(0, 0);
        if (barLeft > 0) {
            left_->resize(barLeft, left_->height());
            left_->show();
        } else {
            left_->hide();
        }
    }
    if (right_ != nullptr) {
        right_->move(barLeft + barWidth_, 0);
        const int width = container_->contentsRect().width() - barLeft - barWidth_;
        if (width > 0) {
            right_->resize(width, right_->height());
            right_->show();
        } else {
            right_->hide();
        }
    }
}

void VerticalSplitter::MouseDown() {
    if (bar_ == nullptr) return;
    dragging_ = true;
    bar_->grabMouse();
    PaintBar(kDragColor);
    bar_->resize(barWidth_ + 1, bar_->height());
    bar_->raise();
}

void VerticalSplitter::MouseMove(int x) {
    if (!dragging_ || bar_ == nullptr) return;
    bar_->move(bar_->x() + x, bar_->y());
}

void VerticalSplitter::MouseUp() {
    if (bar_ == nullptr) return;
    dragging_ = false;
    bar_->releaseMouse();
    bar_->resize(barWidth_, bar_->height());
    PaintBar(kBarColor);
    const int most = container_ != nullptr ? container_->contentsRect().width() : 0;
    if (bar_->x() < 0) bar_->move(0, bar_->y());
    if (bar_->x() > most) bar_->move(most, bar_->y());
    FitPaneWidths();
}

}  // namespace cindral
