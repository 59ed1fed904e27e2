/*
 * Turns what users type or paste, and numbers the program writes, into cell values by cell kind,
 * and turns values back into text. Accept and AcceptTyped read figures with ParseGridNumber, which
 * takes one fixed notation whatever the locale. They then round with RoundHalfAwayFromZero and
 * check the range with a small tolerance. AcceptNumber skips the parsing, and for decimal cells
 * the rounding. Display formats in the given locale, while ValueText and EntryHint use locale-free
 * forms that read the same on every desktop.
 */
#include "platform/grid/CellType.h"

#include <QRegularExpression>

#include <cmath>

namespace cindral {

namespace {

// Below this, two numbers of a cell count as equal (cells hold at most a few decimals).
constexpr double kTolerance = 1e-9;

// Scales to the wanted decimals, rounds and scales back. Worked: 1.005 at 2 decimals scales to
// 100.4999…, the 1e-7 nudge in the value's own sign lifts it past 100.5, and the result is 1.01;
// -1.005 gives -1.01.
double RoundHalfAwayFromZero(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // The nudge keeps a decimal half such as 1.005, stored a hair below its true value,
    // rounding the way it is written.
    return std::round(scaled + std::copysign(1e-7, scaled)) / scale;
}

bool IsWhole(double value) {
    return std::fabs(value - std::round(value)) < kTolerance;
}

// Inclusive at both ends, each widened by kTolerance so that a bound reached through rounding is
// not refused.
bool InRange(double value, double minimum, double maximum) {
    return value >= minimum - kTolerance && value <= maximum + kTolerance;
}

// Digits after the decimal point, trailing zeros not counted: "12.50" has one.
int FractionDigits(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    QString digits;
    // Non-digits after the point, such as a closing parenthesis, are skipped; "3." and "7" have no
    // fraction digits.
    for (qsizetype i = point + 1; i < text.size(); ++i) {
        if (text[i].isDigit()) digits += text[i];
    }
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return static_cast<int>(digits.size());
}

// Shortest plain form to six decimals: 1234.5 gives "1234.5", 2 gives "2", and -0.0000001 gives
// "0" rather than "-0".
QString Canonical(double value) {
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

}  // namespace

// Rounds the magnitude and puts the minus back at the end, so -0.004 at 2 decimals gives "0.00",
// not "-0.00".
QString FormatGridNumber(double value, int decimals, bool thousandsSeparators, const QLocale& locale) {
    const double rounded = RoundHalfAwayFromZero(std::fabs(value), decimals);
    const QString plain = QString::number(rounded, 'f', decimals);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    if (thousandsSeparators) {
        const QString separator = locale.groupSeparator();
        // Inserts a separator every three digits from the right: "1234567" takes one at 4, then
        // one at 1, giving "1,234,567".
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, separator);
    }
    QString text = whole;
    if (decimals > 0) text += locale.decimalPoint() + fraction;
    const bool negative = value < 0 && rounded != 0;
    return negative ? QStringLiteral("-") + text : text;
}

std::optional<double> ParseGridNumber(const QString& text) {
    QString s = text.trimmed();
    bool negative = false;
    // Parentheses and a leading minus each flip the sign, so "(5)" reads as -5 and "(-5)" as 5.
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    if (s.startsWith(QLatin1Char('-'))) {
        negative = !negative;
        s = s.mid(1).trimmed();
    } else if (s.startsWith(QLatin1Char('+'))) {
        s = s.mid(1).trimmed();
    }
    // A money sign before the figure is passed over, whichever it is: the plan's own sign is not
    // the desktop's, and a figure copied from elsewhere may carry either.
    if (!s.isEmpty() && s.front().category() == QChar::Symbol_Currency) s = s.mid(1).trimmed();
    // Digits of the whole part in groups: a separator (a comma or a blank) stands only between
    // groups, the first of one to three digits and each later one of exactly three.
    QString plain;
    plain.reserve(s.size());
    qsizetype i = 0;
    int groupDigits = 0;
    bool grouped = false;
    // Copies each digit of the whole part as its ASCII digit, so digits of other scripts read the
    // same. Worked: "1,234.5" gives groups 1 and 234 and plain "1234.5"; "12,5" ends on a group of
    // one and is refused.
    for (; i < s.size() && s[i] != QLatin1Char('.'); ++i) {
        const QChar c = s[i];
        if (c.isDigit()) {
            plain += QChar(u'0' + c.digitValue());
            ++groupDigits;
        } else if (c == QLatin1Char(',') || c.isSpace()) {
            // Refuses a separator that comes first or doubled, one after a group of four or more,
            // and one after a later group that is not exactly three digits.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)) return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    // The last group is checked too once separators were used: "1,23" is refused.
    if (grouped && groupDigits != 3) return std::nullopt;
    if (i < s.size()) {
        plain += QLatin1Char('.');
        for (++i; i < s.size(); ++i) {
            if (!s[i].isDigit()) return std::nullopt;
            plain += QChar(u'0' + s[i].digitValue());
        }
    }
    // Requires at least one digit, so "", "." and a lone sign give nothing.
    static const QRegularExpression numberPattern(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!numberPattern.match(plain).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

CellType CellType::Text(int maxLength) {
    CellType type;
    type.kind_ = CellKind::Text;
    type.maxLength_ = qMax(0, maxLength);
    return type;
}

CellType CellType::List(const QStringList& items) {
    CellType type;
    type.kind_ = CellKind::List;
    type.items_ = items;
    return type;
}

// Every tab splits, so a trailing tab adds an empty item.
CellType CellType::ListFromTabs(const QString& tabSeparated) {
    return List(tabSeparated.split(QLatin1Char('\t')));
}

CellType CellType::Integer(double minimum, double maximum, bool thousandsSeparators) {
    CellType type;
    type.kind_ = CellKind::WholeNumber;
    type.minimum_ = minimum;
    type.maximum_ = maximum;
    type.separators_ = thousandsSeparators;
    return type;
}

// Built on Integer and then made a decimal kind, with decimals held to 0 through 8. Integer leaves
// decimals_ at 0, so a whole-number cell rounds to no decimals.
CellType CellType::Number(int decimals, double minimum, double maximum, bool thousandsSeparators) {
    CellType type = Integer(minimum, maximum, thousandsSeparators);
    type.kind_ = CellKind::Number;
    type.decimals_ = qBound(0, decimals, 8);
    return type;
}

CellType CellType::Check() {
    CellType type;
    type.kind_ = CellKind::Check;
    return type;
}

std::optional<CellValue> CellType::Accept(const QString& input) const {
    switch (kind_) {
        case CellKind::Text:
            return CellValue::OfText(maxLength_ > 0 ? input.left(maxLength_) : input);
        case CellKind::List: {
            // An item's text matches regardless of case, and the first match wins. Any other entry
            // is read as a figure and checked as an index by AcceptNumber, so "2" picks the third
            // item.
            const QString wanted = input.trimmed();
            for (qsizetype i = 0; i < items_.size(); ++i) {
                if (items_[i].compare(wanted, Qt::CaseInsensitive) == 0) return CellValue::OfNumber(double(i));
            }
            const auto index = ParseGridNumber(wanted);
            if (!index) return std::nullopt;
            return AcceptNumber(*index);
        }
        case CellKind::Check: {
            const QString wanted = input.trimmed().toLower();
            // Case does not count, so "X" and "TRUE" tick the box; any other entry is refused.
            if (wanted.isEmpty() || wanted == QLatin1String("0") || wanted == QLatin1String("false")) {
                return CellValue::OfNumber(0);
            }
            if (wanted == QLatin1String("1") || wanted == QLatin1String("true") || wanted == QLatin1String("x")) {
                return CellValue::OfNumber(1);
            }
            return std::nullopt;
        }
        case CellKind::WholeNumber:
        case CellKind::Number: {
            // An empty entry skips the range check, so it empties the cell even when 0 lies
            // outside the range.
            if (input.trimmed().isEmpty()) return CellValue::Empty();
            const auto number = ParseGridNumber(input);
            if (!number) return std::nullopt;
            // A whole-number cell refuses "2.5" rather than rounding it. A decimal cell rounds
            // first, so "1.005" at 2 decimals is range-checked and stored as 1.01.
            if (kind_ == CellKind::WholeNumber && !IsWhole(*number)) return std::nullopt;
            const double rounded = RoundHalfAwayFromZero(*number, decimals_);
            if (!InRange(rounded, minimum_, maximum_)) return std::nullopt;
            return CellValue::OfNumber(rounded);
        }
    }
    return std::nullopt;
}

std::optional<CellValue> CellType::AcceptTyped(const QString& input) const {
    // FractionDigits ignores trailing zeros, so "12.50" passes in a one-decimal cell while "12.55"
    // is refused.
    if (IsNumber() && FractionDigits(input) > decimals_) return std::nullopt;
    return Accept(input);
}

std::optional<CellValue> CellType::AcceptNumber(double number) const {
    if (!std::isfinite(number)) return std::nullopt;
    switch (kind_) {
        case CellKind::Text:
            return CellValue::OfText(Canonical(number));
        case CellKind::List:
            // Takes a non-negative whole number no higher than the last index; a list with no
            // items takes any such number. Rounding removes tolerance left-overs.
            if (!IsWhole(number) || number < 0) return std::nullopt;
            if (!items_.isEmpty() && number > double(items_.size() - 1) + kTolerance) return std::nullopt;
            return CellValue::OfNumber(std::round(number));
        case CellKind::Check:
            return CellValue::OfNumber(number != 0 ? 1 : 0);
        case CellKind::WholeNumber: {
            // Unlike Accept, a fraction is rounded here rather than refused: 2.5 becomes 3.
            const double rounded = RoundHalfAwayFromZero(number, 0);
            if (!InRange(rounded, minimum_, maximum_)) return std::nullopt;
            return CellValue::OfNumber(rounded);
        }
        case CellKind::Number:
            // Kept at full precision; only Display rounds it.
            if (!InRange(number, minimum_, maximum_)) return std::nullopt;
            return CellValue::OfNumber(number);
    }
    return std::nullopt;
}

CellValue CellType::Initial() const {
    // List and check cells start at 0, showing the first item or an unticked box.
    if (kind_ == CellKind::List || kind_ == CellKind::Check) return CellValue::OfNumber(0);
    return CellValue::Empty();
}

QString CellType::Display(const CellValue& value, const QLocale& locale) const {
    switch (kind_) {
        case CellKind::Text:
            return value.Text;
        case CellKind::List: {
            // An empty value, or an index outside the items, shows as blank.
            const auto index = static_cast<qsizetype>(value.Number);
            return value.HasNumber && index >= 0 && index < items_.size() ? items_[index] : QString();
        }
        case CellKind::Check:
            return {};
        case CellKind::WholeNumber:
        case CellKind::Number:
            return value.HasNumber ? FormatGridNumber(value.Number, decimals_, separators_, locale) : QString();
    }
    return {};
}

QString CellType::EntryHint() const {
    // The C locale writes "," grouping and a "." decimal point whatever the desktop uses, matching
    // what ParseGridNumber reads.
    const QLocale locale = QLocale::c();
    if (kind_ != CellKind::WholeNumber && kind_ != CellKind::Number) return {};
    const int decimals = kind_ == CellKind::WholeNumber ? 0 : decimals_;
    const QString from = FormatGridNumber(minimum_, decimals, true, locale);
    const QString to = FormatGridNumber(maximum_, decimals, true, locale);
    if (decimals == 0) return QStringLiteral("Enter a whole number from %1 to %2.").arg(from, to);
    return QStringLiteral("Enter a number from %1 to %2, with at most %3 decimals.").arg(from, to).arg(decimals);
}

QString CellType::ValueText(const CellValue& value) const {
    if (kind_ == CellKind::Text) return value.Text;
    // Canonical writes at most six decimals.
    return value.HasNumber ? Canonical(value.Number) : QString();
}

}  // namespace cindral
