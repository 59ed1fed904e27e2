#pragma once

// What the window tests of every subsystem share: showing a window as the active one and
// letting queued work run. Qt; for the GUI tests only.
#include <QApplication>
#include <QLocale>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace cindral::testing {

// The longest a test waits for something that it expects to happen. It only bounds a failing
// test: a busy machine may take many times longer than an idle one, so it is generous, and a
// test never waits a fixed time for something to happen.
inline constexpr int kWaitLimitMs = 30000;

// Shows a window offscreen and makes it the active one, so that focus changes happen as they
// do on a desktop; false when it never became active.
[[nodiscard]] inline bool ActivateWindow(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window, kWaitLimitMs);
}

// Shows a page as the active window, at the size of a main window's client area.
inline void ShowActive(QWidget& page, QSize size = QSize(900, 620)) {
    page.resize(size);
    ASSERT_TRUE(ActivateWindow(page));
}

// Lets events run until the condition holds; false when it still does not after the timeout.
// Check it as ASSERT_TRUE(WaitUntil(...)): QtTest's waiting checks report nothing inside a
// GoogleTest test (the build refuses them, see cmake/RefuseQtTestChecks.h).
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition condition, int timeoutMs = kWaitLimitMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

// Sets the locale QLocale() answers with (the desktop's regional settings as the program sees
// them) for one scope, and puts the earlier one back.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(saved_); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    QLocale saved_;
};

// Lets queued work run (a section switch is selected once the click is handled).
inline void RunPendingEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace cindral::testing
