/*
 * A spreadsheet widget over a GridModel that holds the sheet, shown by two GridViews: the scrolled
 * main view, and a frozen-columns overlay placed over its left part that shares its selection
 * model and vertical scroll position. The Host object receives the views' mouse, key, edit and
 * drag reports and the header and corner events, and turns them into the grid's signals in sheet
 * coordinates, where column and row 0 are the headers and cells start at 1 (the model's column and
 * row are each one less). Size, visibility and frozen settings are stored in the sheet and then
 * applied to both views; UpdateFrozenView follows changes to widths, headers or the frozen count
 * and waits for the widget to be shown before laying out the overlay. Application-wide focus
 * tracking decides when the selection is drawn and when gotFocus and leaveCell are raised.
 */
#include "platform/grid/SpreadsheetGrid.h"

#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace cindral {

// Receives what the two views report and turns it into the grid's events.
class SpreadsheetGrid::Host final : public QObject, public GridViewHost {
public:
    explicit Host(SpreadsheetGrid& grid) : grid_(grid) {}

    bool ViewKeyPressed(QKeyEvent* event) override { return grid_.HandleKey(event); }

    void ViewKeyHandled(QKeyEvent* event) override {
        // Shift with a cursor key extended the selection, so the grown block is reported.
        if ((event->modifiers() & Qt::ShiftModifier) && grid_.HasBlockSelection()) grid_.ReportBlock(false, false);
    }

    void ViewPressed(const QModelIndex& index) override { pressed_ = index; }

    void ViewReleased(const QModelIndex& index) override {
        // A click is reported only when press and release land on the same valid cell; pressing on
        // one cell and releasing on another reports none.
        if (index.isValid() && index == pressed_) {
            Q_EMIT grid_.clicked(GridModel::ColumnOf(index), GridModel::RowOf(index));
        }
        pressed_ = QModelIndex();
        // The block is reported on each release while one is selected, which covers selecting by
        // dragging.
        if (grid_.HasBlockSelection()) grid_.ReportBlock(false, false);
    }

    void ViewDoubleClicked(const QModelIndex& index) override {
        if (index.isValid()) Q_EMIT grid_.doubleClicked(GridModel::ColumnOf(index), GridModel::RowOf(index));
    }

    void ViewRightClicked(const QModelIndex& index, const QPoint& globalPos) override {
        // A right-click outside every cell is reported at (0, 0).
        const int col = index.isValid() ? GridModel::ColumnOf(index) : 0;
        const int row = index.isValid() ? GridModel::RowOf(index) : 0;
        Q_EMIT grid_.rightClicked(col, row, globalPos);
    }

    void ViewEditStarted(const QModelIndex& index) override {
        // The delegates' change flags are reset at the start, so the end of the edit reports only
        // this edit's change.
        grid_.ForEachDelegate([](GridDelegate& delegate) { delegate.ResetLastEditChanged(); });
        Q_EMIT grid_.editModeChanged(GridModel::ColumnOf(index), GridModel::RowOf(index), true, false);
    }

    void ViewEditEnded(const QModelIndex& index, bool submittedByEnter) override {
        bool changed = false;
        grid_.ForEachDelegate([&changed](GridDelegate& delegate) {
            // Either delegate's flag makes the edit count as changed. Both delegates are reset
            // whatever they held.
            changed = changed || delegate.LastEditChanged();
            delegate.ResetLastEditChanged();
        });
        Q_EMIT grid_.editModeChanged(GridModel::ColumnOf(index), GridModel::RowOf(index), false, changed);
        // Any end other than Enter leaves the current cell where it is.
        if (!submittedByEnter) return;
        // Enter stores the text and moves to the next shown row.
        for (int row = index.row() + 1; row < grid_.model_->rowCount(); ++row) {
            // Hidden rows are skipped. If row index 3 was edited and rows 4 and 5 are hidden, the
            // cursor goes to row 6. With no shown row below, it stays put.
            if (grid_.view_->isRowHidden(row)) continue;
            grid_.view_->selectionModel()->setCurrentIndex(grid_.model_->index(row, index.column()),
                                                           QItemSelectionModel::ClearAndSelect);
            break;
        }
    }

    bool ViewDragSource(const QModelIndex& index, GridRange& block) override {
        if (!index.isValid() || !grid_.HasBlockSelection()) return false;
        block = grid_.SelectedBlock();
        const int col = GridModel::ColumnOf(index);
        const int row = GridModel::RowOf(index);
        // A drag starts only from a cell inside the selected block. For a block of columns 2 to 4
        // and rows 1 to 3, a press at (5, 2) starts none.
        return col >= block.Col1 && col <= block.Col2 && row >= block.Row1 && row <= block.Row2;
    }

    void ViewDropped(const GridRange& source, const QModelIndex& target) override {
        grid_.MoveBlock(source, GridModel::ColumnOf(target), GridModel::RowOf(target));
    }

    void ViewGeometryChanged() override {
        grid_.UpdateFrozenView();
        // A left column asked for before the view was laid out is tried again now that the
        // geometry has changed.
        if (grid_.pendingLeftColumn_ > 0) grid_.SetLeftColumn(grid_.pendingLeftColumn_);
    }

    void CurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
        // Moves made while silentMove_ is set, and moves from or to no cell, raise no leaveCell.
        if (grid_.silentMove_ || !current.isValid() || !previous.isValid()) return;
        GridLeaveCell move{GridModel::ColumnOf(previous), GridModel::RowOf(previous), GridModel::ColumnOf(current),
                           GridModel::RowOf(current)};
        Q_EMIT grid_.leaveCell(move);
        // A listener that sets Cancel gets the current cell put back through MoveCurrentSilently.
        if (move.Cancel) grid_.MoveCurrentSilently(previous);
    }

    // Header clicks: a press selects whole rows or columns; the release reports the block
    // after the header has finished its own handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const bool rows = watched == grid_.view_->verticalHeader()->viewport();
            const bool columns = watched == grid_.view_->horizontalHeader()->viewport() ||
                                 watched == grid_.frozen_->horizontalHeader()->viewport();
            if (rows || columns) {
                // Queued, so ReportBlock reads the selection after the header has changed it. A
                // row-header release reports whole rows; a column-header release reports whole
                // columns. The event itself is not consumed.
                QMetaObject::invokeMethod(
                    this, [this, rows] { grid_.ReportBlock(rows, !rows); }, Qt::QueuedConnection);
            }
        }
        // Returning true stops the corner button's own painting; PaintCorner draws it entirely.
        if (event->type() == QEvent::Paint && watched == corner_) {
            PaintCorner();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

    // The corner's paint events come through eventFilter from here on.
    void WatchCorner(QAbstractButton* corner) {
        corner_ = corner;
        if (corner_ != nullptr) corner_->installEventFilter(this);
    }
    void RepaintCorner() {
        if (corner_ != nullptr) corner_->update();
    }

private:
    // The corner shows the text of cell (0, 0), as a header section.
    void PaintCorner() {
        QPainter painter(corner_);
        QStyleOptionHeader option;
        option.initFrom(corner_);
        option.rect = corner_->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = grid_.Text(0, 0);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    }

    SpreadsheetGrid& grid_;
    QModelIndex pressed_;
    QAbstractButton* corner_ = nullptr;
};

SpreadsheetGrid::SpreadsheetGrid(QWidget* parent) : QWidget(parent), host_(std::make_unique<Host>(*this)) {
    // The widget's current font is the grid font until SetGridFont replaces it.
    font_ = font();
    model_ = new GridModel(this);
    model_->SetBaseFont(font_);
    // Each view has a delegate of its own: a view acts on every editor its delegate reports.
    view_ = new GridView(*host_, false, this);
    view_->setModel(model_);
    view_->setItemDelegate(new GridDelegate(
        *model_, [this] { return SelectionShown(); }, view_));
    // As a child of view_ the overlay is drawn over it. Sharing the selection model gives both
    // views one selection and one current cell.
    frozen_ = new GridView(*host_, true, view_);
    frozen_->setModel(model_);
    frozen_->setItemDelegate(new GridDelegate(
        *model_, [this] { return SelectionShown(); }, frozen_));
    frozen_->setSelectionModel(view_->selectionModel());
    // The main viewport is kept under the overlay so the frozen columns stay on top.
    view_->viewport()->stackUnder(frozen_);
    // The overlay stays hidden until UpdateFrozenView finds some frozen width.
    frozen_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    // Scrolling either view scrolls the other. setValue with an unchanged value emits nothing, so
    // the two connections do not loop.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(), &QScrollBar::setValue);
    connect(model_, &GridModel::cellEdited, this, &SpreadsheetGrid::cellChanged);
    ForEachDelegate([this](GridDelegate& delegate) {
        connect(&delegate, &GridDelegate::entryRefused, this, [this](const QModelIndex& index) {
            const int col = GridModel::ColumnOf(index);
            const int row = GridModel::RowOf(index);
            // The refused cell is reported in sheet coordinates, with its cell type's entry hint.
            Q_EMIT entryRefused(col, row, CellTypeAt(col, row).EntryHint());
        });
    });
    connect(model_, &GridModel::checkClicked, this, &SpreadsheetGrid::checkClicked);
    connect(
        view_->selectionModel(), &QItemSelectionModel::currentChanged, host_.get(),
        [this](const QModelIndex& current, const QModelIndex& previous) { host_->CurrentChanged(current, previous); });
    // Disconnected in the destructor, so focus moves while the child widgets are being destroyed
    // do not reach a grid that is partly gone.
    connect(qApp, &QApplication::focusChanged, this, &SpreadsheetGrid::FocusChanged);

    // Header section n is sheet column or row n + 1, with 0 for the header's own axis.
    for (GridView* view : {view_, frozen_}) {
        connect(view->verticalHeader(), &QHeaderView::sectionClicked, this,
                [this](int section) { Q_EMIT clicked(0, section + 1); });
        connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int section) { Q_EMIT clicked(section + 1, 0); });
        connect(view->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
                [this](int section) { Q_EMIT doubleClicked(0, section + 1); });
        connect(view->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
                [this](int section) { Q_EMIT doubleClicked(section + 1, 0); });
        // Header releases from both views go to Host::eventFilter, which reports the selected
        // block.
        view->verticalHeader()->viewport()->installEventFilter(host_.get());
        view->horizontalHeader()->viewport()->installEventFilter(host_.get());
    }
    // The table's corner button is found among view_'s direct children; clicking it reports (0, 0)
    // and then a block of whole rows and columns.
    for (auto* corner : view_->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        host_->WatchCorner(corner);
        connect(corner, &QAbstractButton::clicked, this, [this] {
            Q_EMIT clicked(0, 0);
            ReportBlock(true, true);
        });
    }
    // The corner shows the text of cell (0, 0), so it is repainted whenever header data changes.
    connect(model_, &QAbstractItemModel::headerDataChanged, this, [this] { host_->RepaintCorner(); });
    ApplyAllSizes();
}

SpreadsheetGrid::~SpreadsheetGrid() {
    disconnect(qApp, &QApplication::focusChanged, this, &SpreadsheetGrid::FocusChanged);
}

const GridSheet& SpreadsheetGrid::Sheet() const {
    return model_->Sheet();
}
GridSheet& SpreadsheetGrid::Sheet() {
    return model_->Sheet();
}
bool SpreadsheetGrid::Valid(int col, int row) const {
    return Sheet().Contains(col, row);
}

void SpreadsheetGrid::ForEachView(const std::function<void(GridView&)>& fn) {
    // The main view comes first, then the overlay.
    fn(*view_);
    fn(*frozen_);
}

void SpreadsheetGrid::ForEachDelegate(const std::function<void(GridDelegate&)>& fn) {
    // Both views were given GridDelegates in the constructor, which is what the static_cast relies
    // on.
    ForEachView([&fn](GridView& view) { fn(*static_cast<GridDelegate*>(view.itemDelegate())); });
}

// ---- Sheet ----

void SpreadsheetGrid::SetColumnCount(int columns) {
    // Only the new columns get widths. Going from 3 to 5 columns applies widths to columns 4 and
    // 5, and the others keep theirs.
    const int old = ColumnCount();
    model_->SetSize(columns, RowCount());
    for (int col = old + 1; col <= ColumnCount(); ++col) ApplyColumnWidth(col);
    UpdateFrozenView();
    updateGeometry();
}

int SpreadsheetGrid::ColumnCount() const {
    return Sheet().ColumnCount();
}

void SpreadsheetGrid::SetRowCount(int rows) {
    const int old = RowCount();
    model_->SetSize(ColumnCount(), rows);
    // As with columns, only the added rows get heights.
    for (int row = old + 1; row <= RowCount(); ++row) ApplyRowHeight(row);
    updateGeometry();
}

int SpreadsheetGrid::RowCount() const {
    return Sheet().RowCount();
}

double SpreadsheetGrid::CharacterPixels() const {
    // A width of w character units is w * CharacterUnitPoints points, and pixels are points * dpi
    // / 72.
    return GridSheet::CharacterUnitPoints * logicalDpiX() / 72.0;
}

int SpreadsheetGrid::ColumnPixels(int col) const {
    return static_cast<int>(std::lround(Sheet().ColumnWidth(col) * CharacterPixels()));
}

int SpreadsheetGrid::RowPixels(int row) const {
    const double points = Sheet().RowInfo(row).Height;
    // A set height is converted from points. For example, 15 points at 96 dpi gives lround(20.0) =
    // 20 pixels.
    if (points > 0) return static_cast<int>(std::lround(points * logicalDpiY() / 72.0));
    // Without a set height, the header row grows with the lines in cell (0, 0): "A\nB" gives 2
    // lines. Every other row takes one line plus the padding above and below.
    const int lines = row == 0 ? static_cast<int>(Text(0, 0).count(QLatin1Char('\n')) + 1) : 1;
    return QFontMetrics(font_).lineSpacing() * lines + 2 * GridDelegate::Padding;
}

void SpreadsheetGrid::ApplyColumnWidth(int col) {
    if (col == 0) {
        // The row-header column is fixed only when it has a width of its own; otherwise the header
        // keeps its own size.
        if (Sheet().ColumnInfo(0).Width > 0) {
            ForEachView([&](GridView& view) { view.verticalHeader()->setFixedWidth(ColumnPixels(0)); });
        }
    } else {
        // Sheet column col is view column col - 1.
        ForEachView([&](GridView& view) { view.setColumnWidth(col - 1, ColumnPixels(col)); });
    }
    UpdateFrozenView();
}

void SpreadsheetGrid::ApplyRowHeight(int row) {
    if (row == 0) {
        ForEachView([&](GridView& view) {
            // The header row is fixed when it has a height. Otherwise both limits are lifted so
            // the header sizes itself again.
            if (Sheet().RowInfo(0).Height > 0) {
                view.horizontalHeader()->setFixedHeight(RowPixels(0));
            } else {
                view.horizontalHeader()->setMinimumHeight(0);
                view.horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
            }
        });
        UpdateFrozenView();
        return;
    }
    // Rows with no height of their own are left alone here; SetRowHeight puts them back to the
    // default size first.
    if (Sheet().RowInfo(row).Height > 0)
        ForEachView([&](GridView& view) { view.setRowHeight(row - 1, RowPixels(row)); });
}

void SpreadsheetGrid::ApplyAllSizes() {
    const int defaultWidth = static_cast<int>(std::lround(GridSheet::DefaultColumnWidth * CharacterPixels()));
    ForEachView([&](GridView& view) {
        view.setFont(font_);
        // The default row size matches what RowPixels gives a one-line row.
        view.verticalHeader()->setDefaultSectionSize(QFontMetrics(font_).lineSpacing() + 2 * GridDelegate::Padding);
        view.horizontalHeader()->setDefaultSectionSize(defaultWidth);
    });
    // The loops start at 0 so the header column and header row are sized too.
    for (int col = 0; col <= ColumnCount(); ++col) ApplyColumnWidth(col);
    for (int row = 0; row <= RowCount(); ++row) ApplyRowHeight(row);
    UpdateFrozenView();
    updateGeometry();
}

void SpreadsheetGrid::SetColumnWidth(int col, double characters) {
    if (col < 0 || col > ColumnCount()) return;
    Sheet().ColumnInfo(col).Width = characters;
    ApplyColumnWidth(col);
    updateGeometry();
}

double SpreadsheetGrid::ColumnWidth(int col) const {
    return col >= 0 && col <= ColumnCount() ? Sheet().ColumnWidth(col) : 0;
}

double SpreadsheetGrid::WidestTextWidth(int col) const {
    // Every row is measured, the header row included, each in its cell's own font. List cells are
    // measured by their items rather than their value, and each line of a text is measured
    // separately. The widest is returned in character units.
    if (col < 0 || col > ColumnCount()) return 0;
    double widest = 0;
    for (int row = 0; row <= RowCount(); ++row) {
        const GridCell& cell = Sheet().At(col, row);
        const QFontMetricsF cellMetrics(model_->CellFont(cell.Style));
        QStringList texts{cell.Type.Display(cell.Value)};
        if (cell.Type.Kind() == CellKind::List) texts = cell.Type.Items();
        for (const QString& text : texts) {
            // "\r\n" becomes "\n" first, so the carriage return is not measured as part of the
            // line.
            for (const QString& line :
                 QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n')) {
                widest = std::max(widest, cellMetrics.horizontalAdvance(line));
            }
        }
    }
    return widest / CharacterPixels();
}

void SpreadsheetGrid::SetRowHeight(int row, double points) {
    if (row < 0 || row > RowCount()) return;
    Sheet().RowInfo(row).Height = points;
    // A height that is cleared puts the row back to the default section size, because
    // ApplyRowHeight leaves rows without a height alone.
    if (row > 0 && points <= 0) {
        ForEachView([&](GridView& view) { view.setRowHeight(row - 1, view.verticalHeader()->defaultSectionSize()); });
    }
    ApplyRowHeight(row);
    updateGeometry();
}

double SpreadsheetGrid::RowHeight(int row) const {
    if (row < 0 || row > RowCount()) return 0;
    const double points = Sheet().RowInfo(row).Height;
    // Rows without a set height report their pixel height converted back to points.
    return points > 0 ? points : RowPixels(row) * 72.0 / logicalDpiY();
}

void SpreadsheetGrid::SetColumnHidden(int col, bool hidden) {
    if (col < 0 || col > ColumnCount()) return;
    Sheet().ColumnInfo(col).Hidden = hidden;
    // Hiding column 0 hides the row-header column.
    if (col == 0) {
        SetHeaderColumnVisible(!hidden);
        return;
    }
    ForEachView([&](GridView& view) { view.setColumnHidden(col - 1, hidden); });
    UpdateFrozenView();
    updateGeometry();
}

bool SpreadsheetGrid::IsColumnHidden(int col) const {
    return col >= 0 && col <= ColumnCount() && Sheet().ColumnInfo(col).Hidden;
}

void SpreadsheetGrid::SetRowHidden(int row, bool hidden) {
    if (row < 0 || row > RowCount()) return;
    Sheet().RowInfo(row).Hidden = hidden;
    // Hiding row 0 hides the column-header row.
    if (row == 0) {
        SetHeaderRowVisible(!hidden);
        return;
    }
    ForEachView([&](GridView& view) { view.setRowHidden(row - 1, hidden); });
    updateGeometry();
}

bool SpreadsheetGrid::IsRowHidden(int row) const {
    return row >= 0 && row <= RowCount() && Sheet().RowInfo(row).Hidden;
}

void SpreadsheetGrid::SetHeaderRowVisible(bool visible) {
    headerRowVisible_ = visible;
    Sheet().RowInfo(0).Hidden = !visible;
    // The column header is shown or hidden in both views.
    ForEachView([&](GridView& view) { view.horizontalHeader()->setVisible(visible); });
    UpdateFrozenView();
    updateGeometry();
}

bool SpreadsheetGrid::IsHeaderRowVisible() const {
    return headerRowVisible_;
}

void SpreadsheetGrid::SetHeaderColumnVisible(bool visible) {
    headerColumnVisible_ = visible;
    Sheet().ColumnInfo(0).Hidden = !visible;
    // Only the main view's row header is changed; the overlay sits to its right.
    view_->verticalHeader()->setVisible(visible);
    UpdateFrozenView();
    updateGeometry();
}

bool SpreadsheetGrid::IsHeaderColumnVisible() const {
    return headerColumnVisible_;
}

void SpreadsheetGrid::SetFrozenColumns(int count) {
    // The count is clamped: 10 with 6 columns gives 6, and a negative count gives 0.
    frozenColumns_ = qBound(0, count, ColumnCount());
    UpdateFrozenView();
}

void SpreadsheetGrid::UpdateFrozenView() {
    if (frozen_ == nullptr) return;
    // The scrolled view always knows how wide the frozen columns are (its scrolling and moves read
    // it); the frozen columns' own view is brought up to date when the grid can be seen.
    int frozenWidth = 0;
    // The frozen width is the sum of the main view's widths of the frozen columns that are not
    // hidden.
    for (int col = 1; col <= std::min(frozenColumns_, ColumnCount()); ++col) {
        if (!view_->isColumnHidden(col - 1)) frozenWidth += view_->columnWidth(col - 1);
    }
    view_->SetFrozenWidth(frozenWidth);
    // While the grid is hidden only the width is kept; showEvent completes the update.
    frozenViewStale_ = !isVisible();
    if (frozenViewStale_) return;
    // The overlay shows only the frozen columns that are not hidden, at the main view's widths,
    // and hides all the others.
    for (int col = 1; col <= ColumnCount(); ++col) {
        const bool shown = col <= frozenColumns_ && !view_->isColumnHidden(col - 1);
        frozen_->setColumnHidden(col - 1, !shown);
        if (shown) frozen_->setColumnWidth(col - 1, view_->columnWidth(col - 1));
    }
    if (frozenWidth == 0) {
        frozen_->hide();
        return;
    }
    // Row visibility and heights are copied so the overlay's rows line up with the main view's.
    for (int row = 1; row <= RowCount(); ++row) {
        frozen_->setRowHidden(row - 1, view_->isRowHidden(row - 1));
        frozen_->setRowHeight(row - 1, view_->rowHeight(row - 1));
    }
    QHeaderView* header = view_->horizontalHeader();
    frozen_->horizontalHeader()->setVisible(!header->isHidden());
    frozen_->horizontalHeader()->setFixedHeight(header->height());
    // The overlay starts inside the frame, to the right of the row header when one is shown. It
    // covers the column header and the viewport's full height.
    const int left = view_->frameWidth() + (view_->verticalHeader()->isHidden() ? 0 : view_->verticalHeader()->width());
    const int headerHeight = header->isHidden() ? 0 : header->height();
    frozen_->setGeometry(left, view_->frameWidth(), frozenWidth, view_->viewport()->height() + headerHeight);
    // The scroll position is matched at once; later changes follow through the connected scroll
    // bars.
    frozen_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
    frozen_->show();
}

void SpreadsheetGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (frozenViewStale_) UpdateFrozenView();
}

void SpreadsheetGrid::SetLeftColumn(int col) {
    if (col < 1 || col > ColumnCount()) return;
    pendingLeftColumn_ = 0;
    // A column among the frozen ones is always in view, so the view scrolls back to its start.
    if (col <= frozenColumns_) {
        view_->horizontalScrollBar()->setValue(0);
        return;
    }
    // The model column is col - 1.
    view_->ScrollToLeftColumn(col - 1);
    // Before the grid is laid out there is nothing to scroll yet; try again once it is.
    if (!view_->isVisible() || view_->horizontalScrollBar()->maximum() == 0) pendingLeftColumn_ = col;
}

int SpreadsheetGrid::LeftColumn() const {
    if (pendingLeftColumn_ > 0) return pendingLeftColumn_;
    // Until the scroll can be done, the requested column is reported.
    return view_->FirstScrolledColumn() + 1;
}

void SpreadsheetGrid::SetRowPageBreak(int row, bool pageBreak) {
    // Page breaks apply only to rows 1 and up; row data also accepts the header row 0.
    if (row >= 1 && row <= RowCount()) Sheet().RowInfo(row).PageBreak = pageBreak;
}

bool SpreadsheetGrid::HasRowPageBreak(int row) const {
    return row >= 1 && row <= RowCount() && Sheet().RowInfo(row).PageBreak;
}

void SpreadsheetGrid::SetRowData(int row, qint32 value) {
    if (row >= 0 && row <= RowCount()) Sheet().RowInfo(row).Data = value;
}

qint32 SpreadsheetGrid::RowData(int row) const {
    return row >= 0 && row <= RowCount() ? Sheet().RowInfo(row).Data : 0;
}

void SpreadsheetGrid::SetVisibleRows(int rows) {
    visibleRows_ = qMax(0, rows);
    updateGeometry();
}

void SpreadsheetGrid::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    updateGeometry();
}

int SpreadsheetGrid::ClientWidth() const {
    return view_->viewport()->width();
}

QSize SpreadsheetGrid::sizeHint() const {
    // The width is the frame, the row header when shown, and every shown column. The height is the
    // frame, the column header when shown, and up to visibleRows_ shown rows (0 means all). With
    // 10 shown rows and visibleRows_ = 4, the height covers the first 4, and the scroll bar's
    // width is added because 6 rows are left out.
    if (!autoSize_) return QWidget::sizeHint();
    const int frame = 2 * view_->frameWidth();
    // A row-header column given a width has it as the header's fixed (minimum) width.
    const QHeaderView* rowHeader = view_->verticalHeader();
    int width = frame + (headerColumnVisible_ ? std::max(rowHeader->sizeHint().width(), rowHeader->minimumWidth()) : 0);
    for (int col = 0; col < model_->columnCount(); ++col) {
        if (!view_->isColumnHidden(col)) width += view_->columnWidth(col);
    }
    int height = frame + (headerRowVisible_ ? view_->horizontalHeader()->sizeHint().height() : 0);
    int shown = 0;
    int allShown = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (view_->isRowHidden(row)) continue;
        ++allShown;
        if (visibleRows_ > 0 && shown >= visibleRows_) continue;
        height += view_->rowHeight(row);
        ++shown;
    }
    if (allShown > shown) width += view_->verticalScrollBar()->sizeHint().width();
    return {width, height};
}

void SpreadsheetGrid::SetRedraw(bool redraw) {
    // A repeated call does nothing. Turning redraw off holds model changes and view updates;
    // turning it back on brings the overlay up to date and repaints.
    if (redraw_ == redraw) return;
    redraw_ = redraw;
    model_->HoldChanges(!redraw);
    ForEachView([&](GridView& view) { view.setUpdatesEnabled(redraw); });
    if (redraw) {
        UpdateFrozenView();
        view_->viewport()->update();
    }
}

void SpreadsheetGrid::SetGridFont(const QFont& font) {
    font_ = font;
    model_->SetBaseFont(font);
    // Default sizes come from the font's line spacing, so every size is applied again.
    ApplyAllSizes();
}

QFont SpreadsheetGrid::GridFont() const {
    return font_;
}

void SpreadsheetGrid::SetBackgroundColor(const QColor& color) {
    ForEachView([&](GridView& view) {
        QPalette palette = view.palette();
        palette.setColor(QPalette::Base, color);
        // Window is set along with Base, so areas outside the cells take the colour too.
        palette.setColor(QPalette::Window, color);
        view.setPalette(palette);
    });
}

void SpreadsheetGrid::SetGridLinesVisible(bool visible) {
    ForEachView([&](GridView& view) { view.setShowGrid(visible); });
}

void SpreadsheetGrid::SetTextOverflow(bool on) {
    Sheet().SetTextOverflow(on);
    ForEachView([](GridView& view) { view.viewport()->update(); });
}

bool SpreadsheetGrid::TextOverflow() const {
    return Sheet().TextOverflow();
}

// ---- Focus ----

bool SpreadsheetGrid::IsInside(const QWidget* widget) const {
    // Walks past window boundaries too: a drop-down list's popup belongs to its cell editor.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == this) return true;
    }
    return false;
}

void SpreadsheetGrid::FocusChanged(QWidget* /*old*/, QWidget* now) {
    if (now == nullptr) return;  // the application lost the focus; it comes back here
    // The box that says why an entry was refused takes the focus and gives it back to the editor
    // it left open: the grid was never left.
    bool refusing = false;
    ForEachDelegate([&refusing](GridDelegate& delegate) { refusing = refusing || delegate.Refusing(); });
    if (refusing) return;
    const bool inside = IsInside(now);
    // Only crossings count: moving focus between widgets inside the grid changes nothing.
    if (inside == focusInside_) return;
    focusInside_ = inside;
    // Whether the selection is drawn depends on focusInside_, so both views repaint.
    ForEachView([](GridView& view) { view.viewport()->update(); });
    if (inside) {
        Q_EMIT gotFocus();
        return;
    }
    // Leaving the grid reports a target of (-1, -1). Cancel is not acted on here.
    GridLeaveCell move{ActiveColumn(), ActiveRow(), -1, -1};
    Q_EMIT leaveCell(move);
}

bool SpreadsheetGrid::SelectionShown() const {
    // The selection is drawn while the grid has focus, or always when asked to be kept.
    return keepSelection_ || focusInside_;
}

void SpreadsheetGrid::SetKeepSelectionShown(bool keep) {
    keepSelection_ = keep;
    ForEachView([](GridView& view) { view.viewport()->update(); });
}

QRect SpreadsheetGrid::CellRect(int col, int row) const {
    // Header cells and cells out of range give an empty rectangle.
    if (col < 1 || row < 1 || col > ColumnCount() || row > RowCount()) return {};
    const QModelIndex index = model_->IndexOf(col, row);
    // A frozen column is measured in the overlay while the overlay is shown.
    GridView* view = col <= frozenColumns_ && frozen_->isVisible() ? frozen_ : view_;
    const QRect rect = view->visualRect(index);
    if (rect.isEmpty()) return {};
    // The rectangle is mapped into the grid's own coordinates.
    return QRect(view->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

bool SpreadsheetGrid::IsCellShown(int col, int row) const {
    const QRect rect = CellRect(col, row);
    if (rect.isEmpty()) return false;
    const bool frozen = col <= frozenColumns_ && frozen_->isVisible();
    // Scrolled cells show only beside the frozen ones.
    QRect shown(view_->viewport()->mapTo(this, QPoint(0, 0)), view_->viewport()->size());
    // The left edge moves past the frozen columns. With a frozen width of 120, a scrolled cell
    // spanning x 50 to 110 in the viewport counts as not shown.
    if (!frozen) shown.setLeft(shown.left() + view_->FrozenWidth());
    return shown.intersects(rect);
}

void SpreadsheetGrid::ShowCell(int col, int row) {
    if (col < 1 || row < 1 || col > ColumnCount() || row > RowCount()) return;
    // Scrolling goes through the main view, whose scrollTo is the GridView override.
    view_->ShowCell(model_->IndexOf(col, row));
}

GridPrinter SpreadsheetGrid::Printout() const {
    // Each printout is built from the sheet, the grid font, header visibility and the print
    // options as they are at the call.
    return GridPrinter(Sheet(), GridPrintLook{font_, headerRowVisible_, headerColumnVisible_}, printOptions_);
}

bool SpreadsheetGrid::Print(QPrinter& printer) const {
    return Printout().Print(printer);
}

int SpreadsheetGrid::PageCount(QPrinter& printer) const {
    return Printout().PageCount(printer);
}

}  // namespace cindral
