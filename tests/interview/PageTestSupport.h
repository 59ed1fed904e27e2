#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace cindral::testing {

// Shows a page as the active window, at the size of a main window's client area.
inline void ShowActive(QWidget& page, QSize size = QSize(900, 620)) {
    page.resize(size);
    page.show();
    page.activateWindow();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
}

// Lets queued work run (a section switch is selected once the click is handled).
inline void RunPendingEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace cindral::testing
