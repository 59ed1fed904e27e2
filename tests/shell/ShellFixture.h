#pragma once

#include "platform/services/fakes/FakeServices.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace cindral::testing {

// A profile of its own for every test: settings, lock, documents and word lists in a temporary
// folder, and the recording service fakes; nothing of the user's is read or written.
class ShellFixture : public ::testing::Test {
protected:
    StartupOptions Options() {
        StartupOptions options;
        options.SettingsFolder = Folder(QStringLiteral("settings"));
        options.RuntimeFolder = Folder(QStringLiteral("run"));
        options.DocumentsFolder = Folder(QStringLiteral("Documents"));
        options.UserDataFolder = Folder(QStringLiteral("data"));
        options.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
        options.ShowSplash = false;
        options.InjectedServices.emplace(fakes.View());
        return options;
    }
    QString Folder(const QString& name) const { return QDir(home.path()).filePath(name); }
    SettingsStore Store() const { return SettingsStore(Folder(QStringLiteral("settings"))); }

    // Starts the program and lets the main window's first activation run.
    void Start(const StartupOptions& options) {
        shell = RunStartup(options);
        ASSERT_NE(shell, nullptr);
        Settle();
    }
    void Start() { Start(Options()); }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    MainWindow& Main() { return shell->Main(); }
    QStringList LoadedNames() {
        QStringList names;
        for (ChildWindow* w : Main().Windows().LoadedWindows()) names << w->Name();
        return names;
    }
    QString ActiveName() {
        const ChildWindow* active = Main().Windows().ActiveWindow();
        return active == nullptr ? QString() : active->Name();
    }

    QTemporaryDir home;
    FakeServices fakes;
    std::unique_ptr<Shell> shell;
};

}  // namespace cindral::testing
