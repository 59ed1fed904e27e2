#pragma once

#include "model/Currency.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace cindral {

// A double stored into money: rounded to four decimals, halves to even. Throws cindral::Error
// when the value is not finite or too large.
inline Currency RoundMoney(double value) {
    return Currency::FromDouble(value);
}

// A count of ten-thousandths held in a double, rounded to the nearest whole count with halves
// to even (as RoundMoney rounds); nothing when it is not finite or too large.
inline std::optional<std::int64_t> TryRoundRaw(double tenThousandths) {
    // Adding and taking off 1.5 x 2^52 leaves the nearest whole number, halves to even, for
    // any magnitude below 2^51; larger values take the library's rounding.
    constexpr double kShift = 6755399441055744.0;
    if (std::fabs(tenThousandths) < 2251799813685248.0) {
        return static_cast<std::int64_t>((tenThousandths + kShift) - kShift);
    }
    if (!std::isfinite(tenThousandths) || tenThousandths >= 9.2e18 || tenThousandths <= -9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(std::nearbyint(tenThousandths));
}

// A double amount as a count of ten-thousandths, not rounded.
inline double InTenThousandths(double value) {
    return value * static_cast<double>(Currency::Scale);
}

// A double stored into money without throwing: nothing when the value is not finite or too
// large for money.
inline std::optional<Currency> TryRoundMoney(double value) {
    const auto raw = TryRoundRaw(InTenThousandths(value));
    if (!raw) return std::nullopt;
    return Currency::FromRaw(*raw);
}

// An amount times a floating-point rate, formed in double precision and rounded once.
inline Currency TimesRate(Currency amount, double rate) {
    return RoundMoney(amount.ToDouble() * rate);
}

// A whole-unit amount of the sheets or the account rows as money.
inline Currency WholeMoney(long long units) {
    return Currency::FromWhole(units);
}

}  // namespace cindral
