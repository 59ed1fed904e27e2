/*
 * Exercises RichTextDocument as a whole against RTF fixture files and against RTF built in the
 * tests. Loading and saving must reach a fixed point, and formats, tables, pictures, fields, page
 * breaks and characters must come through; linked and in-memory pictures must resolve as
 * configured. Most tests load through Load, SetRtf or InsertRtf, then query Text, the
 * selection-based format getters, or the Tables, Pictures and Fields id lists, whose ids feed the
 * per-item getters. Offsets given to Select, SetSelectionStart and FieldStart count a line break,
 * a page break and a picture as one position each. A failing load throws Error and must leave the
 * document as it was.
 */
#include "platform/richtext/RichTextDocument.h"

#include "RichTextTestSupport.h"

#include "model/Error.h"
#include "platform/richtext/PictureData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FixtureBytes;
using testing::FixturePath;

// Save, load, save gives the same bytes: for each fixture, written as a word processor writes.
TEST(RtfRoundTrip, SaveLoadSaveGivesIdenticalBytes) {
    for (const char* name :
         {"formatted.rtf", "bordered-table.rtf", "picture.rtf", "field.rtf", "page-break.rtf", "characters.rtf"}) {
        RichTextDocument first;
        first.Load(FixturePath(QString::fromLatin1(name)));
        // The fixture's own bytes are never compared. The first save fixes this writer's form of
        // the document, and a second load and save must reproduce it byte for byte, with the same
        // text.
        const QByteArray saved = first.ToRtf();
        RichTextDocument second;
        second.SetRtf(saved);
        EXPECT_EQ(second.ToRtf(), saved) << name;
        EXPECT_EQ(second.Text(), first.Text()) << name;
    }
}

TEST(RtfRoundTrip, FormattedText) {
    RichTextDocument document;
    document.Load(FixturePath(QStringLiteral("formatted.rtf")));
    const QString text = document.Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Business Plan\nPlain, bold, italic, underlined and red text")));
    // Alignment is a paragraph value read at the caret; with the caret at 0 it comes from the
    // title paragraph.
    document.SetSelectionStart(0);
    EXPECT_EQ(document.Alignment(), TextAlignment::Center);
    // Select(0, 8) covers "Business", and the character getters then report the format of that
    // selection.
    document.Select(0, 8);
    EXPECT_TRUE(document.Bold());
    EXPECT_EQ(document.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(document.FontSize(), 16);
    const int bold = static_cast<int>(text.indexOf(QStringLiteral("bold")));
    document.Select(bold, 4);
    EXPECT_TRUE(document.Bold());
    EXPECT_FALSE(document.Italic());
    // Indent and line spacing belong to the paragraph that holds the selected "bold", not to the
    // title.
    EXPECT_EQ(document.LeftIndent(), 720);
    EXPECT_EQ(document.LineSpacing(), 150);
    document.Select(static_cast<int>(text.indexOf(QStringLiteral("red"))), 3);
    EXPECT_EQ(document.TextColor(), QColor(192, 0, 0));
    document.SetSelectionStart(static_cast<int>(text.indexOf(QStringLiteral("Role"))));
    // Tab stops come from the paragraph at the caret, so the caret is first placed inside the
    // "Role" paragraph. The check pins the number of stops and the kind and position of the
    // second.
    const std::vector<TabStopSetting> stops = document.TabStops();
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[1], (TabStopSetting{TabKind::Right, 8000}));
    EXPECT_TRUE(text.contains(QStringLiteral("Right aligned\nsecond line")));  // a line break is one position
}

TEST(RtfRoundTrip, BorderedTable) {
    RichTextDocument document;
    document.Load(FixturePath(QStringLiteral("bordered-table.rtf")));
    // Tables returns ids, and the first id is then passed to every table query.
    ASSERT_EQ(document.Tables().size(), 1);
    const int table = document.Tables().first();
    EXPECT_EQ(document.TableRows(table), 3);
    // CellText and ColumnWidth count rows and columns from 1.
    EXPECT_EQ(document.CellText(table, 1, 1), QStringLiteral("Account Name"));
    EXPECT_EQ(document.CellText(table, 3, 2), QStringLiteral("2,500"));
    EXPECT_EQ(document.ColumnWidth(table, 1), 3600);
    EXPECT_EQ(document.ColumnWidth(table, 2), 1440);
    // The saved RTF must give each cell all four border sides (top, left, bottom, right) as single
    // lines of width 10, in that order, plus a cell background colour.
    const QByteArray saved = document.ToRtf();
    EXPECT_TRUE(saved.contains("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr"));
    EXPECT_TRUE(saved.contains("\\clcbpat"));
    // The text that follows the table must still end the document's text.
    EXPECT_TRUE(document.Text().endsWith(QStringLiteral("After the table.")));
}

TEST(RtfRoundTrip, PictureFieldPageBreakAndCharacters) {
    RichTextDocument picture;
    picture.Load(FixturePath(QStringLiteral("picture.rtf")));
    ASSERT_EQ(picture.Pictures().size(), 1);
    // The picture id from Pictures() is what the per-picture scale getters take.
    EXPECT_EQ(picture.PictureScaleX(picture.Pictures().first()), 50);
    EXPECT_EQ(picture.PictureScaleY(picture.Pictures().first()), 80);
    // The picture occupies one U+FFFC position in Text, between "Logo: " and " end".
    EXPECT_EQ(picture.Text(), QStringLiteral("Logo: \uFFFC end"));

    RichTextDocument field;
    field.Load(FixturePath(QStringLiteral("field.rtf")));
    ASSERT_EQ(field.Fields().size(), 1);
    const int id = field.Fields().first();
    // FieldData is compared whole, fixed prefix and linked path included. The field is read-only,
    // and its result text is found in Text through FieldStart and FieldLength.
    EXPECT_EQ(field.FieldData(id),
              QStringLiteral("0541") + QString(20, QLatin1Char('0')) + QStringLiteral("C:\\Plans\\logo.png"));
    EXPECT_FALSE(field.FieldEditable(id));
    EXPECT_EQ(field.Text().mid(field.FieldStart(id), field.FieldLength(id)), QStringLiteral("the cash plan"));

    RichTextDocument pages;
    pages.Load(FixturePath(QStringLiteral("page-break.rtf")));
    // The paragraph mark and the page break are a character each, as in the word processor.
    EXPECT_EQ(pages.Text(), QStringLiteral("Page one.\n\fPage two."));
    // A single page break in this short text gives exactly two pages.
    EXPECT_EQ(pages.PageCount(), 2);

    RichTextDocument characters;
    characters.Load(FixturePath(QStringLiteral("characters.rtf")));
    EXPECT_EQ(characters.Text(), QStringLiteral("Caf\u00E9 cr\u00E8me br\u00FBl\u00E9e \u20AC 5, \u201Cquoted\u201D "
                                                "\u0416\u0430\u0440, \u3042\u3044, \U0001F600 and \\ {braces}."));
    const QByteArray saved = characters.ToRtf();
    EXPECT_TRUE(saved.contains("Caf\\u233\\'e9 cr\\u232\\'e8me"));
    EXPECT_TRUE(saved.contains("\\u8364\\'80 5, \\u8220\\'93quoted\\u8221\\'94 \\u1046\\'3f\\u1072\\'3f\\u1088\\'3f"));
    // A character beyond U+FFFF is written as a surrogate pair, each half as a signed 16-bit
    // number: 0xD83D is 55357, and 55357 - 65536 = -10179; 0xDE00 gives -8704.
    EXPECT_TRUE(saved.contains("\\u-10179\\'3f\\u-8704\\'3f"));
    // A backslash or brace in the text is written with a backslash before it.
    EXPECT_TRUE(saved.contains("\\\\ \\{braces\\}"));
}

TEST(RtfRoundTrip, LinkedPicturesOnlyWhenAllowed) {
    const QTemporaryDir folder;
    // The picture's file name contains a space, so the path must be carried whole inside the
    // quoted INCLUDEPICTURE argument.
    ASSERT_TRUE(
        QFile::copy(FixturePath(QStringLiteral("red-4x3.png")), folder.filePath(QStringLiteral("chart 1.png"))));
    const QString block = folder.filePath(QStringLiteral("RPChart.RTF"));
    QFile file(block);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("chart 1.png"))).toUtf8();
    // Each backslash of a native path becomes four in the file. RTF reading halves them to two,
    // and the field instruction reads a doubled backslash inside quotes as one. Paths without
    // backslashes are unchanged.
    path.replace("\\", "\\\\\\\\");
    // The block is a one-cell table row whose cell holds a centred INCLUDEPICTURE field with an
    // empty result.
    file.write("{\\rtf1\\trowd\\trgaph0\\trleft70 \\cellx5000 \\par\\qc{\\field{\\*\\fldinst INCLUDEPICTURE \"" + path +
               "\"}{\\fldrslt {}}}\\cell \\row}");
    file.close();

    RichTextDocument refused;
    // Linked pictures are not allowed by default here, so the field's file is not read and no
    // picture is made.
    refused.Load(block);
    EXPECT_TRUE(refused.Pictures().isEmpty());
    RichTextDocument allowed;
    // The permission is set before Load, the call that resolves the field.
    allowed.SetLinkedPicturesAllowed(true);
    allowed.Load(block);
    EXPECT_EQ(allowed.Pictures().size(), 1);
    // The table around the field is built whether or not the picture is.
    EXPECT_EQ(allowed.Tables().size(), 1);
}

// Pictures given with the text by the names its INCLUDEPICTURE fields use are taken from memory,
// whether linked files are allowed or not; names not given are files as before.
TEST(RtfRoundTrip, GivenPicturesAreTakenByTheirNames) {
    QFile red(FixturePath(QStringLiteral("red-4x3.png")));
    ASSERT_TRUE(red.open(QIODevice::ReadOnly));
    // The key must match the path text inside INCLUDEPICTURE exactly; the path itself need not
    // exist on disk.
    const QHash<QString, QByteArray> given{{QStringLiteral("/nowhere/KRTWMF0.WMF"), red.readAll()}};
    const auto block = [](const QByteArray& path) {
        return "{\\rtf1\\trowd\\trgaph0\\trleft70 \\cellx5000 \\par\\qc{\\field{\\*\\fldinst INCLUDEPICTURE \"" + path +
               "\"}{\\fldrslt {}}}\\cell \\row}";
    };
    // In both passes the first block takes its picture from the hash, even with linked files
    // refused. The second names a path in neither the hash nor on disk, so it adds a table without
    // a picture.
    for (const bool allowed : {false, true}) {
        RichTextDocument document;
        document.SetLinkedPicturesAllowed(allowed);
        document.InsertRtf(block("/nowhere/KRTWMF0.WMF"), given);
        document.SetSelectionStart(-1);
        document.InsertRtf(block("/nowhere/KRTWMF1.WMF"), given);
        EXPECT_EQ(document.Pictures().size(), 1) << allowed;
        EXPECT_EQ(document.Tables().size(), 2) << allowed;
        // The picture is written with the pixel size of the given PNG, 4 by 3.
        EXPECT_TRUE(document.ToRtf().contains("\\picw4\\pich3")) << allowed;
    }
}

// A picture given drawn in memory is shown as drawn, takes the size its PNG records and is
// written as that PNG: the document is the one given the PNG itself, on its page and in its RTF.
TEST(RtfRoundTrip, APictureGivenDrawnIsTheOneGivenByItsPng) {
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::blue);
    for (int x = 0; x < drawn.width(); ++x) drawn.setPixel(x, x % drawn.height(), qRgb(200, 40 + x, 7));
    // 7559 dots per metre is about 192 per inch (7559 × 0.0254 ≈ 192); the PNG records this and
    // the document sizes the picture from it.
    drawn.setDotsPerMeterX(7559);
    drawn.setDotsPerMeterY(7559);
    const QString name = QStringLiteral("/nowhere/KRTWMF0.WMF");
    const QByteArray rtf =
        "{\\rtf1\\pard{\\field{\\*\\fldinst INCLUDEPICTURE \"" + name.toUtf8() + "\"}{\\fldrslt {}}}\\par}";
    for (const bool grey : {false, true}) {
        RichTextDocument given;
        // One document receives the image as PNG bytes; the other receives it through DrawnPicture
        // in the third InsertRtf argument. Both must render and save identically, in colour and in
        // grey.
        given.InsertRtf(rtf, {{name, richtext::WritePng(drawn, grey)}});
        RichTextDocument shown;
        shown.InsertRtf(rtf, {}, {{name, richtext::DrawnPicture(drawn, grey)}});
        ASSERT_EQ(shown.Pictures().size(), 1) << grey;
        EXPECT_TRUE(shown.PageImage(1, 192) == given.PageImage(1, 192)) << grey;
        EXPECT_EQ(shown.ToRtf(), given.ToRtf()) << grey;
        // At 192 dots per inch, 40 × 30 pixels give goals of 40/192 × 1440 = 300 and 30/192 × 1440
        // = 225 twips.
        EXPECT_TRUE(shown.ToRtf().contains("\\picw40\\pich30\\picwgoal300\\pichgoal225")) << grey;
    }
}

// A picture decoded on its way into a document (a picture file of a kind kept as PNG, a picture
// embedded in the text) shows on its page as the same picture given as that PNG.
TEST(RtfRoundTrip, APictureDecodedOnItsWayInShowsAsItsPng) {
    QImage drawn(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) drawn.setPixel(x, y, qRgb(x * 6, 255 - y * 8, (x * y) % 256));
    }
    // The same pixels arrive three ways: as BMP bytes under the field's name, as PNG bytes under
    // that name, and as PNG hex inside \pict.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && drawn.save(&buffer, "BMP"));
    const QByteArray png = richtext::WritePng(drawn);
    const QString name = QStringLiteral("/nowhere/KRTWMF0.WMF");
    const QByteArray linked =
        "{\\rtf1\\pard{\\field{\\*\\fldinst INCLUDEPICTURE \"" + name.toUtf8() + "\"}{\\fldrslt {}}}\\par}";
    RichTextDocument asPng;
    asPng.InsertRtf(linked, {{name, png}});
    RichTextDocument fromBmp;
    fromBmp.InsertRtf(linked, {{name, bmp}});
    RichTextDocument embedded;
    // The embedded form carries the PNG as hex digits in a \pngblip picture with its pixel size.
    embedded.InsertRtf("{\\rtf1\\pard{\\pict\\pngblip\\picw40\\pich30 " + png.toHex() + "}\\par}");
    const QImage expected = asPng.PageImage(1, 192);
    // The BMP-fed and the embedded documents must each render page 1 pixel for pixel like the
    // PNG-fed one.
    for (const RichTextDocument* document : {&fromBmp, &embedded}) {
        ASSERT_EQ(document->Pictures().size(), 1);
        EXPECT_TRUE(document->PageImage(1, 192) == expected) << (document == &embedded);
    }
    // The BMP is kept as PNG, so the saved RTF matches the PNG-fed document byte for byte.
    EXPECT_EQ(fromBmp.ToRtf(), asPng.ToRtf());
}

TEST(RtfRoundTrip, InsertingAFileAtTheCaret) {
    RichTextDocument document;
    document.SetText(QStringLiteral("[]"));
    document.SetSelectionStart(1);
    document.InsertFile(FixturePath(QStringLiteral("page-break.rtf")));
    EXPECT_EQ(document.Text(), QStringLiteral("[Page one.\n\fPage two.]"));
    // The caret ends after the inserted text. That is 1 for "[" plus 20 inserted characters: "Page
    // one." (9), a paragraph mark, a page break and "Page two." (9), giving 21.
    EXPECT_EQ(document.SelectionStart(), 21);
}

// Damaged files end in an error naming the file, and leave the document as it was.
TEST(RtfRoundTrip, BadFilesAreRefusedAndChangeNothing) {
    const QTemporaryDir folder;
    struct Case {
        QByteArray content;
        std::string message;
    };
    // Each expected message is the sentence naming the file followed by the reader's own message.
    // The cases are text that is not RTF, an unclosed group, 5000 nested opening braces, and an
    // indent number too large for the reader.
    const Case cases[] = {
        {"just text", "The file \"bad.rtf\" could not be read. This is not a rich-text file."},
        {"{\\rtf1 {\\b cut off",
         "The file \"bad.rtf\" could not be read. The rich text ends before all of its groups "
         "are closed; the file may be incomplete."},
        {"{\\rtf1" + QByteArray(5000, '{'),
         "The file \"bad.rtf\" could not be read. The rich text nests its groups too deeply."},
        {"{\\rtf1\\li123456789012 x}",
         "The file \"bad.rtf\" could not be read. The rich text holds a number that is too large."},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("bad.rtf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        RichTextDocument document;
        // The text set before Load must still be there after every failed load.
        document.SetText(QStringLiteral("kept"));
        try {
            document.Load(path);
            // Reaching this line means Load accepted damaged input without an error.
            ADD_FAILURE() << "no error for " << c.content.left(30).constData();
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(document.Text(), QStringLiteral("kept"));
    }
    RichTextDocument document;
    // A file that does not exist also ends in Error.
    EXPECT_THROW(document.Load(folder.filePath(QStringLiteral("missing.rtf"))), Error);
}

// Odd input that reads: whatever the reader makes of it must build a document and save.
TEST(RtfRoundTrip, OddInputBuildsADocument) {
    // The cases are: cell edges that are negative, huge or out of order; rows wider than allowed
    // from two left offsets; 80 cells on one edge; a cut-off PNG with extreme goal and scale; a
    // JPEG of five bytes; a field whose result is only paragraph marks; extreme sizes, indents,
    // spacing and repeated tab stops; a zero paper size.
    const QByteArray cases[] = {
        "{\\rtf1\\trowd\\cellx-500\\cellx99999\\cellx10\\intbl a\\cell b\\cell c\\cell d\\cell\\row}",
        // Rows reaching past the widest a row may be, from different left offsets.
        "{\\rtf1\\trowd\\trleft70\\cellx2500\\cellx40000\\intbl a\\cell b\\cell\\row"
        "\\trowd\\trleft0\\cellx2500\\cellx40000\\intbl c\\cell d\\cell\\row}",
        "{\\rtf1\\trowd" + QByteArray(70, ' ') + QByteArray("\\cellx100").repeated(80) + "\\intbl x\\cell\\row}",
        "{\\rtf1{\\pict\\pngblip\\picwgoal99999\\pichgoal0\\picscalex5000 89504e470d0a1a0a0000}}",
        "{\\rtf1{\\pict\\jpegblip ffd8ffe000}}",
        "{\\rtf1{\\field{\\*\\fldinst CINDRALFIELD 1 x}{\\fldrslt \\par\\par}}\\page\\page}",
        "{\\rtf1\\fs1\\li-5000\\fi-99999\\sl99999 x\\tab\\tx0\\tx0\\tqdec\\tx31680 y\\par}",
        "{\\rtf1\\paperw0\\paperh0\\margl99999 x}",
        // The character that stands for a picture, written as text, is not a picture.
        "{\\rtf1 a\\u-4?b\\u65532?c\\par}",
    };
    // Every case must load without error, and its saved form must be a fixed point: loading that
    // again and saving gives the same bytes and the same text, with at least one page.
    for (const QByteArray& input : cases) {
        RichTextDocument document;
        document.SetRtf(input);
        const QByteArray saved = document.ToRtf();
        RichTextDocument again;
        again.SetRtf(saved);
        EXPECT_EQ(again.ToRtf(), saved) << input.left(40).constData();
        EXPECT_EQ(again.Text(), document.Text()) << input.left(40).constData();
        EXPECT_GE(document.PageCount(), 1);
    }
}

}  // namespace
}  // namespace cindral
