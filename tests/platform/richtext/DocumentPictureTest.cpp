#include "platform/richtext/RichTextDocument.h"

#include "RichTextTestSupport.h"

#include "model/Error.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextPane.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>

namespace cindral {
namespace {

using testing::FixturePath;

// The data of every picture a PDF holds, in the order written.
QList<QByteArray> PdfPictures(const QByteArray& pdf) {
    QList<QByteArray> pictures;
    for (qsizetype at = pdf.indexOf("/Subtype /Image"); at >= 0; at = pdf.indexOf("/Subtype /Image", at + 1)) {
        const qsizetype start = pdf.indexOf("stream\n", at);
        const qsizetype end = start < 0 ? -1 : pdf.indexOf("\nendstream", start);
        if (end < 0) break;
        pictures.append(pdf.mid(start + 7, end - start - 7));
    }
    return pictures;
}

// The PDF written by the painting given, on a writer of its own.
QByteArray PdfOf(const std::function<void(QPdfWriter&, QPainter&)>& paint) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    paint(writer, painter);
    painter.end();
    return pdf;
}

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

// A grey picture goes into a PDF as the PDF writer writes the grey picture itself, and once for
// all the pages it shows on.
TEST(DocumentPicture, AGreyPictureGoesIntoAPdfOnceAsTheWriterWritesIt) {
    // Taller than a page.
    QImage drawn(64, 1400, QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) drawn.setPixel(x, y, qRgb(x * 4, y % 256, (x * y) % 256));
    }
    const richtext::DrawnPicture grey(drawn, true);
    ASSERT_EQ(grey.Shown().format(), QImage::Format_Grayscale8);
    const QString name = QStringLiteral("/nowhere/KRTWMF0.WMF");
    RichTextDocument document;
    document.InsertRtf(
        "{\\rtf1\\pard{\\field{\\*\\fldinst INCLUDEPICTURE \"" + name.toUtf8() + "\"}{\\fldrslt {}}}\\par}", {},
        {{name, grey}});
    ASSERT_EQ(document.Pictures().size(), 1);
    ASSERT_EQ(document.PageCount(), 2);
    const QByteArray expected = PdfOf([&grey](QPdfWriter&, QPainter& painter) {
        const QPixmap pixmap = QPixmap::fromImage(grey.Shown(), Qt::NoFormatConversion);
        painter.drawPixmap(QRectF(0, 0, 64, 1400), pixmap, QRectF(pixmap.rect()));
    });
    const QByteArray published = PdfOf([&document](QPdfWriter& writer, QPainter& painter) {
        document.DrawPage(painter, 1);
        writer.newPage();
        document.DrawPage(painter, 2);
    });
    const QList<QByteArray> pictures = PdfPictures(published);
    ASSERT_EQ(pictures.size(), 1);
    ASSERT_EQ(PdfPictures(expected).size(), 1);
    EXPECT_TRUE(pictures.front() == PdfPictures(expected).front());
    EXPECT_GT(pictures.front().size(), 100);
}

// A picture of 192 dots an inch whose pixels the function gives.
QImage PictureOf(int width, int height, const std::function<QRgb(int, int)>& pixel) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, pixel(x, y));
    }
    image.setDotsPerMeterX(7559);
    image.setDotsPerMeterY(7559);
    return image;
}

// A paragraph, then the picture of that name on a line of its own, as the plan binds a chart.
const QString kIncludedPicture = QStringLiteral("/nowhere/KRTWMF0.WMF");
const QByteArray kIncludedPictureRtf = "{\\rtf1\\pard Before\\par{\\field{\\*\\fldinst INCLUDEPICTURE \"" +
                                       kIncludedPicture.toUtf8() + "\"}{\\fldrslt {}}}\\par}";

// A picture of many colours at 192 dots an inch, as a chart is drawn.
QImage ChartLikePicture() {
    return PictureOf(120, 80, [](int x, int y) { return qRgb(x * 2, y * 3, (x + y) % 256); });
}

// A picture drawn only when first shown is placed by its size without being drawn, is drawn
// once, at its first showing, and shows and writes as the same picture drawn at once: also from
// a document in a pane, whose pages are laid out on a copy.
TEST(DocumentPicture, APictureDrawnWhenShownIsDrawnOnceAndIsTheSameAsOneDrawnAtOnce) {
    const QImage drawn = ChartLikePicture();
    const QString& name = kIncludedPicture;
    const QByteArray& rtf = kIncludedPictureRtf;
    for (const bool grey : {false, true}) {
        for (const bool inPane : {false, true}) {
            int draws = 0;
            const richtext::DrawnPicture later(drawn.size(), 7559, grey, [&draws, &drawn] {
                ++draws;
                return drawn;
            });
            RichTextPane pane;
            RichTextDocument alone;
            RichTextDocument& document = inPane ? pane.Document() : alone;
            RichTextDocument atOnce;
            document.InsertRtf(rtf, {}, {{name, later}});
            atOnce.InsertRtf(rtf, {}, {{name, richtext::DrawnPicture(drawn, grey)}});
            ASSERT_EQ(document.Pictures().size(), 1) << grey << inPane;
            EXPECT_EQ(document.PageCount(), atOnce.PageCount()) << grey << inPane;
            if (!inPane) {
                EXPECT_EQ(draws, 0) << grey;
            }
            const QImage page = atOnce.PageImage(1, 96);
            // The picture shows on the page.
            EXPECT_NE(page.pixel(page.width() / 10 + 20, page.height() / 10 + 40), qRgb(255, 255, 255)) << grey;
            EXPECT_TRUE(document.PageImage(1, 96) == page) << grey << inPane;
            EXPECT_TRUE(document.PageImage(1, 96) == page) << grey << inPane;
            EXPECT_EQ(document.ToRtf(), atOnce.ToRtf()) << grey << inPane;
            EXPECT_EQ(draws, 1) << grey << inPane;
        }
    }
}

// What drawing the pages does the first time each is drawn can be readied before, a piece at a
// time (the preview does so while idle): each picture drawn in memory, in a block kept held or in
// the text, is drawn then and once only; the pages then drawn and the RTF written are those of
// the document drawn without it, and draw none of the pictures again. Readied for pages drawn as
// pictures of a resolution (the pictures scaled down to their size there), the pages drawn at
// that resolution and at another are still those of the document drawn without it.
TEST(DocumentPicture, ReadyingTheDrawingDrawsEachPictureOnceAndChangesNoPage) {
    const QImage drawn = ChartLikePicture();
    const QStringList names{QStringLiteral("/nowhere/KRTWMF0.WMF"), QStringLiteral("/nowhere/KRTWMF1.WMF"),
                            QStringLiteral("/nowhere/KRTWMF2.WMF")};
    const auto field = [](const QString& name) {
        return "{\\field{\\*\\fldinst INCLUDEPICTURE \"" + name.toUtf8() + "\"}{\\fldrslt {}}}";
    };
    QByteArray lines;
    for (int i = 0; i < 12; ++i) lines += "\\pard\\sl-250\\slmult0 Line " + QByteArray::number(i) + "\\par\n";
    // Two blocks, each a picture in a framed cell, on the first page and the second; a picture in
    // the text on the third.
    QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}" + lines;
    for (int block = 0; block < 2; ++block) {
        rtf +=
            "\\trowd\\clbrdrt\\brdrs\\brdrw20\\clbrdrl\\brdrs\\brdrw20\\clbrdrb\\brdrs\\brdrw20\\clbrdrr\\brdrs"
            "\\brdrw20\\cellx4000\\intbl " +
            field(names[block]) + "\\cell\\row\n" + lines;
    }
    rtf += "\\pard " + field(names[2]) + "\\par}";

    // Not readied; readied; readied for pages drawn at 96 and at 41 dots an inch.
    const std::optional<int> readying[] = {std::nullopt, 0, 96, 41};
    constexpr std::size_t kWays = std::size(readying);
    int draws[kWays][3] = {};
    std::unique_ptr<RichTextDocument> documents[kWays];
    for (std::size_t readied = 0; readied < kWays; ++readied) {
        QHash<QString, richtext::DrawnPicture> pictures;
        for (int i = 0; i < 3; ++i) {
            int& count = draws[readied][i];
            pictures.insert(names[i], richtext::DrawnPicture(drawn.size(), 7559, false, [&count, &drawn] {
                                ++count;
                                return drawn;
                            }));
        }
        documents[readied] = std::make_unique<RichTextDocument>();
        RichTextDocument& document = *documents[readied];
        {
            const RichTextDocument::EditScope scope(document);
            document.SetLayout(PageLayout{12240, 5280, 1440, 1440, 1440, 1440});
            document.InsertRtf(rtf, {}, pictures);
            for (const int table : document.Tables()) {
                ASSERT_TRUE(document.HoldTableLaidOutApart(table) && document.KeepHeldTableIfWhole(table));
            }
            document.ReleaseHeldTables(RichTextDocument::HeldTables::ToRelease);
        }
        for (const int table : document.Tables()) ASSERT_TRUE(document.IsHeldTable(table)) << table;
        EXPECT_EQ(draws[readied][0] + draws[readied][1] + draws[readied][2], 0) << readied;
        if (const std::optional<int> dotsPerInch = readying[readied]) {
            while (document.ReadyNextDrawing(*dotsPerInch)) {
            }
            for (int i = 0; i < 3; ++i) EXPECT_EQ(draws[readied][i], 1) << readied << " " << i;
            EXPECT_FALSE(document.ReadyNextDrawing(*dotsPerInch));
        }
    }
    ASSERT_GE(documents[0]->PageCount(), 3);
    for (std::size_t readied = 1; readied < kWays; ++readied) {
        ASSERT_EQ(documents[readied]->PageCount(), documents[0]->PageCount()) << readied;
        for (int page = 1; page <= documents[0]->PageCount(); ++page) {
            for (const int dotsPerInch : {96, 41}) {
                EXPECT_EQ(documents[readied]->PageImage(page, dotsPerInch), documents[0]->PageImage(page, dotsPerInch))
                    << readied << " " << page << " " << dotsPerInch;
            }
        }
        EXPECT_EQ(documents[readied]->ToRtf(), documents[0]->ToRtf()) << readied;
    }
    for (const auto& counts : draws) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(counts[i], 1) << i;
    }
}

// A picture drawn on a page image smaller than its own pixels (a chart's picture of 192 dots an
// inch on a page seen whole or at the screen's size) shows what each of its pixels holds, not
// every second or fourth column of it: stripes of one black and one white column read as grey,
// as small figures then still read as figures.
TEST(DocumentPicture, APictureDrawnSmallerShowsAllItsPixels) {
    const QImage stripes =
        PictureOf(400, 200, [](int x, int) { return x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); });
    for (const bool grey : {false, true}) {
        RichTextDocument document;
        document.InsertRtf(kIncludedPictureRtf, {}, {{kIncludedPicture, richtext::DrawnPicture(stripes, grey)}});
        for (const int dotsPerInch : {96, 41}) {
            const QImage page = document.PageImage(1, dotsPerInch);
            // The picture: the page's one block of black; its middle, away from its edges.
            QRect shown;
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    if (qGray(page.pixel(x, y)) < 192) shown |= QRect(x, y, 1, 1);
                }
            }
            ASSERT_GT(shown.width(), 10) << grey << " " << dotsPerInch;
            const QRect middle =
                shown.adjusted(shown.width() / 4, shown.height() / 4, -shown.width() / 4, -shown.height() / 4);
            int off = 0;
            for (int y = middle.top(); y <= middle.bottom(); ++y) {
                for (int x = middle.left(); x <= middle.right(); ++x) {
                    const int level = qGray(page.pixel(x, y));
                    if (level < 80 || level > 176) ++off;
                }
            }
            EXPECT_EQ(off, 0) << grey << " " << dotsPerInch;
        }
    }
}

}  // namespace
}  // namespace cindral
