// Saves a picture of the main window showing the Cash Plan (or the report of another Reports
// menu item) of a small sample plan (the US fixture plan of the statements' tests), with a
// throw-away profile:
//   xvfb-run -a build/release/bench/cindral_report_screenshot docs/screenshots/cash-plan.png
//   xvfb-run -a build/release/bench/cindral_report_screenshot docs/screenshots/profit-loss-chart.png Chart_ProfitLoss
//   xvfb-run -a build/release/bench/cindral_report_screenshot ratios.png Report_Ratios
#include "ThrowAwayProfile.h"
#include "platform/forms/MainMenus.h"
#include "shell/MainWindow.h"
#include "support/StatementFixtures.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: cindral_report_screenshot FILE.png [MENU_ITEM]\n");
        return 1;
    }
    const QString item = args.size() > 2 ? args[2] : QStringLiteral("Report_Cash");
    QTemporaryDir home;
    const auto shell = cindral::RunStartup(cindral::bench::ThrowAwayProfile(home));
    if (!shell) return 1;
    // A display without a window manager does not maximize windows: give it a desktop's size.
    shell->Main().resize(1240, 680);
    QTimer::singleShot(700, &app, [&] {
        const auto plan = cindral::testing::MakeStatementPlanUs();
        shell->State().Plan().Plan = plan->Plan;
        shell->State().Plan().Accounts = plan->Accounts;
        shell->Main().SelectSectionTab(2);
        if (QAction* command = shell->Main().Menus().Item(item)) command->trigger();
    });
    QTimer::singleShot(1500, &app, [&] {
        const bool saved = shell->Main().grab().save(args[1]);
        QApplication::exit(saved ? 0 : 2);
    });
    return QApplication::exec();
}
