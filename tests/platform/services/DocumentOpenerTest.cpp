#include "platform/services/DocumentOpener.h"

#include "support/DesktopOpenerStandIn.h"
#include "support/WindowTesting.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::DesktopOpenerStandIn;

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

TEST(QtDocumentOpener, AnOpenerTakenAsOpenedAtTheLimitThatFailsLaterIsToldOnce) {
    QTemporaryDir dir;
    const QString pdf = EmptyPdf(dir);
    const struct {
        const char* then;
        QList<bool> answers;
    } cases[] = {
        // A slow desktop that finds no program for the file, or an opener that dies.
        {"exit 3", {true, false}},
        {"kill -9 $$", {true, false}},
        // The viewer it waited on closed: nothing more to tell.
        {"exit 0", {true}},
    };
    for (const auto& c : cases) {
        const DesktopOpenerStandIn opener(DesktopOpenerStandIn::RunsUntilReleasedThen(QString::fromLatin1(c.then)));
        QtDocumentOpener documents(50);
        QList<bool> answers;
        documents.Open(pdf, [&answers](bool opened) { answers.append(opened); });
        // Still running at the limit: taken as opened, and left alone.
        ASSERT_TRUE(testing::WaitUntil([&] { return !answers.isEmpty(); })) << c.then;
        ASSERT_TRUE(testing::WaitUntil([&] { return opener.Given() == QStringList{pdf}; })) << c.then;
        testing::RunPendingEvents();
        EXPECT_EQ(answers, QList<bool>{true}) << c.then;
        EXPECT_EQ(documents.Running(), 1U) << c.then;
        opener.Release();
        ASSERT_TRUE(testing::WaitUntil([&] { return documents.Running() == 0; })) << c.then;
        testing::RunPendingEvents();
        EXPECT_EQ(answers, c.answers) << c.then;
    }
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
