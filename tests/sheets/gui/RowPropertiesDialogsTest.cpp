/*
 * Exercises the two row-properties dialogs: the income one edits a sales row's description and its
 * three costs, and the expense one edits only the description. The income fixture starts from a
 * row in dollars with price 2, material cost 0.25 and labor cost 0.1, and opens the dialog on it
 * as row 7. Text is typed with real keystrokes so that the focus-out checks on the cost boxes run.
 * Results are read back from the row, which the dialog writes through its reference, and from
 * RowHeaderText; refusals are counted by the fake message service.
 */
#include "sheets/RowPropertiesDialogs.h"

#include "model/PlanRecord.h"

#include "platform/services/fakes/FakeMessageService.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace cindral {
namespace {

Currency Money(const char* text) {
    return Currency::Parse(text);
}

// InDollars of -1 marks a row whose costs are shown as percents of the price; 0 marks a row in
// units.
struct SalePropTest : ::testing::Test {
    FakeMessageService messages;
    SalesCategory row;
    SalePropTest() {
        row.InDollars = -1;
        row.UnitPrice = Money("2");
        row.MaterialCost = Money("0.25");
        row.LaborCost = Money("0.1");
    }
    // Each call builds a separate dialog on the same row, so values stored by OK in one call are
    // seen by the next.
    std::unique_ptr<IncomeRowDialog> Open(const QString& header, const QString& country = QString()) {
        auto d = std::make_unique<IncomeRowDialog>(row, 7, header, country, messages, HelpOpener());
        EXPECT_TRUE(testing::ActivateWindow(*d));
        return d;
    }
    // Tab focus and a full selection make the typed text replace the box's contents, as a user
    // tabbing in would.
    static void TypeInto(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

// The header splits into the two-digit number for the title and the description for the box. With
// a price of 2, material 0.25 shows as 25.00% and labor 0.1 as 10.00%; other cost is unset and
// shows 0.00%.
TEST_F(SalePropTest, OpensWithTheRowsValues) {
    auto d = Open(QStringLiteral("07. Retail sales"));
    EXPECT_EQ(d->windowTitle(), "Row Properties [07]");
    EXPECT_EQ(d->DescriptionBox()->text(), "Retail sales");
    EXPECT_TRUE(d->DescriptionBox()->hasFocus());
    EXPECT_EQ(d->CostCaption()->text(), "Percent of sales:");
    EXPECT_EQ(d->CostBox(0)->text(), "25.00%");
    EXPECT_EQ(d->CostBox(1)->text(), "10.00%");
    EXPECT_EQ(d->CostBox(2)->text(), "0.00%");
    EXPECT_EQ(d->LaborLabel()->text(), "Labor");
    // A country of UK switches the label to that spelling; the default empty country keeps Labor.
    EXPECT_EQ(Open(QStringLiteral("07. x"), QStringLiteral("UK"))->LaborLabel()->text(), "Labour");
}

// Tab goes through the boxes as they stand and on to OK, Cancel and Help.
TEST_F(SalePropTest, TabFollowsTheLayoutThroughOkAndCancel) {
    auto d = Open(QStringLiteral("07. Retail sales"));
    ASSERT_TRUE(d->DescriptionBox()->hasFocus());
    QList<QWidget*> reached;
    // Six Tab presses start from the description box, each sent to whichever widget holds the
    // focus at that moment.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    ASSERT_EQ(reached.size(), 6);
    EXPECT_EQ(reached[0], d->CostBox(0));
    EXPECT_EQ(reached[1], d->CostBox(1));
    EXPECT_EQ(reached[2], d->CostBox(2));
    EXPECT_EQ(reached[3], d->OkButton());
    EXPECT_EQ(reached[4], d->CancelButton());
    EXPECT_EQ(qobject_cast<QPushButton*>(reached[5])->text(), "Help");
}

// The description is typed with spaces around it and comes back trimmed after the row number.
TEST_F(SalePropTest, LeavingACostBoxReformatsItAndOkStoresTheRow) {
    auto d = Open(QStringLiteral("07. Retail sales"));
    TypeInto(d->DescriptionBox(), QStringLiteral("  Retail  "));
    TypeInto(d->CostBox(0), QStringLiteral("12.5"));
    QTest::keyClick(d->CostBox(0), Qt::Key_Tab);
    EXPECT_EQ(d->CostBox(0)->text(), "12.50%");
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->RowHeaderText(), "07. Retail");
    // 12.5 percent is stored as the fraction 0.125, while the untouched labor cost keeps 0.1.
    EXPECT_EQ(row.MaterialCost, Money("0.125"));
    EXPECT_EQ(row.LaborCost, Money("0.1"));
    EXPECT_EQ(row.UnitPrice, Money("1"));  // a row in dollars always gets price 1
    EXPECT_EQ(row.InDollars, -1);
    EXPECT_EQ(messages.Count(), 0);
}

// The German locale uses a comma as its decimal separator, yet the dot still reads as decimal and
// the comma as a thousands separator. So 1,234.5 shows as 1234.50% and is stored as 12.345.
TEST_F(SalePropTest, NumbersAreReadTheProgramsWayWhateverTheDesktopsLocale) {
    const testing::ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    auto d = Open(QStringLiteral("07. Retail sales"));
    TypeInto(d->CostBox(0), QStringLiteral("12.5"));
    QTest::keyClick(d->CostBox(0), Qt::Key_Tab);
    EXPECT_EQ(d->CostBox(0)->text(), "12.50%");
    TypeInto(d->CostBox(1), QStringLiteral("1,234.5"));
    QTest::keyClick(d->CostBox(1), Qt::Key_Tab);
    EXPECT_EQ(d->CostBox(1)->text(), "1234.50%");
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    EXPECT_EQ(row.MaterialCost, Money("0.125"));
    EXPECT_EQ(row.LaborCost, Money("12.345"));
}

// Negative, non-numeric and empty text are each refused on Tab with one beeping message. The box
// then goes back to its previous 10.00% and keeps the focus.
TEST_F(SalePropTest, RefusedCostsBeepShowTheMessageAndRestoreTheText) {
    for (const char* bad : {"-3", "word", ""}) {
        auto d = Open(QStringLiteral("07. Retail sales"));
        messages.Clear();
        TypeInto(d->CostBox(1), QString::fromLatin1(bad));
        // Typing an empty string leaves the selected old text in place, so the box is cleared
        // explicitly.
        if (QString::fromLatin1(bad).isEmpty()) d->CostBox(1)->clear();
        QTest::keyClick(d->CostBox(1), Qt::Key_Tab);
        ASSERT_EQ(messages.Count(), 1) << bad;
        EXPECT_EQ(messages.Last().Text, "Value out of range");
        EXPECT_EQ(messages.Last().Title, " Cindral");
        EXPECT_TRUE(messages.Last().Beep);
        EXPECT_EQ(d->CostBox(1)->text(), "10.00%") << bad;
        EXPECT_TRUE(d->CostBox(1)->hasFocus());
    }
}

// Return on a refused box runs the same check as leaving it and keeps the dialog open. A million
// is refused the same way when the focus moves to OK, and in both cases nothing reaches the row.
TEST_F(SalePropTest, EnterOrOkWithARefusedTextKeepsTheDialogOpen) {
    auto d = Open(QStringLiteral("07. Retail sales"));
    TypeInto(d->CostBox(2), QStringLiteral("-3"));
    QTest::keyClick(d->CostBox(2), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(messages.Count(), 1);
    EXPECT_EQ(d->CostBox(2)->text(), "0.00%");

    TypeInto(d->CostBox(2), QStringLiteral("1000000"));
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);  // the focus leaves for OK: OK checks the box
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(messages.Count(), 2);
    EXPECT_EQ(row.OtherCost, Currency());
    EXPECT_EQ(row.UnitPrice, Money("2"));  // nothing stored yet
}

// With InDollars of 0, costs show as dollar amounts per unit with thousands separators. Cancel
// leaves the row equal to the copy taken just before it, and leaves the header as it was.
TEST_F(SalePropTest, RowInUnitsAndCancel) {
    row.InDollars = 0;
    row.UnitPrice = Money("12.3456");
    row.MaterialCost = Money("1234.5");
    auto d = Open(QStringLiteral("07. Widgets"));
    EXPECT_EQ(d->CostCaption()->text(), "Unit cost in dollars:");
    EXPECT_EQ(d->CostBox(0)->text(), "$1,234.50");
    TypeInto(d->CostBox(1), QStringLiteral("3"));
    QTest::keyClick(d->CostBox(1), Qt::Key_Tab);
    EXPECT_EQ(d->CostBox(1)->text(), "$3.00");
    const SalesCategory before = row;
    QTest::mouseClick(d->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(d->RowHeaderText(), "07. Widgets");
    EXPECT_TRUE(row == before);

    auto ok = Open(QStringLiteral("07. Widgets"));
    QTest::keyClick(ok->DescriptionBox(), Qt::Key_Return);
    // Return in the description box accepts at once. The price 12.3456 comes back rounded to cents
    // as 12.35, while the material cost keeps 1234.5.
    EXPECT_EQ(row.UnitPrice, Money("12.35"));
    EXPECT_EQ(row.MaterialCost, Money("1234.5"));
    EXPECT_EQ(row.InDollars, 0);
}

// The expense dialog takes only an index and a header. A header with nothing after the number
// opens an empty box, typed text is trimmed on Return, and Escape keeps the old header.
TEST(ExpProp, DescriptionOnlyAndTheTypeIsKept) {
    ExpenseRowDialog d(12, QStringLiteral("12. "), HelpOpener());
    ASSERT_TRUE(testing::ActivateWindow(d));
    EXPECT_EQ(d.windowTitle(), "Row Properties [12]");
    EXPECT_EQ(d.DescriptionBox()->text(), "");
    QTest::keyClicks(d.DescriptionBox(), "  Retail  ");
    QTest::keyClick(d.DescriptionBox(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.RowHeaderText(), "12. Retail");

    ExpenseRowDialog cancelled(3, QStringLiteral("03. Rent"), HelpOpener());
    ASSERT_TRUE(testing::ActivateWindow(cancelled));
    QTest::keyClicks(cancelled.DescriptionBox(), "Lease");
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    EXPECT_EQ(cancelled.RowHeaderText(), "03. Rent");
}

// The description box shows a name as long as the plan holds (25 characters) whole.
TEST(ExpProp, ADescriptionOfTwentyFiveCharactersShowsWhole) {
    ExpenseRowDialog d(8, QStringLiteral("08. Software and subscription"), HelpOpener());
    ASSERT_TRUE(testing::ActivateWindow(d));
    QLineEdit* box = d.DescriptionBox();
    ASSERT_EQ(box->text(), "Software and subscription");
    EXPECT_EQ(box->maxLength(), 25);
    // The box must be wider than the whole text by more than 8 pixels, so that no letter is cut
    // off at its edge.
    EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 8);
}

}  // namespace
}  // namespace cindral
