/*
 * Runs every sheet-page test once for the income side and once for the expense side, each on a
 * fresh rich plan starting in November 2025. SheetUnderTest drives the page with clicks, typed
 * text, keys and block selections, and reads cells back as optional amounts. Cells are addressed
 * as column (month) then row, and an empty optional stands for a blank cell. Dialogs opened by the
 * page are handed to the answer callback; fakes collect messages, help ids and section moves. The
 * plan is checked only after CommitEdits.
 */
#include "sheets/gui/SheetTestSupport.h"

#include "sheets/FunctionsDialog.h"
#include "sheets/RowPropertiesDialogs.h"
#include "sheets/logic/SheetCommands.h"
#include "support/PlanFixtures.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>

namespace cindral {
namespace {

using testing::SheetUnderTest;

// ForRow hands the sales or expense category of the same index to a generic lambda, since the two
// row types differ.
class SheetPageTest : public ::testing::TestWithParam<SheetSide> {
protected:
    // Start month 11 of 2025 makes column 1 November 2025, column 3 January 2026 and column 36
    // October 2028.
    SheetPageTest() {
        state->Plan.StartMonth = 11;
        state->Plan.StartYear = 2025;
    }
    template <class F>
    void ForRow(int r, F&& f) {
        if (GetParam() == SheetSide::Income) {
            f(state->Plan.SalesCategories[r]);
        } else {
            f(state->Plan.ExpenseCategories[r]);
        }
    }
    std::unique_ptr<SheetUnderTest> Open() { return std::make_unique<SheetUnderTest>(GetParam(), *state); }

    // Member initializers run before the constructor body, so the start date set there overrides
    // the one in the rich plan.
    std::unique_ptr<PlanState> state = testing::MakeRichPlan();
};

// Row 2 of the plan is changed before opening: month 5 is flagged blank and month 6 is set to 0.
// This shows that plan month m lands in grid column m of the same row.
TEST_P(SheetPageTest, LoadsHeadersAndMonthsFromThePlan) {
    ForRow(2, [](auto& row) {
        row.Description = "  Rent";
        row.Blank[5] = -1;
        row.Amount[6] = 0;
    });
    auto sheet = Open();
    SpreadsheetGrid& grid = sheet->Grid();
    const bool income = GetParam() == SheetSide::Income;
    EXPECT_EQ(sheet->page->Name(), income ? "Sales" : "Expense");
    EXPECT_EQ(sheet->page->FormTag(), "POPME");
    EXPECT_EQ(ControlTag(&grid), "WORKSHEET");
    EXPECT_EQ(sheet->page->HelpContextId(), income ? 21 : 24);
    EXPECT_EQ(grid.Text(0, 0), income ? "Income Category" : "Expense Category");
    EXPECT_EQ(grid.Text(1, 0), "Nov\r\n   2025   ");
    EXPECT_EQ(grid.Text(3, 0), "Jan\r\n   2026   ");
    EXPECT_EQ(grid.Text(36, 0), "Oct\r\n   2028   ");
    // The description "  Rent" is trimmed and prefixed with the two-digit row number.
    EXPECT_EQ(grid.Text(0, 2), "02. Rent");
    EXPECT_FALSE(sheet->Cell(5, 2).has_value());
    EXPECT_EQ(sheet->Cell(6, 2), 0);
    EXPECT_EQ(sheet->Cell(1, 1), income ? 1037 : 311);
    // The page opens on column 1 of row 1, with the focus on the grid or on a widget inside it.
    EXPECT_EQ(grid.ActiveColumn(), 1);
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_TRUE(grid.hasFocus() || grid.isAncestorOf(QApplication::focusWidget()));
    // The guidance text of the side is shown beside the grid.
    EXPECT_FALSE(sheet->page->Explanation()->PlainText().contains(QStringLiteral("not found")));
}

// A row name as long as the plan holds (25 characters) shows whole in its heading: the heading
// column widens to the longest name, and keeps its usual width for short ones.
TEST_P(SheetPageTest, ARowNameOfTwentyFiveCharactersShowsWhole) {
    // The usual width is measured on a sheet opened before the long name is set.
    const double usual = Open()->Grid().ColumnWidth(0);
    ForRow(8, [](auto& row) { row.Description = "Software and subscription"; });
    auto sheet = Open();
    SpreadsheetGrid& grid = sheet->Grid();
    ASSERT_EQ(grid.Text(0, 8), "08. Software and subscription");
    EXPECT_GE(grid.ColumnWidth(0), usual);
    const auto* view = qobject_cast<QTableView*>(grid.focusProxy());
    ASSERT_NE(view, nullptr);
    // The vertical header, where row names are drawn, must be wider than the full name measured in
    // the grid's font.
    EXPECT_GT(view->verticalHeader()->width(), QFontMetrics(grid.GridFont()).horizontalAdvance(grid.Text(0, 8)));
}

// A typed 0 and a deleted cell both end as Amount 0, and only the Blank flag tells them apart: 0
// for the typed zero, -1 for the deleted cell.
TEST_P(SheetPageTest, TypedValuesAndDeleteLandInThePlanWithBlankAndZeroKeptApart) {
    auto sheet = Open();
    sheet->Click(4, 3);
    sheet->Type(QStringLiteral("1500"));
    sheet->Click(5, 3);
    sheet->Type(QStringLiteral("0"));
    sheet->Click(6, 3);
    sheet->Key(Qt::Key_Delete);  // a clicked cell alone
    EXPECT_FALSE(sheet->Cell(6, 3).has_value());
    EXPECT_TRUE(sheet->Cell(7, 3).has_value());

    // Arguments are first column, first row, last column, last row; column 11 just beside the
    // block must keep its value.
    sheet->SelectBlock(8, 4, 10, 5);  // a block: all of it
    sheet->Key(Qt::Key_Delete);
    for (int r = 4; r <= 5; ++r) {
        for (int c = 8; c <= 10; ++c) EXPECT_FALSE(sheet->Cell(c, r).has_value()) << c << "," << r;
    }
    EXPECT_TRUE(sheet->Cell(11, 4).has_value());

    sheet->page->CommitEdits();
    ForRow(3, [](auto& row) {
        EXPECT_EQ(row.Amount[4], 1500);
        EXPECT_EQ(row.Blank[4], 0);
        EXPECT_EQ(row.Amount[5], 0);
        EXPECT_EQ(row.Blank[5], 0);
        EXPECT_EQ(row.Amount[6], 0);
        EXPECT_EQ(row.Blank[6], -1);
    });
    ForRow(5, [](auto& row) { EXPECT_EQ(row.Blank[9], -1); });
}

// Enter on an amount a month cannot hold says why, keeps the typed text for correction and
// the cell as it was; an amount is never read as another.
TEST_P(SheetPageTest, AnAmountBeyondAMonthsRangeIsRefusedWithTheReason) {
    // The responder briefly activates another window, so the sheet loses and regains activation
    // while each message is up.
    struct Case {
        const char* typed;
        bool refused;
        long long stored;  // when taken
    };
    // Thousands separators are accepted, while any decimal part is refused. The limits are plus or
    // minus 99,999,999, so one more digit is refused.
    const Case cases[] = {
        {"100000000", true, 0},
        {"-100000000", true, 0},
        {"99999999", false, 99'999'999},
        {"-99999999", false, -99'999'999},
        {"1,234", false, 1234},
        {"12.5", true, 0},
        {"12,5", true, 0},
        {"99999999999", true, 0},
    };
    auto sheet = Open();
    // The box takes the focus while it is up, as a real one does.
    QWidget box;
    sheet->host.fakes.Messages.SetResponder([&](const MessageRequest&) {
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::processEvents();
        box.hide();
        QApplication::setActiveWindow(sheet->page.get());
        QApplication::processEvents();
        return MessageAnswer::Ok;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sheet->Click(4, 3);
        const auto before = sheet->Cell(4, 3);
        sheet->host.fakes.Messages.Clear();
        sheet->Type(QString::fromLatin1(c.typed));
        QApplication::processEvents();  // the editor stores its value once the key is handled
        // A refused amount leaves the typed text in the open editor for correction; Escape then
        // drops it and restores the cell's earlier value.
        ASSERT_EQ(sheet->host.fakes.Messages.Count(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(sheet->host.fakes.Messages.Last().Text, "Enter a whole number from -99,999,999 to 99,999,999.");
            EXPECT_EQ(sheet->host.fakes.Messages.Last().Title, "Cindral");
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
            sheet->Key(Qt::Key_Escape);
            EXPECT_EQ(sheet->Cell(4, 3), before);
        } else {
            EXPECT_EQ(sheet->Cell(4, 3), c.stored);
        }
    }
}

// Copying the block from columns 1 to 3 of rows 1 and 2, then pasting at column 10 of row 7, puts
// its top-left value at (10, 7) and its bottom-right value at (12, 8).
TEST_P(SheetPageTest, CopyAndPasteABlockThroughTheClipboard) {
    auto sheet = Open();
    sheet->SelectBlock(1, 1, 3, 2);
    // Selecting a block also saves it on the page as the block later commands act on.
    EXPECT_TRUE(sheet->page->Block().BlockSaved);
    sheet->Key(Qt::Key_C, Qt::ControlModifier);
    const std::optional<std::int64_t> a = sheet->Cell(1, 1), b = sheet->Cell(3, 2);
    sheet->Click(10, 7);
    sheet->Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet->Cell(10, 7), a);
    EXPECT_EQ(sheet->Cell(12, 8), b);

    // Ctrl+Insert copies and Shift+Insert pastes as well; Shift+Delete cuts.
    sheet->Click(2, 9);
    sheet->Key(Qt::Key_Insert, Qt::ControlModifier);
    const auto c = sheet->Cell(2, 9);
    sheet->Click(20, 9);
    sheet->Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(sheet->Cell(20, 9), c);
    sheet->Click(20, 9);
    sheet->Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(sheet->Cell(20, 9).has_value());
    // After the cut, the clipboard holds the cut value, which equals the copied c.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QString::number(*c));

    sheet->page->CommitEdits();
    ForRow(8, [&](auto& row) { EXPECT_EQ(row.Amount[12], *b); });
}

// A single value with its line ending, pasted into the twelve cells of one row, fills all twelve,
// and the columns on either side keep their values.
TEST_P(SheetPageTest, ASingleValuePastedIntoAOneRowBlockFillsIt) {
    auto sheet = Open();
    QApplication::clipboard()->setText(QStringLiteral("500\r\n"));
    sheet->SelectBlock(3, 6, 14, 6);
    sheet->Key(Qt::Key_V, Qt::ControlModifier);
    for (int c = 3; c <= 14; ++c) EXPECT_EQ(sheet->Cell(c, 6), 500) << c;
    EXPECT_NE(sheet->Cell(15, 6), 500);
    EXPECT_NE(sheet->Cell(2, 6), 500);

    // Two values with a tab between them, or a block of two rows: no fill.
    QApplication::clipboard()->setText(QStringLiteral("7\t8"));
    sheet->SelectBlock(3, 10, 14, 10);
    sheet->Key(Qt::Key_V, Qt::ControlModifier);
    // The two tab-separated values land in columns 3 and 4 only. A single value pasted into a
    // two-row block lands only in the first cell.
    EXPECT_EQ(sheet->Cell(3, 10), 7);
    EXPECT_EQ(sheet->Cell(4, 10), 8);
    EXPECT_NE(sheet->Cell(5, 10), 8);
    QApplication::clipboard()->setText(QStringLiteral("9"));
    sheet->SelectBlock(3, 11, 14, 12);
    sheet->Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet->Cell(3, 11), 9);
    EXPECT_NE(sheet->Cell(4, 11), 9);
}

// Column 1 of row 4 is set to 1000, and months 1 to 36 are grown at 12 %. The expected values rise
// by 10 a month to 1120 at column 13, twelve months on. The month after adds 1 % of 1120, giving
// 1131.
TEST_P(SheetPageTest, FunctionsDialogGrowsTheSavedBlockByTheWorkedExample) {
    auto sheet = Open();
    sheet->Click(1, 4);
    sheet->Type(QStringLiteral("1000"));
    sheet->SelectBlock(1, 4, 36, 4);
    sheet->answer = [](QDialog& dialog) {
        auto& functions = dynamic_cast<FunctionsDialog&>(dialog);
        EXPECT_TRUE(functions.Option(0)->isEnabled());
        functions.Option(0)->click();
        functions.PercentBox()->setEditText(QStringLiteral("12"));
        functions.OkButton()->click();
    };
    sheet->page->EditFunctions(SheetFunctions);
    EXPECT_EQ(sheet->Cell(2, 4), 1010);
    EXPECT_EQ(sheet->Cell(13, 4), 1120);
    EXPECT_EQ(sheet->Cell(14, 4), 1131);
    EXPECT_EQ(sheet->Cell(36, 4), 1392);
    // The choice and percentage are kept in the session, so the next opening starts from them.
    EXPECT_EQ(sheet->app.Session.FunctionChoice, 0);
    EXPECT_EQ(sheet->app.Session.FunctionPercent, 12);

    // Ctrl+F opens it too; Cancel changes nothing.
    sheet->answer = [](QDialog& dialog) { dynamic_cast<FunctionsDialog&>(dialog).CancelButton()->click(); };
    sheet->Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(sheet->Cell(36, 4), 1392);
}

// F1 on the page opens the sheet's topic; in its dialogs, the dialog's own topic.
TEST_P(SheetPageTest, HelpKeyInTheDialogsOpensTheirOwnTopics) {
    // Each dialog gets F1 and is then rejected. The frame records the help ids in order: the
    // functions dialog's first, then the row dialog's, which differs between the sides.
    auto sheet = Open();
    const bool income = GetParam() == SheetSide::Income;
    sheet->Click(2, 5);
    sheet->answer = [](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_F1);
        dialog.reject();
    };
    sheet->page->EditFunctions(SheetFunctions);
    sheet->page->EditFunctions(SheetRowProperties);
    EXPECT_EQ(sheet->frame.helpShown, (std::vector<int>{401, income ? 329 : 4}));
}

// Without a block, Raise acts on the clicked cell alone: 999 plus 10 % is 1098.9, expected as
// 1098, and the next column is untouched.
TEST_P(SheetPageTest, RaiseWithoutABlockActsOnTheCellAndAnOverflowChangesNothing) {
    auto sheet = Open();
    sheet->Click(2, 5);
    sheet->Type(QStringLiteral("999"));
    sheet->Click(2, 5);
    sheet->app.Session.FunctionChoice = 0;  // Annual Growth needs a block: Raise instead
    sheet->answer = [](QDialog& dialog) {
        auto& functions = dynamic_cast<FunctionsDialog&>(dialog);
        EXPECT_FALSE(functions.Option(0)->isEnabled());
        EXPECT_TRUE(functions.Option(1)->isChecked());
        functions.PercentBox()->setEditText(QStringLiteral("10"));
        functions.OkButton()->click();
    };
    const auto neighbour = sheet->Cell(3, 5);
    sheet->page->EditFunctions(SheetFunctions);
    EXPECT_EQ(sheet->Cell(2, 5), 1098);
    EXPECT_EQ(sheet->Cell(3, 5), neighbour);

    sheet->Click(6, 6);
    sheet->Type(QStringLiteral("99999999"));
    // The block spans columns 1 to 8 with 99,999,999 in column 6. A refused raise leaves every
    // cell of the block as it was, including column 1, and explains itself in a message.
    sheet->SelectBlock(1, 6, 8, 6);
    const auto before = sheet->Cell(1, 6);
    sheet->answer = [](QDialog& dialog) {
        auto& functions = dynamic_cast<FunctionsDialog&>(dialog);
        EXPECT_TRUE(functions.Option(1)->isChecked());
        functions.OkButton()->click();
    };
    sheet->page->EditFunctions(SheetFunctions);  // 10 % more than 99,999,999 does not fit
    EXPECT_EQ(sheet->Cell(6, 6), 99'999'999);
    EXPECT_EQ(sheet->Cell(1, 6), before);
    ASSERT_GE(sheet->host.fakes.Messages.Count(), 1);
    EXPECT_TRUE(sheet->host.fakes.Messages.Last().Text.contains(QStringLiteral("Nothing was changed")));
}

// Double-clicking the header of row 7 opens its dialog, writes the accepted header back into the
// grid and selects the row's 36 months. The income side also stores material as 0.125 of the price
// and forces the price to 1.
TEST_P(SheetPageTest, RowPropertiesFromTheRowHeaderAndFromTheKeyboard) {
    auto sheet = Open();
    const bool income = GetParam() == SheetSide::Income;
    sheet->answer = [income](QDialog& dialog) {
        auto& row = dynamic_cast<RowPropertiesDialog&>(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Row Properties [07]");
        EXPECT_EQ(row.DescriptionBox()->text(), income ? "Product line 7" : "Expense 7");
        row.DescriptionBox()->setText(QStringLiteral("  Retail  "));
        if (income) {
            auto& sale = dynamic_cast<IncomeRowDialog&>(dialog);
            sale.CostBox(0)->setFocus();
            sale.CostBox(0)->selectAll();
            QTest::keyClicks(sale.CostBox(0), QStringLiteral("12.5"));
            QTest::keyClick(sale.CostBox(0), Qt::Key_Tab);
            EXPECT_EQ(sale.CostBox(0)->text(), "12.50%");
        }
        row.OkButton()->click();
    };
    sheet->DoubleClickRowHeader(7);
    EXPECT_EQ(sheet->Grid().Text(0, 7), "07. Retail");
    // The row's months are selected and saved as the block.
    const SavedBlock& block = sheet->page->Block();
    EXPECT_TRUE(block.BlockSaved);
    EXPECT_EQ(block.SavedRow, 7);
    EXPECT_EQ(block.SavedRow2, 7);
    EXPECT_EQ(block.SavedCol, 1);
    EXPECT_EQ(block.SavedCol2, 36);
    if (income) {
        EXPECT_EQ(state->Plan.SalesCategories[7].MaterialCost, Currency::Parse("0.125"));
        EXPECT_EQ(state->Plan.SalesCategories[7].UnitPrice, Currency::FromWhole(1));
    } else {
        EXPECT_EQ(state->Plan.ExpenseCategories[7].ExpenseType, 7 % 3);  // kept
    }

    // Ctrl+R on a cell of row 3; Cancel writes the header back unchanged.
    sheet->Click(5, 3);
    int opened = 0;
    sheet->answer = [&opened](QDialog& dialog) {
        ++opened;
        EXPECT_EQ(dialog.windowTitle(), "Row Properties [03]");
        dynamic_cast<RowPropertiesDialog&>(dialog).DescriptionBox()->setText(QStringLiteral("Other"));
        dynamic_cast<RowPropertiesDialog&>(dialog).CancelButton()->click();
    };
    // Ctrl+R opens the dialog for the row of the current cell exactly once.
    sheet->Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sheet->Grid().Text(0, 3), income ? "03. Product line 3" : "03. Expense 3");

    // The description reaches the plan only once the edits are committed; it is compared trimmed.
    sheet->page->CommitEdits();
    ForRow(7, [](auto& row) { EXPECT_EQ(row.Description.Trimmed(), "Retail"); });
}

TEST_P(SheetPageTest, NavigationAndTheMenusOfTheSheet) {
    auto sheet = Open();
    const bool income = GetParam() == SheetSide::Income;
    MainMenus& menus = sheet->frame.Menus();
    EXPECT_TRUE(menus.Item(QStringLiteral("Edit_RowProperties"))->isVisible());
    EXPECT_TRUE(menus.Item(QStringLiteral("Edit_Functions"))->isVisible());
    EXPECT_FALSE(menus.Item(QStringLiteral("Edit_Undo"))->isVisible());

    // Prev then Next records two section moves, which differ by side. Only the expense side resets
    // LastInterviewPage, from 12 to 1.
    state->Plan.LastInterviewPage = 12;
    QTest::mouseClick(sheet->page->PrevButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->page->NextButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->host.sections, (income ? std::vector{SectionTab::General, SectionTab::Expenses}
                                            : std::vector{SectionTab::Sales, SectionTab::Launch}));
    EXPECT_EQ(state->Plan.LastInterviewPage, income ? 12 : 1);

    // The toolbar's keyed buttons; the wizard's stays hidden.
    QToolBar* toolbar = sheet->page->SheetToolbar();
    for (const char* key : {"CUT", "COPY", "PASTE", "DELETE", "PROP", "FUNCTION", "CHART", "REPORT"}) {
        QAction* action = toolbar->findChild<QAction*>(QLatin1String(key));
        ASSERT_NE(action, nullptr) << key;
        EXPECT_TRUE(action->isVisible()) << key;
    }
    EXPECT_FALSE(toolbar->findChild<QAction*>(QStringLiteral("WIZARD"))->isVisible());
    EXPECT_FALSE(sheet->page->ImportLink()->isVisible());

    // Deactivating the page hides the frame's worksheet toolbar.
    sheet->page->Deactivated();
    EXPECT_FALSE(sheet->frame.worksheetToolbarVisible);
}

// The first QMAX click hides the grid but keeps the Next button shown; the second shows the grid
// again and puts the focus inside it.
TEST_P(SheetPageTest, TextOnlyHidesTheGridAndLeavingItGivesTheGridTheFocus) {
    auto sheet = Open();
    sheet->page->ClickQMAXButton();
    EXPECT_FALSE(sheet->Grid().isVisible());
    EXPECT_TRUE(sheet->page->NextButton()->isVisible());
    sheet->page->ClickQMAXButton();
    EXPECT_TRUE(sheet->Grid().isVisible());
    EXPECT_TRUE(sheet->Grid().isAncestorOf(QApplication::focusWidget()));
}

// Down in the grid scrolls the tall guidance text instead of moving the active row. PageDown moves
// the row and leaves the text's scroll position alone.
TEST_P(SheetPageTest, ArrowsScrollATallGuidanceTextWhilePageKeysMoveInTheGrid) {
    auto sheet = Open();
    ASSERT_TRUE(sheet->page->Explanation()->ScrollBarShown());  // the shipped text is taller than its pane
    QScrollBar* bar = sheet->page->Explanation()->ScrollBar();
    sheet->Click(3, 2);
    sheet->Key(Qt::Key_Down);
    EXPECT_EQ(sheet->Grid().ActiveRow(), 2);
    EXPECT_GT(bar->value(), 0);
    const int scrolled = bar->value();
    sheet->Key(Qt::Key_PageDown);
    EXPECT_GT(sheet->Grid().ActiveRow(), 2);
    EXPECT_EQ(bar->value(), scrolled);
}

// Every cell is snapshotted first, then four command codes that are not sheet commands are sent;
// each cell must match its snapshot. At takes row then column, while Cell takes column then row.
TEST_P(SheetPageTest, UnknownCommandsDoNothing) {
    auto sheet = Open();
    const SheetValues before = [&] {
        SheetValues v;
        for (int r = 1; r <= SheetRowCount; ++r)
            for (int c = 1; c <= ForecastMonths; ++c) v.At(r, c) = sheet->Cell(c, r);
        return v;
    }();
    for (int code : {0, 1, 5, 99}) sheet->page->EditFunctions(code);
    for (int r = 1; r <= SheetRowCount; ++r)
        for (int c = 1; c <= ForecastMonths; ++c) EXPECT_EQ(sheet->Cell(c, r), before.At(r, c));
}

// The name function labels the instances Income and Expense in test output.
INSTANTIATE_TEST_SUITE_P(BothSheets, SheetPageTest, ::testing::Values(SheetSide::Income, SheetSide::Expense),
                         [](const ::testing::TestParamInfo<SheetSide>& p) {
                             return p.param == SheetSide::Income ? "Income" : "Expense";
                         });

}  // namespace
}  // namespace cindral
