/*
 * Copies imported income or expense account rows into the plan's sales or expense categories. It
 * looks at 100 table rows from the list's first row. Each row that is not excluded and has a name
 * fills the next category, up to the last one allowed, which gathers every remaining row as an
 * "Other Income" or "Other Expenses" overflow. Each account row records the category it went to.
 * The result reports whether some overflow month had to be clamped to the Long range.
 */
#include "import/ApplyHistory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace cindral {
namespace {

template <class Category>
bool Apply(IndexedArray<Category, 1, 50>& categories, AccountRowTable& table, int firstRow, bool useAverage,
           int maxRows, const char* overflowName, const Currency* costRatio) {
    // maxRows is kept within 1 to 50; with 1, every row goes into the overflow category 1.
    maxRows = std::clamp(maxRows, 1, 50);
    // The overflow category's months are summed in 64 bits and stored at the end.
    std::array<std::int64_t, 12> overflow{};
    bool overflowUsed = false;
    int n = 0;
    for (int r = firstRow; r < firstRow + 100; ++r) {
        AccountRow& row = table.Rows[r];
        if (row.Excluded != 0 || row.Name.IsBlank()) continue;
        // n stops at maxRows. With maxRows 3, successive rows go to categories 1, 2, 3, 3, 3 and
        // so on.
        n = std::min(n + 1, maxRows);
        Category& category = categories[n];
        if (n < maxRows) {
            category.Description = row.Name.Bytes();  // its first 25 characters
        } else {
            if (!overflowUsed) {
                // The overflow sums start from the month amounts the category holds when the first
                // overflow row reaches it.
                for (int j = 1; j <= 12; ++j) overflow[static_cast<std::size_t>(j - 1)] = category.Amount[j];
                overflowUsed = true;
            }
            category.Description = overflowName;
        }
        if constexpr (std::is_same_v<Category, SalesCategory>) {
            // Only sales categories get the cost ratio, and it is set as MaterialCost on every
            // category filled, the overflow one included.
            if (costRatio != nullptr) category.MaterialCost = *costRatio;
        }
        for (int j = 1; j <= 12; ++j) {
            // With useAverage, every month takes the row's Amount[12]; otherwise month j takes
            // Amount[j - 1].
            const Long value = useAverage ? row.Amount[12] : row.Amount[j - 1];
            if (n < maxRows) {
                category.Amount[j] = value;
            } else {
                overflow[static_cast<std::size_t>(j - 1)] += value;
            }
            category.Blank[j] = 0;
        }
        // Every overflow row records maxRows as its sheet row.
        row.SheetRow = static_cast<Integer>(n);
    }
    bool held = false;
    if (overflowUsed) {
        Category& category = categories[maxRows];
        for (int j = 1; j <= 12; ++j) {
            const std::int64_t sum = overflow[static_cast<std::size_t>(j - 1)];
            // Sums are kept in 64 bits and clamped into the Long range when stored; held turns
            // true if any month was cut down.
            const std::int64_t kept =
                std::clamp<std::int64_t>(sum, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max());
            held = held || kept != sum;
            category.Amount[j] = static_cast<Long>(kept);
        }
    }
    return held;
}

}  // namespace

bool ApplyIncomeImport(PlanRecord& plan, AccountRowTable& table, Currency costRatio, bool useAverage, int maxRows) {
    return Apply(plan.SalesCategories, table, AccountRowTable::FirstIncomeRow, useAverage, maxRows, "Other Income",
                 &costRatio);
}

bool ApplyExpenseImport(PlanRecord& plan, AccountRowTable& table, bool useAverage, int maxRows) {
    return Apply(plan.ExpenseCategories, table, AccountRowTable::FirstExpenseRow, useAverage, maxRows, "Other Expenses",
                 nullptr);
}

}  // namespace cindral
