/*
 * Tests how binding a plan turns object tables in topic text into report tables, chart blocks and
 * pictures. Each test lays out topics of `TopicPart`s in a fixture folder, binds them, then checks
 * the bound document's text, tables, fields and pictures, along with the calls the fake builders
 * recorded. The fake builders write fixed "Report n" and "Chart n" blocks, and they can be made to
 * throw or to write nothing, so failure paths can be reached. Further tests drive
 * `CheckPageAnchor2` on a hand-laid document, check how pictures are sized and whether they are
 * embedded, and check how double spacing passes over an empty topic.
 */
#include "BinderFixture.h"

#include "binder/BinderText.h"
#include "support/MetafileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

// A plain paragraph part, with the default caption and no text in a cell.
TopicPart Text(const std::string& text) {
    return {text, std::nullopt};
}
// The descriptor's fields go in as kind, item, period, alignment and path. In these tests kind 0
// reaches MakeReportBlock with the item alone, and kind 1 reaches MakeChartBlock with
// item/period/alignment, so Object(1, 2, 3, 2, ...) is recorded as "chart 2/3/2".
TopicPart Object(int kind, int item, int period, int alignment, const std::string& caption,
                 const std::string& path = "") {
    return {"", ObjectDescriptor{kind, item, period, alignment, path}, caption};
}

// The front pages and appendix are off, so the bound text holds only the section under test.
struct ObjectFixture : BinderFixture {
    ObjectFixture() { NoFrontPagesNoAppendix(Input); }
    // With one list the section gets a single topic, "Topic". With two it gets "First" then
    // "Second", which lets a test spread objects over two topics.
    void Topics(const std::vector<TopicPart>& first, const std::vector<TopicPart>& second = {}) {
        if (second.empty()) {
            AddSection("Section", true, {{"Topic", TopicRtf(first)}});
        } else {
            AddSection("Section", true, {{"First", TopicRtf(first)}, {"Second", TopicRtf(second)}});
        }
    }
};

// A picture file of that size in the fixture's folder (PNG content unless told, whatever the
// name says).
QString WritePicture(const BinderFixture& fixture, const QString& name, QSize size = QSize(20, 20),
                     const char* format = "PNG") {
    // The image is saved in `format` whatever the extension says. The metafile test relies on
    // this, putting PNG content under a .WMF name.
    const QString path = QDir(fixture.Folder()).filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // This is EXPECT rather than ASSERT, so a failed save lets the test run on, and it then fails
    // on its own picture checks.
    EXPECT_TRUE(image.save(path, format));
    return path;
}

// Every test that binds objects calls this to be sure no "^#" sequence is left anywhere in the
// bound text.
void ExpectNoMarkers(const QString& text) {
    EXPECT_FALSE(text.contains(QStringLiteral("^#"))) << text.toStdString();
}

// Words a user typed into an object's cell beside its caption (as the editor once let them) are
// bound after the object, not dropped with its table.
TEST(BinderObjectsTest, TextTypedIntoAnObjectsCellIsBoundAfterTheObject) {
    ObjectFixture fixture;
    TopicPart report = Object(0, 5, 4, 1, "Cash Plan, Summary");
    report.InCell = "The summary above shows our cash.";
    TopicPart chart = Object(1, 2, 3, 2, "Profit & Loss, Year 3");
    chart.InCell = "Sales grow.";
    fixture.Topics({Text("before"), report, Text("between"), chart});
    const auto binder = fixture.Bind();
    const QString text = binder->Document().Text();
    // `indexOf` gives -1 for a phrase that is absent, and -1 would pass any EXPECT_LT on its left.
    // That is why the typed phrases are asserted present first.
    const auto at = [&](const char* what) { return static_cast<int>(text.indexOf(QString::fromUtf8(what))); };
    ASSERT_GE(at("The summary above shows our cash."), 0) << text.toStdString();
    EXPECT_LT(at("Report 5"), at("The summary above"));
    EXPECT_LT(at("The summary above"), at("between"));
    ASSERT_GE(at("Sales grow."), 0);
    EXPECT_LT(at("Chart 2"), at("Sales grow."));
    EXPECT_FALSE(text.contains(QStringLiteral("Cash Plan, Summary")));
    // A table index of 0 at the typed words means they landed in a paragraph after the report
    // table, not inside it.
    EXPECT_EQ(binder->Document().TableAt(at("The summary above")), 0) << "a paragraph of its own, not in the report";
}

TEST(BinderObjectsTest, TwoObjectsOfOneTopicAreRenderedInTextOrder) {
    ObjectFixture fixture;
    fixture.Topics({Text("before"), Object(0, 5, 4, 1, "Cash Plan, Summary"), Text("between"),
                    Object(1, 2, 3, 2, "Profit & Loss, Year 3"), Text("after")});
    const auto binder = fixture.Bind();
    const QString text = binder->Document().Text();
    // The calls come in text order, one per object. A report records only its item, and a chart
    // records item/period/alignment.
    EXPECT_EQ(fixture.Builders.Calls, (std::vector<std::string>{"report 5", "chart 2/3/2"}));
    const auto at = [&](const char* what) { return text.indexOf(QString::fromUtf8(what)); };
    EXPECT_LT(at("before"), at("Report 5"));
    EXPECT_LT(at("Report 5"), at("between"));
    EXPECT_LT(at("between"), at("Chart 2"));
    EXPECT_LT(at("Chart 2"), at("after"));
    EXPECT_EQ(at("Cash Plan, Summary"), -1);  // the editor's caption went with its table
    // No caption field that carried a descriptor survives into the bound document.
    EXPECT_TRUE(binder->Document().Fields().isEmpty());
    EXPECT_EQ(binder->Document().Tables().size(), 2);  // the report table and the chart block
    ExpectNoMarkers(text);
    // A report in a section's first topic is followed by a line holding one blank.
    EXPECT_TRUE(text.contains(QStringLiteral("200\n \n\nbetween"))) << text.toStdString();
}

TEST(BinderObjectsTest, ObjectsOfSeveralTopicsAreFoundAgainByTheirIds) {
    ObjectFixture fixture;
    fixture.Topics({Object(0, 0, 4, 0, "a"), Text("one")},
                   {Text("two"), Object(1, 8, 1, 1, "b"), Object(0, 6, 4, 2, "c")});
    const auto binder = fixture.Bind();
    // Objects of both topics are built in text order across the topics, whatever their kind.
    EXPECT_EQ(fixture.Builders.Calls, (std::vector<std::string>{"report 0", "chart 8/1/1", "report 6"}));
    const QString text = binder->Document().Text();
    EXPECT_LT(text.indexOf(QStringLiteral("Chart 8")), text.indexOf(QStringLiteral("Report 6")));
    ExpectNoMarkers(text);
}

TEST(BinderObjectsTest, ObjectCountsHaveNoFixedCapacity) {
    ObjectFixture fixture;
    // One row per report keeps the 120 report tables small.
    fixture.Builders.TableRows = 1;
    std::vector<TopicPart> first;
    std::vector<TopicPart> second;
    // Each topic gets 60 reports, with items cycling 0..6. Two topics give 120 builder calls and
    // 120 tables, which is well past any small fixed table of ids.
    for (int i = 0; i < 60; ++i) first.push_back(Object(0, i % 7, 4, 1, "r"));
    for (int i = 0; i < 60; ++i) second.push_back(Object(0, i % 7, 4, 1, "r"));
    second.push_back(Text("the end"));
    fixture.Topics(first, second);
    const auto binder = fixture.Bind();
    EXPECT_EQ(fixture.Builders.Calls.size(), 120U);
    EXPECT_EQ(binder->Document().Tables().size(), 120);
    EXPECT_TRUE(binder->Document().Fields().isEmpty());
    ExpectNoMarkers(binder->Document().Text());
}

TEST(BinderObjectsTest, AFailingBuilderLeavesANotAvailableCellNeverTheOldBlock) {
    // Both failure modes, throwing and writing nothing, must give the same result.
    for (const auto mode : {FakeObjectBuilders::Mode::Throw, FakeObjectBuilders::Mode::WriteNothing}) {
        ObjectFixture fixture;
        fixture.Topics({Text("before"), Object(0, 3, 4, 1, "Profit & Loss, Summary"), Text("after")});
        // A block left by an earlier build.
        QFile stale(QDir(fixture.Folder()).filePath(QStringLiteral("RPTable.RTF")));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("{\\rtf1 STALE TABLE}");
        stale.close();
        fixture.Builders.ReportMode = mode;
        const auto binder = fixture.Bind();
        const QString text = binder->Document().Text();
        EXPECT_FALSE(text.contains(QStringLiteral("STALE")));
        // The failed object is replaced by its caption on one line and "Not Available" on the
        // next.
        EXPECT_TRUE(text.contains(QStringLiteral("Profit & Loss, Summary\nNot Available"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("after")));
        ExpectNoMarkers(text);
    }
}

TEST(BinderObjectsTest, GraphsAreDroppedWhenChartsAreUnavailable) {
    ObjectFixture fixture;
    // With charts unavailable, the chart object is removed together with its caption, without
    // calling any builder and without leaving a table.
    fixture.Input.ChartsUnavailable = true;
    fixture.Topics({Text("before"), Object(1, 4, 4, 1, "Cash Summary, Summary"), Text("after")});
    const auto binder = fixture.Bind();
    EXPECT_TRUE(fixture.Builders.Calls.empty());
    const QString text = binder->Document().Text();
    EXPECT_FALSE(text.contains(QStringLiteral("Cash Summary")));
    EXPECT_TRUE(binder->Document().Tables().isEmpty());
    ExpectNoMarkers(text);
}

TEST(BinderObjectsTest, ADescriptorNamingNothingKnownSelectsNothing) {
    ObjectFixture fixture;
    // Report item 9 and kind 7 match nothing, so neither builder is called. Both editor tables are
    // kept, captions included.
    fixture.Topics({Object(0, 9, 4, 1, "odd report"), Object(7, 0, 4, 1, "odd kind"), Text("after")});
    const auto binder = fixture.Bind();
    EXPECT_TRUE(fixture.Builders.Calls.empty());
    // The tables stay as the editor left them.
    EXPECT_EQ(binder->Document().Tables().size(), 2);
    EXPECT_TRUE(binder->Document().Text().contains(QStringLiteral("odd kind")));
}

TEST(BinderObjectsTest, PicturesFoundAndMissing) {
    ObjectFixture fixture;
    // The first picture exists at 40 by 30. The second path points at nothing, so only one picture
    // is bound.
    const QString picture = WritePicture(fixture, QStringLiteral("Shop.png"), QSize(40, 30));
    fixture.Topics({Object(2, 9, 0, 1, "Shop.png", picture.toStdString()), Text("middle"),
                    Object(2, 9, 0, 2, "Gone.bmp", "/nowhere/Gone.bmp"), Text("end")});
    const auto binder = fixture.Bind();
    RichTextDocument& document = binder->Document();
    const QString text = document.Text();
    EXPECT_EQ(document.Pictures().size(), 1);
    // The missing file is shown as "Image file", its stored path, then "Not Found" on the next
    // line.
    EXPECT_TRUE(text.contains(QStringLiteral("Image file /nowhere/Gone.bmp\nNot Found"))) << text.toStdString();
    ExpectNoMarkers(text);
    // The bound plan embeds the picture: it stands alone once the picture file is gone.
    QFile::remove(picture);
    RichTextDocument reread;
    reread.SetRtf(binder->Document().ToRtf());
    EXPECT_EQ(reread.Pictures().size(), 1);
}

TEST(BinderObjectsTest, PngAndJpegPicturesAreBoundAndEmbedded) {
    ObjectFixture fixture;
    const QString png = WritePicture(fixture, QStringLiteral("shop.png"), QSize(40, 30));
    // This is JPEG content under an upper-case .JPG extension, and it must bind as readily as the
    // PNG.
    const QString jpeg = WritePicture(fixture, QStringLiteral("Counter.JPG"), QSize(50, 20), "JPEG");
    fixture.Topics({Object(2, 9, 0, 1, "shop.png", png.toStdString()), Text("middle"),
                    Object(2, 9, 0, 2, "Counter.JPG", jpeg.toStdString()), Text("end")});
    const auto binder = fixture.Bind();
    EXPECT_EQ(binder->Document().Pictures().size(), 2);
    EXPECT_FALSE(binder->Document().Text().contains(QStringLiteral("Not Found")));
    QFile::remove(png);
    QFile::remove(jpeg);
    RichTextDocument reread;
    reread.SetRtf(binder->Document().ToRtf());
    EXPECT_EQ(reread.Pictures().size(), 2);
}

TEST(BinderObjectsTest, ALinkedPictureTakesTheSizeItsFileRecords) {
    ObjectFixture fixture;
    const QString path = QDir(fixture.Folder()).filePath(QStringLiteral("Chart.png"));
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.setDotsPerMeterX(7559);  // 192 to the inch: 200 pixels are 1500 twips
    image.setDotsPerMeterY(7559);
    ASSERT_TRUE(image.save(path, "PNG"));
    fixture.Topics({Object(2, 9, 0, 1, "Chart.png", path.toStdString())});
    const auto binder = fixture.Bind();
    const QByteArray rtf = binder->Document().ToRtf();
    // The height follows the same scale: 100 pixels at 192 per inch are 750 twips.
    EXPECT_TRUE(rtf.contains("\\picwgoal1500")) << rtf.left(400).toStdString();
    EXPECT_TRUE(rtf.contains("\\pichgoal750"));
}

TEST(BinderObjectsTest, APictureFoundBesideTheProgramUnderItsStoredName) {
    ObjectFixture fixture;
    WritePicture(fixture, QStringLiteral("Logo.png"));
    // The stored folder does not exist. Only the fixture folder holds Logo.png, and one picture is
    // bound, so the stored file name was looked up there.
    fixture.Topics({Object(2, 9, 0, 0, "Logo.png", "C:\\Old\\Pictures\\Logo.png")});
    const auto binder = fixture.Bind();
    EXPECT_EQ(binder->Document().Pictures().size(), 1);
}

TEST(BinderObjectsTest, APathHoldingADoubleQuoteCountsAsMissing) {
    ObjectFixture fixture;
    // The file really exists, yet a path containing a double quote still gives no picture and a
    // "Not Found" line.
    const QString picture = WritePicture(fixture, QStringLiteral("a\"b.png"));
    fixture.Topics({Object(2, 9, 0, 1, "x", picture.toStdString())});
    const auto binder = fixture.Bind();
    EXPECT_TRUE(binder->Document().Pictures().isEmpty());
    EXPECT_TRUE(binder->Document().Text().contains(QStringLiteral("Not Found")));
}

// A heading, then an object block beginning `distance` characters after it that does not fit
// on the rest of the page.
struct AnchorCase {
    // The number of characters from the heading's start to the marked caret.
    int distance;
    // Whether the heading is expected to follow the block onto page 2.
    bool headingMoves;
};

TEST(BinderObjectsTest, CheckPageAnchor2KeepsABlockWithAHeadingWithin50Characters) {
    // 49 characters is the last distance that pulls the heading along, and 50 is the first that
    // leaves it in place.
    for (const AnchorCase c : {AnchorCase{49, true}, AnchorCase{50, false}}) {
        bool tried = false;
        // The filler grows one line at a time until the inserted block first spills onto page 2.
        for (int filler = 30; filler < 80 && !tried; ++filler) {
            ObjectFixture fixture;
            PlanBinder binder(fixture.Input, fixture.Builders);
            RichTextDocument& document = binder.Document();
            QString text;
            for (int i = 0; i < filler; ++i) text += QStringLiteral("filler\n");
            const int heading = static_cast<int>(text.size());
            text += QStringLiteral("Heading\n");
            // "Heading\n" is 8 characters and the closing newline is 1, so 49 needs 40 'a's, which
            // puts the caret exactly `distance` after the heading.
            text += QString(c.distance - 8 - 1, QLatin1Char('a')) + QLatin1Char('\n');
            document.SetText(text);
            document.SetSelectionStart(-1);
            // If the heading or the text already runs past page 1, adding filler cannot help, so
            // this distance is given up.
            if (document.PageOfPosition(heading) != 1 || document.PageCount() != 1) break;
            binder.SetHeadingPosition(heading);
            binder.Caret().MarkCaretPage();
            // This confirms the marked caret page begins at exactly the distance under test.
            ASSERT_EQ(binder.Caret().MarkedPosition() - heading, c.distance);
            binder.Caret().Insert(QStringLiteral("block 1\nblock 2\nblock 3\nblock 4\nblock 5\nblock 6\n"));
            // The block still fits on page 1, so there is nothing for CheckPageAnchor2 to do yet;
            // the loop adds filler and tries again.
            if (document.PageOfPosition(document.SelectionStart()) == 1) continue;  // the block still fits
            tried = true;
            int offset = -1;
            binder.CheckPageAnchor2(offset);
            const QString after = document.Text();
            EXPECT_EQ(document.PageOfPosition(static_cast<int>(after.indexOf(QStringLiteral("Heading")))),
                      c.headingMoves ? 2 : 1)
                << c.distance;
            EXPECT_EQ(document.PageOfPosition(static_cast<int>(after.indexOf(QStringLiteral("block 1")))), 2)
                << c.distance;
            // The move is made by exactly one inserted form feed.
            EXPECT_EQ(after.count(QLatin1Char('\f')), 1);
            EXPECT_EQ(document.SelectionStart(), document.Length());  // the caret stays after the block
        }
        EXPECT_TRUE(tried) << c.distance;
    }
}

// A topic that ends in a graph, or in a picture, after as many lines as put it at each place of
// a page, and a topic after it: the block stands whole on one page within the body, and the
// next topic's heading on the page of its first line.
TEST(BinderObjectsTest, ABlockEndingATopicAtEachPlaceOfAPage) {
    for (const int kind : {GraphObject, PictureObject}) {
        for (const bool doubleSpace : {false, true}) {
            int blockPages = 0;
            // The line counts step the block's end through every place on the first page. With 1.5
            // spacing, fewer lines fill the page.
            for (int lines = 0; lines < (doubleSpace ? 34 : 50); ++lines) {
                ObjectFixture fixture;
                fixture.Input.DoubleSpace = doubleSpace;
                // A 3600-twip chart picture is two and a half inches tall, large enough that it
                // must be moved near the page's foot.
                fixture.Builders.ChartPictureHeight = 3600;
                const QString picture = WritePicture(fixture, QStringLiteral("Shop.png"), QSize(320, 200));
                std::vector<TopicPart> first;
                for (int i = 0; i < lines; ++i) first.push_back(Text("Line " + std::to_string(i)));
                first.push_back(kind == GraphObject
                                    ? Object(GraphObject, 0, 2, 1, "Income Projection")
                                    : Object(PictureObject, 9, 0, 1, "Shop.png", picture.toStdString()));
                fixture.AddSection("Section", true,
                                   {{"First", TopicRtf(first)}, {"Second", TopicRtf({Text(Words(40))})}});
                const auto binder = fixture.Bind();
                // Any fault is reported with the kind, line count and spacing that produced it.
                const std::vector<std::string> faults = PageFaults(*binder, 1);
                EXPECT_TRUE(faults.empty()) << (kind == GraphObject ? "graph" : "picture") << " after " << lines
                                            << " lines" << (doubleSpace ? ", 1.5 spacing" : "") << ":\n"
                                            << JoinedLines(faults);
                const QList<int> tables = binder->Document().Tables();
                ASSERT_EQ(tables.size(), 1);
                // Across all line counts the block must start on page 1 or 2, and the largest line
                // count must push it to page 2.
                blockPages = std::max(blockPages, binder->Document().TableSpan(tables.first()).firstPage);
            }
            EXPECT_EQ(blockPages, 2);  // the lines filled the first page
        }
    }
}

TEST(BinderPicturesTest, AMetafileBelowFullSizeIsRedrawnAtItsScaleOthersNever) {
    struct Case {
        const char* name;
        int step;
        bool scaled;
    };
    // Only the .WMF case at step 4 is scaled. The same step under a .png name, and step 9 under
    // .wmf, keep their full size.
    for (const Case c : {Case{"Logo.WMF", 4, true}, Case{"logo.wmf", 9, false}, Case{"Logo.png", 4, false}}) {
        BinderFixture fixture;
        NoFrontPagesNoAppendix(fixture.Input);
        // Picture content Qt reads, under the metafile's name.
        const QString path = WritePicture(fixture, QString::fromLatin1(c.name), QSize(200, 100));
        fixture.AddSection(
            "S", true,
            {{"T", TopicRtf({{"", ObjectDescriptor{PictureObject, c.step, 0, 1, path.toStdString()}, "x"}})}});
        const auto binder = fixture.Bind();
        // The scaled picture is handed to the document, not written beside the plan.
        EXPECT_FALSE(QFileInfo::exists(QDir(fixture.Folder()).filePath(QStringLiteral("KRTGRF.BMP")))) << c.name;
        EXPECT_EQ(binder->Document().Pictures().size(), 1) << c.name;
        const QByteArray rtf = binder->Document().ToRtf();
        EXPECT_TRUE(rtf.contains(c.scaled ? "\\picwgoal1500\\pichgoal750" : "\\picwgoal3000\\pichgoal1500")) << c.name;
    }
}

TEST(BinderPicturesTest, ARealMetafileIsDrawnIntoTheBoundPlanAtEveryScale) {
    // Step 9 gives full size and step 4 gives half, as the sizes checked below show.
    for (const int step : {9, 4}) {
        BinderFixture fixture;
        NoFrontPagesNoAppendix(fixture.Input);
        const QString path = QDir(fixture.Folder()).filePath(QStringLiteral("Logo.wmf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The metafile bytes come from the support fixture.
        file.write(testing::RedRectangleMetafile());
        file.close();
        fixture.AddSection(
            "S", true, {{"T", TopicRtf({{"", ObjectDescriptor{PictureObject, step, 0, 1, path.toStdString()}, "x"}})}});
        const auto binder = fixture.Bind();
        // One inch by half an inch at 72 dots an inch, then the scale: 72 x 36 or 36 x 18 dots,
        // 15 twips each.
        EXPECT_EQ(binder->Document().Pictures().size(), 1) << step;
        EXPECT_TRUE(binder->Document().ToRtf().contains(step == 9 ? "\\picwgoal1080\\pichgoal540"
                                                                  : "\\picwgoal540\\pichgoal270"))
            << step;
    }
}

TEST(BinderTopicsTest, ATopicOfOnlyLineFeedsAndDoubleSpacing) {
    BinderFixture fixture;
    NoFrontPagesNoAppendix(fixture.Input);
    fixture.Input.DoubleSpace = true;
    fixture.AddSection("S", true,
                       {{"First", TopicRtf({{"first body", std::nullopt}})},
                        {"Empty", "{\\rtf1\\ansi \\par\\par\\par}"},
                        {"Last", TopicRtf({{"last body", std::nullopt}})}});
    const auto binder = fixture.Bind();
    RichTextDocument& document = binder->Document();
    const QString text = document.Text();
    // The empty topic keeps its heading, followed by one line break; the next one follows.
    EXPECT_TRUE(text.contains(QStringLiteral("1.1 Empty\n\n1.2 Last\n"))) << text.toStdString();
    // One character of each body is selected so that its paragraph's spacing can be read.
    document.Select(static_cast<int>(text.indexOf(QStringLiteral("last body"))), 1);
    // Double spacing shows as 150, so 1.5 lines, on both sides of the empty topic, which means the
    // empty topic does not break the spacing.
    EXPECT_EQ(document.LineSpacing(), 150);
    document.Select(static_cast<int>(text.indexOf(QStringLiteral("first body"))), 1);
    EXPECT_EQ(document.LineSpacing(), 150);
}

}  // namespace
}  // namespace cindral::testing
