// Saves a picture of Cindral for the README, started with a throw-away profile; run it under
// Xvfb (xvfb-run -a). What it shows:
//   cindral_screenshot FILE.png [--section TAB] [--company-question N] [--interview-page N]
//                               [--sample DESCRIPTION.ini]
//       the main window; --section (1 to 6) shows that section, --company-question opens the
//       company page on question N, --interview-page the start-up and operations interview on
//       page N, --sample the sample plan built from that description (data/samples/src/*.ini);
//   cindral_screenshot FILE.png --report [MENU_ITEM]
//       the Cash Plan (or the report or chart of another Reports or Graphs menu item, e.g.
//       Chart_ProfitLoss or Report_Ratios) of a small hardware shop's plan;
//   cindral_screenshot FILE.png --plan-editor
//       the plan editor on a new plan's first topic with a line of text;
//   cindral_screenshot FILE.png --binder [--print-selection]
//       the binder previewing the bakery cafe sample plan on its first body page, or its
//       "Print Business Plan" dialog.
#include "ThrowAwayProfile.h"

#include "SamplePlan.h"
#include "binder/BinderSession.h"
#include "binder/BinderWindow.h"
#include "binder/PlanBinder.h"
#include "binder/PrintPlanDialog.h"
#include "model/PrivateFolders.h"
#include "plan/PlanEditor.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/richtext/RichTextPane.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "support/StatementFixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

using cindral::Shell;

// The value after an option, or an empty string.
QString Option(const QStringList& args, const char* name) {
    const auto at = args.indexOf(QLatin1String(name));
    return at >= 0 && at + 1 < args.size() && !args[at + 1].startsWith(QLatin1String("--")) ? args[at + 1] : QString();
}

void ProcessEvents(int times) {
    for (int i = 0; i < times; ++i) QApplication::processEvents();
}

// The main window on a section, question, interview page or sample plan. A display without a
// window manager does not maximize windows: it gets a desktop's size, also after the first
// activation has shown the pages.
int MainWindowShot(Shell& shell, const QStringList& args) {
    const auto desktopSize = [&shell] {
        shell.Main().setWindowState(Qt::WindowNoState);
        shell.Main().resize(1100, 700);
    };
    desktopSize();
    const int companyQuestion = Option(args, "--company-question").toInt();
    const int interviewPage = Option(args, "--interview-page").toInt();
    const int section = Option(args, "--section").toInt();
    const QString sample = Option(args, "--sample");
    cindral::PlanState& state = shell.State().Plan();
    if (companyQuestion > 0) state.Plan.LastCompanyQuestion = static_cast<cindral::Integer>(companyQuestion);
    if (!sample.isEmpty()) {
        QFile file(sample);
        if (!file.open(QIODevice::ReadOnly)) return 3;
        const std::string description = file.readAll().toStdString();
        const cindral::samples::SamplePlan plan = cindral::samples::BuildSamplePlan(
            description, sample.toStdString(), std::filesystem::path(sample.toStdString()).parent_path());
        state.Plan = plan.State->Plan;
        state.Accounts = plan.State->Accounts;
        state.Snapshot = state.Plan;
    }
    if (interviewPage > 0) state.Plan.LastInterviewPage = static_cast<cindral::Integer>(interviewPage);
    if (section > 0) shell.Main().SelectSectionTab(section);
    desktopSize();
    return 0;
}

// A report or chart of the statements' small US fixture plan, through its menu item.
int ReportShot(Shell& shell, const QStringList& args) {
    shell.Main().resize(1240, 680);
    QString item = Option(args, "--report");
    if (item.isEmpty()) item = QStringLiteral("Report_Cash");
    const auto plan = cindral::testing::MakeStatementPlanUs();
    shell.State().Plan().Plan = plan->Plan;
    shell.State().Plan().Accounts = plan->Accounts;
    shell.Main().SelectSectionTab(2);
    QAction* command = shell.Main().Menus().Item(item);
    if (command == nullptr) return 3;
    command->trigger();
    return 0;
}

// The plan editor on a new plan's first topic, a line of text in it.
int PlanEditorShot(Shell& shell) {
    shell.Main().resize(1240, 680);
    shell.File().FileNew();
    shell.Main().SelectSectionTab(6);
    if (cindral::ChildWindow* intro = shell.Main().Windows().ActiveWindow(); intro && intro->NextButton()) {
        intro->NextButton()->click();
    }
    auto* editor = dynamic_cast<cindral::PlanEditor*>(shell.Main().Windows().Find(QStringLiteral("BPLAN")));
    if (editor == nullptr) return 3;
    editor->Editor()->Document().SetText(
        QStringLiteral("Harbour Lane Bakery bakes bread, pastries and celebration cakes for the town and its "
                       "cafés. This plan asks for a line of credit to buy a second oven."));
    editor->SelectNode(QStringLiteral("I2"));
    return 0;
}

// The binder previewing a copy of the bakery cafe sample on its first body page, or the print
// selection dialog; saves the picture itself, since both are windows of their own.
int BinderShot(Shell& shell, const QTemporaryDir& home, const QStringList& args) {
    shell.Main().resize(1240, 760);
    const QString plan = home.filePath(QStringLiteral("Hearthstone Bakery Cafe.bp1"));
    QFile::copy(QDir(shell.State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1")), plan);
    if (!shell.File().OpenPlanFile(plan)) return 1;
    auto* session = shell.Main().findChild<cindral::BinderSession*>();
    auto* editor = dynamic_cast<cindral::PlanEditorLink*>(shell.Main().Windows().Find(QStringLiteral("BPLAN")));
    const cindral::WindowContext context{shell.State(), shell.Main(), shell.Svc()};
    if (args.contains(QLatin1String("--print-selection"))) {
        cindral::PrintPlanDialog dialog(context, editor, *session, &shell.Main());
        dialog.show();
        ProcessEvents(10);
        return dialog.grab().save(args[1]) ? 0 : 2;
    }
    cindral::BinderWindow binder(context, editor, session->Pdf(), false, &shell.Main());
    binder.show();
    QElapsedTimer clock;
    clock.start();
    while ((binder.BuildInProgress() || binder.Binder() == nullptr) && clock.elapsed() < 60000) {
        QApplication::processEvents();
    }
    if (binder.Binder() == nullptr) return 1;
    while (binder.CurrentPage() < binder.Binder()->Facts().FirstBodyPage) binder.NextButton()->click();
    ProcessEvents(10);
    return binder.grab().save(args[1]) ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    cindral::KeepRunningAtFileSizeLimit();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args[1].startsWith(QLatin1String("--"))) {
        std::fprintf(stderr,
                     "usage: cindral_screenshot FILE.png [--section TAB] [--company-question N] [--interview-page N]"
                     " [--sample DESCRIPTION.ini]\n"
                     "       cindral_screenshot FILE.png --report [MENU_ITEM]\n"
                     "       cindral_screenshot FILE.png --plan-editor\n"
                     "       cindral_screenshot FILE.png --binder [--print-selection]\n");
        return 1;
    }
    QTemporaryDir home;
    const auto shell = cindral::RunStartup(cindral::tools::ThrowAwayProfile(home));
    if (!shell) return 1;
    // What is shown is set up once the main window's first activation is over; the main window
    // is saved a moment later.
    const bool binder = args.contains(QLatin1String("--binder"));
    QTimer::singleShot(700, &app, [&] {
        int status = 0;
        if (binder) {
            status = BinderShot(*shell, home, args);
        } else if (args.contains(QLatin1String("--report"))) {
            status = ReportShot(*shell, args);
        } else if (args.contains(QLatin1String("--plan-editor"))) {
            status = PlanEditorShot(*shell);
        } else {
            status = MainWindowShot(*shell, args);
        }
        if (binder || status != 0) QApplication::exit(status);
    });
    QTimer::singleShot(1500, &app, [&] {
        if (!binder) QApplication::exit(shell->Main().grab().save(args[1]) ? 0 : 2);
    });
    return QApplication::exec();
}
