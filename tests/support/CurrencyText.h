#pragma once

#include "model/Currency.h"

namespace cindral::testing {

// An amount from its text, such as "1234.56": tables of cases give their amounts as text.
inline Currency Money(const char* text) {
    return Currency::Parse(text);
}

}  // namespace cindral::testing
