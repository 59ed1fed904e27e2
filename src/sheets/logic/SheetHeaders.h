#pragma once

#include "sheets/logic/SheetGeometry.h"

#include <string>
#include <string_view>

namespace cindral {

// Header texts of a projection sheet (UTF-8).

// "Income Category" or "Expense Category": the grid's corner cell.
std::string_view CornerCaption(SheetSide side);

// The row number with two digits: 7 gives "07".
std::string RowNumberText(int row);

// The row header: the number with two digits, ". ", then the description without leading
// and trailing blanks ("07. Rent"; an empty description gives "07. ").
std::string RowHeaderText(int row, std::string_view description);

// The description a row header carries: the header from its fourth character on, without
// leading and trailing blanks ("07. Rent" gives "Rent"; three characters or fewer give "").
std::string DescriptionFromHeader(std::string_view header);

// Text without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);

// Month j (1..36) of the forecast that starts in startMonth of startYear.
struct ForecastMonthDate {
    int Month = 1;  // 1..12
    int Year = 0;
    bool operator==(const ForecastMonthDate&) const = default;
};
ForecastMonthDate ForecastMonth(int startMonth, int startYear, int j);

// "Jan" .. "Dec"; month outside 1..12 gives "".
std::string_view ShortMonthName(int month);

// The two-line column header of month j: the month's short name, a line break, then the
// four-digit year with three blanks either side ("Jan\r\n   2025   ").
std::string MonthHeaderText(int startMonth, int startYear, int j);

}  // namespace cindral
