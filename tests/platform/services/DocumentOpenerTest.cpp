#include "platform/services/DocumentOpener.h"

#include "support/WindowTesting.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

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
    EXPECT_EQ(DocumentUrl(QStringLiteral("https://example.com/upgrade")),
              QUrl(QStringLiteral("https://example.com/upgrade")));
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
    // Keeps running until Release(), then writes down that it ended.
    static constexpr const char* kRunsUntilReleased =
        "until [ -e \"${0%/*}/release\" ]; do sleep 0.02; done\necho ended >> \"${0%/*}/ended\"";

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

// Opens the document and waits for the answer: empty when none came.
std::optional<bool> OpenAndWait(DocumentOpener& documents, const QString& document) {
    auto answer = std::make_shared<std::optional<bool>>();
    documents.Open(document, [answer](bool opened) { *answer = opened; });
    EXPECT_TRUE(testing::WaitUntil([&] { return answer->has_value(); })) << document.toStdString();
    return *answer;
}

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
    };
    for (const auto& c : cases) {
        const DesktopOpenerStandIn opener(QString::fromLatin1(c.then));
        // The answer comes when the opener ends, long before the limit.
        QtDocumentOpener documents(60000);
        EXPECT_EQ(OpenAndWait(documents, pdf), c.opened) << c.then;
        EXPECT_EQ(opener.Given(), QStringList{pdf}) << c.then;
        EXPECT_EQ(documents.Running(), 0U) << c.then;
    }
}

TEST(QtDocumentOpener, AnOpenerStillRunningAtTheLimitOpenedTheDocumentAndIsKeptUntilItEnds) {
    QTemporaryDir dir;
    const QString pdf = EmptyPdf(dir);
    const DesktopOpenerStandIn opener(QString::fromLatin1(DesktopOpenerStandIn::kRunsUntilReleased));
    QtDocumentOpener documents(100);
    // It waits on the viewer it started, which the test has not let go.
    EXPECT_EQ(OpenAndWait(documents, pdf), true);
    EXPECT_EQ(documents.Running(), 1U);
    ASSERT_TRUE(testing::WaitUntil([&] { return opener.Given() == QStringList{pdf}; }));
    opener.Release();
    ASSERT_TRUE(testing::WaitUntil([&] { return documents.Running() == 0; }));
    EXPECT_EQ(opener.Ended(), 1);
}

TEST(QtDocumentOpener, WhenTheOpenerGoesFirstItsOpenersRunOnAndNoAnswerComes) {
    QTemporaryDir dir;
    const QString pdf = EmptyPdf(dir);
    const DesktopOpenerStandIn opener(QString::fromLatin1(DesktopOpenerStandIn::kRunsUntilReleased));
    int answers = 0;
    {
        QtDocumentOpener documents(60000);
        documents.Open(pdf, [&answers](bool) { ++answers; });
        ASSERT_TRUE(testing::WaitUntil([&] { return opener.Given() == QStringList{pdf}; }));
    }
    // The stand-in outlived the opener: released now, it ends by itself.
    opener.Release();
    ASSERT_TRUE(testing::WaitUntil([&] { return opener.Ended() == 1; }));
    testing::RunPendingEvents();
    EXPECT_EQ(answers, 0);
}

TEST(QtDocumentOpener, OpensAFolderButNoMissingFile) {
    QTemporaryDir dir;
    const DesktopOpenerStandIn opener(QStringLiteral("exit 0"));
    QtDocumentOpener documents(60000);
    EXPECT_EQ(OpenAndWait(documents, dir.path()), true);
    // Refused at once, without the desktop's opener.
    for (const QString& refused :
         {dir.filePath(QStringLiteral("missing.pdf")), QStringLiteral("javascript:alert(1)")}) {
        std::optional<bool> answer;
        documents.Open(refused, [&answer](bool opened) { answer = opened; });
        EXPECT_EQ(answer, false) << refused.toStdString();
    }
    EXPECT_EQ(opener.Given(), QStringList{dir.path()});
}

}  // namespace
}  // namespace cindral
