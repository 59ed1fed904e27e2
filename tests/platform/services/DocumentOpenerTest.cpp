#include "platform/services/DocumentOpener.h"

#include "support/DesktopOpenerStandIn.h"
#include "support/WindowTesting.h"

#include <QElapsedTimer>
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
std::optional<OpenAnswer> OpenAndWait(DocumentOpener& documents, const QString& document) {
    auto answer = std::make_shared<std::optional<OpenAnswer>>();
    documents.Open(document, [answer](OpenAnswer given) { *answer = given; });
    EXPECT_TRUE(testing::WaitUntil([&] { return answer->has_value(); })) << document.toStdString();
    return *answer;
}

TEST(QtDocumentOpener, KnowsFromTheOpenersAnswerWhetherTheDocumentOpened) {
    QTemporaryDir dir;
    const QString pdf = EmptyPdf(dir);
    const struct {
        const char* then;
        OpenAnswer answer;
    } cases[] = {
        {"exit 0", OpenAnswer::Opened},
        // The file is not there.
        {"exit 2", OpenAnswer::Missing},
        // No program for the file's type, or the program it started failed at once.
        {"exit 3", OpenAnswer::NotOpened},
        {"exit 4", OpenAnswer::NotOpened},
        {"kill -9 $$", OpenAnswer::NotOpened},
    };
    for (const auto& c : cases) {
        const DesktopOpenerStandIn opener(QString::fromLatin1(c.then));
        // The answer comes when the opener ends, long before the limit.
        QtDocumentOpener documents(60000);
        EXPECT_EQ(OpenAndWait(documents, pdf), c.answer) << c.then;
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
    EXPECT_EQ(OpenAndWait(documents, pdf), OpenAnswer::Opened);
    EXPECT_EQ(documents.Running(), 1U);
    ASSERT_TRUE(testing::WaitUntil([&] { return opener.Given() == QStringList{pdf}; }));
    opener.Release();
    ASSERT_TRUE(testing::WaitUntil([&] { return documents.Running() == 0; }));
    EXPECT_EQ(opener.Ended(), 1);
}

TEST(QtDocumentOpener, AnOpenerTakenAsOpenedAtTheLimitThatFailsBeforeTheBoundIsToldWhyOnce) {
    QTemporaryDir dir;
    const QString pdf = EmptyPdf(dir);
    constexpr int kShortBound = 100;
    const QList<OpenAnswer> opened{OpenAnswer::Opened};
    const QList<OpenAnswer> endedWithError{OpenAnswer::Opened, OpenAnswer::EndedWithError};
    const struct {
        const char* then;
        // The opener ends only once the report bound has passed: the user has had the document.
        bool afterTheBound;
        QList<OpenAnswer> answers;
    } cases[] = {
        // A busy desktop that finds no program for it after all, or no file.
        {"exit 3", false, {OpenAnswer::Opened, OpenAnswer::NotOpened}},
        {"exit 2", false, {OpenAnswer::Opened, OpenAnswer::Missing}},
        // A viewer that cannot read the file, or an opener that dies.
        {"exit 4", false, endedWithError},
        {"kill -9 $$", false, endedWithError},
        // The viewer it waited on closed: nothing more to tell.
        {"exit 0", false, opened},
        // A viewer closed with an error after use (or ended at logout) is no failure to open.
        {"exit 3", true, opened},
        {"exit 4", true, opened},
        {"kill -9 $$", true, opened},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.then) + (c.afterTheBound ? " after the bound" : "");
        const DesktopOpenerStandIn opener(DesktopOpenerStandIn::RunsUntilReleasedThen(QString::fromLatin1(c.then)));
        QtDocumentOpener documents(50, c.afterTheBound ? kShortBound : 60000);
        QList<OpenAnswer> answers;
        documents.Open(pdf, [&answers](OpenAnswer answer) { answers.append(answer); });
        // Started once Open has returned, so never ahead of the opener's own count.
        QElapsedTimer sinceOpen;
        sinceOpen.start();
        // Still running at the limit: taken as opened, and left alone.
        ASSERT_TRUE(testing::WaitUntil([&] { return !answers.isEmpty(); })) << label;
        ASSERT_TRUE(testing::WaitUntil([&] { return opener.Given() == QStringList{pdf}; })) << label;
        testing::RunPendingEvents();
        EXPECT_EQ(answers, opened) << label;
        EXPECT_EQ(documents.Running(), 1U) << label;
        if (c.afterTheBound) {
            ASSERT_TRUE(testing::WaitUntil([&] { return sinceOpen.hasExpired(kShortBound); })) << label;
        }
        opener.Release();
        ASSERT_TRUE(testing::WaitUntil([&] { return documents.Running() == 0; })) << label;
        testing::RunPendingEvents();
        EXPECT_EQ(answers, c.answers) << label;
    }
}

TEST(QtDocumentOpener, WhenTheOpenerGoesFirstItsOpenersRunOnAndNoAnswerComes) {
    QTemporaryDir dir;
    const QString pdf = EmptyPdf(dir);
    const DesktopOpenerStandIn opener(QString::fromLatin1(DesktopOpenerStandIn::kRunsUntilReleased));
    int answers = 0;
    {
        QtDocumentOpener documents(60000);
        documents.Open(pdf, [&answers](OpenAnswer) { ++answers; });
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
    EXPECT_EQ(OpenAndWait(documents, dir.path()), OpenAnswer::Opened);
    // Refused at once, without the desktop's opener.
    for (const QString& refused :
         {dir.filePath(QStringLiteral("missing.pdf")), QStringLiteral("javascript:alert(1)")}) {
        std::optional<OpenAnswer> answer;
        documents.Open(refused, [&answer](OpenAnswer given) { answer = given; });
        EXPECT_EQ(answer, OpenAnswer::NotOpened) << refused.toStdString();
    }
    EXPECT_EQ(opener.Given(), QStringList{dir.path()});
}

}  // namespace
}  // namespace cindral
