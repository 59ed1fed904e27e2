/*
 * A table view that passes mouse, key and edit events to a GridViewHost, which may consume keys
 * and is told of presses, releases, edits and drops. One instance can act as an overlay for frozen
 * columns: it has no scroll bars or row header, and it hands focus to its parent. The main view
 * keeps cells clear of the frozenWidth_ pixels the overlay covers. A press inside a draggable
 * block delays selection until the mouse moves far enough, then drags the block as four numbers in
 * mime data.
 */
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

namespace cindral {

GridView::GridView(GridViewHost& host, bool frozenOverlay, QWidget* parent)
    : QTableView(parent), host_(host), overlay_(frozenOverlay) {
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTabKeyNavigation(true);
    // Fixed section sizes stop the user from resizing rows and columns with the mouse.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (overlay_) {
        // The keyboard stays with the main view, whose cursor reaches every column.
        setFocusProxy(parent);
        verticalHeader()->hide();
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
    }
}

void GridView::SetBlockDragEnabled(bool enabled) {
    blockDrag_ = enabled;
    setAcceptDrops(enabled);
    // Item views receive drop events on their viewport, so both widgets must accept drops.
    viewport()->setAcceptDrops(enabled);
}

void GridView::FinishEditing(QWidget* editor, bool store) {
    if (editor == nullptr) return;
    // Without commitData the editor's text is dropped when it closes.
    if (store) commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::ScrollToLeftColumn(int modelColumn) {
    if (modelColumn < 0 || modelColumn >= horizontalHeader()->count()) return;
    // Puts the column just right of the frozen area; a section at 300 px with a 120 px frozen
    // width gives a scroll value of 180.
    horizontalScrollBar()->setValue(qMax(0, horizontalHeader()->sectionPosition(modelColumn) - frozenWidth_));
}

int GridView::FirstScrolledColumn() const {
    // Probes one pixel past the frozen area; logicalIndexAt gives -1 when no column is there,
    // which becomes 0.
    const int column = horizontalHeader()->logicalIndexAt(frozenWidth_ + 1);
    return column < 0 ? 0 : column;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // A key the host consumes never reaches the table; any other key is reported again after the
    // table has acted on it.
    if (host_.ViewKeyPressed(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    host_.ViewKeyHandled(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // A right click leaves the selection as it is.
        host_.ViewRightClicked(index, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    // The host decides whether the press lies in a draggable block and fills dragBlock_. The press
    // is withheld from the table so the selection stays intact for the drag.
    if (blockDrag_ && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
        host_.ViewDragSource(index, dragBlock_)) {
        dragPending_ = true;
        dragStart_ = event->position().toPoint();
        dragIndex_ = index;
        event->accept();
        return;
    }
    host_.ViewPressed(index);
    QTableView::mousePressEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (dragPending_) {
        // Until the pointer moves startDragDistance (Manhattan), moves are swallowed so no
        // rubber-band selection starts.
        if ((event->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
            dragPending_ = false;
            StartBlockDrag();
        }
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (dragPending_) {
        // No drag after all: a plain click on the cell.
        dragPending_ = false;
        // Replays the withheld press as a click on the pressed cell; the release is reported at
        // the cell under the pointer, which may differ.
        host_.ViewPressed(dragIndex_);
        if (dragIndex_.isValid()) selectionModel()->setCurrentIndex(dragIndex_, QItemSelectionModel::ClearAndSelect);
        host_.ViewReleased(index);
        return;
    }
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) host_.ViewReleased(index);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) host_.ViewDoubleClicked(indexAt(event->position().toPoint()));
    QTableView::mouseDoubleClickEvent(event);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool wasEditing = state() == EditingState;
    const bool result = QTableView::edit(index, trigger, event);
    // The wasEditing check reports only the step into editing, not repeated edit calls on an open
    // editor.
    if (result && !wasEditing && state() == EditingState) host_.ViewEditStarted(index);
    return result;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Captured before the base call, which may move the current index.
    const QModelIndex index = currentIndex();
    const bool wasEditing = state() == EditingState;
    // Enter ends the edit and moves down, as in other spreadsheets.
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
    // Enter is passed on as NoHint, and the host receives enter to do the move itself.
    QTableView::closeEditor(editor, enter ? QAbstractItemDelegate::NoHint : hint);
    if (wasEditing) host_.ViewEditEnded(index, enter);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    // Moving left can land on a scrolled column partly under the overlay. Scrolling back by the
    // overlap fixes this: a left edge at 80 px with a 120 px frozen width lowers the scroll value
    // by 40.
    if (!overlay_ && frozenWidth_ > 0 && action == MoveLeft && current.isValid() &&
        visualRect(current).left() < frozenWidth_ &&
        horizontalHeader()->sectionPosition(current.column()) >= frozenWidth_) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(current).left() - frozenWidth_);
    }
    return current;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Cells of the frozen columns are always in view; scrolling to them would push the
    // scrolled columns away.
    if (!overlay_ && frozenWidth_ > 0 && index.isValid() &&
        horizontalHeader()->sectionPosition(index.column()) < frozenWidth_) {
        // The base call may still scroll vertically; only the horizontal position is restored.
        const int value = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(value);
        return;
    }
    QTableView::scrollTo(index, hint);
    if (!overlay_ && frozenWidth_ > 0 && index.isValid() && visualRect(index).left() < frozenWidth_) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(index).left() - frozenWidth_);
    }
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The overlay follows the main view, so only the main view reports its geometry.
    if (!overlay_) host_.ViewGeometryChanged();
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Repaints so that drawing that depends on focus is updated.
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void GridView::StartBlockDrag() {
    auto* mime = new QMimeData;
    // Encodes the block as "col1 row1 col2 row2" in Latin-1; dropEvent splits it on spaces.
    mime->setData(QString::fromLatin1(GridBlockMimeType), QStringLiteral("%1 %2 %3 %4")
                                                              .arg(dragBlock_.Col1)
                                                              .arg(dragBlock_.Row1)
                                                              .arg(dragBlock_.Col2)
                                                              .arg(dragBlock_.Row2)
                                                              .toLatin1());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Runs a drag loop until the drop ends, with move as the default action.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void GridView::dragEnterEvent(QDragEnterEvent* event) {
    // A null source means the drag comes from another application, so it is refused.
    if (blockDrag_ && event->source() != nullptr &&
        event->mimeData()->hasFormat(QString::fromLatin1(GridBlockMimeType))) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void GridView::dragMoveEvent(QDragMoveEvent* event) {
    // Drops are offered only over a cell.
    if (blockDrag_ && indexAt(event->position().toPoint()).isValid() &&
        event->mimeData()->hasFormat(QString::fromLatin1(GridBlockMimeType))) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void GridView::dropEvent(QDropEvent* event) {
    const QModelIndex target = indexAt(event->position().toPoint());
    const QList<QByteArray> parts = event->mimeData()->data(QString::fromLatin1(GridBlockMimeType)).split(' ');
    // A part that is not a number reads as 0; only the count of four parts is checked before the
    // range goes to the host.
    if (!blockDrag_ || !target.isValid() || parts.size() != 4) {
        event->ignore();
        return;
    }
    const GridRange source{parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
    event->acceptProposedAction();
    host_.ViewDropped(source, target);
}

}  // namespace cindral
