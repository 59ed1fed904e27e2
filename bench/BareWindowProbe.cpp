// The yardstick for Cindral's start-up: the least a Qt program does to show a main window.
// Prints what cindral_startup_probe prints, so that scripts/measure-startup.sh can time both
// (and the second yardstick, cindral_text_window_probe).
#include "StartupClock.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    const cindral::bench::StartupClock clock;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Cindral"));
    window.show();
    clock.Shown();
    return 0;
}
