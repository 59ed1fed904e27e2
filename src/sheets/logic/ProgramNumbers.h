#pragma once

#include "model/Currency.h"
#include "sheets/logic/SheetGeometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// Numbers the user types on the sheets and their dialogs are read with the program's one
// number format, whatever the desktop's settings: "." is the decimal point and "," groups
// thousands, so "12.5" is twelve and a half and "1,234.5" a thousand and more.

// Blanks around, an optional sign, the whole part's digits (plain, or grouped by "," in threes:
// "1,234"), an optional "." with decimals (more than four round to four, halves to even).
// Anything else ("12,5", "1.2.3", no digit at all) gives nothing.
std::optional<Currency> ParseProgramAmount(std::string_view text);

// The text of a month cell: blank (after trimming) is an empty cell; otherwise a program
// amount rounded to a whole number (halves to even) within the cell range. Anything else
// gives nothing, and the cell refuses the text.
struct MonthCellText {
    bool Valid = false;
    SheetCell Cell;
};
MonthCellText ParseMonthCellText(std::string_view text);

// The whole number a text begins with, as the Functions dialog reads its percentage: blanks
// are ignored, reading stops at the first character that cannot continue the number, no
// number gives 0; the result is rounded to a whole number with halves to even. Nothing when
// the number is too large to be a whole number at all.
std::optional<long long> LeadingNumber(std::string_view text);

// value with two decimals (the last rounded halves away from zero), optionally with ","
// grouping: 1234.5 gives "1234.50" or "1,234.50"; a negative value gets a leading "-".
std::string FormatTwoDecimals(Currency value, bool grouped);
// A count of hundredths with two decimals: 2500 gives "25.00".
std::string FormatHundredths(std::int64_t hundredths, bool grouped);

// A whole number with "," grouping: 1234567 gives "1,234,567".
std::string FormatGroupedWhole(std::int64_t value);

}  // namespace cindral
