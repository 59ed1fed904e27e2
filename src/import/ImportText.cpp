/*
 * Text and date helpers for reading the package's XML answers. Dates are built through a day count
 * since 1970-01-01 and back, and MakeDateWithCarry and ParseReportDate use it to let months and
 * days overflow into neighbouring ones. Other helpers undo XML entities, drop account numbers from
 * account paths, and upper-case and trim names. Numbers are read through LeadingParts, which
 * splits a text's leading number into sign, whole and fraction digits. LeadingValue reads that as
 * a double and LeadingAmount as exact Currency.
 */
#include "import/ImportText.h"

#include "model/Error.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace cindral {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long long DaysFromCivil(long long y, long long m, long long d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end of a year.
    y -= m <= 2 ? 1 : 0;
    // Floor division for negative years, so each 400-year era starts on a multiple of 400.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the year counted from March 1: March 1 gives 0, and February 1 gives 337.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1970-01-01 give 0: DaysFromCivil(1970, 1, 1) reaches 719468 before the
    // subtraction.
    return era * 146097 + doe - 719468;
}

CalendarDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so 0 to 9 are March to December and 10 and 11 are January and
    // February.
    const long long m = mp + (mp < 10 ? 3 : -9);
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return CalendarDate{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// The leading number's text: sign, whole digits and fraction digits; false when none.
bool LeadingParts(std::string_view text, bool& negative, std::string& whole, std::string& fraction) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            (point ? fraction : whole) += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return !whole.empty() || !fraction.empty();
}

}  // namespace

std::string UpperTrimmed(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    std::string out(text.substr(begin, end - begin));
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool operator==(const CalendarDate& a, const CalendarDate& b) {
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

bool IsBefore(const CalendarDate& a, const CalendarDate& b) {
    if (a.Year != b.Year) return a.Year < b.Year;
    if (a.Month != b.Month) return a.Month < b.Month;
    return a.Day < b.Day;
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12; it indexes the table directly.
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

CalendarDate MakeDateWithCarry(long long year, long long month, long long day) {
    // Months first (month 0 is December of the year before), then days from the month's first.
    long long months = year * 12 + (month - 1);
    // Floor division keeps negative month counts right: months -1 gives year -1 and month 12.
    const long long y = months >= 0 ? months / 12 : (months - 11) / 12;
    const long long m = months - y * 12 + 1;
    // The day is added to the month's first, so (2004, 7, 0) gives 30 June 2004 and (2004, 2, 30)
    // gives 1 March 2004.
    return CivilFromDays(DaysFromCivil(y, m, 1) + day - 1);
}

CalendarDate AddMonths(CalendarDate date, int months) {
    const long long total = static_cast<long long>(date.Year) * 12 + (date.Month - 1) + months;
    const int year = static_cast<int>(total >= 0 ? total / 12 : (total - 11) / 12);
    const int month = static_cast<int>(total - static_cast<long long>(year) * 12 + 1);
    // Unlike MakeDateWithCarry, the day is clamped, not carried: 31 January 2004 plus one month
    // gives 29 February 2004.
    const int day = std::min(date.Day, DaysInMonth(year, month));
    return CalendarDate{year, month, day};
}

CalendarDate ParseReportDate(std::string_view text, CalendarDate today) {
    static constexpr std::array<std::string_view, 12> names = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (text.size() < 2) return today;
    std::string head(text.substr(0, 3));
    while (!head.empty() && head.back() == ' ') head.pop_back();
    while (!head.empty() && head.front() == ' ') head.erase(head.begin());
    for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    int month = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A head that matches no name leaves month 0, which MakeDateWithCarry turns into December
        // of the year before.
        if (head == names[i]) month = static_cast<int>(i) + 1;
    }
    // The last two characters: "Dec 31, 03" gives 3, which becomes 2003.
    const double yy = LeadingValue(text.substr(text.size() - 2));
    const long long twoDigits = static_cast<long long>(yy);
    if (yy < 0 || twoDigits > 99) return today;
    const long long year = twoDigits <= 29 ? 2000 + twoDigits : 1900 + twoDigits;
    std::string dayText;
    if (text.size() > 3) {
        // Characters 4 to 6 without commas: "Dec 1, 03" gives " 1", and LeadingValue skips the
        // blank.
        for (char c : text.substr(3, 3)) {
            if (c != ',') dayText += c;
        }
    }
    const double day = LeadingValue(dayText);
    return MakeDateWithCarry(year, month, static_cast<long long>(day));
}

std::string& UnescapeXmlText(std::string& text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> entities = {
        {{"&apos;", "'"}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}}};
    if (text.find('&') == std::string::npos) return text;  // nearly every text: nothing to replace
    // &amp; is undone before &lt;, &gt; and &quot;, so "&amp;lt;" first becomes "&lt;" and then
    // "<" in the same call.
    for (const auto& [entity, plain] : entities) {
        if (text.find(entity) == std::string::npos) continue;
        std::string out;
        std::size_t from = 0;
        // Each search resumes after the entity just replaced in the old text, so output is not
        // rescanned within a pass: "&amp;amp;" becomes "&amp;".
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, from)) {
            out.append(text, from, at - from);
            out += plain;
            from = at + entity.size();
        }
        out.append(text, from, std::string::npos);
        text = std::move(out);
    }
    return text;
}

std::string CleanAccountPath(std::string_view path) {
    static constexpr std::string_view dot = " \xC2\xB7 ";  // blank, middle dot, blank (UTF-8)
    std::string out;
    std::size_t from = 0;
    while (true) {
        const std::size_t colon = path.find(':', from);
        std::string_view part =
            path.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from);
        // Only the first separator in a part counts, and a part without one is kept whole. "4000 ·
        // Sales:Retail" gives "Sales:Retail", and an empty path gives "".
        if (const std::size_t at = part.find(dot); at != std::string_view::npos) part = part.substr(at + dot.size());
        out += part;
        if (colon == std::string_view::npos) break;
        out += ':';
        from = colon + 1;
    }
    return out;
}

double LeadingValue(std::string_view text) {
    bool negative = false;
    std::string whole, fraction;
    if (!LeadingParts(text, negative, whole, fraction)) return 0.0;
    std::string number;
    if (negative) number += '-';
    number += whole.empty() ? std::string("0") : whole;
    number += '.';
    number += fraction;
    // The appended "0" keeps the text a complete number: "12." becomes "12.0", ".5" becomes
    // "0.50", and "-7" becomes "-7.0".
    number += '0';
    return std::strtod(number.c_str(), nullptr);
}

Currency LeadingAmount(std::string_view text) {
    bool negative = false;
    std::string whole, fraction;
    if (!LeadingParts(text, negative, whole, fraction)) return Currency();
    while (whole.size() > 1 && whole.front() == '0') whole.erase(whole.begin());
    if (whole.size() > 18) throw Error("The amount " + std::string(text) + " is too large.");
    std::string number;
    if (negative) number += '-';
    number += whole.empty() ? std::string("0") : whole;
    // The point is added only with fraction digits, so "12." parses as "12".
    if (!fraction.empty()) {
        number += '.';
        number += fraction;
    }
    return Currency::Parse(number);
}

}  // namespace cindral
