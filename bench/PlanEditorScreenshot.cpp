// Saves a picture of the main window showing the plan editor on a new plan's first topic with a
// line of text, with a throw-away profile:
//   xvfb-run -a build/release/bench/cindral_plan_screenshot docs/screenshots/plan-editor.png
#include "plan/PlanEditor.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/richtext/RichTextPane.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: cindral_plan_screenshot FILE.png\n");
        return 1;
    }
    QTemporaryDir home;
    cindral::StartupOptions options;
    options.SettingsFolder = home.filePath(QStringLiteral("settings"));
    options.RuntimeFolder = home.filePath(QStringLiteral("run"));
    options.DocumentsFolder = home.filePath(QStringLiteral("Documents"));
    options.UserDataFolder = home.filePath(QStringLiteral("data"));
    options.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
    options.ShowSplash = false;
    const auto shell = cindral::RunStartup(options);
    if (!shell) return 1;
    // A display without a window manager does not maximize windows: give it a desktop's size.
    shell->Main().resize(1240, 680);
    QTimer::singleShot(700, &app, [&] {
        shell->File().FileNew();
        shell->Main().SelectSectionTab(6);
        if (cindral::ChildWindow* intro = shell->Main().Windows().ActiveWindow(); intro && intro->NextButton()) {
            intro->NextButton()->click();
        }
        auto* editor = dynamic_cast<cindral::PlanEditor*>(shell->Main().Windows().Find(QStringLiteral("BPLAN")));
        if (editor == nullptr) return;
        editor->Editor()->Document().SetText(
            QStringLiteral("Harbour Lane Bakery bakes bread, pastries and celebration cakes for the town and its "
                           "cafés. This plan asks for a line of credit to buy a second oven."));
        editor->SelectNode(QStringLiteral("I2"));
    });
    QTimer::singleShot(1500, &app, [&] {
        const bool saved = shell->Main().grab().save(args[1]);
        QApplication::exit(saved ? 0 : 2);
    });
    return QApplication::exec();
}
