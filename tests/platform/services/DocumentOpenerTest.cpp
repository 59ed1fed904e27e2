#include "platform/services/DocumentOpener.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// An empty "Plan Budget.pdf" in the folder; its path.
QString EmptyPdf(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Plan Budget.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

TEST(DocumentUrl, WebAndMailAddressesPass) {
    EXPECT_EQ(DocumentUrl(QStringLiteral("https://example.com/upgrade")), QUrl(QStringLiteral("https://example.com/upgrade")));
    EXPECT_EQ(DocumentUrl(QStringLiteral("HTTP://example.com")), QUrl(QStringLiteral("http://example.com")));
    EXPECT_EQ(DocumentUrl(QStringLiteral("mailto:help@example.com")), QUrl(QStringLiteral("mailto:help@example.com")));
    EXPECT_EQ(DocumentUrl(QStringLiteral("www.example.com")), QUrl(QStringLiteral("http://www.example.com")));
}

TEST(DocumentUrl, OtherSchemesAndMissingFilesAreRefused) {
    for (const char* text : {"", "   ", "javascript:alert(1)", "ftp://example.com/x", "smb://server/share",
                             "/no/such/file.pdf", "C:\\Plans\\Budget.rtf", "file:///no/such/file.pdf"}) {
        EXPECT_FALSE(DocumentUrl(QString::fromUtf8(text)).has_value()) << text;
    }
}

TEST(DocumentUrl, ExistingLocalFilesOpenByAbsolutePath) {
    QTemporaryDir dir;
    const QString path = EmptyPdf(dir);
    EXPECT_EQ(DocumentUrl(path), QUrl::fromLocalFile(path));
    EXPECT_EQ(DocumentUrl(QUrl::fromLocalFile(path).toString()), QUrl::fromLocalFile(path));
    // A folder is not a document.
    EXPECT_FALSE(DocumentUrl(dir.path()).has_value());
}

// A stand-in for the desktop's opener, first on the PATH while it lives: it writes down what
// it was given, then does as told (ends with a status, or keeps running as an opener that
// waits on the program it started).
class DesktopOpenerStandIn {
public:
    explicit DesktopOpenerStandIn(const QString& then) : path_(qgetenv("PATH")) {
        const QString script = folder_.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n%2\n").arg(Log(), then).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder_.path()) + ":" + path_);
    }
    ~DesktopOpenerStandIn() { qputenv("PATH", path_); }
    DesktopOpenerStandIn(const DesktopOpenerStandIn&) = delete;
    DesktopOpenerStandIn& operator=(const DesktopOpenerStandIn&) = delete;

    QStringList Given() const {
        QFile file(Log());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString Log() const { return folder_.filePath(QStringLiteral("given")); }

    QTemporaryDir folder_;
    QByteArray path_;
};

TEST(QtDocumentOpener, KnowsFromTheOpenersAnswerWhetherTheDocumentOpened) {
    QTemporaryDir dir;
    const QString pdf = EmptyPdf(dir);
    const struct {
        const char* then;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        // No program for the file's type, or the program it started failed.
        {"exit 3", false},
        {"exit 4", false},
        {"kill -9 $$", false},
        // Still running at the time limit: it waits on the viewer it started.
        {"exec sleep 2", true},
    };
    for (const auto& c : cases) {
        const DesktopOpenerStandIn opener(QString::fromLatin1(c.then));
        QtDocumentOpener documents(300);
        EXPECT_EQ(documents.Open(pdf), c.opened) << c.then;
        EXPECT_EQ(opener.Given(), QStringList{pdf}) << c.then;
    }
}

TEST(QtDocumentOpener, OpensAFolderButNoMissingFile) {
    QTemporaryDir dir;
    const DesktopOpenerStandIn opener(QStringLiteral("exit 0"));
    QtDocumentOpener documents(300);
    EXPECT_TRUE(documents.Open(dir.path()));
    EXPECT_FALSE(documents.Open(dir.filePath(QStringLiteral("missing.pdf"))));
    EXPECT_FALSE(documents.Open(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(opener.Given(), QStringList{dir.path()});
}

}  // namespace
}  // namespace cindral
