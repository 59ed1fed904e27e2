// The yardstick for Cindral's start-up: the least a Qt program does to show a main window.
// Prints what cindral_startup_probe prints, so that scripts/measure-startup.sh can time both.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Cindral"));
    window.show();
    const qint64 shown = clock.elapsed();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("main window shown after %lld ms of main(); at %lld ns\n", static_cast<long long>(shown),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    return 0;
}
