/*
 * Presents a GridSheet as a Qt table model: sheet columns and rows from 1 become model columns and
 * rows from 0, while sheet row 0 and column 0 supply the horizontal and vertical header data. User
 * edits arrive through setData or the SetUser methods. Text and numbers pass through the cell
 * type's Accept or AcceptNumber, and every stored value goes through Store, which writes only a
 * changed value, repaints the cell and emits cellEdited. CellsChanged turns a sheet range into
 * headerDataChanged and dataChanged signals. HoldChanges(true) swallows these signals until
 * HoldChanges(false) repaints the whole sheet once.
 */
#include "platform/grid/GridModel.h"

#include <QBrush>

namespace cindral {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::SetBaseFont(const QFont& font) {
    font_ = font;
    // Every cell font is built from the base font, so all cells and both headers are repainted.
    CellsChanged(GridRange::All());
}

QFont GridModel::CellFont(const CellStyle& style) const {
    QFont font = font_;
    // A size of 0 or less keeps the base size; a style that is not bold keeps the base font's
    // weight.
    if (style.FontSize > 0) font.setPointSizeF(style.FontSize);
    if (style.Bold) font.setBold(true);
    return font;
}

void GridModel::CellsChanged(const GridRange& range) {
    // While held, the range itself is dropped; only the fact that something changed is kept for
    // the release.
    if (holding_) {
        heldChanges_ = true;
        return;
    }
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // When Resolve returns false for the range, nothing is signalled.
    if (!sheet_.Resolve(range, c1, r1, c2, r2)) return;
    // Row 0 is the header row, so its columns map to header sections one lower, clamped at 0; for
    // example, columns 0..3 signal sections 0..2.
    if (r1 == 0) Q_EMIT headerDataChanged(Qt::Horizontal, qMax(0, c1 - 1), qMax(0, c2 - 1));
    if (c1 == 0) Q_EMIT headerDataChanged(Qt::Vertical, qMax(0, r1 - 1), qMax(0, r2 - 1));
    // A range lying only in the header row or column, e.g. rows 0..0, gives firstRow 1 > r2 0, so
    // no dataChanged is emitted.
    const int firstRow = qMax(1, r1), firstCol = qMax(1, c1);
    if (firstRow <= r2 && firstCol <= c2) Q_EMIT dataChanged(IndexOf(firstCol, firstRow), IndexOf(c2, r2));
}

void GridModel::HoldChanges(bool hold) {
    // A call that repeats the current state does nothing, so releasing without a hold never
    // repaints.
    if (holding_ == hold) return;
    holding_ = hold;
    if (!hold && heldChanges_) {
        heldChanges_ = false;
        // A block from 0,0 covers both headers and every data cell.
        CellsChanged(GridRange::Block(0, 0, sheet_.ColumnCount(), sheet_.RowCount()));
    }
}

void GridModel::SetSize(int columns, int rows) {
    columns = qMax(0, columns);
    rows = qMax(0, rows);
    const int oldColumns = sheet_.ColumnCount();
    // Columns are resized before rows, each inside its begin/end pair, so views see additions or
    // removals only at the end; for example, going from 3 to 5 columns inserts model columns 3..4.
    if (columns > oldColumns) {
        beginInsertColumns({}, oldColumns, columns - 1);
        sheet_.SetColumnCount(columns);
        endInsertColumns();
    } else if (columns < oldColumns) {
        beginRemoveColumns({}, columns, oldColumns - 1);
        sheet_.SetColumnCount(columns);
        endRemoveColumns();
    }
    const int oldRows = sheet_.RowCount();
    if (rows > oldRows) {
        beginInsertRows({}, oldRows, rows - 1);
        sheet_.SetRowCount(rows);
        endInsertRows();
    } else if (rows < oldRows) {
        beginRemoveRows({}, rows, oldRows - 1);
        sheet_.SetRowCount(rows);
        endRemoveRows();
    }
}

bool GridModel::Store(int col, int row, const std::optional<CellValue>& value) {
    // An empty optional means the cell type refused the input: the method returns false and the
    // cell is left unchanged.
    if (!value) return false;
    GridCell& cell = sheet_.At(col, row);
    // An equal value still counts as accepted but signals nothing, so cellEdited fires only on a
    // real change.
    if (cell.Value == *value) return true;
    cell.Value = *value;
    CellsChanged(GridRange::Cell(col, row));
    Q_EMIT cellEdited(col, row);
    return true;
}

bool GridModel::SetUserInput(int col, int row, const QString& input) {
    // Coordinates outside the sheet are refused before At is reached.
    if (!sheet_.Contains(col, row)) return false;
    return Store(col, row, sheet_.At(col, row).Type.Accept(input));
}

bool GridModel::SetUserNumber(int col, int row, double number) {
    if (!sheet_.Contains(col, row)) return false;
    return Store(col, row, sheet_.At(col, row).Type.AcceptNumber(number));
}

bool GridModel::SetUserValue(int col, int row, const CellValue& value) {
    if (!sheet_.Contains(col, row)) return false;
    // The value is stored as given, without the type's Accept checks.
    return Store(col, row, value);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : sheet_.RowCount();
}
int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : sheet_.ColumnCount();
}

QVariant GridModel::CellData(const GridCell& cell, int role, bool header, bool columnHeader) const {
    switch (role) {
        case Qt::DisplayRole: {
            QString text = cell.Type.Display(cell.Value);
            // Windows line ends become single newlines for display.
            return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
        case Qt::EditRole:
            // List and Check cells give the editor their raw number; number cells give it text in
            // the C locale, which is empty when no number is held.
            if (cell.Type.Kind() == CellKind::List || cell.Type.Kind() == CellKind::Check) return cell.Value.Number;
            if (cell.Type.IsNumber()) {
                return cell.Value.HasNumber
                           ? FormatGridNumber(cell.Value.Number, cell.Type.Decimals(), false, QLocale::c())
                           : QString();
            }
            return cell.Value.Text;
        case Qt::CheckStateRole:
            if (cell.Type.Kind() != CellKind::Check) return {};
            // Any non-zero number counts as ticked.
            return cell.Value.Number != 0 ? Qt::Checked : Qt::Unchecked;
        case Qt::FontRole:
            return CellFont(cell.Style);
        case Qt::ForegroundRole:
            return cell.Style.TextColor.isValid() ? QVariant(QBrush(cell.Style.TextColor)) : QVariant();
        case Qt::BackgroundRole:
            return cell.Style.Background.isValid() ? QVariant(QBrush(cell.Style.Background)) : QVariant();
        case Qt::TextAlignmentRole: {
            Qt::Alignment align = cell.Style.Alignment;
            // Defaults apply only when the style sets no horizontal alignment: column captions are
            // centred, data number cells are right-aligned, and everything else is left-aligned.
            if (!(align & Qt::AlignHorizontal_Mask)) {
                if (columnHeader) {
                    align |= Qt::AlignHCenter;
                } else {
                    align |= !header && cell.Type.IsNumber() ? Qt::AlignRight : Qt::AlignLeft;
                }
            }
            if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;
            // Column captions wrap onto a second line where the header row is high enough.
            return static_cast<int>(align) | (columnHeader ? int(Qt::TextWordWrap) : 0);
        }
        default:
            return {};
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return CellData(CellOf(index), role, false, false);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    // Horizontal section n is sheet cell (n+1, 0); vertical section n is cell (0, n+1).
    const int col = horizontal ? section + 1 : 0;
    const int row = horizontal ? 0 : section + 1;
    if (!sheet_.Contains(col, row)) return {};
    return CellData(sheet_.At(col, row), role, true, horizontal);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridCell& cell = CellOf(index);
    // Locked cells can be selected but neither edited nor ticked; check cells are flagged
    // checkable instead of editable.
    if (cell.Style.Locked) return flags;
    return flags | (cell.Type.Kind() == CellKind::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Any cell that flags() marks neither editable nor checkable, such as a locked cell, refuses
    // every write.
    if (!index.isValid() || (flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) == 0) return false;
    const int col = ColumnOf(index);
    const int row = RowOf(index);
    if (role == Qt::CheckStateRole) {
        // checkClicked is emitted whenever the check value is accepted, even when it equals the
        // old one, while Store's cellEdited is emitted only when the value changed.
        const bool stored = SetUserNumber(col, row, value.toInt() == Qt::Checked ? 1 : 0);
        if (stored) Q_EMIT checkClicked(col, row);
        return stored;
    }
    if (role != Qt::EditRole) return false;
    if (value.typeId() == QMetaType::QString) return SetUserInput(col, row, value.toString());
    return SetUserNumber(col, row, value.toDouble());
}

}  // namespace cindral
