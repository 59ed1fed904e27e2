// The cells of the spreadsheet grid: types, values and formats.
#include "platform/grid/GridModel.h"
#include "platform/grid/SpreadsheetGrid.h"

namespace cindral {

// Every format setter below goes through here. The sheet is edited first and the model is told
// once for the whole range, so the views repaint after all the cells hold their new settings.
void SpreadsheetGrid::Change(const GridRange& range, const std::function<void(GridCell&)>& fn) {
    Sheet().ForEach(range, fn);
    model_->CellsChanged(range);
}

// An empty optional means the cell's type refused the input, so the write reports false. An equal
// value returns true without telling the model, so nothing repaints. The sheet is written
// directly, not through the model's SetUserValue that ClearCells uses for the user's clears.
bool SpreadsheetGrid::StoreProgramValue(int col, int row, const std::optional<CellValue>& value) {
    if (!value || !Valid(col, row)) return false;
    GridCell& cell = Sheet().At(col, row);
    if (cell.Value == *value) return true;
    cell.Value = *value;
    model_->CellsChanged(GridRange::Cell(col, row));
    return true;
}

void SpreadsheetGrid::SetCellType(const GridRange& range, const CellType& type) {
    // The value is read as text under the old type before the type is replaced. The new type may
    // take that text: a number holding 12.5 turned into Text(30) keeps "12.5". When Accept refuses
    // it, the cell gets the new type's initial value.
    Change(range, [&type](GridCell& cell) {
        // The value stays when the new type can hold it.
        const std::optional<CellValue> kept = type.Accept(cell.Type.ValueText(cell.Value));
        cell.Type = type;
        cell.Value = kept ? *kept : type.Initial();
    });
}

CellType SpreadsheetGrid::CellTypeAt(int col, int row) const {
    return Valid(col, row) ? Sheet().At(col, row).Type : CellType();
}

void SpreadsheetGrid::SetListItems(const GridRange& range, const QStringList& items) {
    // Cells of the range that are not list cells are left alone. The stored index is offered to
    // the new list: index 3 against a two-item list is refused and becomes the list's initial
    // value.
    Change(range, [&items](GridCell& cell) {
        if (cell.Type.Kind() != CellKind::List) return;
        cell.Type = CellType::List(items);
        if (!cell.Type.AcceptNumber(cell.Value.Number)) cell.Value = cell.Type.Initial();
    });
}

QString SpreadsheetGrid::Text(int col, int row) const {
    if (!Valid(col, row)) return {};
    const GridCell& cell = Sheet().At(col, row);
    // Display gives the formatted text, so a number stored as 313.3637 with 2 decimals reads back
    // here as 313.36. Value returns it unrounded.
    return cell.Type.Display(cell.Value);
}

bool SpreadsheetGrid::SetText(int col, int row, const QString& text) {
    if (!Valid(col, row)) return false;
    const bool stored = StoreProgramValue(col, row, Sheet().At(col, row).Type.Accept(text));
    // A header row with no fixed height is sized to its text, so new header text may change the
    // size the grid asks its layout for.
    if (stored && row == 0 && Sheet().RowInfo(0).Height <= 0) updateGeometry();
    return stored;
}

QString SpreadsheetGrid::Value(int col, int row) const {
    if (!Valid(col, row)) return {};
    const GridCell& cell = Sheet().At(col, row);
    return cell.Type.ValueText(cell.Value);
}

double SpreadsheetGrid::NumberValue(int col, int row) const {
    if (!Valid(col, row)) return 0;
    const GridCell& cell = Sheet().At(col, row);
    // Number cells return the stored number exactly; other cells parse their text. A text cell
    // holding "42" gives 42, one holding words gives 0.
    if (cell.Value.HasNumber) return cell.Value.Number;
    return ParseGridNumber(cell.Value.Text).value_or(0);
}

bool SpreadsheetGrid::IsEmpty(int col, int row) const {
    // Coordinates outside the sheet count as empty.
    if (!Valid(col, row)) return true;
    const GridCell& cell = Sheet().At(col, row);
    return !cell.Value.HasNumber && cell.Value.Text.isEmpty();
}

bool SpreadsheetGrid::SetValue(int col, int row, double value) {
    if (!Valid(col, row)) return false;
    // AcceptNumber checks both the type and its range: a cell typed Number(2, 0, 999999.99)
    // refuses -1, returns false and keeps its value.
    return StoreProgramValue(col, row, Sheet().At(col, row).Type.AcceptNumber(value));
}

bool SpreadsheetGrid::SetValueText(int col, int row, const QString& value) {
    if (!Valid(col, row)) return false;
    const CellType& type = Sheet().At(col, row).Type;
    // Text cells take the string literally, blanks and digits included. Other types try a blank
    // string as empty, falling back to the initial value when the type refuses empty. Numeric text
    // then goes through AcceptNumber, so "1" picks a list's item 1, and anything else is tried as
    // item text.
    if (type.Kind() == CellKind::Text) return StoreProgramValue(col, row, type.Accept(value));
    if (value.trimmed().isEmpty()) {
        const auto emptied = type.Accept(QString());
        return StoreProgramValue(col, row, emptied ? *emptied : type.Initial());
    }
    if (const auto number = ParseGridNumber(value)) {
        return StoreProgramValue(col, row, type.AcceptNumber(*number));
    }
    return StoreProgramValue(col, row, type.Accept(value));
}

void SpreadsheetGrid::ClearRange(const GridRange& range) {
    ClearCells(range, false);
}

void SpreadsheetGrid::ClearCells(const GridRange& range, bool byUser) {
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // Resolve turns GridAll bounds into real ones. The loops then start at 1 so header cells are
    // never cleared, and locked cells are skipped. The redraw lock repaints once after the whole
    // range.
    if (!Sheet().Resolve(range, c1, r1, c2, r2)) return;
    const GridRedrawLock lock(*this);
    for (int row = qMax(1, r1); row <= r2; ++row) {
        for (int col = qMax(1, c1); col <= c2; ++col) {
            const GridCell& cell = Sheet().At(col, row);
            if (cell.Style.Locked) continue;
            if (byUser) {
                model_->SetUserValue(col, row, cell.Type.Initial());
            } else {
                StoreProgramValue(col, row, cell.Type.Initial());
            }
        }
    }
}

void SpreadsheetGrid::SetLocked(const GridRange& range, bool locked) {
    Change(range, [locked](GridCell& cell) { cell.Style.Locked = locked; });
}

bool SpreadsheetGrid::IsLocked(int col, int row) const {
    return Valid(col, row) && Sheet().At(col, row).Style.Locked;
}

void SpreadsheetGrid::SetTextColor(const GridRange& range, const QColor& color) {
    Change(range, [&color](GridCell& cell) { cell.Style.TextColor = color; });
}

QColor SpreadsheetGrid::TextColor(int col, int row) const {
    if (!Valid(col, row)) return {};
    const QColor color = Sheet().At(col, row).Style.TextColor;
    // An invalid stored colour means the grid's text colour, looked up at each read so palette
    // changes are followed.
    return color.isValid() ? color : palette().color(QPalette::Text);
}

void SpreadsheetGrid::SetCellBackground(const GridRange& range, const QColor& color) {
    Change(range, [&color](GridCell& cell) { cell.Style.Background = color; });
}

void SpreadsheetGrid::SetFontSize(const GridRange& range, double points) {
    // Zero or negative sizes are stored as 0, which FontSize reads back as the grid font's size.
    Change(range, [points](GridCell& cell) { cell.Style.FontSize = points > 0 ? points : 0; });
}

double SpreadsheetGrid::FontSize(int col, int row) const {
    if (!Valid(col, row)) return 0;
    const double size = Sheet().At(col, row).Style.FontSize;
    return size > 0 ? size : font_.pointSizeF();
}

void SpreadsheetGrid::SetBold(const GridRange& range, bool bold) {
    Change(range, [bold](GridCell& cell) { cell.Style.Bold = bold; });
}

bool SpreadsheetGrid::IsBold(int col, int row) const {
    // A cell reads bold when either it or the whole grid font is bold, so clearing a cell's bold
    // does not undo a bold grid font.
    return Valid(col, row) && (Sheet().At(col, row).Style.Bold || font_.bold());
}

void SpreadsheetGrid::SetAlignment(const GridRange& range, Qt::Alignment alignment) {
    Change(range, [alignment](GridCell& cell) { cell.Style.Alignment = alignment; });
}

void SpreadsheetGrid::SetBorder(const GridRange& range, Borders sides, const QColor& color, Qt::PenStyle style) {
    Change(range, [&](GridCell& cell) {
        cell.Style.BorderSides = sides;
        cell.Style.BorderColor = color;
        cell.Style.BorderStyle = style;
    });
}

Borders SpreadsheetGrid::BorderSides(int col, int row) const {
    return Valid(col, row) ? Sheet().At(col, row).Style.BorderSides : Borders();
}

}  // namespace cindral
