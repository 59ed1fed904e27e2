#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral::testing {

// A stand-in for the desktop's opener, first on the PATH while it lives: it writes down what
// it was given, then does as told (ends with a status, or keeps running as an opener that
// waits on the program it started).
class DesktopOpenerStandIn {
public:
    // Keeps running until Release(), then writes down that it ended.
    static constexpr const char* kRunsUntilReleased =
        "until [ -e \"${0%/*}/release\" ]; do sleep 0.02; done\necho ended >> \"${0%/*}/ended\"";

    // Keeps running until Release(), then does `then` (ends with a status).
    static QString RunsUntilReleasedThen(const QString& then) {
        return QString::fromLatin1(kRunsUntilReleased) + QLatin1Char('\n') + then;
    }

    explicit DesktopOpenerStandIn(const QString& then) : path_(qgetenv("PATH")) {
        const QString script = folder_.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n%2\n").arg(Log(), then).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder_.path()) + ":" + path_);
    }
    ~DesktopOpenerStandIn() {
        Release();
        qputenv("PATH", path_);
    }
    DesktopOpenerStandIn(const DesktopOpenerStandIn&) = delete;
    DesktopOpenerStandIn& operator=(const DesktopOpenerStandIn&) = delete;

    QStringList Given() const { return Lines(Log()); }
    void Release() const {
        QFile release(folder_.filePath(QStringLiteral("release")));
        EXPECT_TRUE(release.open(QIODevice::WriteOnly));
    }
    // How many of the stand-ins that ran until released have ended.
    qsizetype Ended() const { return Lines(folder_.filePath(QStringLiteral("ended"))).size(); }

private:
    QString Log() const { return folder_.filePath(QStringLiteral("given")); }
    static QStringList Lines(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder_;
    QByteArray path_;
};

}  // namespace cindral::testing
