// Publishes a plan to PDF without a display, through the same code as the Publish button of
// "Print Business Plan": the plan is opened in a throw-away profile, bound with the print
// selection it was saved with, and every page printed into the file given.
//   build/release/tools/cindral_publish_pdf PLAN.bp1 OUT.pdf
// Exits 0 when the file was written; otherwise prints the messages the program gave and exits 1.
#include "ThrowAwayProfile.h"

#include "binder/BinderSession.h"
#include "model/Clock.h"
#include "platform/services/DocumentOpener.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrintService.h"
#include "platform/services/TempFolderService.h"
#include "shell/FileCommands.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Message boxes go to the standard error stream and are answered with their default button.
class StderrMessages final : public cindral::MessageService {
public:
    cindral::MessageAnswer Ask(const cindral::MessageRequest& request) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.Title), qPrintable(request.Text));
        switch (request.Buttons) {
        case cindral::MessageButtons::YesNo:
        case cindral::MessageButtons::YesNoCancel:
            return request.DefaultButton.value_or(cindral::MessageAnswer::No);
        case cindral::MessageButtons::OkCancel:
        case cindral::MessageButtons::RetryCancel:
            return request.DefaultButton.value_or(cindral::MessageAnswer::Cancel);
        default:
            return request.DefaultButton.value_or(cindral::MessageAnswer::Ok);
        }
    }
};

// The file is written, not opened.
class NoOpener final : public cindral::DocumentOpener {
public:
    bool Open(const QString& /*pathOrAddress*/) override { return true; }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: cindral_publish_pdf PLAN.bp1 OUT.pdf\n");
        return 2;
    }
    const QString plan = QFileInfo(args[1]).absoluteFilePath();
    const QString out = QFileInfo(args[2]).absoluteFilePath();
    if (!QFileInfo(plan).isFile()) {
        std::fprintf(stderr, "cindral_publish_pdf: no plan file \"%s\"\n", qPrintable(plan));
        return 1;
    }

    QTemporaryDir home;
    StderrMessages messages;
    cindral::QtFileDialogService fileDialogs;
    NoOpener documents;
    // The user's printer: none is asked for; the plan is bound on its paper.
    cindral::PdfPrintService printer(home.filePath(QStringLiteral("printer.pdf")));
    cindral::PrivateTempFolder temp;
    cindral::SystemClock today;
    cindral::StartupOptions options = cindral::tools::ThrowAwayProfile(home);
    options.InjectedServices.emplace(cindral::Services{messages, fileDialogs, documents, printer, temp, today});
    const auto shell = cindral::RunStartup(options);
    if (!shell) return 1;
    // The main window's first activation runs before the plan is opened, as in a session.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (!shell->File().OpenPlanFile(plan)) {
        std::fprintf(stderr, "cindral_publish_pdf: the plan \"%s\" could not be opened\n", qPrintable(plan));
        return 1;
    }
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    auto* binder = shell->Main().findChild<cindral::BinderSession*>();
    if (binder == nullptr) return 1;
    const bool published = binder->PublishTo(out);
    if (!published) std::fprintf(stderr, "cindral_publish_pdf: no PDF was written\n");
    return published ? 0 : 1;
}
