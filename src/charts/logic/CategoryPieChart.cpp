// The income and expenses by category pies: one pie for each year and one for the three.
#include "charts/logic/ChartBuilders.h"
#include "engine/MonthSums.h"
#include "model/Codepage.h"

#include <cstdio>
#include <vector>

namespace cindral {

namespace {

// Value is indexed by period from 1, so slot 0 is unused; slots 1 to 3 hold the years and slot 4
// the three-year sum.
struct PieItem {
    std::string Name;
    std::array<Currency, 5> Value{};  // periods 1 to 4
};

// The name of an item on its slice: the category's description without surrounding blanks,
// or "Cat" and the two-digit row number when it has none.
std::string CategoryName(const std::string& description, int row) {
    // Call sites pass an already trimmed description, and only the codepage conversion happens
    // here.
    const std::string trimmed = Windows1252ToUtf8(description);
    if (!trimmed.empty()) return trimmed;
    char name[16];
    // A blank description in row 7, for example, gives "Cat07".
    std::snprintf(name, sizeof name, "Cat%02d", row);
    return name;
}

// Items are made for every sheet row in order, and expense pies then add five items taken from the
// engine figures.
std::vector<PieItem> PieItems(int variant, const PlanRecord& plan, const ChartFigures& f) {
    std::vector<PieItem> items;
    items.reserve(25);
    const auto yearSum = [](const MonthlyAmounts& months, int year) { return YearTotal(months, year); };
    for (int row = 1; row <= kSheetRows; ++row) {
        PieItem item;
        if (variant == 1) {
            const ExpenseCategory& category = plan.ExpenseCategories[row];
            item.Name = CategoryName(category.Description.Trimmed(), row);
            for (int y = 1; y <= 3; ++y) {
                Currency value;
                // Year y covers months 12y-11 to 12y, so year 2 sums months 13 to 24 of charged
                // expense.
                for (int m = 12 * y - 11; m <= 12 * y; ++m) value += ChargedExpense(category, f.PayrollBurden, m);
                item.Value[static_cast<std::size_t>(y)] = value;
            }
        } else {
            const SalesCategory& category = plan.SalesCategories[row];
            item.Name = CategoryName(category.Description.Trimmed(), row);
            for (int y = 1; y <= 3; ++y) {
                std::int64_t units = 0;
                // Units are summed as integers and multiplied by the unit price once per year.
                for (int m = 12 * y - 11; m <= 12 * y; ++m) units += category.Amount[m];
                item.Value[static_cast<std::size_t>(y)] = category.UnitPrice * units;
            }
        }
        items.push_back(std::move(item));
    }
    if (variant == 1) {
        const std::pair<const char*, const MonthlyAmounts*> further[] = {
            {"Bad debts", &f.BadDebts}, {"Amortization", &f.Amortization},      {"Depreciation", &f.Depreciation},
            {"Interest", &f.Interest},  {"Estimated taxes", &f.EstimatedTaxes},
        };
        for (const auto& [name, months] : further) {
            PieItem item;
            item.Name = name;
            for (int y = 1; y <= 3; ++y) item.Value[static_cast<std::size_t>(y)] = yearSum(*months, y);
            items.push_back(std::move(item));
        }
    }
    return items;
}

// The point is labelled, given value zero and marked as no data.
void NoDataPie(GraphData& graph) {
    graph.SetPointCount(1);
    graph.SetCurrentPoint(1);
    graph.PointLabel("Insufficient Data");
    graph.SetCurrentPoint(1);
    graph.PointValue(0.0);
    graph.SetNoDataMark(1);
}

}  // namespace

std::string SliceLabel(const std::string& name, Currency share) {
    // The share in tenths of a percent: ten-thousandths / 10, halves away from zero.
    const std::int64_t raw = share.Raw();
    // The raw share is in ten-thousandths, so 1250 gives (1250+5)/10 = 125 tenths and "12.5%",
    // while -1255 gives -126 and "-12.6%".
    const std::int64_t tenths = raw >= 0 ? (raw + 5) / 10 : -((-raw + 5) / 10);
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    char text[48];
    std::snprintf(text, sizeof text, "%s%lld.%lld%%", tenths < 0 ? "-" : "", static_cast<long long>(magnitude / 10),
                  static_cast<long long>(magnitude % 10));
    // With name "Rent" and 125 tenths the label reads "Rent-12.5%".
    return name + "-" + text;
}

void FillCategoryPieChart(int variant, const PlanRecord& plan, const ChartFigures& figures,
                          std::array<GraphData, 4>& graphs) {
    std::vector<PieItem> items = PieItems(variant == 1 ? 1 : 0, plan, figures);
    std::array<int, 5> sliceCount{};
    std::array<Currency, 5> total{};
    for (PieItem& item : items) {
        for (std::size_t y = 1; y <= 3; ++y) {
            const Currency value = item.Value[y];
            // Only positive values count as slices, but every value, including negative ones, is
            // added to the item's and the period's totals.
            if (value > Currency()) {
                ++sliceCount[y];
                // sliceCount[4] is only the largest yearly count; the summary can have more
                // positive items, for example one positive only in year 1 and another only in year
                // 2.
                if (sliceCount[y] > sliceCount[4]) sliceCount[4] = sliceCount[y];
            }
            item.Value[4] += value;
            total[y] += value;
            total[4] += value;
        }
    }
    for (std::size_t p = 1; p <= 4; ++p) {
        GraphData& graph = graphs[p - 1];
        // A period whose total is not above zero has no shares to show (only possible with
        // negative amounts): it shows the no-data point instead of dividing by it.
        if (sliceCount[p] == 0 || total[p] <= Currency()) {
            NoDataPie(graph);
            continue;
        }
        graph.SetPointCount(sliceCount[p]);
        int n = 0;
        for (const PieItem& item : items) {
            const Currency value = item.Value[p];
            if (!(value > Currency())) continue;
            const Currency share = value / total[p];
            ++n;
            // The point count grows as needed, which covers a summary with more slices than
            // sliceCount[4].
            if (graph.PointCount() < n) graph.SetPointCount(n);
            graph.SetCurrentPoint(n);
            graph.PointLabel(SliceLabel(item.Name, share));
            graph.SetCurrentPoint(n);
            graph.PointValue(value.ToDouble() / total[p].ToDouble());
        }
    }
}

}  // namespace cindral
