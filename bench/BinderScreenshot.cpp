// Saves a picture of the binder previewing the bakery cafe sample plan on its first body page,
// with a throw-away profile:
//   xvfb-run -a build/release/bench/cindral_binder_screenshot docs/screenshots/plan-binder.png
// With --print-selection after the file name it saves the "Print Business Plan" dialog instead.
#include "ThrowAwayProfile.h"

#include "binder/BinderWindow.h"
#include "binder/BinderSession.h"
#include "binder/PlanBinder.h"
#include "binder/PrintPlanDialog.h"
#include "model/Workspace.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowRegistry.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

// Exits with 1 on a missing argument, a failed start-up or a plan that does not open, with 2 when
// the picture cannot be saved, and with 0 when it is saved.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // args[1] is the picture file; an optional args[2] chooses the print dialog instead of the
    // binder.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: cindral_binder_screenshot FILE.png\n");
        return 1;
    }
    QTemporaryDir home;
    const auto shell = cindral::RunStartup(cindral::bench::ThrowAwayProfile(home));
    if (!shell) return 1;
    // A display without a window manager does not maximize windows: give it a desktop's size.
    shell->Main().resize(1240, 760);
    int status = 2;
    // The work runs once the event loop has been going for 700 ms; the lambda captures by
    // reference, which holds because exec does not return before it ends.
    QTimer::singleShot(700, &app, [&] {
        // The sample is copied under another name into the throw-away home, so the sample folder
        // stays untouched and the opened plan carries this name.
        const QString plan = home.filePath(QStringLiteral("Hearthstone Bakery Cafe.bp1"));
        QFile::copy(QDir(shell->State().Env.SampleFolder).filePath(QStringLiteral("Bakery Cafe Sample.bp1")), plan);
        if (!shell->File().OpenPlanFile(plan)) {
            QApplication::exit(1);
            return;
        }
        auto* session = shell->Main().findChild<cindral::BinderSession*>();
        auto* editor =
            dynamic_cast<cindral::PlanEditorLink*>(shell->Main().Windows().Find(QStringLiteral("BPLAN")));
        if (args.size() > 2 && args[2] == QLatin1String("--print-selection")) {
            cindral::PrintPlanDialog dialog({shell->State(), shell->Main(), shell->Svc()}, editor, *session,
                                    &shell->Main());
            dialog.show();
            // Ten rounds of event handling let the dialog lay itself out and paint before it is
            // grabbed.
            for (int i = 0; i < 10; ++i) QApplication::processEvents();
            status = dialog.grab().save(args[1]) ? 0 : 2;
            QApplication::exit(status);
            return;
        }
        cindral::BinderWindow binder({shell->State(), shell->Main(), shell->Svc()}, editor, session->Pdf(), false,
                               &shell->Main());
        binder.show();
        QElapsedTimer clock;
        clock.start();
        // Pumps events until a build has finished and a binder exists, giving up after 60,000 ms.
        while ((binder.BuildInProgress() || binder.Binder() == nullptr) && clock.elapsed() < 60000) {
            QApplication::processEvents();
        }
        while (binder.CurrentPage() < binder.Binder()->Facts().FirstBodyPage) binder.NextButton()->click();
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        status = binder.grab().save(args[1]) ? 0 : 2;
        QApplication::exit(status);
    });
    // Returns the status handed to QApplication::exit from inside the timer.
    return QApplication::exec();
}
