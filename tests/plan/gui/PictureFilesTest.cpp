// Picture files chosen for a topic: metafiles drawn through libwmf, bitmaps through Qt.
#include "plan/PictureFiles.h"

#include "platform/services/fakes/FakeFileDialogService.h"
#include "platform/services/fakes/FakeMessageService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace cindral {
namespace {

// A placeable Windows metafile of 1 x 0.5 inch holding one red filled rectangle.
QByteArray RedRectangleMetafile() {
    QByteArray bytes;
    const auto word = [&bytes](int value) {
        bytes.append(static_cast<char>(value & 0xFF));
        bytes.append(static_cast<char>((value >> 8) & 0xFF));
    };
    const auto dword = [&word](std::uint32_t value) {
        word(static_cast<int>(value & 0xFFFF));
        word(static_cast<int>(value >> 16));
    };
    // Placeable header: key, handle, box 0,0 to 1440,720, 1440 units an inch, reserved, checksum.
    const int header[] = {0xCDD7, 0x9AC6, 0, 0, 0, 1440, 720, 1440, 0, 0};
    int checksum = 0;
    for (int value : header) {
        word(value);
        checksum ^= value;
    }
    word(checksum);
    const std::initializer_list<std::initializer_list<int>> records = {
        {0x020B, 0, 0},                 // SetWindowOrg
        {0x020C, 720, 1440},            // SetWindowExt (y, x)
        {0x02FC, 0, 0x00FF, 0x0000, 0}, // CreateBrushIndirect: solid, red
        {0x012D, 0},                    // SelectObject
        {0x041B, 720, 1440, 0, 0},      // Rectangle (bottom, right, top, left)
        {0x0000},                       // end
    };
    int words = 9;
    int largest = 0;
    for (const auto& record : records) {
        const int size = 2 + static_cast<int>(record.size());
        words += size;
        largest = std::max(largest, size);
    }
    word(1);
    word(9);
    word(0x0300);
    dword(static_cast<std::uint32_t>(words));
    word(1);
    dword(static_cast<std::uint32_t>(largest));
    word(0);
    for (const auto& record : records) {
        dword(static_cast<std::uint32_t>(2 + record.size()));
        for (int value : record) word(value);
    }
    return bytes;
}

TEST(PictureFiles, AMetafileIsDrawnThroughLibwmf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("box.WMF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RedRectangleMetafile());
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
    EXPECT_EQ(dialogs.Last().FilterIndex, 1);
    EXPECT_EQ(dialogs.Last().DefaultExtension, "bmp");
    EXPECT_TRUE(dialogs.Last().FileName.isEmpty());
    // The next call with that path opens on it, with the metafile filter.
    dialogs.ScriptCancel();
    EXPECT_EQ(ChoosePictureFile(dialogs, messages, chosen), "");
    EXPECT_EQ(dialogs.Last().FileName, chosen);
    EXPECT_EQ(dialogs.Last().FilterIndex, 2);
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
