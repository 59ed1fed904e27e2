#pragma once

#include "model/Currency.h"

#include <cstdint>
#include <string>

namespace cindral {

struct ReportLocale;

// Numbers written through the reports' display patterns. Every one rounds half away from zero
// at its last digit; "grouped" puts the locale's thousands separator between groups of three
// digits. The sign is left to the caller (the magnitude is formatted). The forms with a minus
// sign show none for a negative figure that rounds to zero: "0.00", "0.00%", never "-0.00".

// |value| with `decimals` decimals (0 to 4), exactly from the amount.
std::string FormatMagnitude(Currency value, int decimals, bool grouped, const ReportLocale& locale);
// |value| with `decimals` decimals; a value too large to show as digits gives "".
std::string FormatMagnitude(double value, int decimals, bool grouped, const ReportLocale& locale);

// "##,###,##0.00%": the figure times 100, two decimals, a leading minus below 0 (a fraction
// stored as money, 0.15, gives 15.00%).
std::string FormatPercent(double figure, const ReportLocale& locale);
std::string FormatPercent(Currency figure, const ReportLocale& locale);
// A rate held in percent (8.5 for 8.5 %) as "#,###,##0.00%" of the fraction: "8.50%".
std::string FormatPercentPoints(Currency percent, const ReportLocale& locale);
// "##,###,##0.00 ": two decimals and one trailing blank, a leading minus below 0.
std::string FormatRatio(double figure, const ReportLocale& locale);
std::string FormatRatio(Currency figure, const ReportLocale& locale);
// "#####0.00 ": as above without thousands separators.
std::string FormatPlainRatio(Currency figure, const ReportLocale& locale);

// "$###,###,##0", a negative amount in the same form within parentheses; the locale's currency
// sign in place of "$".
std::string FormatWholeAmount(Currency amount, const ReportLocale& locale);
// "$###,##0.00", a negative amount with a leading minus.
std::string FormatAmountWithCents(Currency amount, const ReportLocale& locale);

}  // namespace cindral
