/*
 * Moves or copies a rectangular block of cells within a sheet. The target is clipped to the
 * sheet's end. The source cells it takes are copied before the source is cleared, so an
 * overlapping target still receives the original content. Each cell of source or target is
 * recorded before the move and compared afterwards to report what changed.
 */
#include "platform/grid/GridBlockMove.h"

#include <algorithm>

namespace cindral {

namespace {

bool Inside(const GridRange& block, int col, int row) {
    return col >= block.Col1 && col <= block.Col2 && row >= block.Row1 && row <= block.Row2;
}

bool SameCell(const GridCell& a, const GridCell& b) {
    return a.Type == b.Type && a.Value == b.Value && a.Style == b.Style;
}

}  // namespace

std::vector<GridCellRef> MoveGridBlock(GridSheet& sheet, const GridBlockDrop& drop) {
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // A source that does not resolve, or that starts before column 1 or row 1, moves nothing.
    if (!sheet.Resolve(drop.Source, c1, r1, c2, r2) || c1 < 1 || r1 < 1) return {};
    const GridRange source = GridRange::Block(c1, r1, c2, r2);
    // Width and height are last-minus-first offsets, cut so the target ends by the last column and
    // row. Source columns 2 to 5 (offset 3) dropped on column 9 of 10 keep offset 1, so columns 9
    // and 10. A negative offset means the target starts past the end.
    const int width = std::min(c2 - c1, sheet.ColumnCount() - drop.Target.Col1);
    const int height = std::min(r2 - r1, sheet.RowCount() - drop.Target.Row1);
    if (drop.Target.Col1 < 1 || drop.Target.Row1 < 1 || width < 0 || height < 0) return {};
    if (!drop.Overwrite) {
        for (int dr = 0; dr <= height; ++dr) {
            for (int dc = 0; dc <= width; ++dc) {
                const int col = drop.Target.Col1 + dc, row = drop.Target.Row1 + dr;
                const CellValue& value = sheet.At(col, row).Value;
                // Cells of the source itself do not block, since the move vacates them.
                if (!Inside(source, col, row) && (value.HasNumber || !value.Text.isEmpty())) return {};
            }
        }
    }
    const GridRange target =
        GridRange::Block(drop.Target.Col1, drop.Target.Row1, drop.Target.Col1 + width, drop.Target.Row1 + height);
    // Every cell the move touches, as it was; source and target may overlap.
    std::vector<GridCellRef> touched;
    std::vector<GridCell> before;
    for (int row = std::min(r1, target.Row1); row <= std::max(r2, target.Row2); ++row) {
        for (int col = std::min(c1, target.Col1); col <= std::max(c2, target.Col2); ++col) {
            if (!Inside(source, col, row) && !Inside(target, col, row)) continue;
            touched.push_back({col, row});
            before.push_back(sheet.At(col, row));
        }
    }
    std::vector<GridCell> moved;
    for (int dr = 0; dr <= height; ++dr) {
        for (int dc = 0; dc <= width; ++dc) moved.push_back(sheet.At(c1 + dc, r1 + dr));
    }

    if (!drop.Copy) {
        for (int row = r1; row <= r2; ++row) {
            for (int col = c1; col <= c2; ++col) {
                GridCell& cell = sheet.At(col, row);
                // Locked cells keep their content. A values-only move resets the value but keeps
                // type and format; a full move puts back the column's template.
                if (cell.Style.Locked) continue;
                if (drop.ValuesOnly) {
                    cell.Value = cell.Type.Initial();
                } else {
                    cell = sheet.ColumnInfo(col).Template;
                    cell.Value = cell.Type.Initial();
                }
            }
        }
    }
    std::size_t next = 0;
    for (int dr = 0; dr <= height; ++dr) {
        for (int dc = 0; dc <= width; ++dc) {
            const GridCell& from = moved[next++];
            GridCell& to = sheet.At(drop.Target.Col1 + dc, drop.Target.Row1 + dr);
            if (to.Style.Locked) continue;
            if (!drop.ValuesOnly) {
                to = from;
                continue;
            }
            // A list sends its item text, so a target list picks the item of that name. Other
            // values go as ValueText, and a target that refuses keeps its value.
            const QString value =
                from.Type.Kind() == CellKind::List ? from.Type.Display(from.Value) : from.Type.ValueText(from.Value);
            if (const auto accepted = to.Type.Accept(value)) to.Value = *accepted;
        }
    }

    std::vector<GridCellRef> changed;
    for (std::size_t i = 0; i < touched.size(); ++i) {
        if (!SameCell(before[i], sheet.At(touched[i].Col, touched[i].Row))) changed.push_back(touched[i]);
    }
    return changed;
}

}  // namespace cindral
