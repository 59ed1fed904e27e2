#pragma once

#include "engine/DepreciationClasses.h"
#include "engine/EngineContext.h"
#include "model/Currency.h"

#include <array>

namespace cindral {

// The reducing-balance write-off (UK rules) of one month. The year's write-off is cost / years
// in the first year held, then the same share of what is left in the second and third; one
// month is a twelfth of its year's write-off. monthsHeld is 1 for the first month the asset is
// held; outside 1 to 36 (or with no usable number of years) the month writes off nothing.
Currency DecliningBalanceForMonth(Currency cost, long long monthsHeld, double years);

// Money by balance-sheet line (AssetBucket order: Other, Land, Fixed).
using AmountsByBucket = std::array<Currency, 3>;
inline Currency& At(AmountsByBucket& amounts, AssetBucket bucket) {
    return amounts[static_cast<std::size_t>(bucket)];
}
inline Currency At(const AmountsByBucket& amounts, AssetBucket bucket) {
    return amounts[static_cast<std::size_t>(bucket)];
}

// The plan's three asset lists prepared for the month-by-month write-off, by the class table
// and the UK rule of the context. The net asset values and the depreciation and amortization
// sums are all worked out from it, so the balance-sheet lines fall by exactly what the
// statements charge.
class AssetWriteOff {
public:
    explicit AssetWriteOff(const EngineContext& context);

    // Cost of the transferred-in and start-up lines by balance-sheet line: the opening values.
    const AmountsByBucket& OpeningCosts() const { return opening_; }

    struct Month {
        AmountsByBucket Added;       // purchases during the projection made this month
        AmountsByBucket WrittenOff;  // the lines' write-off of the month (no yearly estimate)
    };
    // Month 1 to 36 of the forecast.
    Month ForMonth(int month) const;
    // Months 1 to 36 at once (element 0 unused), the same as ForMonth gives one at a time.
    std::array<Month, 37> AllMonths() const;

    // One twelfth of the year's estimate of yearly depreciation / amortization, for months
    // 1 to 36; 0 for any other month.
    Currency DepreciationEstimate(int month) const;
    Currency AmortizationEstimate(int month) const;

private:
    struct Line {
        AssetBucket Bucket = AssetBucket::Other;
        Currency Cost;
        int FirstMonth = 1;                // forecast month of the first write-off
        bool Purchase = false;             // bought during the projection: added in FirstMonth
        std::array<Currency, 3> Charge{};  // monthly write-off in the first, second and third year held
    };
    void AddLine(const EngineContext& context, const AssetLine& line, int firstMonth, bool purchase);

    std::array<Line, 60> lines_{};
    std::size_t count_ = 0;
    AmountsByBucket opening_{};
    std::array<Currency, 3> depreciationEstimate_{};
    std::array<Currency, 3> amortizationEstimate_{};
};

// Net book value of the balance-sheet lines at the end of `month` (0 for the opening balance
// sheet, 1 to 36 for the end of that month; later months count as month 36).
Currency NetLandAtMonth(const EngineContext& context, int month);
Currency NetFixedAssetsAtMonth(const EngineContext& context, int month);
Currency NetOtherAssetsAtMonth(const EngineContext& context, int month);

// All three at once, for months 0 to 36, from the movements of months 1 to 36 (element 0
// unused) or, without them, working the movements out.
struct NetAssetValues {
    std::array<Currency, 37> Land{};
    std::array<Currency, 37> Fixed{};
    std::array<Currency, 37> Other{};
};
using AssetMovements = std::array<AssetWriteOff::Month, 37>;
AssetMovements AssetMovementsByMonth(const AssetWriteOff& assets);
NetAssetValues NetAssetValuesByMonth(const AssetWriteOff& assets, const AssetMovements& movements);
NetAssetValues NetAssetValuesByMonth(const AssetWriteOff& assets);

}  // namespace cindral
