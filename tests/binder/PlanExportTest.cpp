// The exported plan's sections begin where the bound plan's body and its Appendix report pages
// begin, whatever text the topics hold.
#include "BinderFixture.h"

#include "binder/BinderText.h"
#include "binder/PlanExport.h"
#include "support/ExternalReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

// A report table as the Appendix's table maker gives it: one row naming its report page.
std::string FakeReportTable(const binder::AppendixPage& page, long /*width*/) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx3000\\pard\\intbl Report " +
           std::to_string(page.Kind) + " of year " + std::to_string(page.Year) + "\\cell\\row}";
}

// A topic whose paragraphs read like the lines that once marked where the export's sections
// began, plain and bold, around a report block.
std::string MarkerLikeTopic() {
    std::string rtf = TopicRtf({{"^#EXPORT-SECTION-0#", std::nullopt},
                                {"^#EXPORT-SECTION-1#", std::nullopt},
                                {"Before the block.", std::nullopt},
                                {"", ObjectDescriptor{ReportObject, 3, 4, 0, ""}, "Profit & Loss"},
                                {"^#EXPORT-SECTION-2#", std::nullopt}});
    const std::string::size_type bold = rtf.find("^#EXPORT-SECTION-1#");
    rtf.insert(bold, "\\b ");
    return rtf;
}

TEST(PlanExportTest, TextThatReadsLikeASectionMarkerIsExportedAsText) {
    struct Case {
        bool frontPages;
        bool keepBlocksHeld;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        BinderFixture fixture;
        NoFrontPagesNoAppendix(fixture.Input);
        fixture.Input.ContentsPage = c.frontPages;
        fixture.Input.Appendix = true;
        fixture.Input.AppendixReports[1] = fixture.Input.AppendixReports[2] = 1;  // two report pages
        fixture.AddSection("Summary", true, {{"Intro", MarkerLikeTopic()}});
        PlanBinder binder(fixture.Input, fixture.Builders);
        binder.SetKeepBlocksHeld(c.keepBlocksHeld);
        ASSERT_TRUE(binder.BuildPlanDocument());
        ASSERT_EQ(binder.Facts().AppendixPageTable.size(), 2U);
        ASSERT_TRUE(binder.Document().Text().contains(QStringLiteral("^#EXPORT-SECTION-2#")));
        ASSERT_FALSE(binder.Document().Tables().isEmpty());

        const QByteArray rtf = PlanExportRtf(
            BoundPlan{binder.Document(), binder.Facts(), QStringLiteral("Acme"), QString(), 0}, FakeReportTable);
        // A break before the body's section (after the front pages') and before each report page's.
        EXPECT_EQ(rtf.count("\\sect\\sectd"), c.frontPages ? 3 : 2) << c.frontPages;
        EXPECT_EQ(rtf.count("\\pgnrestart\\pgnstarts1"), 1) << c.frontPages;

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Exported.rtf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
        file.close();
        const ReaderRun unrtf = RunExternalReader("unrtf", {"--text", path.toStdString()});
        ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
        const QString plain = QString::fromStdString(unrtf.Output);
        // The lines stand in the body in their order, the report tables after them.
        qsizetype from = 0;
        for (const char* line : {"^#EXPORT-SECTION-0#", "^#EXPORT-SECTION-1#", "Before the block.",
                                 "^#EXPORT-SECTION-2#", "Report 1 of year 1", "Report 1 of year 2"}) {
            const qsizetype at = plain.indexOf(QString::fromLatin1(line), from);
            EXPECT_GE(at, from) << line << " " << c.frontPages;
            if (at >= 0) from = at;
        }
        EXPECT_FALSE(plain.contains(binder::Utf8(binder::kViewReportText)));
        EXPECT_EQ(plain.contains(QStringLiteral("Table of Contents")), c.frontPages);
    }
}

// A topic line that reads like a later section's heading leaves the exported contents alone:
// they name the page the heading stands on.
TEST(PlanExportTest, TheContentsNameThePageAHeadingStandsOnWhateverATopicHolds) {
    BinderFixture fixture;
    NoFrontPagesNoAppendix(fixture.Input);
    fixture.Input.ContentsPage = true;
    fixture.AddSection("Summary", true, {{"Intro", TopicRtf({{"2. Market", std::nullopt}, {"intro", std::nullopt}})}});
    fixture.AddSection("Market", true, {{"Buyers", Para("buyers")}});
    PlanBinder binder(fixture.Input, fixture.Builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    const QByteArray rtf = PlanExportRtf(
        BoundPlan{binder.Document(), binder.Facts(), QStringLiteral("Acme"), QString(), 0}, FakeReportTable);
    EXPECT_TRUE(rtf.contains("1. Summary\\tab  1")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("2. Market\\tab  2")) << rtf.toStdString();
}

}  // namespace
}  // namespace cindral::testing
