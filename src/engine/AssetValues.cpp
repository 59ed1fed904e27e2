/*
 * Builds each asset line's monthly write-off once, then turns it into monthly additions,
 * write-offs and net values. The constructor collects the plan's lines and yearly estimates.
 * ForMonth and AllMonths spread each line's charges over the months it is held.
 * NetAssetValuesByMonth runs the opening costs forward through those movements. The single-value
 * functions at the end rebuild all of it on every call.
 */
#include "engine/AssetValues.h"

#include "engine/Money.h"
#include "engine/PlanRules.h"

#include <algorithm>
#include <cmath>

namespace cindral {

// Each year writes off the share 1/years of what is left, and the result is a twelfth of the
// write-off in the year that holds monthsHeld. For example, cost 1200 with years 4 gives share
// 0.25: 300 in year 1 leaves 900, and 225 in year 2 gives 18.75 a month for months 13 to 24.
Currency DecliningBalanceForMonth(Currency cost, long long monthsHeld, double years) {
    if (monthsHeld < 1 || monthsHeld > kForecastMonths) return Currency();
    const double share = 1.0 / years;
    // A years value of 0 gives an infinite share, and a NaN gives a NaN share; both come back as
    // zero.
    if (!std::isfinite(share)) return Currency();
    Currency writeOff = TimesRate(cost, share);  // first year
    Currency rest = cost - writeOff;
    for (long long year = 2; year <= YearOfMonth(monthsHeld); ++year) {
        writeOff = TimesRate(rest, share);
        rest -= writeOff;
    }
    return writeOff / Currency::FromWhole(12);
}

AssetWriteOff::AssetWriteOff(const EngineContext& context) {
    const PlanRecord& plan = context.Plan;
    for (int i = 1; i <= 20; ++i) {
        // Purchases made during operation count only when their month maps to a projection month,
        // and they start there. Items transferred in and items purchased are held from month 1.
        if (const int month = ProjectionStartMonth(plan.ItemsPurchasedDuringOp[i].Month); month != 0) {
            AddLine(context, plan.ItemsPurchasedDuringOp[i], month, true);
        }
        AddLine(context, plan.ItemsTransferredIn[i], 1, false);
        AddLine(context, plan.ItemsPurchased[i], 1, false);
    }
    const Currency twelve = Currency::FromWhole(12);
    for (int year = 1; year <= 3; ++year) {
        depreciationEstimate_[static_cast<std::size_t>(year - 1)] = plan.AnnualDepreciation[year] / twelve;
        amortizationEstimate_[static_cast<std::size_t>(year - 1)] = plan.AnnualAmortization[year] / twelve;
    }
}

void AssetWriteOff::AddLine(const EngineContext& context, const AssetLine& line, int firstMonth, bool purchase) {
    const DepreciationClass& cls = ClassForCategory(context.Environment.Classes(), line.Category);
    const AssetBucket bucket = BucketForMethod(cls.Method);
    // Lines other than purchases during operation make up the opening cost. A purchase instead
    // enters as Added in its first month.
    if (!purchase) At(opening_, bucket) += line.Cost;
    // A zero-cost line takes no slot in lines_.
    if (line.Cost.IsZero()) return;
    Line& entry = lines_[count_++];
    entry.Bucket = bucket;
    entry.Cost = line.Cost;
    entry.FirstMonth = firstMonth;
    entry.Purchase = purchase;
    // The reducing balance applies only in the UK environment. Every other case charges the same
    // straight-line amount each month.
    const bool reducing = context.Environment.IsUk() && cls.Method == MethodReducingBalance;
    if (!reducing) {
        entry.Charge.fill(TimesRate(line.Cost, cls.MonthlyRate));  // the same every year
        return;
    }
    // A year's charge is the monthly charge of the first month of that year of holding: months 1,
    // 13 and 25.
    for (std::size_t year = 0; year < 3; ++year) {
        entry.Charge[year] =
            DecliningBalanceForMonth(line.Cost, static_cast<long long>(12 * year + 1), cls.MonthlyRate);
    }
}

AssetWriteOff::Month AssetWriteOff::ForMonth(int month) const {
    Month result;
    for (std::size_t i = 0; i < count_; ++i) {
        const Line& line = lines_[i];
        if (month < line.FirstMonth) continue;
        if (line.Purchase && month == line.FirstMonth) At(result.Added, line.Bucket) += line.Cost;
        const int held = month - line.FirstMonth + 1;
        // The charge index is min(held - 1, 35) / 12. For example, held 13 gives year 1, and any
        // holding past 36 months stays on year 2.
        At(result.WrittenOff, line.Bucket) += line.Charge[static_cast<std::size_t>(std::min(held - 1, 35) / 12)];
    }
    return result;
}

Currency AssetWriteOff::DepreciationEstimate(int month) const {
    const int year = YearOfMonth(month);
    return year == 0 ? Currency() : depreciationEstimate_[static_cast<std::size_t>(year - 1)];
}

Currency AssetWriteOff::AmortizationEstimate(int month) const {
    const int year = YearOfMonth(month);
    return year == 0 ? Currency() : amortizationEstimate_[static_cast<std::size_t>(year - 1)];
}

// Element m holds month m, and the totals match ForMonth(m) for each month.
std::array<AssetWriteOff::Month, 37> AssetWriteOff::AllMonths() const {
    // Line by line over the months it is held in; each month still takes the lines in order.
    std::array<Month, 37> months{};
    for (std::size_t i = 0; i < count_; ++i) {
        const Line& line = lines_[i];
        if (line.Purchase) At(months[static_cast<std::size_t>(line.FirstMonth)].Added, line.Bucket) += line.Cost;
        for (std::size_t year = 0; year < 3; ++year) {  // of the line's holding
            const int from = line.FirstMonth + 12 * static_cast<int>(year);
            // A year of holding stops at the horizon: a line starting in month 30 gets only months
            // 30 to 36, all at its first-year charge.
            for (int m = from; m <= std::min(from + 11, kForecastMonths); ++m) {
                At(months[static_cast<std::size_t>(m)].WrittenOff, line.Bucket) += line.Charge[year];
            }
        }
    }
    return months;
}

AssetMovements AssetMovementsByMonth(const AssetWriteOff& assets) {
    return assets.AllMonths();
}

NetAssetValues NetAssetValuesByMonth(const AssetWriteOff& assets) {
    return NetAssetValuesByMonth(assets, AssetMovementsByMonth(assets));
}

// Index 0 is the opening cost. Land also falls by the depreciation estimate each month and Other
// by the amortization estimate, while Fixed moves only by its lines.
NetAssetValues NetAssetValuesByMonth(const AssetWriteOff& assets, const AssetMovements& movements) {
    NetAssetValues values;
    values.Land[0] = At(assets.OpeningCosts(), AssetBucket::Land);
    values.Fixed[0] = At(assets.OpeningCosts(), AssetBucket::Fixed);
    values.Other[0] = At(assets.OpeningCosts(), AssetBucket::Other);
    for (std::size_t m = 1; m <= kForecastMonths; ++m) {
        const int month = static_cast<int>(m);
        const AssetWriteOff::Month& movement = movements[m];
        auto net = [&](AssetBucket bucket) { return At(movement.Added, bucket) - At(movement.WrittenOff, bucket); };
        values.Land[m] = values.Land[m - 1] + net(AssetBucket::Land) - assets.DepreciationEstimate(month);
        values.Fixed[m] = values.Fixed[m - 1] + net(AssetBucket::Fixed);
        values.Other[m] = values.Other[m - 1] + net(AssetBucket::Other) - assets.AmortizationEstimate(month);
    }
    return values;
}

namespace {

std::size_t HorizonMonth(int month) {
    // A month before the start gives the opening value (index 0), and one past the horizon gives
    // the last month's value.
    return static_cast<std::size_t>(std::clamp(month, 0, kForecastMonths));
}

}  // namespace

// Each call builds its own AssetWriteOff and the full table to read one value.
Currency NetLandAtMonth(const EngineContext& context, int month) {
    return NetAssetValuesByMonth(AssetWriteOff(context)).Land[HorizonMonth(month)];
}

Currency NetFixedAssetsAtMonth(const EngineContext& context, int month) {
    return NetAssetValuesByMonth(AssetWriteOff(context)).Fixed[HorizonMonth(month)];
}

Currency NetOtherAssetsAtMonth(const EngineContext& context, int month) {
    return NetAssetValuesByMonth(AssetWriteOff(context)).Other[HorizonMonth(month)];
}

}  // namespace cindral
