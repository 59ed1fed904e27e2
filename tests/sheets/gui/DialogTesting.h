#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace cindral::testing {

// Shows a window offscreen and makes it the active one, so that focus changes happen as they
// do on a desktop.
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace cindral::testing
