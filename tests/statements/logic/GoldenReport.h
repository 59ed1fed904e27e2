#pragma once

#include "statements/logic/Report.h"

#include <ostream>
#include <string>

namespace cindral {

// Readable amounts in test failures.
inline void PrintTo(Currency value, std::ostream* os) {
    *os << value.ToString();
}

}  // namespace cindral

namespace cindral::testing {

// A report as the golden tables hold it: the title, the hidden rows, then each visible row
// with its rules (caption column, value columns: "-" none, "T" top, "B" bottom, "D" both) and
// all of its cells between "|" marks, so that leading and trailing blanks stay visible:
//   title|      Cash Plan (Year 1)|
//   hidden|4 18|
//   row 2 -B|Cash receipts|18,000 |...|
std::string GoldenText(const Report& report);

// Compares the text with the checked-in table tests/statements/golden/<name>.txt and returns
// an empty string when they agree, else a description of the first difference. With the
// environment variable CINDRAL_UPDATE_GOLDEN set the table is written instead.
std::string CompareWithGolden(const std::string& name, const std::string& text);

// The amount a value cell holds; throws when the cell holds none.
Currency CellValue(const Report& report, int col, int row);

}  // namespace cindral::testing
