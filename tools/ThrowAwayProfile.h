// Start-up options for the tools and benchmark programs: settings, lock, documents and word
// lists in a temporary folder of their own, US English, no splash.
#pragma once

#include "shell/Startup.h"

#include <QLocale>
#include <QTemporaryDir>

namespace cindral::tools {

inline StartupOptions ThrowAwayProfile(const QTemporaryDir& home) {
    StartupOptions options;
    options.SettingsFolder = home.filePath(QStringLiteral("settings"));
    options.RuntimeFolder = home.filePath(QStringLiteral("run"));
    options.DocumentsFolder = home.filePath(QStringLiteral("Documents"));
    options.UserDataFolder = home.filePath(QStringLiteral("data"));
    options.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
    options.ShowSplash = false;
    return options;
}

}  // namespace cindral::tools
