// Starts Cindral as the program does, with settings, documents, lock and word lists in a
// temporary folder of its own, and ends as soon as the main window is shown. Prints the time
// from entering main() to the main window shown, in milliseconds. With --screenshot FILE it
// first waits a moment and saves a picture of the main window to FILE; --section TAB (1 to 6)
// shows that section first, --company-question N opens the company page on question N,
// --interview-page N the start-up and operations interview on page N, and --sample FILE opens the sample plan built from that description (data/samples/src/*.ini).
//   scripts/measure-startup.sh runs it several times and reports the whole process's time.
#include "SamplePlan.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const auto option = [&args](const char* name) {
        const auto at = args.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    const QString screenshot = option("--screenshot");
    const int section = option("--section").toInt();
    const int companyQuestion = option("--company-question").toInt();
    const int interviewPage = option("--interview-page").toInt();
    const QString sample = option("--sample");
    QTemporaryDir home;
    cindral::StartupOptions options;
    options.SettingsFolder = home.filePath(QStringLiteral("settings"));
    options.RuntimeFolder = home.filePath(QStringLiteral("run"));
    options.DocumentsFolder = home.filePath(QStringLiteral("Documents"));
    options.UserDataFolder = home.filePath(QStringLiteral("data"));
    options.ShowSplash = screenshot.isEmpty();
    const auto shell = cindral::RunStartup(options);
    if (!shell) return 1;
    const qint64 shown = clock.elapsed();
    if (screenshot.isEmpty()) {
        // The wall clock too, so that a caller can time from the process's start.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("main window shown after %lld ms of main(); at %lld ns\n", static_cast<long long>(shown),
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        return 0;
    }
    // A display without a window manager does not maximize windows: give it a desktop's size,
    // also after the first activation has shown the pages.
    const auto desktopSize = [&shell] {
        shell->Main().setWindowState(Qt::WindowNoState);
        shell->Main().resize(1100, 700);
    };
    desktopSize();
    // The section is chosen once the main window's first activation is over.
    QTimer::singleShot(700, &app, [&] {
        if (companyQuestion > 0) {
            shell->State().Plan().Plan.LastCompanyQuestion = static_cast<cindral::Integer>(companyQuestion);
        }
        if (!sample.isEmpty()) {
            QFile file(sample);
            if (!file.open(QIODevice::ReadOnly)) QApplication::exit(3);
            const std::string description = file.readAll().toStdString();
            cindral::samples::SamplePlan plan =
                cindral::samples::BuildSamplePlan(description, sample.toStdString(),
                                                  std::filesystem::path(sample.toStdString()).parent_path());
            cindral::PlanState& state = shell->State().Plan();
            state.Plan = plan.State->Plan;
            state.Accounts = plan.State->Accounts;
            state.Snapshot = state.Plan;
        }
        if (interviewPage > 0) {
            shell->State().Plan().Plan.LastInterviewPage = static_cast<cindral::Integer>(interviewPage);
        }
        if (section > 0) shell->Main().SelectSectionTab(section);
        desktopSize();
    });
    QTimer::singleShot(1500, &app, [&] {
        const bool saved = shell->Main().grab().save(screenshot);
        QApplication::exit(saved ? 0 : 2);
    });
    return QApplication::exec();
}
