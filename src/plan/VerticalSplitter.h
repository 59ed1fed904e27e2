#pragma once

#include <QPointer>
#include <QWidget>

namespace cindral {

// A vertical bar between a left and a right pane inside a container, dragged sideways to share
// the container's width between the panes. The owner forwards the bar's mouse events to
// MouseDown, MouseMove and MouseUp. Positions and sizes are pixels of the container.
class VerticalSplitter {
public:
    // Sets the splitter up; only the first call has any effect.
    void Init(QWidget* container, QWidget* bar, QWidget* leftChild, QWidget* rightChild);

    int BarWidth() const;
    void SetBarWidth(int width);  // ignored unless above 0
    int Height() const;
    void SetHeight(int height);  // ignored when negative
    int Left() const;
    void SetLeft(int left);  // ignored when negative
    int Top() const;
    void SetTop(int top);  // ignored when negative
    int Width() const;
    void SetWidth(int width);  // ignored when negative
    bool Visible() const;
    void SetVisible(bool visible);
    QWidget* LeftChild() const { return left_; }
    void SetLeftChild(QWidget* child);
    QWidget* RightChild() const { return right_; }
    void SetRightChild(QWidget* child);

    // Sets the left edge and each of the other values given (negative: not given) through the
    // setters above, so that the same guards and layouts apply.
    void Move(int left, int top = -1, int width = -1, int height = -1);
    void Refresh();

    // The drag: the bar darkens and widens while it is held and follows the mouse; at its end
    // it stays inside the container and the panes take the widths on either side.
    void MouseDown();
    void MouseMove(int x);  // x within the bar
    void MouseUp();
    bool Dragging() const { return dragging_; }

private:
    void FitPaneHeights();
    void FitPaneWidths();
    void Adopt(QWidget* child);
    void PaintBar(const QColor& color);

    QPointer<QWidget> container_;
    QPointer<QWidget> bar_;
    QPointer<QWidget> left_;
    QPointer<QWidget> right_;
    int barWidth_ = 0;
    bool dragging_ = false;
    bool initialised_ = false;
};

}  // namespace cindral
