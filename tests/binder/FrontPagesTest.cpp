#include "BinderFixture.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

namespace cindral::testing {
namespace {

std::string TitleTemplate() {
    std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\fs48 Business Plan\\par <COMPANYNAME>\\par ";
    char placeholder[32];
    for (int n = 1; n <= 15; ++n) {
        std::snprintf(placeholder, sizeof placeholder, "<INFO%02d>\\par ", n);
        rtf += placeholder;
    }
    return rtf + "}";
}

const std::string kNoticeTemplate =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Non-Disclosure Agreement\\par "
    "The information in this plan belongs to <COMPANYNAME>.\\par Signed for <COMPANYNAME> by\\par }";

struct FrontFixture : BinderFixture {
    FrontFixture() {
        NoFrontPagesNoAppendix(Input);
        Input.NonDisclosurePage = Input.TitlePage = Input.ContentsPage = true;
        Input.CompanyName = "Acme Inc.";
        WriteTemplate(QStringLiteral("BPTitle.wtf"), TitleTemplate());
        WriteTemplate(QStringLiteral("NonDisc.wtf"), kNoticeTemplate);
        AddSection("Summary", true, {{"Intro", Para("intro")}, {"Goals", Para("goals")}});
        AddSection("Company", true, {{"Owners", Para("owners <COMPANYNAME>")}});
    }
};

TEST(FrontPagesTest, NonDisclosureTitleContentsThenTheBody) {
    FrontFixture fixture;
    fixture.Input.TitlePageInfo = "  12 Main Street  \r\n\r\nSpringfield\r\n";
    const auto binder = fixture.Bind();
    RichTextDocument& document = binder->Document();
    const QString text = document.Text();
    const auto page = [&](const QString& what) {
        return document.PageOfPosition(static_cast<int>(text.indexOf(what)));
    };

    EXPECT_EQ(page(QStringLiteral("Non-Disclosure Agreement")), 1);
    EXPECT_EQ(page(QStringLiteral("Business Plan")), 2);
    EXPECT_EQ(page(QStringLiteral("Table of Contents")), 3);
    EXPECT_EQ(page(QStringLiteral("1. Summary\n")), 4);
    EXPECT_EQ(page(QStringLiteral("2. Company\n")), 5);
    const binder::PageFacts& facts = binder->Facts();
    EXPECT_EQ(facts.FrontPageCount, 3);
    EXPECT_EQ(facts.FirstBodyPage, 4);
    EXPECT_EQ(facts.FirstReportPage, document.PageCount() + 100);

    // The notice's sentence ends with the name's own full stop; every placeholder is filled,
    // the body's too.
    EXPECT_TRUE(text.contains(QStringLiteral("belongs to Acme Inc.\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Signed for Acme Inc. by")));
    EXPECT_TRUE(text.contains(QStringLiteral("owners Acme Inc.")));
    EXPECT_FALSE(text.contains(QStringLiteral("<COMPANYNAME>")));
    // Title lines trimmed, the empty one skipped, the unused placeholders gone.
    EXPECT_TRUE(text.contains(QStringLiteral("Acme Inc.\n12 Main Street\nSpringfield\n\n\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<INFO")));
    // The contents lines carry the body's page numbers as printed (body page 1 and 2).
    EXPECT_TRUE(text.contains(QStringLiteral("1. Summary\t 1\n       Goals\n \n2. Company\t 2\n")));
}

TEST(FrontPagesTest, TwentyTitleLinesGiveFifteenAndANameWithoutFullStopKeepsTheTemplates) {
    FrontFixture fixture;
    fixture.Input.CompanyName = "  Acme  ";
    for (int i = 1; i <= 20; ++i) fixture.Input.TitlePageInfo += QStringLiteral("Line %1\r\n").arg(i).toStdString();
    const auto binder = fixture.Bind();
    const QString text = binder->Document().Text();
    EXPECT_TRUE(text.contains(QStringLiteral("belongs to Acme.\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Line 15\f")));
    EXPECT_FALSE(text.contains(QStringLiteral("Line 16")));
}

TEST(FrontPagesTest, ACompanyNameHoldingThePlaceholderBinds) {
    FrontFixture fixture;
    fixture.Input.CompanyName = "<COMPANYNAME> Ltd";
    const auto binder = fixture.Bind();
    const QString text = binder->Document().Text();
    EXPECT_TRUE(text.contains(QStringLiteral("belongs to <COMPANYNAME> Ltd.")));
    EXPECT_TRUE(text.contains(QStringLiteral("owners <COMPANYNAME> Ltd")));
}

// The company's name put in for the placeholder a topic holds, longer or shorter than the
// placeholder, moves no page: the Appendix's report pages are where the page facts say.
TEST(FrontPagesTest, ThePlaceholderFilledInATopicMovesNoReportPage) {
    for (const char* name : {"Acme Bakery, Cafe and Catering Holdings Inc.", "Acme"}) {
        SCOPED_TRACE(name);
        FrontFixture fixture;
        fixture.Input.CompanyName = name;
        fixture.Input.Appendix = true;
        fixture.Input.AppendixReports[13] = fixture.Input.AppendixReports[15] = 1;  // Cash Plan, years 1 and 3
        fixture.AddSection("Market", true, {{"Buyers", Para("<COMPANYNAME> and <COMPANYNAME> again")}});
        const auto binder = fixture.Bind();
        const RichTextDocument& document = binder->Document();
        const QString text = document.Text();
        const binder::PageFacts& facts = binder->Facts();
        const int first = static_cast<int>(text.indexOf(QStringLiteral("\fCash Plan - "))) + 1;
        ASSERT_GT(first, 0);
        EXPECT_EQ(facts.FirstReportPage, document.PageOfPosition(first));
        EXPECT_EQ(facts.FirstReportPage + 1, document.PageCount());
        EXPECT_EQ(facts.FirstReportBlock, document.BlockOfPosition(first));
        EXPECT_FALSE(text.contains(QStringLiteral("<COMPANYNAME>")));
    }
}

TEST(FrontPagesTest, MissingTemplatesLeaveTheirPagesOut) {
    FrontFixture fixture;
    QDir(fixture.Folder()).remove(QStringLiteral("BPTitle.wtf"));
    QDir(fixture.Folder()).remove(QStringLiteral("NonDisc.wtf"));
    const auto binder = fixture.Bind();
    const QString text = binder->Document().Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Table of Contents\n")));
    EXPECT_EQ(binder->Facts().FrontPageCount, 1);
    // Neither front page replaced the body's placeholder.
    EXPECT_TRUE(text.contains(QStringLiteral("owners <COMPANYNAME>")));
}

TEST(FrontPagesTest, OnlyTheContentsSelected) {
    FrontFixture fixture;
    fixture.Input.NonDisclosurePage = fixture.Input.TitlePage = false;
    const auto binder = fixture.Bind();
    EXPECT_TRUE(binder->Document().Text().startsWith(QStringLiteral("Table of Contents\n\n1. Summary\t 1")));
    EXPECT_EQ(binder->Facts().FrontPageCount, 1);
    EXPECT_EQ(binder->Facts().FirstBodyPage, 2);
}

// A topic title too long for one line of the contents goes on under its first letter: on the
// page as drawn, the wrapped line's ink starts where the title's first line's does.
TEST(FrontPagesTest, AWrappedContentsLineGoesOnUnderItsTitle) {
    FrontFixture fixture;
    fixture.Input.NonDisclosurePage = fixture.Input.TitlePage = false;
    fixture.Input.Outline.clear();
    fixture.AddSection("Market", true,
                       {{"Overview", Para("overview")},
                        {"Our customers, their neighbourhoods, their habits and what they expect of a bakery cafe "
                         "that opens early and closes late every day",
                         Para("customers")}});
    const auto binder = fixture.Bind();
    const QImage image = binder->Document().PageImage(1, 96).convertToFormat(QImage::Format_RGB32);
    // The bands of rows with ink, each with its leftmost inked column.
    struct Band {
        int Left = 0;
    };
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1;
        for (int x = 0; x < image.width() && left < 0; ++x) {
            if (qGray(image.pixel(x, y)) < 128) left = x;
        }
        if (left >= 0 && !inBand) bands.push_back({left});
        if (left >= 0) bands.back().Left = std::min(bands.back().Left, left);
        inBand = left >= 0;
    }
    // The last two bands are the title's two lines.
    ASSERT_GE(bands.size(), 4u);
    const Band& first = bands[bands.size() - 2];
    const Band& wrapped = bands.back();
    EXPECT_NEAR(wrapped.Left, first.Left, 2)
        << "the wrapped line starts at " << wrapped.Left << ", the title at " << first.Left;
}

TEST(FrontPagesTest, ASectionLineAtTheFootOfAContentsPageMovesToItsFirstEntry) {
    // Find the count of one-topic sections whose last section line falls on the contents
    // page's last line, with its first topic line on the next page.
    bool seen = false;
    for (int sections = 20; sections <= 60 && !seen; ++sections) {
        FrontFixture fixture;
        fixture.Input.NonDisclosurePage = fixture.Input.TitlePage = false;
        fixture.Input.Outline.clear();
        for (int s = 0; s < sections; ++s)
            fixture.AddSection(QStringLiteral("S%1").arg(s).toStdString(), true, {{"A", ""}, {"B", ""}});
        const auto binder = fixture.Bind();
        RichTextDocument& document = binder->Document();
        const QString text = document.Text();
        for (int s = 0; s < sections; ++s) {
            const QString line =
                QString::number(s + 1) + QStringLiteral(". S") + QString::number(s) + QLatin1Char('\t');
            const int at = static_cast<int>(text.indexOf(line));
            const int entry = static_cast<int>(text.indexOf(QStringLiteral("       B"), at));
            ASSERT_GE(at, 0);
            // Never a section line alone at a page's foot.
            EXPECT_EQ(document.PageOfPosition(at), document.PageOfPosition(entry))
                << sections << " sections, line " << s;
            if (at > 0 && text[at - 1] == QLatin1Char('\n') && at > 1 && text[at - 2] == QLatin1Char('\n') &&
                document.PageOfPosition(at) > 1 && document.PageOfPosition(at - 2) < document.PageOfPosition(at)) {
                seen = true;  // the empty line put in pushed it over
            }
        }
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace cindral::testing
