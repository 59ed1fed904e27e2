/*
 * Checks CellType: which typed or pasted text each kind of cell accepts and the value it stores,
 * how numbers written by the program are kept and rounded for display, grid number formatting and
 * parsing, and how list cells show their items. The accept cases run as one parameterised test.
 * Each case names a type and an input, and for an accepted input gives the stored value's
 * unformatted text.
 */
#include "platform/grid/CellType.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cindral {
namespace {

// Items are stored by index: Standard as 0, One-pay as 1.
const QStringList kLoanTypes{QStringLiteral("Standard"), QStringLiteral("One-pay")};

struct AcceptCase {
    const char* name;
    CellType type;
    const char* input;
    bool accepted;
    const char* valueText;  // the stored value, unformatted
};

// Lets GoogleTest show a failing case as its name and input rather than as raw bytes.
void PrintTo(const AcceptCase& c, std::ostream* out) {
    *out << c.name << " <- \"" << c.input << "\"";
}

class TypedCell : public ::testing::TestWithParam<AcceptCase> {};

// Text(30) keeps the first 30 characters, blanks included. A list takes an item's text in any
// case, or its index. Whole-number cells take 12.0 but not 12.5, and an emptied cell is accepted
// as empty. Separators must group three digits, so 12,5 and 1234,567 fail. Parentheses make a
// figure negative: (500) stores -500, while (5) is refused where the lowest value is 0. A check
// cell stores 1 for 1 and 0 for empty.
TEST_P(TypedCell, AcceptsOnlyWhatItsTypeAllows) {
    const AcceptCase& c = GetParam();
    const auto value = c.type.Accept(QString::fromUtf8(c.input));
    // A rejected input yields no value, so its valueText is never compared.
    ASSERT_EQ(value.has_value(), c.accepted);
    if (value) {
        EXPECT_EQ(c.type.ValueText(*value), QString::fromUtf8(c.valueText));
    }
}

// The cells of the interview's grids and the sheets, with the inputs users type or paste.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCell,
    ::testing::Values(
        AcceptCase{"description", CellType::Text(30), "Delivery van for the new shop floor", true,
                   "Delivery van for the new shop "},
        AcceptCase{"description empty", CellType::Text(30), "", true, ""},
        AcceptCase{"unlimited text", CellType::Text(), "  keeps its blanks  ", true, "  keeps its blanks  "},
        AcceptCase{"loan type by text", CellType::List(kLoanTypes), "One-pay", true, "1"},
        AcceptCase{"loan type any case", CellType::List(kLoanTypes), "standard", true, "0"},
        AcceptCase{"loan type by index", CellType::List(kLoanTypes), "1", true, "1"},
        AcceptCase{"loan type beyond list", CellType::List(kLoanTypes), "2", false, ""},
        AcceptCase{"loan type unknown", CellType::List(kLoanTypes), "Balloon", false, ""},
        AcceptCase{"loan type empty", CellType::List(kLoanTypes), "", false, ""},
        AcceptCase{"month lowest", CellType::Integer(1, 36), "1", true, "1"},
        AcceptCase{"month highest", CellType::Integer(1, 36), "36", true, "36"},
        AcceptCase{"month zero", CellType::Integer(1, 36), "0", false, ""},
        AcceptCase{"month 37", CellType::Integer(1, 36), "37", false, ""},
        AcceptCase{"month fraction", CellType::Integer(1, 36), "12.5", false, ""},
        AcceptCase{"month whole with point", CellType::Integer(1, 36), "12.0", true, "12"},
        AcceptCase{"month emptied", CellType::Integer(1, 36), "", true, ""},
        AcceptCase{"month letters", CellType::Integer(1, 36), "12a", false, ""},
        AcceptCase{"rate", CellType::Number(2, 0, 100), "8", true, "8"},
        AcceptCase{"rate rounded to cents", CellType::Number(2, 0, 100), "8.125", true, "8.13"},
        AcceptCase{"rate top", CellType::Number(2, 0, 100), "100", true, "100"},
        AcceptCase{"rate over", CellType::Number(2, 0, 100), "100.01", false, ""},
        AcceptCase{"rate negative", CellType::Number(2, 0, 100), "-1", false, ""},
        AcceptCase{"payment top", CellType::Number(2, 0, 999999.99), "999,999.99", true, "999999.99"},
        AcceptCase{"payment over", CellType::Number(2, 0, 999999.99), "1,000,000", false, ""},
        AcceptCase{"amount separators", CellType::Integer(0, 99999999, true), "99,999,999", true, "99999999"},
        AcceptCase{"amount over", CellType::Integer(0, 99999999, true), "100000000", false, ""},
        AcceptCase{"amount separator not before three digits", CellType::Integer(0, 99999999, true), "12,5", false, ""},
        AcceptCase{"amount separator after four digits", CellType::Integer(0, 99999999, true), "1234,567", false, ""},
        AcceptCase{"amount blank separators", CellType::Integer(0, 99999999, true), "1 234 567", true, "1234567"},
        AcceptCase{"amount parentheses", CellType::Integer(0, 99999999, true), "(5)", false, ""},
        AcceptCase{"month cell low", CellType::Integer(-99999999, 99999999), "-99999999", true, "-99999999"},
        AcceptCase{"month cell parentheses", CellType::Integer(-99999999, 99999999), "(500)", true, "-500"},
        AcceptCase{"balance negative", CellType::Integer(-999999999, 999999999, true), "-1,500", true, "-1500"},
        AcceptCase{"check ticked", CellType::Check(), "1", true, "1"},
        AcceptCase{"check cleared", CellType::Check(), "", true, "0"},
        AcceptCase{"check nonsense", CellType::Check(), "maybe", false, ""}));

// A value the program writes keeps all its decimals, 313.3637, and only its display is rounded to
// the type's two places; 1000000 lies over the highest value and is refused.
TEST(CellTypeNumbers, ProgramWritesKeepDecimalsAndShowThemRounded) {
    const CellType payment = CellType::Number(2, 0, 999999.99);
    const auto value = payment.AcceptNumber(313.3637);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(payment.ValueText(*value), QStringLiteral("313.3637"));
    EXPECT_EQ(payment.Display(*value, QLocale::c()), QStringLiteral("313.36"));
    EXPECT_FALSE(payment.AcceptNumber(1000000).has_value());

    // Whole-number cells take the nearest whole number, halves away from zero.
    EXPECT_EQ(CellType::Integer(-99, 99).ValueText(*CellType::Integer(-99, 99).AcceptNumber(12.5)),
              QStringLiteral("13"));
    EXPECT_EQ(CellType::Integer(-99, 99).ValueText(*CellType::Integer(-99, 99).AcceptNumber(-12.5)),
              QStringLiteral("-13"));
    // A two-item list has no item 2, and a NaN fits no range.
    EXPECT_FALSE(CellType::List(kLoanTypes).AcceptNumber(2).has_value());
    EXPECT_FALSE(CellType::Integer(0, 10).AcceptNumber(std::nan("")).has_value());
}

TEST(CellTypeNumbers, FormatsWithFixedDecimalsAndSeparators) {
    const QLocale c = QLocale::c();
    // 1.005 has no exact double and its nearest one lies just below it, yet 1.01 is expected;
    // -0.004 rounds to zero with no minus sign.
    EXPECT_EQ(FormatGridNumber(1.005, 2, false, c), QStringLiteral("1.01"));
    EXPECT_EQ(FormatGridNumber(-0.004, 2, false, c), QStringLiteral("0.00"));
    EXPECT_EQ(FormatGridNumber(1234567, 0, true, c), QStringLiteral("1,234,567"));
    EXPECT_EQ(FormatGridNumber(-1500, 0, true, c), QStringLiteral("-1,500"));
    EXPECT_EQ(FormatGridNumber(999, 0, true, c), QStringLiteral("999"));
    // Halves go away from zero here too: 0.5 gives 1 and -2.5 gives -3.
    EXPECT_EQ(FormatGridNumber(0.5, 0, false, c), QStringLiteral("1"));
    EXPECT_EQ(FormatGridNumber(-2.5, 0, false, c), QStringLiteral("-3"));
}

// A pasted figure may carry a money sign: the plan's, not the desktop's, is the one to expect,
// so any sign before it is passed over, on any desktop.
TEST(CellTypeNumbers, AMoneySignBeforeAFigureIsPassedOverWhateverTheDesktop) {
    // The desktop default is saved and put back at the end; every check is an EXPECT, so a failure
    // does not skip the restore.
    const QLocale before;
    for (const QLocale& desktop :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        SCOPED_TRACE(desktop.name().toStdString());
        QLocale::setDefault(desktop);
        // Dollar, pound and euro signs, each tried before the figure alone and inside parentheses.
        for (const char16_t sign : {u'$', u'\u00a3', u'\u20ac'}) {
            const QString money = QString(QChar(sign)) + QStringLiteral("1500");
            EXPECT_EQ(ParseGridNumber(money), 1500.0) << money.toStdString();
            EXPECT_EQ(ParseGridNumber(QStringLiteral("(") + money + QStringLiteral(")")), -1500.0);
        }
        // Only one sign before the figure is passed over: two signs, or a currency after the
        // figure, leave no number.
        EXPECT_FALSE(ParseGridNumber(QStringLiteral("$$1500")).has_value());
        EXPECT_FALSE(ParseGridNumber(QStringLiteral("1500 kr")).has_value());
    }
    QLocale::setDefault(before);
}

// ListFromTabs splits its items at tabs; a new list cell holds item 0 and shows Repayment, while a
// new number cell shows nothing.
TEST(CellTypeDisplay, ListsShowTheirItemAndNewCellsHoldTheFirst) {
    const CellType uk = CellType::ListFromTabs(QStringLiteral("Repayment\tInterest Only"));
    EXPECT_EQ(uk.Items().size(), 2);
    EXPECT_EQ(uk.Display(uk.Initial()), QStringLiteral("Repayment"));
    EXPECT_EQ(uk.Display(CellValue::OfNumber(1)), QStringLiteral("Interest Only"));
    EXPECT_TRUE(CellType::Number(2, 0, 1).Display(CellType::Number(2, 0, 1).Initial()).isEmpty());
}

}  // namespace
}  // namespace cindral
