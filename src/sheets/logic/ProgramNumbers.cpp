/*
 * Parses and formats amounts as text for the sheets. ParseProgramAmount accepts an optional sign,
 * a whole part that is either plain or grouped by commas, and an optional decimal fraction, and
 * rebuilds a plain form for Currency::Parse. ParseMonthCellText builds on it and rounds to a whole
 * amount in the cell range; blank text stands for an empty cell. LeadingNumber reads the longest
 * numeric prefix of text after removing whitespace. The formatters print hundredths or whole
 * values, grouping digits with Group when asked.
 */
#include "sheets/logic/ProgramNumbers.h"

#include "model/Error.h"
#include "sheets/logic/SheetHeaders.h"

#include <cmath>
#include <cstdlib>

namespace cindral {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Inserts "," every three digits from the right of a string of digits.
std::string Group(const std::string& digits) {
    // Example: "1234567" has n = 7, so commas go before i = 1 and i = 4, giving "1,234,567".
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::optional<Currency> ParseProgramAmount(std::string_view text) {
    const std::string s = TrimBlanks(text);
    std::size_t i = 0;
    std::string plain;
    // A leading '+' is dropped and a '-' is kept in the plain text.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') plain.push_back('-');
        ++i;
    }
    // The whole part: digits, or digits grouped by "," in threes ("1,234,567").
    std::size_t groupDigits = 0;
    bool grouped = false;
    std::size_t wholeDigits = 0;
    for (; i < s.size() && s[i] != '.'; ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            plain.push_back(c);
            ++groupDigits;
            ++wholeDigits;
        } else if (c == ',' && groupDigits > 0 && (!grouped || groupDigits == 3)) {
            grouped = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (grouped && groupDigits != 3) return std::nullopt;
    std::size_t fractionDigits = 0;
    // Only a '.' can end the loop early, so anything left here starts with the point. "5." gives
    // the plain text "5.", and "." alone is refused below.
    if (i < s.size()) {  // the decimal point
        plain.push_back('.');
        for (++i; i < s.size(); ++i) {
            if (!IsDigit(s[i])) return std::nullopt;
            plain.push_back(s[i]);
            ++fractionDigits;
        }
    }
    if (wholeDigits + fractionDigits == 0) return std::nullopt;
    try {
        return Currency::Parse(plain);
    } catch (const Error&) {
        return std::nullopt;  // too large
    }
}

MonthCellText ParseMonthCellText(std::string_view text) {
    // Blank text is valid and means an empty cell. Unparsable text, or an amount that rounds
    // outside the cell range, gives the default value.
    if (TrimBlanks(text).empty()) return {true, std::nullopt};
    const std::optional<Currency> amount = ParseProgramAmount(text);
    if (!amount) return {};
    const std::int64_t whole = amount->RoundToWhole();
    if (!InSheetCellRange(whole)) return {};
    return {true, whole};
}

// Examples: "1 2x" becomes "12x" and returns 12; "abc" or "." returns 0 because no digit is seen;
// "1e5" returns 100000; "3e" ignores the bare 'e' and returns 3.
std::optional<long long> LeadingNumber(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
    }
    // The longest prefix that forms a number: sign, digits, point, digits, exponent.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t mantissa = 0;
    const auto skipDigits = [&] {
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++mantissa;
        }
    };
    skipDigits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        skipDigits();
    }
    if (mantissa == 0) return 0LL;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            end = j;
        }
    }
    const double value = std::strtod(s.substr(0, end).c_str(), nullptr);
    // Infinite values and values beyond 9e15 in size give nullopt. Other values are rounded to the
    // nearest whole number under the current rounding mode.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return std::nullopt;
    return static_cast<long long>(std::nearbyint(value));
}

std::string FormatHundredths(std::int64_t hundredths, bool grouped) {
    const bool negative = hundredths < 0;
    // The value is widened before it is negated, so the most negative int64 does not overflow.
    const auto magnitude = static_cast<unsigned long long>(negative ? -static_cast<Int128>(hundredths) : hundredths);
    // Example: -12345 has magnitude 12345, whole part "123" and fraction 45, giving "-123.45"; 5
    // gives "0.05" through the padding zero below.
    std::string whole = std::to_string(magnitude / 100);
    if (grouped) whole = Group(whole);
    const unsigned long long frac = magnitude % 100;
    std::string out;
    if (negative) out.push_back('-');
    out.append(whole);
    out.push_back('.');
    if (frac < 10) out.push_back('0');
    out += std::to_string(frac);
    return out;
}

std::string FormatTwoDecimals(Currency value, bool grouped) {
    // Four decimals to two, halves away from zero.
    const Int128 raw = value.Raw();
    // Example: raw 12350 gives (12350 + 50) / 100 = 124, printed as "1.24"; raw -12350 gives -124,
    // printed as "-1.24".
    const Int128 cents = raw < 0 ? -((-raw + 50) / 100) : (raw + 50) / 100;
    return FormatHundredths(static_cast<std::int64_t>(cents), grouped);
}

std::string FormatGroupedWhole(std::int64_t value) {
    const bool negative = value < 0;
    const auto magnitude = static_cast<unsigned long long>(negative ? -(static_cast<Int128>(value)) : value);
    std::string out;
    if (negative) out.push_back('-');
    out.append(Group(std::to_string(magnitude)));
    return out;
}

}  // namespace cindral
