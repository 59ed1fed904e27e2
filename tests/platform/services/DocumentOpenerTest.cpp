#include "platform/services/DocumentOpener.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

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
    const QString path = dir.filePath(QStringLiteral("Plan Budget.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(DocumentUrl(path), QUrl::fromLocalFile(path));
    EXPECT_EQ(DocumentUrl(QUrl::fromLocalFile(path).toString()), QUrl::fromLocalFile(path));
    // A folder is not a document.
    EXPECT_FALSE(DocumentUrl(dir.path()).has_value());
}

}  // namespace
}  // namespace cindral
