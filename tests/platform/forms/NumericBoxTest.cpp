#include "platform/forms/ChildWindow.h"
#include "platform/forms/NumericBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace cindral {
namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// A number box on screen (offscreen), as a page shows it.
class NumberBox : public ::testing::Test {
protected:
    void SetUp() override {
        SetControlTag(&box, QStringLiteral("#,###,###,##0"));
        AttachNumberBox(&box, kUs);
        box.show();
    }
    void Type(const QString& keys) {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&box, &press);
        }
    }
    void Backspace() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
    }
    QLineEdit box;
};

TEST_F(NumberBox, DigitsMoveTheSeparatorsAsTheyAreTyped) {
    box.setText(QString());
    box.selectAll();
    Type(QStringLiteral("1234"));
    EXPECT_EQ(box.text(), "1,234");
    EXPECT_EQ(box.cursorPosition(), 5);
    EXPECT_FALSE(box.hasSelectedText());
    Backspace();
    EXPECT_EQ(box.text(), "123");
}

TEST_F(NumberBox, TypingOverTheWholeSelectedTextReplacesIt) {
    Type(QStringLiteral("1234"));
    box.selectAll();
    Type(QStringLiteral("7"));
    EXPECT_EQ(box.text(), "7");
}

TEST_F(NumberBox, IgnoresLettersColonAndMinus) {
    box.setText(QStringLiteral("12"));
    Type(QStringLiteral("a:-Z"));
    EXPECT_EQ(box.text(), "12");
}

TEST_F(NumberBox, StopsTakingDigitsOneShortOfItsMaximumLength) {
    box.setText(QStringLiteral("1234567890"));
    ASSERT_EQ(box.text(), "1,234,567,890");  // 13 characters: the mask's length
    EXPECT_EQ(box.selectedText(), "1,234,567,890");  // a changed text is selected
    box.end(false);
    Type(QStringLiteral("5"));
    EXPECT_EQ(box.text(), "1,234,567,890");
    EXPECT_EQ(box.maxLength(), 14);
}

TEST_F(NumberBox, TextSetFromOutsideIsWrittenThroughTheMask) {
    box.setText(QStringLiteral("98765"));
    EXPECT_EQ(box.text(), "98,765");
    EXPECT_EQ(box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(NumberBox, FocusWritesTheValueAndSelectsIt) {
    box.blockSignals(true);
    box.setText(QStringLiteral("4500"));
    box.blockSignals(false);
    int key = 0;
    NumericBoxEvent(box, QStringLiteral("gotfocus"), key, kUs);
    EXPECT_EQ(box.text(), "4,500");
    EXPECT_EQ(box.selectedText(), "4,500");
}

TEST_F(NumberBox, BackspaceOnAnEmptyBoxChangesNothing) {
    box.blockSignals(true);
    box.setText(QString());
    box.blockSignals(false);
    int key = 8;
    NumericBoxEvent(box, QStringLiteral("KeyPress"), key, kUs);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(key, 0);
}

TEST(PlainBox, WithoutAMaskFocusSelectsAndTypingWorks) {
    QLineEdit box;
    AttachNumberBox(&box, kUs);
    box.show();
    box.setText(QStringLiteral("15.00%"));
    int key = 0;
    NumericBoxEvent(box, QStringLiteral("GotFocus"), key, kUs);
    EXPECT_EQ(box.selectedText(), "15.00%");
    box.deselect();
    box.end(false);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(box.text(), "15.00%x");
}

}  // namespace
}  // namespace cindral
