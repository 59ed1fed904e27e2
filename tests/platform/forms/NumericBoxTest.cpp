/*
 * Tests number boxes: QLineEdit widgets given a mask through their control tag and attached with
 * AttachNumberBox, shown offscreen and driven by synthetic keys, paste and setText. The mask
 * decides how digits are grouped as they are typed, how many digits the box takes and how text set
 * from outside is rewritten. NumericBoxEvent passes named events such as focus and key presses to
 * the same handling, with the key passed by reference so the handler can consume it. A box without
 * a tag behaves as a plain line edit that selects on focus.
 */
#include "UsLocale.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/NumericBox.h"
#include "platform/services/fakes/FakeMessageService.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::kUs;

// A number box on screen (offscreen), as a page shows it.
class NumberBox : public ::testing::Test {
protected:
    void SetUp() override {
        // The mask holds ten digits in groups of three and is written on the box as its control
        // tag.
        SetControlTag(&box, QStringLiteral("#,###,###,##0"));
        AttachNumberBox(&box, kUs);
        box.show();
    }
    void Type(const QString& keys) {
        for (const QChar c : keys) {
            // Key code 0 with a text makes each event a typed character, the path digits and
            // letters take from a keyboard.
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
    // The cursor stays at the end after the separator is inserted, and "1,234" has five
    // characters.
    EXPECT_EQ(box.cursorPosition(), 5);
    EXPECT_FALSE(box.hasSelectedText());
    Backspace();
    // Deleting the last digit regroups the rest, so the separator goes too.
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
    ASSERT_EQ(box.text(), "1,234,567,890");          // 13 characters: the mask's length
    EXPECT_EQ(box.selectedText(), "1,234,567,890");  // a changed text is selected
    box.end(false);
    // With the mask's 13 characters filled, a further digit is dropped and the text is unchanged.
    Type(QStringLiteral("5"));
    EXPECT_EQ(box.text(), "1,234,567,890");
}

// What is pasted into a box, or set by the program, reaches the box whole: a longer text than
// the box's length takes the clipboard's number, and a number the mask cannot hold is refused
// with a message while the box keeps its value.
TEST(NumberBoxEntry, PastedAndSetTextIsReadWholeOrRefused) {
    enum class How { Paste, Set };
    struct Case {
        const char* why;
        const char* mask;
        How how;
        const char* input;
        const char* clipboard;  // for Set: what the clipboard holds meanwhile
        const char* shows;
        bool refused;
    };
    // The maximum length set below is the mask's length plus one: 12 for "###,###,##0", which
    // holds nine digits. Text longer than that is replaced by the clipboard's number, which for a
    // paste is the pasted text itself. Either way a number with more digits than the mask holds is
    // refused, as "1234567890" is with ten.
    const Case cases[] = {
        {"paste too many digits", "###,###,##0", How::Paste, "1234567890123", nullptr, "5", true},
        {"paste that fits", "###,###,##0", How::Paste, "123456789", nullptr, "123,456,789", false},
        {"paste with separators", "###,###,##0", How::Paste, "12,345", nullptr, "12,345", false},
        {"paste one digit too many", "###,###,##0", How::Paste, "1234567890", nullptr, "5", true},
        {"paste the most the mask holds", "#,###,###,##0", How::Paste, "9999999999", nullptr, "9,999,999,999", false},
        {"set a short text", "###,###,##0", How::Set, "98765", "", "98,765", false},
        {"set a long text: the clipboard's number", "###,###,##0", How::Set, "1234567890123", "4321", "4,321", false},
        {"set a long text, empty clipboard", "###,###,##0", How::Set, "1234567890123", "", "0", false},
        {"set a long text, clipboard too large", "###,###,##0", How::Set, "1234567890123", "77777777777", "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FakeMessageService messages;
        QLineEdit box;
        SetControlTag(&box, QString::fromLatin1(c.mask));
        box.setMaxLength(static_cast<int>(qstrlen(c.mask)) + 1);  // as the pages set it
        AttachNumberBox(&box, kUs, &messages);
        box.show();
        // Every case starts from 5, which a refused entry must leave showing.
        box.setText(QStringLiteral("5"));
        ASSERT_EQ(box.text(), "5");
        if (c.how == How::Paste) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.input));
            box.selectAll();
            box.paste();
        } else {
            QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
            box.setText(QString::fromLatin1(c.input));
        }
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shows));
        // Each refusal raises exactly one message, and an accepted entry raises none.
        ASSERT_EQ(messages.Count(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(messages.Last().Title, "Cindral");
            EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("too large")))
                << messages.Last().Text.toStdString();
        }
    }
}

TEST_F(NumberBox, TextSetFromOutsideIsWrittenThroughTheMask) {
    box.setText(QStringLiteral("98765"));
    EXPECT_EQ(box.text(), "98,765");
    // A masked box is right-aligned.
    EXPECT_EQ(box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(NumberBox, FocusWritesTheValueAndSelectsIt) {
    // With signals blocked the attached handling sees no change, so the formatting checked below
    // comes from the focus event alone.
    box.blockSignals(true);
    box.setText(QStringLiteral("4500"));
    box.blockSignals(false);
    int key = 0;
    // key carries the key code in and may be cleared by the handler; a focus event passes 0.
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
    // On an empty box the handler sets key to 0, taking the backspace so nothing else acts on it.
    EXPECT_EQ(key, 0);
}

TEST(PlainBox, WithoutAMaskFocusSelectsAndTypingWorks) {
    QLineEdit box;
    // Without a control tag there is no mask, so letters are taken and focus only selects the
    // text.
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
