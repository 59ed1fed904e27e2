#pragma once

#include "model/Currency.h"

#include <string>
#include <string_view>

namespace cindral {

// Whole money units with the currency sign and thousands separators, as the loan messages show
// amounts: "$1,234" ("-$1,234" below 0). The amount is rounded to a whole number, halves to
// even. With zeroDigit false a zero shows as "$" alone ("$###,###,###"); with it true as "$0"
// ("$###,###,##0"). The sign is UTF-8 ("£" for a plan of the UK).
std::string FormatWholeDollars(Currency amount, bool zeroDigit, std::string_view sign = "$");

}  // namespace cindral
