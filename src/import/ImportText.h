#pragma once

#include "model/AccountRows.h"
#include "model/Clock.h"
#include "model/Currency.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cindral {

// The text and date readings shared by the LedgrinXML readers.

// AccountTypeFromPackageName for the many accounts of a list, each type name looked up once.
class PackageTypeCodes {
public:
    Integer Of(std::string_view name) {
        for (const auto& [known, code] : known_) {
            if (known == name) return code;
        }
        const Integer code = AccountTypeFromPackageName(name);
        known_.emplace_back(std::string(name), code);
        return code;
    }

private:
    std::vector<std::pair<std::string, Integer>> known_;
};

// A column title such as "Dec 31, 03" as a date: the month from the first three letters (any
// case; anything else is month 0), the day from characters 4 to 6 without commas, the year
// from the last two characters (00-29 the 2000s, 30-99 the 1900s). Month 0 and day 0 carry
// back (December of the year before, the last day of the month before) and a day past the
// month's end runs on into the next. Today's date when the text cannot be read.
CalendarDate ParseReportDate(std::string_view text, CalendarDate today);

// Undoes the five XML entities once more, in this order: &apos; &amp; &lt; &gt; &quot;. Runs
// on values the parser has already unescaped, so "&amp;lt;" becomes "<". The text is changed
// in place and also returned.
std::string& UnescapeXmlText(std::string& text);

// An account path as the reports write it ("4000 · Sales:4010 · Retail") without the account
// numbers: in each colon-separated part only what follows the first " · " is kept.
std::string CleanAccountPath(std::string_view path);

// The leading number of a text: blanks skipped, an optional sign, digits with one decimal
// point; what follows is ignored; 0 when there is none.
double LeadingValue(std::string_view text);
// The same as money, exactly (more than four decimals round halves to even). Throws
// cindral::Error when it does not fit.
Currency LeadingAmount(std::string_view text);

// The text without leading and trailing blanks, letters a to z upper-cased: how account names
// are compared.
std::string UpperTrimmed(std::string_view text);

// Dates.
int DaysInMonth(int year, int month);
// Year, month and day with carry: month 0 is December of the year before, day 0 the last day
// of the month before, days past the month's end run into the next month.
CalendarDate MakeDateWithCarry(long long year, long long month, long long day);
CalendarDate AddMonths(CalendarDate date, int months);
bool operator==(const CalendarDate& a, const CalendarDate& b);
bool IsBefore(const CalendarDate& a, const CalendarDate& b);

}  // namespace cindral
