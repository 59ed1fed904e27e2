#include "platform/richtext/RichTextDocument.h"

#include "RichTextTestSupport.h"

#include "model/Error.h"
#include "platform/richtext/PictureData.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FixturePath;

TEST(DocumentPicture, InsertEnumerateScaleDelete) {
    RichTextDocument document;
    document.SetText(QStringLiteral("ab"));
    document.SetSelectionStart(1);
    const int first = document.InsertPicture(FixturePath(QStringLiteral("red-4x3.png")), 80, 120);
    EXPECT_EQ(document.Text(), QStringLiteral("a\uFFFCb"));  // a picture takes one position
    EXPECT_EQ(document.SelectionStart(), 2);
    const int second = document.InsertPicture(FixturePath(QStringLiteral("red-4x3.png")));
    EXPECT_EQ(document.Pictures(), (QList<int>{first, second}));
    EXPECT_EQ(document.NextPicture(0), first);
    EXPECT_EQ(document.NextPicture(first), second);
    EXPECT_EQ(document.NextPicture(second), 0);
    EXPECT_EQ(document.PictureAt(1), first);
    EXPECT_EQ(document.PictureScaleX(first), 80);
    EXPECT_EQ(document.PictureScaleY(first), 120);
    document.SetPictureScale(second, 50, 50);
    EXPECT_EQ(document.PictureScaleX(second), 50);
    document.DeletePicture(first);
    EXPECT_EQ(document.Pictures(), QList<int>{second});
    EXPECT_EQ(document.Text(), QStringLiteral("a\uFFFCb"));
}

// The caret right after a table stands in the table cell's format; a picture put there is
// still a picture, and is saved.
TEST(DocumentPicture, InsertedRightAfterATable) {
    RichTextDocument document;
    document.SetText(QStringLiteral("Before\n"));
    document.SetSelectionStart(-1);
    document.InsertTable(1, 1);
    document.SetSelectionStart(-1);
    document.ReplaceSelection(QStringLiteral("After "));
    const int picture = document.InsertPicture(FixturePath(QStringLiteral("red-4x3.png")));
    EXPECT_EQ(document.Pictures(), QList<int>{picture});
    RichTextDocument loaded;
    loaded.SetRtf(document.ToRtf());
    EXPECT_EQ(loaded.Pictures().size(), 1);
}

TEST(DocumentPicture, UnreadablePicturesAreRefusedWithAMessage) {
    RichTextDocument document;
    const QTemporaryDir folder;
    const QString notPicture = folder.filePath(QStringLiteral("notes.png"));
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    try {
        document.InsertPicture(notPicture);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "The file \"notes.png\" is not a picture this program can show.");
    }
    EXPECT_THROW(document.InsertPicture(folder.filePath(QStringLiteral("missing.png"))), Error);
    EXPECT_TRUE(document.Pictures().isEmpty());
}

TEST(DocumentPicture, BytesAndScaleSurviveSaveAndLoad) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.rtf"));
    QByteArray saved;
    {
        RichTextDocument document;
        document.SetText(QStringLiteral("Logo "));
        document.SetSelectionStart(-1);
        document.InsertPicture(FixturePath(QStringLiteral("red-4x3.png")), 75, 150);
        document.Save(path);
        saved = document.ToRtf();
    }
    RichTextDocument loaded;
    loaded.Load(path);
    ASSERT_EQ(loaded.Pictures().size(), 1);
    const int picture = loaded.Pictures().first();
    EXPECT_EQ(loaded.PictureScaleX(picture), 75);
    EXPECT_EQ(loaded.PictureScaleY(picture), 150);
    EXPECT_EQ(loaded.ToRtf(), saved);
    QFile png(FixturePath(QStringLiteral("red-4x3.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.contains(png.readAll().left(64).toHex()));  // the file's own bytes, as they were
}

// A written PNG reads back as the picture it was made from (each pixel's grey when written grey),
// with its resolution, and the picture handed back decoded is exactly what reading it gives; a
// picture kept drawn writes the same PNG later.
TEST(DocumentPicture, WrittenPngsReadBackAsTheirPictures) {
    QImage drawn(37, 21, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if ((x / 5 + y / 3) % 3 == 0) drawn.setPixel(x, y, qRgb(200, 40 + x, 7 * y));
        }
    }
    drawn.setDotsPerMeterX(7559);
    drawn.setDotsPerMeterY(7559);
    QImage clear = drawn.convertToFormat(QImage::Format_ARGB32);
    clear.setPixel(3, 4, qRgba(10, 20, 30, 0));
    struct Case {
        QImage picture;
        bool grey;
    };
    const Case cases[] = {
        {drawn, false}, {drawn, true}, {drawn.convertToFormat(QImage::Format_RGB888), false}, {clear, false}};
    for (const Case& c : cases) {
        QImage shown;
        const QByteArray png = richtext::WritePng(c.picture, c.grey, &shown);
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_FALSE(read.isNull()) << c.picture.format() << c.grey;
        EXPECT_TRUE(read == shown) << c.picture.format() << c.grey;
        EXPECT_EQ(read.dotsPerMeterX(), 7559) << c.picture.format() << c.grey;
        // Drawn in memory, the picture shows the same and writes the same PNG when asked for.
        const richtext::DrawnPicture later(c.picture, c.grey);
        EXPECT_TRUE(later.Shown() == shown) << c.picture.format() << c.grey;
        EXPECT_EQ(later.Png(), png) << c.picture.format() << c.grey;
        ASSERT_EQ(read.size(), c.picture.size());
        for (int y = 0; y < read.height(); ++y) {
            for (int x = 0; x < read.width(); ++x) {
                const QRgb source = c.picture.pixel(x, y);
                const QRgb expected = c.grey ? qRgb(qGray(source), qGray(source), qGray(source)) : source;
                ASSERT_EQ(read.pixel(x, y), expected) << x << "," << y << " " << c.picture.format() << c.grey;
            }
        }
    }
}

}  // namespace
}  // namespace cindral
