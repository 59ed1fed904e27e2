#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cindral"));
    QApplication::setOrganizationName(QStringLiteral("Brevant"));
    const auto shell = cindral::RunStartup();
    if (!shell) return 0;
    return QApplication::exec();
}
