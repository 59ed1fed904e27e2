#include "platform/richtext/rtf/RtfTableLayout.h"

#include <algorithm>
#include <optional>

namespace cindral::rtf {

namespace {

// Right edges this close together are one column edge: word processors round them apart.
constexpr int kEdgeTolerance = 20;

std::size_t ColumnsOf(const Row& row) {
    return std::min(row.cells.size(), static_cast<std::size_t>(kMaxTableColumns));
}

// Where a row's first cell starts, in twips from the left margin: the table's left offset, kept
// within the widest a row may be.
int RowLeft(const Row& row, int leftOffset) {
    return std::clamp(leftOffset, -kMaxTwips, kMaxTwips - static_cast<int>(ColumnsOf(row)));
}

std::optional<TableGrid> GridByEdges(const Table& table) {
    std::vector<std::vector<int>> rowEdges;
    std::vector<int> edges;
    for (const Row& row : table.rows) {
        for (std::size_t c = 0; c < ColumnsOf(row); ++c) {
            if (row.cells[c].width <= 0) return std::nullopt;
        }
        // The edges as they are written (a row reaching past the widest a row may be ends
        // there), from the row's left: a table read back from its own RTF gets the same grid.
        std::vector<int>& own = rowEdges.emplace_back();
        const int left = RowLeft(row, table.leftOffset);
        for (const int edge : CellRightEdges(row, table.leftOffset, 0)) {
            own.push_back(edge - left);
            edges.push_back(edge - left);
        }
    }
    if (edges.empty()) return std::nullopt;
    std::sort(edges.begin(), edges.end());
    std::vector<int> grid;
    for (const int edge : edges) {
        if (grid.empty() || edge > grid.back() + kEdgeTolerance) grid.push_back(edge);
    }
    if (grid.size() > static_cast<std::size_t>(kMaxTableColumns)) return std::nullopt;

    TableGrid out;
    for (const std::vector<int>& own : rowEdges) {
        std::vector<GridPlace>& places = out.rows.emplace_back();
        int next = 0;
        for (const int edge : own) {
            const auto found = std::lower_bound(grid.begin(), grid.end(), edge - kEdgeTolerance);
            const int last = static_cast<int>(found - grid.begin());
            if (last < next) return std::nullopt;  // a cell too narrow for a column of its own
            places.push_back(GridPlace{next, last - next + 1});
            next = last + 1;
        }
    }
    int left = 0;
    for (const int edge : grid) {
        out.columnWidths.push_back(edge - left);
        left = edge;
    }
    return out;
}

TableGrid GridByIndex(const Table& table) {
    TableGrid out;
    std::size_t columns = 0;
    for (const Row& row : table.rows) columns = std::max(columns, ColumnsOf(row));
    out.columnWidths.assign(columns, 0);
    for (const Row& row : table.rows) {
        std::vector<GridPlace>& places = out.rows.emplace_back();
        for (std::size_t c = 0; c < ColumnsOf(row); ++c) {
            places.push_back(GridPlace{static_cast<int>(c), 1});
            if (out.columnWidths[c] == 0 && row.cells[c].width > 0) out.columnWidths[c] = row.cells[c].width;
        }
    }
    return out;
}

}  // namespace

std::vector<int> CellRightEdges(const Row& row, int leftOffset, int usableWidth) {
    const int columns = static_cast<int>(ColumnsOf(row));
    std::vector<int> edges;
    if (columns == 0) return edges;
    const int left = RowLeft(row, leftOffset);
    long long stated = 0;
    int unstated = 0;
    for (int c = 0; c < columns; ++c) {
        const int width = row.cells[static_cast<std::size_t>(c)].width;
        if (width > 0)
            stated += std::min(width, kMaxTwips);
        else
            ++unstated;
    }
    long long share = kMinDefaultCellWidth;
    if (unstated > 0) {
        const long long room = static_cast<long long>(usableWidth) - std::max(left, 0) - stated;
        share = std::max<long long>(room / unstated, kMinDefaultCellWidth);
    }
    long long edge = left;
    for (int c = 0; c < columns; ++c) {
        const int width = row.cells[static_cast<std::size_t>(c)].width;
        // Room is kept for one twip to each cell still to come.
        const long long last = kMaxTwips - (columns - 1 - c);
        edge = std::clamp<long long>(edge + (width > 0 ? std::min(width, kMaxTwips) : share), edge + 1, last);
        edges.push_back(static_cast<int>(edge));
    }
    return edges;
}

TableGrid PlaceCells(const Table& table) {
    if (std::optional<TableGrid> grid = GridByEdges(table)) return std::move(*grid);
    return GridByIndex(table);
}

}  // namespace cindral::rtf
