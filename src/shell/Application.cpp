#include "shell/Application.h"

#include "model/Error.h"

#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <new>

namespace cindral {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString Application::UncaughtMessage(const QString& what) {
    return QStringLiteral(
               "%1\n\nThe last action could not be completed. Your plan is still open; please save your work.")
        .arg(what);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& error) {
        Report(QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        Report(QStringLiteral("There is not enough memory."));
    } catch (const std::exception& error) {
        Report(QStringLiteral("An unexpected error occurred: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        Report(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

void Application::Report(const QString& what) {
    const QString message = UncaughtMessage(what);
    // A second failure while the first is being shown (the box runs its own event loop) goes to
    // the error stream only, so that one fault cannot stack up boxes.
    if (reporting_) {
        std::fprintf(stderr, "Cindral: %s\n", qPrintable(what));
        return;
    }
    reporting_ = true;
    try {
        if (reporter_) {
            reporter_(message);
        } else {
            QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Cindral"), message);
        }
    } catch (...) {
        std::fprintf(stderr, "Cindral: %s\n", qPrintable(what));
    }
    reporting_ = false;
}

}  // namespace cindral
