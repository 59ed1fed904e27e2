#pragma once

#include "model/Currency.h"

#include <QLocale>
#include <QString>

namespace cindral {

// Formats a number through a display mask, as the windows and reports write their amounts:
//   "0" a digit always shown, "#" a digit shown when significant, "." the decimal point,
//   "," between digit placeholders: thousands separators, "%" multiplies by 100 and shows
//   itself, anything else (blanks, "(", ")", "$", text in double quotes, a character after
//   "\") is shown as it stands.
// Up to three sections separated by ";": positive and zero; negative (shown without a minus
// sign, so "(0)" writes parentheses); zero. With one section a negative number gets a leading
// "-". Rounding is to the mask's decimals, halves away from zero. Separators and the decimal
// point are the locale's.
//   FormatNumber(-1234, "##,###,##0 ;(##,###,##0)") == "(1,234)"
//   FormatNumber(1234, "##,###,##0 ;(##,###,##0)")  == "1,234 "
//   FormatNumber(0.15, "#,###,##0.00%")             == "15.00%"
QString FormatNumber(double value, const QString& mask, const QLocale& locale = QLocale());
// The same for money, exactly (no floating point).
QString FormatNumber(Currency value, const QString& mask, const QLocale& locale = QLocale());

// A text read as a number the way typed answers are read: the number formed by the text's
// leading characters (blanks anywhere are skipped; a sign, digits, one ".", an exponent);
// 0 when there is none. A thousands separator ends the number ("1,234" reads 1).
double ReadTextAsNumber(const QString& text, bool* read = nullptr);

// A number box's text read as a number: a text that is as a whole a number in the locale's
// format, thousands separators included, gives that number; otherwise ReadTextAsNumber.
// ok (when given) is false only for an empty text or one that is no locale number.
double ReadBoxNumber(const QString& text, const QLocale& locale = QLocale(), bool* ok = nullptr);

// A typed percentage as a fraction: "25", "25%" and "0.25"... see the table of cases in the
// tests. "25" and "25%" give 0.25; "0.5%" and "0.5" give 0.005 (a typed fraction below 1
// starting "0." is taken as a percentage); ".5" gives 0.5; 100 gives 1; a value below 0 or
// above 100 gives 0.25; an empty text gives 0. readable (when given) is false for a text from
// which no number can be read at all ("abc2.5", "%"), which the pages refuse.
double ParsePercentText(const QString& text, bool* readable = nullptr);

}  // namespace cindral
