#pragma once

#include "model/Currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// Reading and writing the numbers typed into the question pages. Nothing here depends on the
// system locale: the decimal point is "." and the thousands separator ",".

// The number at the start of a text, as the pages' percent boxes read it: blanks anywhere are
// skipped, an optional sign, digits with at most one decimal point and an optional exponent;
// reading stops at the first other character. A text that starts with no number reads 0.
double LeadingNumber(std::string_view text);

// A whole text read as an amount: blanks around it, an optional sign, digits with optional
// thousands separators, an optional decimal part. Anything else, an empty text, or an amount
// beyond the money type's range reads as nothing.
std::optional<Currency> ReadAmount(std::string_view text);

// A whole text read as a 16-bit whole number (an amount rounded halves to even); nothing when
// it cannot be read or lies outside -32768 to 32767.
std::optional<int> ReadWholeNumber16(std::string_view text);

// Formats a value with a number mask made of "#", "0", "," and one ".": "," anywhere in the
// whole part groups thousands, the "0"s of the whole part give the least number of digits, the
// characters after "." the decimals ("0" always shown, "#" only when not zero). Rounds halves
// away from zero. "#,###,###,##0" gives "1,234,568" for 1234567.5; "###0" gives "2027".
std::string FormatNumber(Currency value, std::string_view mask);

}  // namespace cindral
