/*
 * Makes the process-wide preparations before the application object exists, then names the
 * application and its organization. The event loop runs only when startup yields a shell;
 * otherwise the program returns 0 at once.
 */
#include "model/PrivateFolders.h"
#include "shell/Application.h"
#include "shell/FontConfiguration.h"
#include "shell/StartMemory.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
    cindral::KeepRunningAtFileSizeLimit();
    cindral::PrepareStartMemory();
    cindral::BeginReadingFontConfiguration();
    cindral::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cindral"));
    QApplication::setOrganizationName(QStringLiteral("Brevant"));
    const auto shell = cindral::RunStartup();
    if (!shell) return 0;
    return QApplication::exec();
}
