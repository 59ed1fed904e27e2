#pragma once

#include "model/Currency.h"

#include <string>
#include <string_view>

namespace cindral {

// The fraction (0 to 1) that a typed percentage stands for. "15", "15%" and "15.00%" give
// 0.15; a value below 1 with a "%" sign, or a text beginning "0.", is itself a percentage, so
// "0.5" and "0.50%" give 0.005; ".5" gives 0.5; values below 0 or above 100 give 0.25; a text
// without a number gives 0. Never fails.
double ParsePercentText(std::string_view text);

// What a percent box shows for a stored fraction: 0.15 shows "15.00%".
std::string FormatPercentBox(Currency fraction);

}  // namespace cindral
