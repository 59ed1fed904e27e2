/*
 * Reads and writes the question pages' numbers by hand rather than through the locale.
 * LeadingNumber gathers a sign, digits, one point and an exponent into a clean string for
 * std::from_chars. ReadAmount gathers a stricter clean string, leaves the range check to
 * Currency::Parse, and turns its Error into nothing. ReadWholeNumber16 narrows that amount to 16
 * bits. FormatNumber works on the money value's raw integer with unsigned whole arithmetic, so no
 * floating-point rounding reaches the text.
 */
#include "interview/shell/NumberText.h"

#include "model/Error.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace cindral {
namespace {

// Only these four characters count as blanks; a form feed or a non-breaking space is an ordinary
// character.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns a view into the caller's buffer; a text of only blanks gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Blanks between digits are skipped, so "1 234" reads 1234. A second point ends the digits, so
// "1.2.3" reads 1.2.
double LeadingNumber(std::string_view text) {
    std::string clean;
    bool seenDigit = false;
    bool seenPoint = false;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        // Only "-" is copied, because std::from_chars refuses a leading "+".
        if (text[i] == '-') clean += '-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBlank(c)) continue;
        if (IsDigit(c)) {
            clean += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            clean += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point, as in "-" or ".", reads 0.
    if (!seenDigit) return 0.0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        while (j < text.size() && IsBlank(text[j])) ++j;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        bool expDigit = false;
        // Blanks inside the exponent are skipped as well; the exponent ends at the first other
        // character.
        for (; j < text.size() && (IsDigit(text[j]) || IsBlank(text[j])); ++j) {
            if (IsDigit(text[j])) {
                exponent += text[j];
                expDigit = true;
            }
        }
        if (expDigit) clean += exponent;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // Out of range, the sign of the clean text picks the largest double of that sign.
    if (ec == std::errc::result_out_of_range) {
        return clean.front() == '-' ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (ec != std::errc()) return 0.0;
    (void)end;
    return value;
}

std::optional<Currency> ReadAmount(std::string_view text) {
    // After trimming, every character must fit the pattern; any stray one gives nullopt.
    text = TrimBlanks(text);
    std::string clean;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            clean += c;
            seenDigit = true;
        } else if (c == ',' && !seenPoint && seenDigit) {
            continue;
        } else if (c == '.' && !seenPoint) {
            clean += c;
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    // A trailing point is dropped: "12." becomes "12".
    if (clean.back() == '.') clean.pop_back();
    // Currency::Parse wants a digit before the decimal point.
    const bool minus = clean.front() == '-';
    const std::string_view body = std::string_view(clean).substr(minus ? 1 : 0);
    // "-.5" becomes "-0.5" and ".5" becomes "0.5".
    if (body.front() == '.') clean = std::string(minus ? "-0" : "0").append(body);
    try {
        return Currency::Parse(clean);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<int> ReadWholeNumber16(std::string_view text) {
    const std::optional<Currency> amount = ReadAmount(text);
    if (!amount) return std::nullopt;
    const std::int64_t whole = amount->RoundToWhole();
    // The check is made on the 64-bit value, so 40000 gives nothing instead of wrapping.
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

std::string FormatNumber(Currency value, std::string_view mask) {
    const std::size_t point = mask.find('.');
    const std::string_view wholeMask = mask.substr(0, point);
    const std::string_view decimalMask = point == std::string_view::npos ? std::string_view{} : mask.substr(point + 1);
    // One comma anywhere in the whole part turns on grouping; where it stands does not matter.
    const bool grouping = wholeMask.find(',') != std::string_view::npos;
    std::size_t minWholeDigits = 0;
    for (char c : wholeMask) minWholeDigits += c == '0' ? 1 : 0;
    // At most four decimals, since the raw value holds ten-thousandths.
    const std::size_t decimals = std::min<std::size_t>(decimalMask.size(), 4);

    // Round the ten-thousandths to the mask's decimals, halves away from zero.
    std::int64_t unit = 1;
    // unit is 10^(4 - decimals): 2 decimals give 100, 0 decimals give 10000.
    for (std::size_t d = decimals; d < 4; ++d) unit *= 10;
    const bool negative = value.Raw() < 0;
    // Negating raw + 1 and adding 1 back avoids negating the smallest 64-bit value.
    const auto magnitude =
        static_cast<std::uint64_t>(negative ? -(value.Raw() + 1) : value.Raw()) + (negative ? 1U : 0U);
    const auto unsignedUnit = static_cast<std::uint64_t>(unit);
    // 1234567.5 has raw 12345675000. With unit 10000 that is 1234567 with remainder 5000, and 5000
    // x 2 >= 10000 adds 1, giving 1234568.
    std::uint64_t rounded = (magnitude / unsignedUnit) + ((magnitude % unsignedUnit) * 2 >= unsignedUnit ? 1U : 0U);

    std::uint64_t decimalScale = 1;
    for (std::size_t d = 0; d < decimals; ++d) decimalScale *= 10;
    const std::uint64_t whole = rounded / decimalScale;
    std::uint64_t fraction = rounded % decimalScale;

    // A zero whole part gives no digits, so "##0" shows "0" but "###" shows nothing before the
    // point.
    std::string digits = whole == 0 ? std::string() : std::to_string(whole);
    if (digits.size() < minWholeDigits) digits = std::string(minWholeDigits - digits.size(), '0').append(digits);
    std::string wholeText;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A comma goes before each digit that leaves a multiple of three after it: for "1234568",
        // before k = 1 and k = 4.
        if (grouping && k > 0 && (digits.size() - k) % 3 == 0) wholeText += ',';
        wholeText += digits[k];
    }

    std::string fractionText(decimals, '0');
    // Fills from the right and keeps leading zeros: fraction 5 with 2 decimals gives "05".
    for (std::size_t d = decimals; d > 0; --d) {
        fractionText[d - 1] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    // Optional decimals ("#") drop trailing zeros from the right.
    std::size_t keep = decimals;
    while (keep > 0 && decimalMask[keep - 1] == '#' && fractionText[keep - 1] == '0') --keep;
    fractionText.resize(keep);

    // A negative value that rounds to zero shows no sign: raw -1 with "0.00" gives "0.00".
    std::string out = negative && rounded != 0 ? "-" : "";
    out += wholeText;
    if (!fractionText.empty()) out += "." + fractionText;
    return out;
}

}  // namespace cindral
