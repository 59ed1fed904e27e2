/*
 * Builds and takes apart the texts of a sheet's headers. Row headers are "NN. description", and
 * DescriptionFromHeader reverses this by dropping the first three UTF-8 characters. Column headers
 * come from ForecastMonth, which counts month j from the plan's start and carries whole years
 * forward or back.
 */
#include "sheets/logic/SheetHeaders.h"

#include <array>

namespace cindral {

namespace {

// Byte length of the first n characters of UTF-8 text (all of it when shorter).
std::size_t Utf8Prefix(std::string_view text, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < text.size(); ++k) {
        // Continuation bytes (10xxxxxx) are skipped, so a multi-byte character counts as one.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U) ++i;
    }
    return i;
}

std::string PadNumber(int value, int width) {
    // The value is widened before it is negated, so the lowest int does not overflow. The minus
    // goes in front of the zero padding: -5 with width 2 gives "-05".
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string_view CornerCaption(SheetSide side) {
    return side == SheetSide::Income ? "Income Category" : "Expense Category";
}

std::string RowNumberText(int row) {
    return PadNumber(row, 2);
}

std::string TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    // Only spaces are trimmed; tabs and other whitespace stay.
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return std::string(text.substr(begin, end - begin));
}

std::string RowHeaderText(int row, std::string_view description) {
    return RowNumberText(row) + ". " + TrimBlanks(description);
}

std::string DescriptionFromHeader(std::string_view header) {
    // The padding ensures there are always three characters to drop. Example: "07" becomes "07
    // ", its first three bytes "07 " are dropped, and the remaining blanks trim to "".
    const std::string padded = std::string(header) + "   ";
    return TrimBlanks(std::string_view(padded).substr(Utf8Prefix(padded, 3)));
}

ForecastMonthDate ForecastMonth(int startMonth, int startYear, int j) {
    // A start month outside 1..12 (a damaged plan) counts as January.
    const int first = (startMonth >= 1 && startMonth <= 12) ? startMonth : 1;
    const int offset = first - 1 + (j - 1);
    // Floor division keeps the month in 1..12 for offsets below zero.
    const int yearsOn = offset >= 0 ? offset / 12 : -((-offset + 11) / 12);
    // Example: start month 11, j 3 gives offset 12, so the result is month 1 of the following
    // year. Start 1, j 0 gives offset -1, so it is month 12 of the year before.
    return {offset - yearsOn * 12 + 1, startYear + yearsOn};
}

std::string_view ShortMonthName(int month) {
    static constexpr std::array<std::string_view, 12> kNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return {};
    return kNames[static_cast<std::size_t>(month - 1)];
}

std::string MonthHeaderText(int startMonth, int startYear, int j) {
    const ForecastMonthDate d = ForecastMonth(startMonth, startYear, j);
    return std::string(ShortMonthName(d.Month)) + "\r\n   " + PadNumber(d.Year, 4) + "   ";
}

}  // namespace cindral
