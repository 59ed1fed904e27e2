/*
 * Turns plan amounts and forecast months into the text of the monthly statements. Amounts become
 * rounded whole units with group separators, and months become the locale's short names. The 36
 * month headings are written into the table's header row using ReportGridLayout's column
 * numbering.
 */
#include "statements/logic/ReportText.h"

#include "statements/logic/ReportTable.h"

namespace cindral {

std::string FormatMonthlyMoney(Currency value, const ReportLocale& locale) {
    const std::int64_t raw = value.Raw();
    // Whole units, halves away from zero, worked on the magnitude so that the lowest amount
    // has no overflow.
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    constexpr auto scale = static_cast<std::uint64_t>(Currency::Scale);
    std::uint64_t units = magnitude / scale;
    // Doubling the remainder and comparing it with the scale rounds half up on the magnitude, and
    // so away from zero for either sign; a remainder of exactly half the scale adds one unit.
    if ((magnitude % scale) * 2 >= scale) ++units;

    const std::string digits = std::to_string(units);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * locale.GroupSeparator.size() + 2);
    if (raw < 0) grouped += '(';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits from it to the
        // end: for 1234567 (size 7) that is before i=1 and i=4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += locale.GroupSeparator;
        grouped += digits[i];
    }
    // Both signs add exactly one character after the digits, a blank or ')', so the two forms end
    // at the same width.
    grouped += raw < 0 ? ')' : ' ';
    return grouped;
}

std::string MonthHeading(int startMonth, int month, const ReportLocale& locale) {
    // The +12 before the second modulo keeps the index in 0 to 11 when the sum is negative:
    // startMonth 11, month 3 gives (10+2)%12 = 0, January; startMonth 0, month 1 gives
    // ((-1)%12+12)%12 = 11, December.
    const int index = ((startMonth - 1 + month - 1) % 12 + 12) % 12;
    return locale.ShortMonthNames[static_cast<std::size_t>(index)] + ' ';
}

void WriteMonthHeadings(ReportTable& table, int startMonth, const ReportLocale& locale) {
    for (int m = 1; m <= 36; ++m) {
        table.SetText(ReportGridLayout::MonthColumn(m), ReportGridLayout::HeaderRow,
                      MonthHeading(startMonth, m, locale));
    }
}

}  // namespace cindral
