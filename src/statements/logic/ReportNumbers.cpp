/*
 * Formats amounts, percentages and ratios as display text. Each public function first rounds the
 * magnitude to a whole count of 10^-decimals units. WithPointAndGroups then places the locale's
 * decimal and group separators in those digits. Signed adds a minus only when the result shows a
 * non-zero digit. Currency figures are worked in integers from their raw count of ten-thousandths,
 * and doubles through std::round and a "%.0f" print.
 */
#include "statements/logic/ReportNumbers.h"

#include "statements/logic/ReportText.h"

#include <cmath>
#include <cstdio>

namespace cindral {

namespace {

// digits: the count of 10^-decimals units, without sign.
std::string WithPointAndGroups(std::string digits, int decimals, bool grouped, const ReportLocale& locale) {
    // Pads with zeros so that at least one whole digit stays: "5" with 2 decimals becomes "005",
    // which gives "0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string out;
    out.reserve(digits.size() + wholeDigits / 3 * locale.GroupSeparator.size() + locale.DecimalSeparator.size());
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        // A separator goes before a digit when the whole digits still to come are a multiple of
        // three: for "1234567", before i = 1 and i = 4, giving "1,234,567".
        if (grouped && i > 0 && (wholeDigits - i) % 3 == 0) out += locale.GroupSeparator;
        out += digits[i];
    }
    if (decimals > 0) {
        out += locale.DecimalSeparator;
        out.append(digits, wholeDigits);
    }
    return out;
}

// A negative figure that rounds to zero shows no sign: "0.00", never "-0.00".
bool ShowsNonZero(const std::string& text) {
    return text.find_first_of("123456789") != std::string::npos;
}

std::string Signed(bool negative, std::string text) {
    return negative && ShowsNonZero(text) ? "-" + text : text;
}

}  // namespace

std::string FormatMagnitude(Currency value, int decimals, bool grouped, const ReportLocale& locale) {
    const std::int64_t raw = value.Raw();
    // The negation is done unsigned, so the most negative raw value still has a magnitude.
    std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t divisor = 1;
    // The divisor is 10^(4 - decimals): 100 for two decimals, 10000 for none.
    for (int d = decimals; d < 4; ++d) divisor *= 10;
    std::uint64_t units = magnitude / divisor;
    // Rounds half away from zero: raw 12345 at two decimals is 123 remainder 45, and 90 < 100
    // keeps "1.23"; raw 12350 gives 100 >= 100 and "1.24".
    if ((magnitude % divisor) * 2 >= divisor) ++units;
    return WithPointAndGroups(std::to_string(units), decimals, grouped, locale);
}

std::string FormatMagnitude(double value, int decimals, bool grouped, const ReportLocale& locale) {
    const double units = std::round(std::fabs(value) * std::pow(10.0, decimals));
    // Non-finite or huge results give "", which also keeps "%.0f" inside the 320-byte buffer.
    if (!std::isfinite(units) || units >= 1e300) return {};
    char buffer[320];
    std::snprintf(buffer, sizeof buffer, "%.0f", units);
    return WithPointAndGroups(buffer, decimals, grouped, locale);
}

std::string FormatPercent(double figure, const ReportLocale& locale) {
    // The fraction is scaled before rounding: 0.1534 gives "15.34%".
    return Signed(figure < 0, FormatMagnitude(figure * 100.0, 2, true, locale)) + "%";
}

std::string FormatPercent(Currency figure, const ReportLocale& locale) {
    // The percentage's two decimals are the fraction's four: exact, nothing to round.
    const std::int64_t raw = figure.Raw();
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    // Raw 1500 (0.15) is shown as 15.00 straight from its digits: "15.00%".
    return Signed(raw < 0, WithPointAndGroups(std::to_string(magnitude), 2, true, locale)) + "%";
}

std::string FormatPercentPoints(Currency percent, const ReportLocale& locale) {
    return Signed(percent.Raw() < 0, FormatMagnitude(percent, 2, true, locale)) + "%";
}

std::string FormatRatio(double figure, const ReportLocale& locale) {
    return Signed(figure < 0, FormatMagnitude(figure, 2, true, locale)) + " ";
}

std::string FormatRatio(Currency figure, const ReportLocale& locale) {
    return Signed(figure.Raw() < 0, FormatMagnitude(figure, 2, true, locale)) + " ";
}

std::string FormatPlainRatio(Currency figure, const ReportLocale& locale) {
    return Signed(figure.Raw() < 0, FormatMagnitude(figure, 2, false, locale)) + " ";
}

std::string FormatWholeAmount(Currency amount, const ReportLocale& locale) {
    const std::string text = locale.CurrencySign + FormatMagnitude(amount, 0, true, locale);
    return amount.Raw() < 0 ? "(" + text + ")" : text;
}

std::string FormatAmountWithCents(Currency amount, const ReportLocale& locale) {
    // The minus goes before the currency sign: "-$1,234.50".
    return Signed(amount.Raw() < 0, locale.CurrencySign + FormatMagnitude(amount, 2, true, locale));
}

}  // namespace cindral
