#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace cindral {

enum class CellKind { Text, List, WholeNumber, Number, Check };

// What a cell holds: a text, or a number (list index, check 0/1, whole or decimal number),
// or nothing.
struct CellValue {
    QString Text;
    double Number = 0;
    bool HasNumber = false;

    static CellValue OfText(const QString& text) { return {text, 0, false}; }
    static CellValue OfNumber(double number) { return {{}, number, true}; }
    static CellValue Empty() { return {}; }
    bool operator==(const CellValue&) const = default;
};

// The type of a cell: which values it accepts and how it shows them.
class CellType {
public:
    // Text of at most maxLength characters (0: no limit); longer text is cut.
    static CellType Text(int maxLength = 0);
    // A drop-down list; the value is the 0-based index of the chosen item. A new list cell
    // holds 0, so it shows the first item until it is filled.
    static CellType List(const QStringList& items);
    // The items given as one text with a tab between them.
    static CellType ListFromTabs(const QString& tabSeparated);
    // A whole number from minimum to maximum.
    static CellType Integer(double minimum, double maximum, bool thousandsSeparators = false);
    // A number with that many decimals from minimum to maximum. Pasted input is rounded to
    // the decimals and typed input with more is refused; values the program writes are kept
    // and only shown rounded.
    static CellType Number(int decimals, double minimum, double maximum, bool thousandsSeparators = false);
    // A check box: 1 checked, 0 unchecked.
    static CellType Check();

    CellType() = default;
    CellKind Kind() const { return kind_; }
    int MaxLength() const { return maxLength_; }
    const QStringList& Items() const { return items_; }
    double Minimum() const { return minimum_; }
    double Maximum() const { return maximum_; }
    int Decimals() const { return decimals_; }
    bool ThousandsSeparators() const { return separators_; }
    // A whole or decimal number cell.
    bool IsNumber() const { return kind_ == CellKind::WholeNumber || kind_ == CellKind::Number; }
    bool operator==(const CellType&) const = default;

    // The value that user input (typed or pasted) becomes, or nothing when the cell refuses
    // it. Numbers are read as ParseGridNumber reads them, whatever the desktop's settings; an
    // empty input empties a number cell. A list accepts an item's text or its index.
    std::optional<CellValue> Accept(const QString& input) const;
    // As Accept, for a figure the user typed into the cell: one with more decimals than the
    // cell holds is refused, never rounded, so that what is stored is what was typed.
    std::optional<CellValue> AcceptTyped(const QString& input) const;
    // The value a program write becomes: as Accept, but a number keeps its decimals.
    std::optional<CellValue> AcceptNumber(double number) const;
    // The value of a cell of this type with nothing in it.
    CellValue Initial() const;
    // The text the cell shows.
    QString Display(const CellValue& value, const QLocale& locale = QLocale()) const;
    // The value unformatted: the text, or the number as "-1234.5" (no grouping, "." as the
    // decimal point), or empty text when the cell is empty.
    QString ValueText(const CellValue& value) const;
    // What a number cell takes, for the message when an entry is refused: "Enter a whole
    // number from -99,999,999 to 99,999,999." (empty for other kinds). The figures are written
    // as they are typed, on every desktop.
    QString EntryHint() const;

private:
    CellKind kind_ = CellKind::Text;
    int maxLength_ = 0;
    QStringList items_;
    double minimum_ = 0;
    double maximum_ = 0;
    int decimals_ = 0;
    bool separators_ = false;
};

// A number written with a fixed number of decimals, the last one rounded half away from
// zero, with or without the locale's thousands separators.
QString FormatGridNumber(double value, int decimals, bool thousandsSeparators, const QLocale& locale = QLocale());

// Reads a number as users type it, the same on every desktop: "." is the decimal point, and a
// comma or a blank may separate the whole part's groups of three digits ("2,500" but not
// "12,5"); a leading minus or parentheses for negatives, a money sign before the figure.
// Nothing when the text is not such a number.
std::optional<double> ParseGridNumber(const QString& text);

}  // namespace cindral
