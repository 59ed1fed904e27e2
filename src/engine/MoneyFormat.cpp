/*
 * Rounds the amount to whole units and writes a leading minus when it is below 0, then the sign,
 * then the digits grouped by threes.
 */
#include "engine/MoneyFormat.h"

#include <cstdint>

namespace cindral {

std::string FormatWholeDollars(Currency amount, bool zeroDigit, std::string_view sign) {
    const std::int64_t whole = amount.RoundToWhole();
    std::string out = whole < 0 ? "-" : "";
    out += sign;
    // Zero returns here, and it must: the digit loop below would write nothing at all for 0.
    if (whole == 0) return zeroDigit ? out + "0" : out;
    // The magnitude as unsigned, so the smallest 64-bit value needs no negation.
    std::uint64_t magnitude = whole < 0 ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
    std::string digits;
    int count = 0;
    while (magnitude > 0) {
        // A comma goes in before every third digit counted from the right, so 1234567 becomes
        // "1,234,567".
        if (count > 0 && count % 3 == 0) digits.insert(digits.begin(), ',');
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    }
    return out + digits;
}

}  // namespace cindral
