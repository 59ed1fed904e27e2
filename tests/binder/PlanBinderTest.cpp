#include "BinderFixture.h"

#include "binder/BinderText.h"
#include "binder/PlanExport.h"
#include "binder/logic/Appendix.h"
#include "model/Error.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "support/PageTextRuns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace cindral::testing {
namespace {

// The page the document shows a text on.
int PageOfText(PlanBinder& binder, const QString& text) {
    const auto at = static_cast<int>(binder.Document().Text().indexOf(text));
    return at < 0 ? -1 : binder.Document().PageOfPosition(at);
}

TEST(PlanBinderTest, TwoSectionsAreNumberedWithTheirContentsLines) {
    BinderFixture fixture;
    NoFrontPagesNoAppendix(fixture.Input);
    fixture.AddSection("Summary", true,
                       {{"Intro", Para("intro text")}, {"Goals", Para("goals text")}, {"Keys", Para("keys text")}});
    fixture.AddSection(
        "Company", true,
        {{"Owners", Para("owners text")}, {"Hidden", Para("hidden text")}, {"Place", Para("place text")}},
        {true, false, true});
    const auto binder = fixture.Bind();
    const QString text = binder->Document().Text();

    // A blank line after each topic but a section's last; a page break before the next section.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("1. Summary\nintro text\n\n1.1 Goals\ngoals text\n\n1.2 Keys\nkeys text\n\f")))
        << QString(text)
               .replace(QLatin1Char('\n'), QLatin1Char('|'))
               .replace(QLatin1Char('\f'), QLatin1Char('#'))
               .toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\f2. Company\nowners text\n\n2.1 Place\nplace text")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("hidden")));
    EXPECT_EQ(binder->ContentsText(),
              "1. Summary\t 1\n       Goals\n       Keys\n \n2. Company\t 2\n       Place\n \n");
    EXPECT_EQ(PageOfText(*binder, QStringLiteral("2. Company")), 2);
    EXPECT_EQ(binder->Facts().FrontPageCount, 0);
    EXPECT_EQ(binder->Facts().FirstBodyPage, 1);
}

// A bound text on one line: line feeds as "|", form feeds as "#".
std::string Shown(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char('|')).replace(QLatin1Char('\f'), QLatin1Char('#')).toStdString();
}

// The page each paragraph of a bound plan begins on, in order.
std::vector<int> ParagraphPages(const RichTextDocument& document) {
    const QString text = document.Text();
    std::vector<int> pages{document.PageOfPosition(0)};
    for (int at = 0; at < text.size(); ++at) {
        if (text[at] == QLatin1Char('\n') || text[at] == QLatin1Char('\f'))
            pages.push_back(document.PageOfPosition(at + 1));
    }
    return pages;
}

// Text in a topic that reads like what the binder writes binds as any other text: like the
// marker the binder puts after a topic's text while its objects are rendered, like a section or
// topic heading, like a line of the contents. The plan binds as it does with a line of the same
// length that reads like nothing in its place: the same text but for that line, every paragraph
// on the same page, the contents naming the pages the headings stand on, no marker left behind.
// The topic's text grows line by line before it, so that the line comes to the foot of a page.
TEST(PlanBinderTest, TextThatReadsLikeTheBindersOwnBindsAsAnyOther) {
    struct Case {
        const char* name;
        std::vector<TopicPart> parts;  // the line as typed, where it stands among the topic's parts
        const char* line;
        const char* neutral;  // of the same length
    };
    const TopicPart profitLoss{"", ObjectDescriptor{ReportObject, 3, 4, 0, ""}, "Profit & Loss"};
    const Case cases[] = {
        {"the marker", {{"^#SYNC#", std::nullopt}, {"after it", std::nullopt}}, "^#SYNC#", "^#SYNX#"},
        {"the marker around an object",
         {{"^#SYNC#", std::nullopt}, profitLoss, {"^#SYNC#", std::nullopt}},
         "^#SYNC#",
         "^#SYNX#"},
        {"a section heading", {{"2. Market", std::nullopt}, {"after it", std::nullopt}}, "2. Market", "X. Market"},
        {"a topic heading", {{"1.2 Keys", std::nullopt}, {"after it", std::nullopt}}, "1.2 Keys", "X.X Keys"},
        {"a topic heading before an object", {{"1.2 Keys", std::nullopt}, profitLoss}, "1.2 Keys", "X.X Keys"},
        {"a contents line",
         {{"2. Market\t 2", std::nullopt}, {"after it", std::nullopt}},
         "2. Market\t 2",
         "X. Market\t X"},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const QString neutral = QString::fromUtf8(c.neutral);
        int typed = 0;
        for (const TopicPart& part : c.parts) typed += part.Text == c.line ? 1 : 0;
        for (int filler = 34; filler < 48; ++filler) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(filler) + " lines before it");
            const auto bind = [&](bool asTyped) {
                std::vector<TopicPart> goals(static_cast<std::size_t>(filler), TopicPart{"filler line", std::nullopt});
                for (TopicPart part : c.parts) {
                    if (!asTyped && part.Text == c.line) part.Text = c.neutral;
                    goals.push_back(part);
                }
                BinderFixture fixture;
                NoFrontPagesNoAppendix(fixture.Input);
                fixture.Input.ContentsPage = true;
                fixture.AddSection(
                    "Summary", true,
                    {{"Intro", Para("intro text")}, {"Goals", TopicRtf(goals)}, {"Keys", Para("keys text")}});
                fixture.AddSection("Market", true, {{"Buyers", Para("buyers text")}, {"Rivals", Para("rivals text")}});
                return fixture.Bind();
            };
            const auto asTyped = bind(true);
            const auto plain = bind(false);
            const QString text = asTyped->Document().Text();
            EXPECT_EQ(Shown(text), Shown(plain->Document().Text().replace(neutral, line)));
            EXPECT_EQ(text.count(line), typed + plain->Document().Text().count(line));
            EXPECT_EQ(ParagraphPages(asTyped->Document()), ParagraphPages(plain->Document()));
            EXPECT_EQ(asTyped->ContentsText(), plain->ContentsText());
            EXPECT_EQ(asTyped->Facts(), plain->Facts());
            const std::vector<std::string> faults = PageFaults(*plain, 4);
            EXPECT_TRUE(faults.empty()) << JoinedLines(faults);
        }
    }
}

// A topic heading whose next line went on to the next page goes there too (a line feed before it,
// or a new page where one more line is not enough) as the text before it grows line by line; it
// always stands on the page of its text.
TEST(PlanBinderTest, ATopicHeadingIsKeptWithTheLineAfterIt) {
    int moved = 0;
    for (int filler = 30; filler < 60; ++filler) {
        BinderFixture fixture;
        NoFrontPagesNoAppendix(fixture.Input);
        const std::vector<TopicPart> lines(static_cast<std::size_t>(filler), TopicPart{"filler line", std::nullopt});
        fixture.AddSection("Section", true, {{"First", TopicRtf(lines)}, {"Next", Para("next text")}});
        const auto binder = fixture.Bind();
        EXPECT_EQ(PageOfText(*binder, QStringLiteral("1.1 Next")), PageOfText(*binder, QStringLiteral("next text")))
            << filler;
        const QString text = binder->Document().Text();
        if (text.contains(QStringLiteral("\n\n\n1.1 Next")) || text.contains(QStringLiteral("\f1.1 Next"))) ++moved;
    }
    EXPECT_GE(moved, 1);
    EXPECT_LE(moved, 2);
}

// A heading is kept with its own topic's text. A topic without text (no file, or a file of
// line feeds, as in a new plan) has nothing to keep its heading with: the heading stays where it
// falls, and the section's last one is not taken on to the next section's page, alone. The pages
// are then those the text fills: one a section where each fits on one, two where each fills one
// and a half.
TEST(PlanBinderTest, AHeadingWhoseTopicHasNoTextStaysWhereItFalls) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> topics;
        int pagesPerSection;
        int headingsWithText;  // in the four sections
    } plans[] = {
        {"every topic empty", {{"Summary", ""}, {"Goals", Para("")}, {"Keys", ""}, {"Request", ""}}, 1, 0},
        {"sections ending in an empty topic",
         {{"Summary", Para("summary text")}, {"Goals", Para("goals text")}, {"Request", Para("")}},
         1,
         8},
        {"sections of a page and a half ending in an empty topic",
         {{"Summary", Para(Words(500))}, {"Goals", Para(Words(500))}, {"Request", ""}},
         2,
         8},
    };
    for (const auto& plan : plans) {
        for (const bool a4 : {false, true}) {
            SCOPED_TRACE(std::string(plan.name) + (a4 ? ", A4" : ", Letter"));
            BinderFixture fixture;
            NoFrontPagesNoAppendix(fixture.Input);
            if (a4) fixture.Input.Page = BinderPageLayout(11906, 16838);
            for (const char* section : {"Company", "Market", "Strategy", "Finance"})
                fixture.AddSection(section, true, plan.topics);
            const auto binder = fixture.Bind();
            const std::vector<std::string> faults = PageFaults(*binder, plan.headingsWithText);
            EXPECT_TRUE(faults.empty()) << JoinedLines(faults);
            EXPECT_EQ(binder->Document().PageCount(), 4 * plan.pagesPerSection);
        }
    }
}

TEST(PlanBinderTest, SectionNotPrintedLeavesNoTraceAndLoneTopicsGetTheSpacer) {
    BinderFixture fixture;
    NoFrontPagesNoAppendix(fixture.Input);
    fixture.AddSection("One", true, {{"First", Para("first text")}, {"Second", Para("second")}}, {false, false});
    fixture.AddSection("Skipped", false, {{"A", Para("skipped a")}, {"B", Para("skipped b")}});
    fixture.AddSection("Three", true, {{"Only", ""}});
    const auto binder = fixture.Bind();
    const QString text = binder->Document().Text();
    // The first topic is always written, even unmarked.
    EXPECT_TRUE(text.contains(QStringLiteral("1. One\nfirst text"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("skipped")));
    EXPECT_FALSE(text.contains(QStringLiteral("Skipped")));
    EXPECT_TRUE(text.contains(QStringLiteral("2. Three")));
    const std::string spacer(11, ' ');
    EXPECT_EQ(binder->ContentsText(), "1. One\t 1\n" + spacer + "\n \n2. Three\t 2\n" + spacer + "\n \n");
}

// A topic file that is there but cannot be read is put to the caller, by the topic's title and
// the reader's reason: going on binds it as a topic without text; otherwise the build stops.
TEST(PlanBinderTest, AnUnreadableTopicIsPutToTheCaller) {
    enum class Answer { None, No, Yes };
    for (const Answer answer : {Answer::None, Answer::No, Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        BinderFixture fixture;
        NoFrontPagesNoAppendix(fixture.Input);
        fixture.AddSection("One", true,
                           {{"First", Para("first text")},
                            {"Broken", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard broken text\\par"},
                            {"Last", Para("last text")}});
        std::vector<std::string> asked;
        if (answer != Answer::None) {
            fixture.Input.UnreadableTopic = [&](const std::string& section, const std::string& topic,
                                                const QString& reason) {
                asked.push_back(section + "/" + topic + ": " + reason.toStdString());
                return answer == Answer::Yes;
            };
        }
        PlanBinder binder(fixture.Input, fixture.Builders);
        const std::string reason = "could not be read. The rich text ends before all of its groups are closed";
        if (answer == Answer::None) {
            try {
                binder.BuildPlanDocument();
                ADD_FAILURE() << "no error";
            } catch (const Error& error) {
                EXPECT_TRUE(std::string(error.what())
                                .starts_with("The topic \"Broken\" in the section \"One\" could not be read. "))
                    << error.what();
                EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
            }
            continue;
        }
        const bool built = binder.BuildPlanDocument();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].starts_with("One/Broken: ")) << asked[0];
        EXPECT_NE(asked[0].find(reason), std::string::npos) << asked[0];
        EXPECT_EQ(built, answer == Answer::Yes);
        if (answer == Answer::Yes) {
            EXPECT_EQ(binder.Document().Text().toStdString(),
                      "1. One\nfirst text\n\n1.1 Broken\n\n1.2 Last\nlast text\n");
        }
    }
}

TEST(PlanBinderTest, ExtraLargeGivesTwentyAndSixteenPoints) {
    BinderFixture fixture;
    NoFrontPagesNoAppendix(fixture.Input);
    fixture.Input.FontSizing = 4;
    fixture.Input.FontName = QStringLiteral("Liberation Serif");
    fixture.AddSection("Big", true, {{"First", Para("body one")}, {"Next", Para("body two")}});
    const auto binder = fixture.Bind();
    RichTextDocument& document = binder->Document();
    const QString text = document.Text();
    auto sizeAt = [&](const QString& what) {
        document.Select(static_cast<int>(text.indexOf(what)), 1);
        return document.FontSize();
    };
    EXPECT_EQ(sizeAt(QStringLiteral("1. Big")), 20);
    EXPECT_EQ(sizeAt(QStringLiteral("1.1 Next")), 16);
    EXPECT_EQ(sizeAt(QStringLiteral("body two")), 16);
    document.Select(static_cast<int>(text.indexOf(QStringLiteral("body two"))), 1);
    EXPECT_EQ(document.FontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(document.LeftIndent(), 720);
    document.Select(static_cast<int>(text.indexOf(QStringLiteral("body one"))), 1);
    EXPECT_EQ(document.LeftIndent(), 360);
}

struct AppendixCase {
    std::vector<int> entries;
    std::string documents;
    std::vector<binder::AppendixPage> table;
    std::string introduction;
    std::vector<std::string> items;
};

TEST(PlanBinderTest, AppendixCases) {
    const AppendixCase cases[] = {
        {{13, 15}, "", {{5, 1}, {5, 3}}, std::string(binder::kReportsIntroduction), {"Cash Plan"}},
        {{}, "Lease\r\n  \r\nPermits", {}, std::string(binder::kDocumentsIntroduction), {"Lease", "Permits"}},
        {{}, "", {}, std::string(binder::kNoItemsText), {}},
    };
    for (const AppendixCase& c : cases) {
        BinderFixture fixture;
        NoFrontPagesNoAppendix(fixture.Input);
        fixture.Input.Appendix = true;
        fixture.Input.FontSizing = 4;  // each report page stays one page even at "Extra large"
        for (int entry : c.entries) fixture.Input.AppendixReports[entry] = 1;
        fixture.Input.AppendixText = c.documents;
        fixture.AddSection("Body", true, {{"Topic", Para("text")}});
        const auto binder = fixture.Bind();
        const QString text = binder->Document().Text();
        const binder::PageFacts& facts = binder->Facts();

        EXPECT_EQ(facts.AppendixPageTable, c.table);
        EXPECT_TRUE(text.contains(QStringLiteral("\f2. Appendix\n") + binder::Utf8(c.introduction)))
            << text.toStdString();
        std::string contents = "1. Body\t 1\n" + std::string(11, ' ') + "\n \n2. Appendix\t 2\n";
        for (const std::string& item : c.items) {
            contents += "       " + item + "\n";
            EXPECT_TRUE(text.contains(QStringLiteral("\u2022  ") + binder::Utf8(item) + QLatin1Char('\n')));
        }
        EXPECT_EQ(binder->ContentsText(), contents);
        if (c.table.empty()) {
            EXPECT_EQ(facts.FirstReportPage, binder->Document().PageCount() + 100);
            EXPECT_FALSE(text.contains(QString::fromUtf8(binder::kViewReportText.data())));
            continue;
        }
        EXPECT_EQ(facts.FirstReportPage, 3);
        EXPECT_EQ(binder->Document().PageCount(), 4);
        EXPECT_EQ(PageOfText(*binder, QStringLiteral("Cash Plan - For year ending December, 2026")), 3);
        EXPECT_EQ(PageOfText(*binder, QStringLiteral("Cash Plan - For year ending December, 2028")), 4);
        EXPECT_EQ(text.count(QString::fromUtf8(binder::kActualReportText.data())), 2);
        EXPECT_EQ(binder->Document().Pictures().size(), 2);
    }
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

void FillPlan(BinderFixture& fixture, int sections) {
    for (int s = 0; s < sections; ++s) {
        std::vector<std::pair<std::string, std::string>> topics;
        for (int t = 0; t < 4; ++t) {
            topics.emplace_back(QStringLiteral("Topic %1-%2").arg(s).arg(t).toStdString(),
                                TopicRtf({{Words(60 + 25 * t), std::nullopt}, {Words(40), std::nullopt}}));
        }
        fixture.AddSection(QStringLiteral("Section %1").arg(s).toStdString(), true, topics);
    }
}

// A topic as the editor keeps one: a plain paragraph, a bullet list and a numbered list, each
// item hanging with its text at a tab stop, and long enough to wrap.
std::string ListsTopic(bool objectBeforeLists) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n\\pard\\plain\\f0\\fs24 Plain paragraph.\\par\n";
    if (objectBeforeLists) {
        // An object as the editor keeps it, with the paragraph after its table.
        const std::string object = TopicRtf({{"", ObjectDescriptor{ReportObject, 3, 4, 0, ""}, "Profit & Loss"}});
        const std::size_t table = object.find("\\trowd");
        rtf += object.substr(table, object.rfind('}') - table);
    }
    const std::string item = "\\pard\\fi-280\\li560\\tx560\\plain\\f0\\fs24 ";
    for (const char* mark : {"\\'95", "\\'95", "1.", "2."}) rtf += item + mark + "\\tab " + Words(60) + "\\par\n";
    return rtf + "}";
}

// Where the plain paragraph, the items' marks and the runs of their words start on the pages.
struct LinePlaces {
    double plain = -1;
    std::vector<double> marks, words;
};

LinePlaces PlacesOfLists(PlanBinder& binder) {
    LinePlaces places;
    for (int page = 1; page <= binder.Document().PageCount(); ++page) {
        for (const TextRun& run : TextRunsOnPage(binder.Document(), page)) {
            const QString text = run.text.trimmed();
            if (text.startsWith(QStringLiteral("Plain paragraph."))) places.plain = run.x;
            if (text == QStringLiteral("\u2022") || text == QStringLiteral("1.") || text == QStringLiteral("2."))
                places.marks.push_back(run.x);
            if (text.startsWith(QStringLiteral("word"))) places.words.push_back(run.x);
        }
    }
    return places;
}

// A list keeps its hanging indent in the bound plan: its items' wrapped lines start where the
// first line's text does, and its marks stand in from the body's plain text by the topic's own
// indent, under a section heading and under a topic heading, after an object too.
TEST(PlanBinderTest, ListsKeepTheirHangingIndentFromTheBody) {
    struct Case {
        int topic;  // 0: a section's first topic, bound under the section heading
        bool objectBeforeLists;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{1, true}}) {
        BinderFixture fixture;
        NoFrontPagesNoAppendix(fixture.Input);
        std::vector<std::pair<std::string, std::string>> topics = {{"Intro", Para("intro")}};
        if (c.topic == 0) topics.clear();
        topics.emplace_back("Lists", ListsTopic(c.objectBeforeLists));
        fixture.AddSection("Summary", true, topics);
        const auto binder = fixture.Bind();
        const LinePlaces places = PlacesOfLists(*binder);
        const std::string name = std::to_string(c.topic) + (c.objectBeforeLists ? " after an object" : "");
        ASSERT_GE(places.plain, 0) << name;
        ASSERT_EQ(places.marks.size(), 4U) << name;
        // Each item's first line and its wrapped lines.
        ASSERT_GE(places.words.size(), 8U) << name;
        for (const double x : places.marks) EXPECT_NEAR(x - places.plain, 280, 3) << name;
        for (const double x : places.words) EXPECT_NEAR(x - places.plain, 560, 3) << name;

        // The exported plan reads back with the items' indents and tab stops from the body's.
        const int body = c.topic == 0 ? 360 : 720;
        const QByteArray exported =
            PlanExportRtf(BoundPlan{binder->Document(), binder->Facts(), QStringLiteral("Acme"), QString(), 0}, {});
        int items = 0;
        for (const rtf::Block& block : rtf::ReadRtf(exported.toStdString()).blocks) {
            const auto* paragraph = std::get_if<rtf::Paragraph>(&block);
            // The items; the empty paragraph after the topic goes on in the last item's format.
            if (paragraph == nullptr || paragraph->format.tabs.empty() || paragraph->content.empty()) continue;
            ++items;
            EXPECT_EQ(paragraph->format.leftIndent, body + 560) << name;
            EXPECT_EQ(paragraph->format.firstLineIndent, -280) << name;
            EXPECT_EQ(paragraph->format.tabs, (std::vector<rtf::TabStop>{{rtf::TabKind::Left, body + 560}})) << name;
        }
        EXPECT_EQ(items, 4) << name;
    }
}

// The paragraphs the binder writes itself take nothing of the topic's last paragraph: after a
// topic that ends in a bullet list, a numbered list, a paragraph with its own indents, spacing
// and tab stops, a centred line or an object, the next topic heading, the next section heading
// and the Appendix stand where every other does, and the exported plan reads them, and the
// blank lines between topics, back with no first-line indent, tab stop or alignment of their own.
TEST(PlanBinderTest, HeadingsAfterAnyTopicEndingStandAtOneIndent) {
    struct Ending {
        const char* name;
        std::string rtf;  // the topic's last paragraphs
    };
    const std::string item = "\\pard\\fi-280\\li560\\tx560\\plain\\f0\\fs24 ";
    const std::string object = TopicRtf({{"", ObjectDescriptor{ReportObject, 3, 4, 0, ""}, "Profit & Loss"}});
    const std::size_t table = object.find("\\trowd");
    const Ending endings[] = {
        {"Bullets", item + "\\'95\\tab item one\\par\n" + item + "\\'95\\tab item two\\par\n"},
        {"Numbers", item + "1.\\tab item one\\par\n" + item + "2.\\tab item two\\par\n"},
        {"Indents",
         "\\pard\\li1440\\fi720\\ri1440\\sb240\\sa480\\tx2880\\tx5040\\plain\\f0\\fs24 name\\tab value\\par\n"},
        {"Centred", "\\pard\\qc\\plain\\f0\\fs24 a centred line\\par\n"},
        {"Object", object.substr(table, object.rfind('}') - table)},
    };
    BinderFixture fixture;
    NoFrontPagesNoAppendix(fixture.Input);
    fixture.Input.Appendix = true;  // its heading follows the last topic
    for (const Ending& ending : endings) {
        const std::string topic =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n\\pard\\plain\\f0\\fs24 opening text\\par\n" + ending.rtf +
            "}";
        // Each section's last topic ends so too: the next section heading follows it.
        fixture.AddSection(std::string("Section ") + ending.name, true,
                           {{"Opening", Para("opening text")},
                            {std::string("Ends ") + ending.name, topic},
                            {std::string("After ") + ending.name, Para("after text")},
                            {std::string("Last ") + ending.name, topic}});
    }
    const auto binder = fixture.Bind();
    const QRegularExpression topicHeading(QStringLiteral("^\\d+\\.\\d+ [A-Z]"));
    const QRegularExpression sectionHeading(QStringLiteral("^\\d+\\. [A-Z]"));

    std::vector<std::pair<QString, double>> topics, sections;
    for (int page = 1; page <= binder->Document().PageCount(); ++page) {
        for (const TextRun& run : TextRunsOnPage(binder->Document(), page)) {
            const QString text = run.text.trimmed();
            if (topicHeading.match(text).hasMatch()) topics.emplace_back(text, run.x);
            if (sectionHeading.match(text).hasMatch()) sections.emplace_back(text, run.x);
        }
    }
    ASSERT_EQ(topics.size(), 15U);
    ASSERT_EQ(sections.size(), 6U);
    for (const auto& [text, x] : sections) EXPECT_NEAR(x, sections.front().second, 1) << text.toStdString();
    for (const auto& [text, x] : topics) EXPECT_NEAR(x - sections.front().second, 360, 1) << text.toStdString();

    const QByteArray exported =
        PlanExportRtf(BoundPlan{binder->Document(), binder->Facts(), QStringLiteral("Acme"), QString(), 0}, {});
    int headings = 0;
    for (const rtf::Block& block : rtf::ReadRtf(exported.toStdString()).blocks) {
        const auto* paragraph = std::get_if<rtf::Paragraph>(&block);
        if (paragraph == nullptr) continue;
        QString text;
        for (const rtf::Inline& piece : paragraph->content) {
            if (const auto* words = std::get_if<std::string>(&piece.content)) text += QString::fromStdString(*words);
        }
        const bool isTopic = topicHeading.match(text).hasMatch();
        const bool isSection = sectionHeading.match(text).hasMatch();
        if (!isTopic && !isSection && !text.isEmpty()) continue;
        const rtf::ParagraphFormat& format = paragraph->format;
        const std::string name = text.isEmpty() ? std::string("a blank line") : text.toStdString();
        EXPECT_EQ(format.firstLineIndent, 0) << name;
        EXPECT_TRUE(format.tabs.empty()) << name;
        EXPECT_EQ(format.alignment, rtf::Alignment::Left) << name;
        if (text.isEmpty()) continue;
        ++headings;
        EXPECT_EQ(format.leftIndent, isTopic ? 360 : 0) << name;
        EXPECT_EQ(format.rightIndent, 0) << name;
        EXPECT_EQ(format.spaceBefore, 0) << name;
        EXPECT_EQ(format.spaceAfter, 0) << name;
    }
    EXPECT_EQ(headings, 21);
}

TEST(PlanBinderSaveTest, TheBoundPlanReadBackPaginatesAsBuilt) {
    BinderFixture fixture;
    fixture.Input.NonDisclosurePage = fixture.Input.TitlePage = false;
    for (int entry = 1; entry <= 18; ++entry) fixture.Input.AppendixReports[entry] = 1;
    FillPlan(fixture, 6);
    const auto binder = fixture.Bind();
    RichTextDocument& document = binder->Document();
    const binder::PageFacts& facts = binder->Facts();
    EXPECT_EQ(document.PageCount(), facts.PageCount);
    EXPECT_EQ(facts.AppendixPageTable.size(), 18U);
    EXPECT_EQ(facts.FirstReportPage + 17, document.PageCount());  // one page each, the last at the end
    // Every section line's page, counted on the body, is where its heading stands after the
    // read-back.
    const QString text = document.Text();
    const int bodyStart = static_cast<int>(text.indexOf(QStringLiteral("1. Section 0\n")));
    for (const std::string& line : binder::ContentsLines(binder->ContentsText())) {
        if (!binder::IsContentsSectionLine(line)) continue;
        const QString entry = binder::Utf8(line);
        const QString heading = entry.left(entry.indexOf(QLatin1Char('\t'))) + QLatin1Char('\n');
        const int page = entry.mid(entry.indexOf(QLatin1Char('\t')) + 2).toInt();
        const int at = static_cast<int>(text.indexOf(heading, bodyStart));
        ASSERT_GE(at, 0) << line;
        EXPECT_EQ(document.PageOfPosition(at) - facts.FrontPageCount, page) << line;
    }
    // The report pages sit where the facts say.
    for (int p = 0; p < 18; ++p) {
        const binder::AppendixPage* report = facts.ReportOnPage(facts.FirstReportPage + p);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->Kind, p / 3 + 1);
    }
}

TEST(PlanBinderSaveTest, CancelLeavesNoBoundPlan) {
    for (int cancelAt : {0, 1, 5, -1}) {  // -1: at the end, after the front pages
        BinderFixture fixture;
        FillPlan(fixture, 3);
        int calls = 0;
        std::vector<int> percents;
        PlanBinder binder(fixture.Input, fixture.Builders);
        const bool built = binder.BuildPlanDocument([&](int percent, int) {
            percents.push_back(percent);
            return cancelAt < 0 ? percent < 100 : calls++ < cancelAt;
        });
        EXPECT_FALSE(built) << cancelAt;
        EXPECT_EQ(binder.Facts().PageCount, 0) << cancelAt;  // no page facts of a finished plan
        EXPECT_FALSE(QFileInfo::exists(QDir(fixture.Folder()).filePath(QStringLiteral("KRTView.RTF")))) << cancelAt;
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    }
}

TEST(PlanBinderSaveTest, ProgressCountsOutlineNodesAndEndsAt100) {
    BinderFixture fixture;
    FillPlan(fixture, 2);  // 2 sections of 4 topics: 10 nodes
    std::vector<int> percents;
    PlanBinder binder(fixture.Input, fixture.Builders);
    EXPECT_TRUE(binder.BuildPlanDocument([&](int percent, int) {
        percents.push_back(percent);
        return true;
    }));
    EXPECT_EQ(percents, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(PlanBinderSaveTest, NothingPrintedAndNoAppendixLeavesOnlyTheFrontPages) {
    BinderFixture fixture;
    fixture.Input.NonDisclosurePage = fixture.Input.TitlePage = false;
    fixture.Input.Appendix = false;
    fixture.AddSection("Off", false, {{"A", TopicRtf({{"a", std::nullopt}})}});
    const auto binder = fixture.Bind();
    EXPECT_EQ(binder->Document().Text().trimmed(), QStringLiteral("Table of Contents"));
}

}  // namespace
}  // namespace cindral::testing
