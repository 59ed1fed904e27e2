#pragma once

#include "model/Currency.h"

#include <cmath>
#include <optional>

namespace cindral {

// A double stored into money: rounded to four decimals, halves to even. Throws cindral::Error
// when the value is not finite or too large.
inline Currency RoundMoney(double value) { return Currency::FromDouble(value); }

// The same without throwing: nothing when the value is not finite or too large for money.
inline std::optional<Currency> TryRoundMoney(double value) {
    const double scaled = value * static_cast<double>(Currency::Scale);
    if (!std::isfinite(scaled) || scaled >= 9.2e18 || scaled <= -9.2e18) return std::nullopt;
    return Currency::FromDouble(value);
}

// An amount times a floating-point rate, formed in double precision and rounded once.
inline Currency TimesRate(Currency amount, double rate) { return RoundMoney(amount.ToDouble() * rate); }

// A whole-unit amount of the sheets or the account rows as money.
inline Currency WholeMoney(long long units) { return Currency::FromWhole(units); }

}  // namespace cindral

namespace cindral {

// A sum that may not fit: nothing instead of an overflow error.
inline std::optional<Currency> TryAdd(Currency a, Currency b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.Raw(), b.Raw(), &sum)) return std::nullopt;
    return Currency::FromRaw(sum);
}

}  // namespace cindral
