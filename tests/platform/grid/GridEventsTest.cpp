/*
 * Drives a SpreadsheetGrid in a shown window, beside a line edit, with synthetic key and mouse
 * events, and checks the grid's signals and stored values. SetUp builds a 7 by 20 grid with an
 * integer column (1), a text column (2), a list column (3) and a check column (7), makes cell
 * (1,1) active and puts the focus on the table view behind the grid. Key, Mouse and Click send to
 * the widget that would really get the event, and Key and Click flush the event queue so connected
 * handlers have run before a test asserts. The frozen-columns test builds its own grid to check
 * scrolling, hiding and clicks on the frozen view.
 */
#include "platform/grid/SpreadsheetGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cindral {
namespace {

// A grid in a shown window, driven by the events a user's keys and mouse produce.
class GridEvents : public ::testing::Test {
protected:
    // Focus only settles in an active window, so the window is shown, activated and its events
    // processed before the active cell is set and the view takes the focus.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        grid = new SpreadsheetGrid(&window);
        other = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->SetColumnCount(7);
        grid->SetRowCount(20);
        // Values from 1 to 36 are accepted here, so the range test's 37 is one past the top.
        grid->SetCellType(GridRange::Column(1), CellType::Integer(1, 36));
        grid->SetCellType(GridRange::Column(2), CellType::Text(30));
        // Item 0 is "(none)"; the list test shows the cell stores the item index ("1") while Text
        // gives the item ("Land").
        grid->SetCellType(GridRange::Column(3), CellType::List({QStringLiteral("(none)"), QStringLiteral("Land")}));
        grid->SetCellType(GridRange::Column(7), CellType::Check());
        window.resize(700, 500);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        grid->SetActiveCell(1, 1);
        view()->setFocus();
        QApplication::processEvents();
    }

    // The grid hands its focus to this table view, which is why keys and mouse events go to it or
    // its viewport; qobject_cast yields null if the proxy is some other widget.
    QTableView* view() { return qobject_cast<QTableView*>(grid->focusProxy()); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        // Keys go to the focus widget, so once an editor is open they reach the editor rather than
        // the view; the view is the fallback when nothing has focus.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
        // Flushing here lets work posted by the key (opening an editor, moving the cursor) finish
        // before the caller checks.
        QApplication::processEvents();
    }

    void Mouse(QEvent::Type type, QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        // A release reports no buttons held, while a press, move or double click reports the
        // button, so a move after a press reads as a drag.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // CellRect is in grid coordinates; the point is mapped into the viewport, which is where the
    // view takes mouse events.
    QPoint CellPoint(int col, int row) { return view()->viewport()->mapFrom(grid, grid->CellRect(col, row).center()); }

    void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, view()->viewport(), CellPoint(col, row), button);
        Mouse(QEvent::MouseButtonRelease, view()->viewport(), CellPoint(col, row), button);
        QApplication::processEvents();
    }

    QWidget window;
    SpreadsheetGrid* grid = nullptr;
    QLineEdit* other = nullptr;
};

// The handler gets the move by reference, so setting Cancel on it keeps the cursor where it was;
// the event is still raised and recorded.
TEST_F(GridEvents, MovingTheCursorRaisesLeaveCellWhichMayCancel) {
    std::vector<GridLeaveCell> moves;
    bool cancel = false;
    QObject::connect(grid, &SpreadsheetGrid::leaveCell, grid, [&](GridLeaveCell& move) {
        moves.push_back(move);
        move.Cancel = cancel;
    });
    Key(Qt::Key_Down);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Col, 1);
    EXPECT_EQ(moves[0].Row, 1);
    EXPECT_EQ(moves[0].NewCol, 1);
    EXPECT_EQ(moves[0].NewRow, 2);
    EXPECT_EQ(grid->ActiveRow(), 2);

    // With Cancel set, the move from (1,2) to (2,2) is reported but refused, so the active cell
    // stays at column 1, row 2.
    cancel = true;
    Key(Qt::Key_Right);
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_EQ(grid->ActiveColumn(), 1);
    EXPECT_EQ(grid->ActiveRow(), 2);

    // The program's moves raise nothing.
    grid->SetActiveCell(3, 4);
    // SetActiveCell moved to (3,4), yet no third leaveCell was recorded.
    EXPECT_EQ(moves.size(), 2u);
}

// editModeChanged carries column, row, whether editing, and whether the value changed: typing
// opens the editor unchanged, and Enter closes it with the change stored.
TEST_F(GridEvents, TypingEditsTheCellAndEnterStoresIt) {
    std::vector<std::tuple<int, int, bool, bool>> modes;
    QObject::connect(grid, &SpreadsheetGrid::editModeChanged, grid, [&](int col, int row, bool editing, bool changed) {
        modes.emplace_back(col, row, editing, changed);
    });
    // One cellChanged is expected, for the stored "7" only.
    QSignalSpy changed(grid, &SpreadsheetGrid::cellChanged);
    Key(Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    ASSERT_TRUE(grid->IsEditing());
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0], std::make_tuple(1, 1, true, false));
    Key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Value(1, 1), QStringLiteral("7"));
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[1], std::make_tuple(1, 1, false, true));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid->ActiveRow(), 2);  // Enter moves down
}

// The column takes 1 to 36, so 37 is one past its range.
TEST_F(GridEvents, AValueOutsideTheRangeIsNotAccepted) {
    grid->SetValue(1, 1, 12);
    grid->SetEditMode(true);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("37"));
    Key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // A refused entry leaves the editor open; Escape then drops it and the stored 12 stays.
    EXPECT_TRUE(grid->IsEditing());  // Enter cannot store it
    Key(Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Value(1, 1), QStringLiteral("12"));

    // Letters never reach a number cell.
    grid->SetEditMode(true);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // With all text selected, an accepted letter would replace "12"; the text staying "12" shows
    // the letter was refused.
    editor->selectAll();
    Key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    grid->SetEditMode(false);
}

// A figure typed into a number cell is stored as typed or refused at Enter with what the cell
// takes, the editor kept open with the text while a message box has the focus; never read as
// another number, on any desktop.
TEST_F(GridEvents, ATypedFigureIsStoredAsTypedOrRefusedWithTheReason) {
    // The hints entryRefused must give for columns 4, 5 and 6 in turn.
    const QString month = QStringLiteral("Enter a whole number from -99,999,999 to 99,999,999.");
    const QString cents = QStringLiteral("Enter a number from 0.00 to 999,999.99, with at most 2 decimals.");
    const QString cost = QStringLiteral("Enter a whole number from 0 to 99,999,999.");
    grid->SetCellType(GridRange::Column(4), CellType::Integer(-99999999, 99999999));
    grid->SetCellType(GridRange::Column(5), CellType::Number(2, 0, 999999.99));
    // Column 4 takes negative whole numbers, column 5 numbers with up to two decimals from 0, and
    // column 6 whole numbers from 0.
    grid->SetCellType(GridRange::Column(6), CellType::Integer(0, 99999999, true));
    // Each case: the text typed, then what the month, cents and cost cells end with (the value
    // stored, or empty when the entry is refused).
    struct Case {
        const char* typed;
        const char* stored[3];
    };
    // Traced: "12.5" fits only the two-decimal column, "1,234.56" is stored there without its
    // group separator, "-5" only where negatives are allowed, "2,500" everywhere as 2500, and
    // "1.005" nowhere because it has three decimals and is not whole. "12,5" is refused
    // everywhere, German default locale included.
    const Case cases[] = {
        {"12.5", {"", "12.5", ""}}, {"1,234.56", {"", "1234.56", ""}},
        {"12,5", {"", "", ""}},     {"99999999999", {"", "", ""}},
        {"-5", {"-5", "", ""}},     {"2,500", {"2500", "2500", "2500"}},
        {"1.005", {"", "", ""}},
    };
    QWidget box;  // stands for the message box, which takes the focus while it is up
    auto* ok = new QLineEdit(&box);
    std::vector<QString> hints;
    QObject::connect(grid, &SpreadsheetGrid::entryRefused, grid, [&](int, int, const QString& hint) {
        hints.push_back(hint);
        box.show();
        QApplication::setActiveWindow(&box);
        ok->setFocus();
        QApplication::processEvents();
        box.hide();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    });
    // The desktop's default locale is kept so it can be restored at the end; otherwise later tests
    // would run under German.
    const QLocale desktop;
    // Each case runs under a US and a German default locale, so the outcome must not depend on
    // which one is set.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        QLocale::setDefault(locale);
        for (const Case& c : cases) {
            for (int k = 0; k < 3; ++k) {
                const int col = 4 + k;
                const QString typed = QString::fromLatin1(c.typed);
                SCOPED_TRACE(locale.name().toStdString() + " " + c.typed + " in column " + std::to_string(col));
                // Each case starts from a stored 125 in row 2, so a refused entry can be told
                // apart by the value staying 125.
                grid->SetValue(col, 2, 125);
                grid->SetActiveCell(col, 2);
                view()->setFocus();
                // Cleared per case, so each case counts only its own refusals.
                hints.clear();
                // The first character opens the editor and takes the focus with it, so the target
                // is looked up again for each character.
                for (const QChar ch : typed) {
                    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view();
                    QTest::keyClick(target, ch.toLatin1());
                }
                Key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                const QString stored = QString::fromLatin1(c.stored[k]);
                // An empty expectation means the entry is refused.
                if (!stored.isEmpty()) {
                    EXPECT_TRUE(hints.empty());
                    EXPECT_FALSE(grid->IsEditing());
                    EXPECT_EQ(grid->Value(col, 2), stored);
                    continue;
                }
                ASSERT_EQ(hints.size(), 1u);
                // The expected hint is picked by column: month for 4, cents for 5, cost for 6.
                EXPECT_EQ(hints[0], k == 0 ? month : k == 1 ? cents : cost);
                ASSERT_TRUE(grid->IsEditing());
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->text(), typed);
                EXPECT_EQ(grid->Value(col, 2), QStringLiteral("125"));
                Key(Qt::Key_Escape);
                EXPECT_FALSE(grid->IsEditing());
                EXPECT_EQ(grid->Value(col, 2), QStringLiteral("125"));
            }
        }
    }
    QLocale::setDefault(desktop);
}

// setCurrentIndex alone does not emit activated, which is emitted only for a user's choice, so the
// test emits it to stand for one.
TEST_F(GridEvents, ChoosingAListItemChangesTheCellAtOnce) {
    QSignalSpy changed(grid, &SpreadsheetGrid::cellChanged);
    grid->SetActiveCell(3, 2);
    grid->SetEditMode(true);
    auto* combo = grid->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("(none)"));
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0], (QList<QVariant>{3, 2}));
    EXPECT_EQ(grid->Value(3, 2), QStringLiteral("1"));
    // Choosing stores the value at once but leaves the editor open; closing it afterwards adds no
    // second cellChanged.
    EXPECT_TRUE(grid->IsEditing());
    grid->SetEditMode(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(grid->Text(3, 2), QStringLiteral("Land"));
}

TEST_F(GridEvents, EditModeSwitchOpensAndClosesTheEditor) {
    QSignalSpy modes(grid, &SpreadsheetGrid::editModeChanged);
    grid->SetActiveCell(2, 3);
    grid->SetEditMode(true);
    EXPECT_TRUE(grid->IsEditing());
    grid->SetEditMode(false);
    EXPECT_FALSE(grid->IsEditing());
    ASSERT_EQ(modes.count(), 2);
    // Arguments 2 and 3 are the editing and changed flags; closing without typing reports both
    // false.
    EXPECT_EQ(modes[1][2].toBool(), false);
    EXPECT_EQ(modes[1][3].toBool(), false);  // nothing changed

    // A locked cell does not open its editor when edit mode is switched on.
    grid->SetLocked(GridRange::Cell(2, 4), true);
    grid->SetActiveCell(2, 4);
    grid->SetEditMode(true);
    EXPECT_FALSE(grid->IsEditing());
}

TEST_F(GridEvents, KeyHandlersSeeKeysFirstAndMaySwallowThem) {
    grid->SetValue(1, 1, 5);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    std::vector<int> characters;
    bool swallow = true;
    // The handler gets the key by reference; setting Character to 0 swallows the key before the
    // grid acts on it.
    QObject::connect(grid, &SpreadsheetGrid::keyPress, grid, [&](GridKeyPress& key) {
        characters.push_back(key.Character);
        if (swallow) key.Character = 0;
    });
    Key(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C arrives as character 3, and swallowed, the copy never happens, so the clipboard keeps
    // "before".
    EXPECT_EQ(characters, std::vector<int>{3});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    swallow = false;
    Key(Qt::Key_C, Qt::ControlModifier);
    // The copied text is the cell's value followed by a newline.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5\n"));

    QObject::connect(grid, &SpreadsheetGrid::keyDown, grid, [](GridKeyDown& key) {
        // Setting Handled on Delete stops the grid clearing the cell, so 5 stays.
        if (key.Key == Qt::Key_Delete) key.Handled = true;
    });
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->Value(1, 1), QStringLiteral("5"));
}

TEST_F(GridEvents, DeleteClearsTheSelectedBlock) {
    grid->SetValue(1, 2, 3);
    grid->SetValue(1, 3, 4);
    grid->SetText(2, 3, QStringLiteral("Rent"));
    // The block spans columns 1 to 2 and rows 2 to 3: four cells, three of them with content, and
    // three cellChanged are counted.
    grid->SelectBlock(GridRange::Block(1, 2, 2, 3));
    QSignalSpy changed(grid, &SpreadsheetGrid::cellChanged);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(grid->IsEmpty(1, 2));
    EXPECT_TRUE(grid->IsEmpty(1, 3));
    EXPECT_TRUE(grid->IsEmpty(2, 3));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(GridEvents, MouseClicksSelectionsAndRightClicks) {
    QSignalSpy clicks(grid, &SpreadsheetGrid::clicked);
    QSignalSpy blocks(grid, &SpreadsheetGrid::blockSelected);
    QSignalSpy rights(grid, &SpreadsheetGrid::rightClicked);
    QSignalSpy doubles(grid, &SpreadsheetGrid::doubleClicked);
    // A plain click raises clicked only, with no blockSelected.
    Click(3, 5);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 3);
    EXPECT_EQ(clicks[0][1].toInt(), 5);
    EXPECT_EQ(blocks.count(), 0);
    EXPECT_EQ(grid->ActiveColumn(), 3);

    // Dragging from one cell to another selects the block between them.
    Mouse(QEvent::MouseButtonPress, view()->viewport(), CellPoint(2, 2));
    Mouse(QEvent::MouseMove, view()->viewport(), CellPoint(4, 6));
    Mouse(QEvent::MouseButtonRelease, view()->viewport(), CellPoint(4, 6));
    QApplication::processEvents();
    ASSERT_EQ(blocks.count(), 1);
    EXPECT_EQ(blocks[0], (QList<QVariant>{2, 2, 4, 6}));
    EXPECT_EQ(clicks.count(), 1);

    Click(5, 9, Qt::RightButton);
    ASSERT_EQ(rights.count(), 1);
    EXPECT_EQ(rights[0][0].toInt(), 5);
    EXPECT_EQ(rights[0][1].toInt(), 9);
    // The right click at (5,9) leaves the dragged block selected.
    EXPECT_EQ(grid->SelectedBlock(), GridRange::Block(2, 2, 4, 6));  // a right click keeps the selection

    Mouse(QEvent::MouseButtonDblClick, view()->viewport(), CellPoint(6, 7));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles[0][0].toInt(), 6);
}

TEST_F(GridEvents, RowHeaderClickSelectsTheWholeRow) {
    QSignalSpy clicks(grid, &SpreadsheetGrid::clicked);
    QSignalSpy blocks(grid, &SpreadsheetGrid::blockSelected);
    QHeaderView* header = view()->verticalHeader();
    // Header sections count from 0 and rows from 1, so section 6 is row 7; the point is the middle
    // of that section in the header viewport.
    const QPoint point(header->width() / 2, header->sectionViewportPosition(6) + header->sectionSize(6) / 2);
    Mouse(QEvent::MouseButtonPress, header->viewport(), point);
    Mouse(QEvent::MouseButtonRelease, header->viewport(), point);
    QApplication::processEvents();
    ASSERT_EQ(clicks.count(), 1);
    // A header click reports column 0, and blockSelected reports -1 for the columns of a whole
    // row, while SelectedBlock spans the grid's columns 1 to 7.
    EXPECT_EQ(clicks[0], (QList<QVariant>{0, 7}));
    ASSERT_EQ(blocks.count(), 1);
    EXPECT_EQ(blocks[0], (QList<QVariant>{-1, 7, -1, 7}));
    EXPECT_EQ(grid->SelectedBlock(), GridRange::Block(1, 7, 7, 7));
}

TEST_F(GridEvents, CheckBoxesTickOnClickAndSpace) {
    QSignalSpy checks(grid, &SpreadsheetGrid::checkClicked);
    // A click on a check cell ticks it ("1"); Space on the active cell unticks it again ("0").
    Click(7, 3);
    EXPECT_EQ(grid->Value(7, 3), QStringLiteral("1"));
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks[0], (QList<QVariant>{7, 3}));
    Key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(grid->Value(7, 3), QStringLiteral("0"));
    // The locked check cell stays "0" when clicked.
    grid->SetLocked(GridRange::Cell(7, 4), true);
    Click(7, 4);
    EXPECT_EQ(grid->Value(7, 4), QStringLiteral("0"));
    EXPECT_EQ(checks.count(), 2);
}

TEST_F(GridEvents, FocusComingAndGoing) {
    QSignalSpy got(grid, &SpreadsheetGrid::gotFocus);
    std::vector<GridLeaveCell> moves;
    QObject::connect(grid, &SpreadsheetGrid::leaveCell, grid, [&](GridLeaveCell& move) { moves.push_back(move); });
    grid->SetActiveCell(2, 5);
    // Focus leaving the grid raises leaveCell with -1 as the new column and row.
    other->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Col, 2);
    EXPECT_EQ(moves[0].Row, 5);
    EXPECT_EQ(moves[0].NewCol, -1);
    EXPECT_EQ(moves[0].NewRow, -1);
    view()->setFocus();
    QApplication::processEvents();
    // Focus coming back to the view raises gotFocus once.
    EXPECT_EQ(got.count(), 1);
    // An editor inside the grid is still the grid.
    grid->SetEditMode(true);
    grid->SetEditMode(false);
    EXPECT_EQ(moves.size(), 1u);
}

TEST(GridFrozenColumns, TheCaptionColumnStaysWhileMonthsScroll) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new SpreadsheetGrid(&window);
    layout->addWidget(grid);
    grid->SetColumnCount(40);
    grid->SetRowCount(23);
    grid->SetHeaderRowVisible(false);
    grid->SetHeaderColumnVisible(false);
    grid->SetColumnWidth(1, 18.62);
    for (int col = 2; col <= 40; ++col) grid->SetColumnWidth(col, 8);
    // Column 1 stays in place while the others scroll.
    grid->SetFrozenColumns(1);
    window.resize(500, 300);
    window.show();
    QApplication::processEvents();
    // The caption's rect is kept to prove later that scrolling never moves it.
    const QRect caption = grid->CellRect(1, 1);
    grid->SetLeftColumn(14);
    QApplication::processEvents();
    EXPECT_EQ(grid->LeftColumn(), 14);
    EXPECT_EQ(grid->CellRect(1, 1), caption);
    // Column 2 is scrolled behind the frozen caption, so it is not shown, while 14 is.
    EXPECT_FALSE(grid->IsCellShown(2, 1));  // scrolled away under the captions
    EXPECT_TRUE(grid->IsCellShown(1, 1));
    EXPECT_TRUE(grid->IsCellShown(14, 1));
    EXPECT_FALSE(grid->IsCellShown(40, 1));
    // ShowCell scrolls column 40 into sight and the frozen caption stays shown.
    grid->ShowCell(40, 1);
    QApplication::processEvents();
    EXPECT_TRUE(grid->IsCellShown(40, 1));
    EXPECT_TRUE(grid->IsCellShown(1, 1));
    grid->SetLeftColumn(14);
    // After scrolling back, column 14 starts right after the caption, within 2 pixels.
    EXPECT_NEAR(grid->CellRect(14, 1).left(), caption.right() + 1, 2);

    // A click on a caption lands on the frozen columns' view; the keys then move on from it.
    auto* main = qobject_cast<QTableView*>(grid->focusProxy());
    // The frozen columns are drawn by a child table view of the main one; the click is sent to its
    // viewport.
    auto* frozen = main->findChild<QTableView*>();
    ASSERT_NE(frozen, nullptr);
    QSignalSpy clicks(grid, &SpreadsheetGrid::clicked);
    const QPoint point = frozen->viewport()->mapFrom(grid, grid->CellRect(1, 3).center());
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(point), QPointF(frozen->viewport()->mapToGlobal(point)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frozen->viewport(), &event);
    }
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0], (QList<QVariant>{1, 3}));
    EXPECT_EQ(grid->ActiveColumn(), 1);
    // With columns 2 to 13 hidden, Right from the caption, sent to the main view, skips to 14 and
    // keeps row 3.
    for (int col = 2; col <= 13; ++col) grid->SetColumnHidden(col, true);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(main, &right);
    EXPECT_EQ(grid->ActiveColumn(), 14);
    EXPECT_EQ(grid->ActiveRow(), 3);

    // Summary view: months hidden, the three years beside the captions.
    for (int col = 2; col <= 37; ++col) grid->SetColumnHidden(col, true);
    // With 37 columns frozen but only column 1 of them shown, column 38 sits right after the
    // caption.
    grid->SetFrozenColumns(37);
    grid->SetLeftColumn(38);
    QApplication::processEvents();
    EXPECT_EQ(grid->CellRect(1, 1), caption);
    EXPECT_NEAR(grid->CellRect(38, 1).left(), caption.right() + 1, 2);
}

}  // namespace
}  // namespace cindral
