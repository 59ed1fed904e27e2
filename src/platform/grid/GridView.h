#pragma once

#include "platform/grid/GridTypes.h"

#include <QTableView>

namespace cindral {

class GridView;

// What a grid view reports to the grid that owns it. Internal to the grid.
class GridViewHost {
public:
    virtual ~GridViewHost() = default;
    // A key reached the view (no editor open); true when the grid used it up.
    virtual bool ViewKeyPressed(QKeyEvent* event) = 0;
    // After the view handled a key itself (cursor keys and the like).
    virtual void ViewKeyHandled(QKeyEvent* event) = 0;
    virtual void ViewPressed(const QModelIndex& index) = 0;
    virtual void ViewReleased(const QModelIndex& index) = 0;
    virtual void ViewDoubleClicked(const QModelIndex& index) = 0;
    virtual void ViewRightClicked(const QModelIndex& index, const QPoint& globalPos) = 0;
    virtual void ViewEditStarted(const QModelIndex& index) = 0;
    virtual void ViewEditEnded(const QModelIndex& index, bool submittedByEnter) = 0;
    // The block a drag started on this cell would carry; false when it starts none.
    virtual bool ViewDragSource(const QModelIndex& index, GridRange& block) = 0;
    virtual void ViewDropped(const GridRange& source, const QModelIndex& target) = 0;
    virtual void ViewGeometryChanged() = 0;
};

// A table view with the grid's mouse, key, editing and drag-and-drop behaviour. The grid has
// two: the main view and, over its left part, the view of the frozen columns.
class GridView final : public QTableView {
    Q_OBJECT

public:
    GridView(GridViewHost& host, bool frozenOverlay, QWidget* parent);

    using QTableView::edit;

    bool IsFrozenOverlay() const { return overlay_; }
    // Pixels of the viewport's left part covered by the frozen columns.
    void SetFrozenWidth(int pixels) { frozenWidth_ = pixels; }
    int FrozenWidth() const { return frozenWidth_; }
    void SetBlockDragEnabled(bool enabled);
    // Ends the open editor, storing its text or not.
    void FinishEditing(QWidget* editor, bool store);
    // Scrolls so that the column (model index) is the first beside the frozen columns.
    void ScrollToLeftColumn(int modelColumn);
    int FirstScrolledColumn() const;
    bool IsEditing() const { return state() == EditingState; }
    void ShowCell(const QModelIndex& index) { scrollTo(index); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void StartBlockDrag();

    GridViewHost& host_;
    bool overlay_ = false;
    int frozenWidth_ = 0;
    bool blockDrag_ = false;
    // A press inside the selected block that may become a drag.
    bool dragPending_ = false;
    QPoint dragStart_;
    QModelIndex dragIndex_;
    GridRange dragBlock_;
};

// The MIME type of a dragged block: "col1 row1 col2 row2" of its source.
inline constexpr const char* GridBlockMimeType = "application/x-cindral-grid-block";

}  // namespace cindral
