/*
 * Drives the functions dialog offscreen through its four options, the percentage box, OK, Escape
 * and F1. Each test opens a fresh, active dialog from the fixture with a starting choice,
 * percentage and a flag that disables growth. It then reads the outcome back through Choice,
 * Percent and Cancelled. Refusals go to a fake message service so they can be counted, and the
 * help callback stores the id it is given.
 */
#include "sheets/FunctionsDialog.h"

#include "platform/services/fakes/FakeMessageService.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace cindral {
namespace {

struct FunctionsDialogTest : ::testing::Test {
    FakeMessageService messages;
    int helpAsked = 0;
    // The help callback keeps the last id passed, so the F1 test can compare it with the 21 given
    // at construction.
    std::unique_ptr<FunctionsDialog> Open(int choice, int percent, bool growthDisabled) {
        auto d = std::make_unique<FunctionsDialog>(
            choice, percent, growthDisabled, messages, [this](int id) { helpAsked = id; }, 21);
        EXPECT_TRUE(testing::ActivateWindow(*d));
        return d;
    }
};

TEST_F(FunctionsDialogTest, OpensOnTheLastChoiceAndPercentage) {
    auto d = Open(2, -5, false);
    EXPECT_EQ(d->windowTitle(), "Functions");
    EXPECT_TRUE(d->Option(2)->isChecked());
    EXPECT_EQ(d->PercentBox()->currentText(), "-5");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(d->Option(i)->isEnabled()) << i;
    EXPECT_TRUE(d->Cancelled());  // until OK
}

// With the flag set, a starting choice of 0 or 3 falls back to option 1, and both of those options
// are disabled. A starting choice of 2 stays as given.
TEST_F(FunctionsDialogTest, WithoutABlockGrowthAndRepeatAreDisabledAndRaiseTakesTheirPlace) {
    for (int choice : {0, 3}) {
        auto d = Open(choice, 10, true);
        EXPECT_TRUE(d->Option(1)->isChecked()) << choice;
        EXPECT_FALSE(d->Option(0)->isEnabled());
        EXPECT_FALSE(d->Option(3)->isEnabled());
        EXPECT_TRUE(d->PercentBox()->isEnabled());
    }
    auto lower = Open(2, 10, true);
    EXPECT_TRUE(lower->Option(2)->isChecked());
}

// Choice 3 opens with the percentage box and its label disabled; picking option 1 enables the box
// and moves the focus into it.
TEST_F(FunctionsDialogTest, RepeatDisablesThePercentage) {
    auto d = Open(3, 10, false);
    EXPECT_FALSE(d->PercentBox()->isEnabled());
    EXPECT_FALSE(d->PercentLabel()->isEnabled());
    d->Option(1)->click();
    EXPECT_TRUE(d->PercentBox()->isEnabled());
    EXPECT_TRUE(d->PercentBox()->hasFocus());
}

// The starting text 10 is selected, so typing replaces it. The keys 2, 5 and 7 are taken and x is
// refused, and the box holds at most three digits, leaving 257. OK then stores 257 with choice 0.
TEST_F(FunctionsDialogTest, TypingReplacesTheSelectedPercentageAndOkConfirms) {
    auto d = Open(1, 10, false);
    QLineEdit* edit = d->PercentBox()->lineEdit();
    ASSERT_TRUE(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, "25x7");  // the "x" is refused with a beep
    EXPECT_EQ(edit->text(), "257");
    QTest::keyClick(edit, Qt::Key_8);  // a fourth digit is refused
    EXPECT_EQ(edit->text(), "257");
    d->Option(0)->click();
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->Cancelled());
    EXPECT_EQ(d->Choice(), 0);
    EXPECT_EQ(d->Percent(), 257);
}

// setEditText bypasses the keystroke filter, so these texts reach OK unchecked. An empty box is
// stored as 0, while 5000 raises one message and leaves the dialog open and still cancelled.
TEST_F(FunctionsDialogTest, OkWithAnEmptyBoxStoresZeroAndAnOversizedPasteIsRefused) {
    auto d = Open(1, 10, false);
    d->PercentBox()->setEditText(QString());
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    EXPECT_EQ(d->Percent(), 0);
    EXPECT_FALSE(d->Cancelled());

    auto pasted = Open(1, 10, false);
    pasted->PercentBox()->setEditText(QStringLiteral("5000"));
    QTest::mouseClick(pasted->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(pasted->isVisible());
    EXPECT_TRUE(pasted->Cancelled());
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, "Cindral");
}

// F1 reports the id given at construction. Escape rejects, so the 40 set before it is dropped and
// Percent stays at the starting 10.
TEST_F(FunctionsDialogTest, CancelEscapeAndHelp) {
    auto d = Open(1, 10, false);
    QTest::keyClick(d.get(), Qt::Key_F1);
    EXPECT_EQ(helpAsked, 21);
    d->PercentBox()->setEditText(QStringLiteral("40"));
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(d->Cancelled());
    EXPECT_EQ(d->Percent(), 10);
}

}  // namespace
}  // namespace cindral
