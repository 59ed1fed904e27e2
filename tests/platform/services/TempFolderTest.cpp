/*
 * Checks the private temporary folder that the service creates under a given base directory. The
 * folder must be a directory that group and others cannot read, and DeleteTempFiles must remove
 * only files named in the program's own patterns. The folder itself must disappear once the object
 * goes out of scope.
 */
#include "platform/services/TempFolderService.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Creates an empty file at path; a failed open ends only this helper, and gtest records the
// failure against the calling test.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The inner block bounds the lifetime of temp, so the last check sees the folder after its owner
// is destroyed.
TEST(PrivateTempFolder, IsPrivateAndDeletesOnlyTheProgramsFiles) {
    QTemporaryDir base;
    QString folder;
    {
        PrivateTempFolder temp(base.path().toStdString());
        // Every check goes through the TempFolderService interface, which is all that callers of
        // the service see.
        TempFolderService& service = temp;
        folder = service.Folder();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(folder.startsWith(base.path()));
        // Masking the permissions with the group and other read bits must leave nothing set.
        EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        Touch(service.FilePath(QStringLiteral("KRTWMF0.WMF")));
        Touch(service.FilePath(QStringLiteral("KRTRTFR1.TMP")));
        Touch(service.FilePath(QStringLiteral("notes.txt")));
        // Two files named in the program's patterns and one foreign file are created; after
        // cleanup only notes.txt remains.
        service.DeleteTempFiles();
        EXPECT_FALSE(QFile::exists(service.FilePath(QStringLiteral("KRTWMF0.WMF"))));
        EXPECT_FALSE(QFile::exists(service.FilePath(QStringLiteral("KRTRTFR1.TMP"))));
        EXPECT_TRUE(QFile::exists(service.FilePath(QStringLiteral("notes.txt"))));
    }
    // The folder goes with the run.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

}  // namespace
}  // namespace cindral
