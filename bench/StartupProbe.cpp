// Starts Cindral as the program does, with settings, documents, lock and word lists in a
// temporary folder of its own, and ends as soon as the main window is shown. Prints the time
// from entering main() to the main window shown, in milliseconds.
//   scripts/measure-startup.sh runs it in turn with cindral_bare_window_probe (a bare Qt main
// window) and reports both start-ups and their ratio.
// (Pictures of the program: tools/cindral_screenshot.)
#include "shell/FontConfiguration.h"
#include "shell/MainWindow.h"
#include "shell/StartMemory.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The wall clock as main() is entered, so that a caller can tell the time before main()
    // (loading and linking the libraries) from the time in it.
    const auto entered = std::chrono::system_clock::now().time_since_epoch();
    QElapsedTimer clock;
    clock.start();
    cindral::PrepareStartMemory();
    cindral::BeginReadingFontConfiguration();
    QApplication app(argc, argv);
    QTemporaryDir home;
    cindral::StartupOptions options;
    options.SettingsFolder = home.filePath(QStringLiteral("settings"));
    options.RuntimeFolder = home.filePath(QStringLiteral("run"));
    options.DocumentsFolder = home.filePath(QStringLiteral("Documents"));
    options.UserDataFolder = home.filePath(QStringLiteral("data"));
    const auto shell = cindral::RunStartup(options);
    if (!shell) return 1;
    const qint64 shown = clock.elapsed();
    // The wall clock too, so that a caller can time from the process's start.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("main window shown after %lld ms of main(); main() entered at %lld ns; at %lld ns\n",
                static_cast<long long>(shown),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(entered).count()),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    return 0;
}
