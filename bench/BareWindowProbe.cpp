// The yardstick for Cindral's start-up: the least a Qt program does to show a main window.
// Prints what cindral_startup_probe prints, so that scripts/measure-startup.sh can time both.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The wall clock as main() is entered, so that a caller can tell the time before main()
    // (loading and linking the libraries) from the time in it.
    const auto entered = std::chrono::system_clock::now().time_since_epoch();
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Cindral"));
    window.show();
    const qint64 shown = clock.elapsed();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("main window shown after %lld ms of main(); main() entered at %lld ns; at %lld ns\n",
                static_cast<long long>(shown),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(entered).count()),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    return 0;
}
