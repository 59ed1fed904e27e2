/*
 * Formats numbers by display masks and reads numbers back out of typed text. A mask is split on
 * unquoted semicolons into sections for positive, negative and zero values. ChooseSection picks
 * one section, and ParseSection takes it apart into literals, placeholder counts, grouping, point
 * and percent. Both FormatNumber overloads turn the value into a rounded 128-bit count of fraction
 * units, which Compose writes out with the locale's separators. The reading functions stop at the
 * first character that cannot continue a number, and fall back to 0 or a default instead of
 * failing.
 */
#include "platform/forms/NumberFormat.h"

#include <cmath>
#include <string>
#include <vector>

namespace cindral {

namespace {

// This unsigned 128-bit magnitude has room for about 3.4e38, so values scaled by a power of ten
// for the fraction places fit.
__extension__ typedef unsigned __int128 Magnitude;

// One section of a mask, taken apart.
struct MaskSection {
    QString prefix;        // literals before the first digit placeholder
    QString suffix;        // literals after the last one
    int minIntDigits = 0;  // "0" placeholders before the decimal point
    bool grouping = false;
    bool hasPoint = false;
    QString fraction;  // the "0" and "#" placeholders after the point, in order
    bool percent = false;
};

// Always returns at least one section. Quoted text and backslash pairs pass through unchanged,
// quotes included, for ParseSection to handle; only other semicolons split. Example: "0.00;(0.00)"
// gives "0.00" and "(0.00)".
std::vector<QString> SplitSections(const QString& mask) {
    std::vector<QString> sections(1);
    bool quoted = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'"') quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < mask.size()) {
            sections.back() += c;
            sections.back() += mask[++i];
            continue;
        }
        if (!quoted && c == u';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

bool IsPlaceholder(QChar c) {
    return c == u'0' || c == u'#';
}

// Example: "$#,##0.00" gives prefix "$", grouping, one required integer digit, a point, fraction
// "00" and no suffix.
MaskSection ParseSection(const QString& text) {
    MaskSection s;
    // Where the digit placeholders (and the point) begin and end.
    qsizetype first = -1;
    qsizetype last = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        // A backslash skips the next character, so an escaped "0" or "." counts as a literal, not
        // a placeholder.
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (IsPlaceholder(c) || c == u'.') {
            if (first < 0) first = i;
            last = i;
        }
        if (c == u'%') s.percent = true;
    }
    // Produces the literal text of a range: quotes are removed, backslash escapes become the
    // escaped character, and commas are dropped.
    auto literals = [&](qsizetype from, qsizetype to) {
        QString out;
        bool inQuote = false;
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = text[i];
            if (c == u'"') {
                inQuote = !inQuote;
                continue;
            }
            if (!inQuote && c == u'\\' && i + 1 < to) {
                out += text[++i];
                continue;
            }
            if (!inQuote && c == u',') continue;
            out += c;
        }
        return out;
    };
    // With no placeholder and no point, the whole section is the prefix; Compose still writes the
    // integer digits after it unless the value rounds to zero.
    if (first < 0) {
        s.prefix = literals(0, text.size());
        return s;
    }
    s.prefix = literals(0, first);
    s.suffix = literals(last + 1, text.size());
    bool afterPoint = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = text[i];
        // Only the first point counts; any later point is ignored.
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
            s.hasPoint = true;
        } else if (IsPlaceholder(c)) {
            if (afterPoint) {
                s.fraction += c;
            } else if (c == u'0') {
                ++s.minIntDigits;
            }
        } else if (c == u',' && !afterPoint && i > first) {
            s.grouping = true;
        }
    }
    return s;
}

Magnitude Pow10(int n) {
    Magnitude p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Zero gives an empty string, so the mask decides whether zero shows: "#" writes nothing for 0,
// while "0" writes "0" through minIntDigits.
std::string Digits(Magnitude v) {
    if (v == 0) return {};
    std::string out;
    while (v > 0) {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return out;
}

// units is the magnitude scaled by 10^decimals, already rounded.
QString Compose(const MaskSection& s, bool minus, Magnitude units, int decimals, const QLocale& locale) {
    // Example: units 123456 with 2 decimals splits into 1234 and 56, which with grouping is
    // written "1,234.56" in the locale's separators.
    const Magnitude scale = Pow10(decimals);
    std::string intDigits = Digits(units / scale);
    while (static_cast<int>(intDigits.size()) < s.minIntDigits) intDigits.insert(intDigits.begin(), '0');
    QString intText;
    const QString group = locale.groupSeparator();
    for (std::size_t i = 0; i < intDigits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it: for
        // "1234", only before the "2".
        if (s.grouping && i > 0 && (intDigits.size() - i) % 3 == 0) intText += group;
        intText += QChar(intDigits[i]);
    }
    QString fracText;
    if (decimals > 0) {
        // The fraction digits are padded on the left: units 1205 with 2 decimals leaves 5, which
        // becomes "05".
        std::string frac = Digits(units % scale);
        while (static_cast<int>(frac.size()) < decimals) frac.insert(frac.begin(), '0');
        // Optional ("#") places at the end drop their zeros.
        int keep = decimals;
        while (keep > 0 && s.fraction[keep - 1] == u'#' && frac[static_cast<std::size_t>(keep - 1)] == '0') --keep;
        // With fraction "0#" and digits "50", the trailing "#" zero is dropped and "5" is kept;
        // s.fraction has exactly decimals characters.
        fracText = QString::fromStdString(frac.substr(0, static_cast<std::size_t>(keep)));
    }
    QString out;
    if (minus) out += u'-';
    out += s.prefix;
    out += intText;
    // The point follows the mask, not the digits: 3 under "0.##" comes out as "3." with the
    // locale's point.
    if (s.hasPoint) out += locale.decimalPoint();
    out += fracText;
    out += s.suffix;
    return out;
}

// Chooses the section for the sign; whether a minus sign is written.
const QString& ChooseSection(const std::vector<QString>& sections, int sign, bool& minus) {
    // A non-empty second section formats negatives without a minus sign and lets its literals mark
    // them: -5 under "0;(0)" gives "(5)". Otherwise negatives use the first section with a leading
    // minus. Zero uses the third section only when it exists and is non-empty.
    minus = false;
    if (sign < 0) {
        if (sections.size() >= 2 && !sections[1].isEmpty()) return sections[1];
        minus = true;
        return sections[0];
    }
    if (sign == 0 && sections.size() >= 3 && !sections[2].isEmpty()) return sections[2];
    return sections[0];
}

}  // namespace

QString FormatNumber(double value, const QString& mask, const QLocale& locale) {
    // Infinity and NaN bypass the mask and get Qt's plain text for them.
    if (!std::isfinite(value)) return QString::number(value);
    // With no mask, the value is written with up to 15 significant digits in the locale's format.
    if (mask.isEmpty()) return locale.toString(value, 'g', 15);
    const auto sections = SplitSections(mask);
    const int sign = value > 0 ? 1 : (value < 0 ? -1 : 0);
    bool minus = false;
    const MaskSection s = ParseSection(ChooseSection(sections, sign, minus));
    const int decimals = static_cast<int>(s.fraction.size());
    long double magnitude = std::fabs(static_cast<long double>(value));
    // A "%" anywhere in the section multiplies the value by 100; the sign itself stays as a
    // literal in the prefix or suffix.
    if (s.percent) magnitude *= 100;
    magnitude *= static_cast<long double>(Pow10(decimals));
    // A hair above the half so that 0.125 shown with two decimals rounds up as written.
    const long double rounded = std::floor(magnitude + 0.5L + magnitude * 1e-15L);
    // At 1e36 units or more the 128-bit path is skipped, and the locale writes the value in fixed
    // notation with the mask's number of places, ignoring the mask's literals.
    if (rounded >= 1e36L) return locale.toString(value, 'f', decimals);
    return Compose(s, minus, static_cast<Magnitude>(rounded), decimals, locale);
}

QString FormatNumber(Currency value, const QString& mask, const QLocale& locale) {
    if (mask.isEmpty()) return locale.toString(value.ToDouble(), 'g', 15);
    const auto sections = SplitSections(mask);
    // Raw is handled as ten-thousandths, with four decimal places taken as exact: raw 12345 is
    // 1.2345.
    const std::int64_t raw = value.Raw();
    const int sign = raw > 0 ? 1 : (raw < 0 ? -1 : 0);
    bool minus = false;
    const MaskSection s = ParseSection(ChooseSection(sections, sign, minus));
    const int decimals = static_cast<int>(s.fraction.size());
    // The raw value is widened before it is negated, so the most negative raw value also yields
    // its magnitude.
    Magnitude magnitude = raw < 0 ? static_cast<Magnitude>(-static_cast<Int128>(raw)) : static_cast<Magnitude>(raw);
    if (s.percent) magnitude *= 100;
    Magnitude units = 0;
    // Four or more places need no rounding; the ten-thousandths are only scaled up.
    if (decimals >= 4) {
        units = magnitude * Pow10(decimals - 4);
    } else {
        const Magnitude divisor = Pow10(4 - decimals);
        units = magnitude / divisor;
        // Example: raw 12350 with 2 places gives 123, remainder 50, and since 100 >= 100 it rounds
        // to 124, written "1.24"; raw 12349 stays at 123.
        if ((magnitude % divisor) * 2 >= divisor) ++units;  // halves away from zero
    }
    return Compose(s, minus, units, decimals, locale);
}

// Reads the longest number at the start of the text and skips whitespace, even inside the number:
// "12.5kg" gives 12.5, " - 3 4" gives -34, and "abc" gives 0 with *read false.
double ReadTextAsNumber(const QString& text, bool* read) {
    std::string number;
    bool digits = false;
    bool point = false;
    bool exponent = false;
    bool exponentDigits = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        // A non-ASCII character becomes 0 here and ends the number.
        const char ch = static_cast<char>(c.unicode() < 128 ? c.unicode() : 0);
        // A sign counts only before anything else has been read.
        if (number.empty() && (ch == '+' || ch == '-')) {
            number += ch;
        } else if (ch >= '0' && ch <= '9') {
            number += ch;
            (exponent ? exponentDigits : digits) = true;
        } else if (ch == '.' && !point && !exponent) {
            number += ch;
            point = true;
        } else if ((ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D') && digits && !exponent) {
            number += 'e';
            exponent = true;
        } else if ((ch == '+' || ch == '-') && exponent && number.back() == 'e') {
            number += ch;
        } else {
            break;
        }
    }
    // *read reflects mantissa digits only; an exponent without digits does not clear it.
    if (read != nullptr) *read = digits;
    if (!digits) return 0.0;
    // A marker or sign with no exponent digits is dropped: "1.5e+" reads as 1.5.
    if (exponent && !exponentDigits) {
        while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-'))
            number.pop_back();
    }
    const double v = std::strtod(number.c_str(), nullptr);
    // An overflow such as "1e999" gives 0, although *read is already true.
    return std::isfinite(v) ? v : 0.0;
}

// The locale parse runs first, on the text stripped of group separators and spaces, and *ok tells
// whether it succeeded. On failure the untouched text goes to ReadTextAsNumber, so "12abc" returns
// 12 with *ok false; blank text returns 0 with *ok false.
double ReadBoxNumber(const QString& text, const QLocale& locale, bool* ok) {
    QString t = text.trimmed();
    t.remove(locale.groupSeparator());
    t.remove(u' ');
    bool parsed = false;
    const double v = t.isEmpty() ? 0.0 : locale.toDouble(t, &parsed);
    if (ok != nullptr) *ok = parsed;
    return parsed ? v : ReadTextAsNumber(text);
}

double ParsePercentText(const QString& text, bool* readable) {
    double v = 0.0;
    bool read = false;
    // The "%" becomes a space so that ReadTextAsNumber skips it instead of stopping there. A value
    // below 1 is then read as a percent as well: "0.5%" gives 0.005, while "25%" is divided
    // further down and gives 0.25.
    if (const qsizetype at = text.indexOf(u'%'); at >= 0) {
        QString s = text;
        s[at] = u' ';
        v = ReadTextAsNumber(s, &read);
        if (v < 1) v /= 100;
    } else {
        v = ReadTextAsNumber(text, &read);
        // Without a "%", text starting with "0." that reads below 1 is divided here: "0.5" gives
        // 0.005, while ".5" stays 0.5.
        if (text.startsWith(QStringLiteral("0.")) && v < 1) v /= 100;
    }
    // Blank text counts as readable and returns 0; other text with no digits is unreadable and
    // also returns 0.
    if (readable != nullptr) *readable = read || text.trimmed().isEmpty();
    // Any value below 0 or above 100 falls back to 0.25: both "150" and "-5" give 0.25.
    if (v < 0 || v > 100) v = 0.25;
    // Values from 1 to 100 are percents: "25" gives 0.25.
    if (v >= 1) v /= 100;
    return v;
}

}  // namespace cindral
