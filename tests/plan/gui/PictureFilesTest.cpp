// Picture files chosen for a topic: metafiles drawn through libwmf, bitmaps through Qt.
#include "plan/PictureFiles.h"

#include "platform/services/fakes/FakeFileDialogService.h"
#include "platform/services/fakes/FakeMessageService.h"
#include "support/MetafileFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(PictureFiles, AMetafileIsDrawnThroughLibwmf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("box.WMF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testing::RedRectangleMetafile());
    file.close();
    const QImage image = ReadPictureFile(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), image.height());
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
}

TEST(PictureFiles, TheChooserOpensOnAMetafileWithTheMetafileType) {
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chart.WMF"));
    QFile(chosen).open(QIODevice::WriteOnly);
    FakeFileDialogService dialogs;
    FakeMessageService messages;
    dialogs.ScriptPath(chosen);
    EXPECT_EQ(ChoosePictureFile(dialogs, messages, QString()), chosen);
    EXPECT_EQ(dialogs.Last().Title, "Insert Picture");
    // It opens on every picture the program reads.
    EXPECT_EQ(dialogs.Last().FilterIndex, 1);
    ASSERT_FALSE(dialogs.Last().Filters.isEmpty());
    EXPECT_EQ(dialogs.Last().Filters.front().Patterns, (QStringList{"*.bmp", "*.wmf", "*.png", "*.jpg", "*.jpeg"}));
    EXPECT_EQ(dialogs.Last().DefaultExtension, "bmp");
    EXPECT_TRUE(dialogs.Last().FileName.isEmpty());
    // The next call with that path opens on it, with the metafile filter.
    dialogs.ScriptCancel();
    EXPECT_EQ(ChoosePictureFile(dialogs, messages, chosen), "");
    EXPECT_EQ(dialogs.Last().FileName, chosen);
    EXPECT_EQ(dialogs.Last().FilterIndex, 3);
    EXPECT_EQ(dialogs.Last().DefaultExtension, "wmf");
    // A path whose file is gone opens on nothing; a chosen file that does not exist gives "".
    dialogs.ScriptPath(folder.filePath(QStringLiteral("gone.bmp")));
    EXPECT_EQ(ChoosePictureFile(dialogs, messages, folder.filePath(QStringLiteral("old.wmf"))), "");
    EXPECT_TRUE(dialogs.Last().FileName.isEmpty());
    EXPECT_EQ(messages.Count(), 0);
}

TEST(PictureFiles, FilesThatCannotBeReadGiveNoPicture) {
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.wmf"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a metafile at all");
    file.close();
    EXPECT_TRUE(ReadPictureFile(broken).isNull());
    EXPECT_TRUE(ReadPictureFile(folder.filePath(QStringLiteral("missing.bmp"))).isNull());
    EXPECT_EQ(PictureFileCaption(folder.filePath(QStringLiteral("missing.bmp"))), "Image file missing.");
}

}  // namespace
}  // namespace cindral
