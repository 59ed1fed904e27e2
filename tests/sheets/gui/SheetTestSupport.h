#pragma once

// The grid before the plan record: its cell kinds share a name with the record's Integer.
#include "platform/grid/SpreadsheetGrid.h"

#include "model/PlanState.h"
#include "platform/forms/AppState.h"
#include "sheets/SheetPage.h"
#include "support/FakeMainFrame.h"
#include "support/FakePageHost.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace cindral::testing {

// A sheet page on screen over a plan, with the dialogs it opens answered by `answer`.
struct SheetUnderTest {
    SheetUnderTest(SheetSide side, PlanState& plan) : host(ShippedTextFolder(), plan) {
        SheetContext context(app, frame);
        context.RunDialog = [this](QDialog& dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            if (answer) answer(dialog);
            if (dialog.isVisible()) dialog.reject();
            QApplication::setActiveWindow(page.get());  // the page is active again, as after a modal dialog
            return dialog.result();
        };
        page = std::make_unique<SheetPage>(side, host, context);
        page->resize(1000, 640);
        EXPECT_TRUE(ActivateWindow(*page));
        page->Activated();
    }

    SpreadsheetGrid& Grid() { return *page->Grid(); }
    QAbstractItemView& View() { return *qobject_cast<QAbstractItemView*>(Grid().focusProxy()); }
    // The middle of a cell, scrolled into view first.
    QPoint CellCentre(int col, int row) {
        View().scrollTo(View().model()->index(row - 1, col - 1));
        const QRect rect = Grid().CellRect(col, row);
        EXPECT_FALSE(rect.isEmpty()) << col << "," << row;
        return View().viewport()->mapFrom(&Grid(), rect.center());
    }
    void Click(int col, int row, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, mods, CellCentre(col, row));
    }
    // Selects a block as the user does: a click on its first cell, a shift-click on its last.
    void SelectBlock(int col1, int row1, int col2, int row2) {
        Click(col1, row1);
        Click(col2, row2, Qt::ShiftModifier);
    }
    QWidget* Focused() {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &View();
    }
    // Types into the active cell (the first key opens its editor) and stores it with Enter.
    void Type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(Focused(), c.toLatin1());
        QTest::keyClick(Focused(), Qt::Key_Return);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Focused(), key, mods); }
    void DoubleClickRowHeader(int row) {
        QHeaderView* header = qobject_cast<QTableView*>(&View()) != nullptr
                                  ? qobject_cast<QTableView*>(&View())->verticalHeader()
                                  : nullptr;
        ASSERT_NE(header, nullptr);
        const QPoint at(5, header->sectionViewportPosition(row - 1) + header->sectionSize(row - 1) / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    SheetCell Cell(int col, int row) {
        if (Grid().IsEmpty(col, row)) return std::nullopt;
        return static_cast<std::int64_t>(Grid().NumberValue(col, row));
    }

    AppState app;
    FakeMainFrame frame;
    FakePageHost host;
    std::function<void(QDialog&)> answer;
    std::unique_ptr<SheetPage> page;
};

}  // namespace cindral::testing
