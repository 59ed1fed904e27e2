#pragma once

#include "model/Currency.h"

#include <array>
#include <string>

namespace cindral {

class ReportTable;

// How the reports write months and amounts: the abbreviated and full month names, the
// thousands separator and decimal point, and the currency sign that stands for "$" in amounts.
// The program keeps the English names, "," and "." on every desktop, so that a plan reads the
// same everywhere; only the currency sign follows the plan's country.
struct ReportLocale {
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
    std::string GroupSeparator = ",";
    std::string DecimalSeparator = ".";
    std::string CurrencySign = "$";
};

// The money format of the monthly statements, "##,###,##0 ;(##,###,##0)": whole units with
// thousands separators, rounded half away from zero; a blank after a positive amount or zero;
// a negative amount in parentheses without a minus sign (a negative amount that rounds to 0
// shows "(0)").
std::string FormatMonthlyMoney(Currency value, const ReportLocale& locale);

// The heading of forecast month 1 to 36: the abbreviated name of its month followed by one
// blank. The forecast starts in startMonth (a month outside 1 to 12 counts on from January
// the way a calendar date does).
std::string MonthHeading(int startMonth, int month, const ReportLocale& locale);
// Writes the 36 month headings into row 1, columns 2 to 37.
void WriteMonthHeadings(ReportTable& table, int startMonth, const ReportLocale& locale);

}  // namespace cindral
