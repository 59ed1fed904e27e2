// Starts Cindral as the program does, with settings, documents, lock and word lists in a
// temporary folder of its own, and ends as soon as the main window is shown. Prints the time
// from entering main() to the main window shown, in milliseconds.
//   scripts/measure-startup.sh runs it in turn with its two yardsticks, cindral_bare_window_probe
// (a bare Qt main window) and cindral_text_window_probe (a plain one with a little text), and
// reports the three start-ups and their ratios.
// (Pictures of the program: tools/cindral_screenshot.)
#include "StartupClock.h"
#include "shell/FontConfiguration.h"
#include "shell/MainWindow.h"
#include "shell/StartMemory.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    const cindral::bench::StartupClock clock;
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
    clock.Shown();
    return 0;
}
