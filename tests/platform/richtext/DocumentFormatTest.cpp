/*
 * Tests RichTextDocument's character and paragraph format. It reads and sets format on the
 * selection or at the caret. Format set at the caret carries over to text typed there. Paragraph
 * settings apply to every paragraph a selection touches. Combined setters must write the same RTF
 * as the separate ones. For a hanging list item, the checks compare laid-out page text runs and
 * RTF read back through rtf::ReadRtf, in the same units as the file's indents and tab stops, all
 * measured from the margin.
 */
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/rtf/RtfReader.h"

#include "support/PageTextRuns.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(DocumentFormat, CharacterFormatOnTheSelection) {
    RichTextDocument document;
    document.SetText(QStringLiteral("one two three"));
    EXPECT_FALSE(document.Bold());
    // With no format of its own, the text reads as the format in use: Arial 10, black and not
    // bold.
    EXPECT_EQ(document.FontName(), QStringLiteral("Arial"));  // reading gives what is used
    EXPECT_DOUBLE_EQ(document.FontSize(), 10);
    EXPECT_EQ(document.TextColor(), QColor(Qt::black));

    document.Select(4, 3);
    document.SetBold(true);
    document.SetItalic(true);
    document.SetFontName(QStringLiteral("Times New Roman"));
    document.SetFontSize(14);
    document.SetTextColor(QColor(255, 0, 0));
    EXPECT_TRUE(document.Bold());
    EXPECT_TRUE(document.Italic());
    EXPECT_FALSE(document.Underline());
    EXPECT_EQ(document.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(document.FontSize(), 14);
    EXPECT_EQ(document.TextColor(), QColor(255, 0, 0));

    // The selection covers "e two", which is only partly bold, so it reads as not bold.
    document.Select(2, 5);  // half bold: the selection is not bold
    EXPECT_FALSE(document.Bold());
    document.Select(0, 3);
    EXPECT_FALSE(document.Bold());
    EXPECT_EQ(document.FontName(), QStringLiteral("Arial"));
}

TEST(DocumentFormat, FormatAtTheCaretAppliesToTextInsertedNext) {
    RichTextDocument document;
    document.SetText(QStringLiteral("plain"));
    // -1 puts the caret at the end, and format set there with nothing selected waits for the next
    // insertion.
    document.SetSelectionStart(-1);
    document.SetBold(true);
    document.SetFontSize(16);
    EXPECT_TRUE(document.Bold());
    document.ReplaceSelection(QStringLiteral(" heading"));
    document.Select(5, 8);
    EXPECT_TRUE(document.Bold());
    EXPECT_DOUBLE_EQ(document.FontSize(), 16);
    document.Select(0, 5);
    EXPECT_FALSE(document.Bold());
}

// A marker selected, formatted and replaced by nothing leaves its format at the caret.
TEST(DocumentFormat, ReplacingBySomethingEmptyKeepsTheFormatAtTheCaret) {
    RichTextDocument document;
    document.SetText(QStringLiteral("x^#Table#y"));
    // Find selects the match, so the colour and bold below apply to "^#Table#".
    ASSERT_EQ(document.Find(QStringLiteral("^#Table#"), 0), 1);
    document.SetTextColor(QColor(255, 0, 0));
    document.SetBold(false);
    // Replacing with nothing leaves a bare caret. That caret keeps the red format of the removed
    // text, which the next insertion uses.
    document.ReplaceSelection(QString());
    EXPECT_EQ(document.Text(), QStringLiteral("xy"));
    EXPECT_EQ(document.TextColor(), QColor(255, 0, 0));
    document.ReplaceSelection(QStringLiteral("caption"));
    document.Select(1, 7);
    EXPECT_EQ(document.TextColor(), QColor(255, 0, 0));
}

TEST(DocumentFormat, ParagraphFormatOfEveryParagraphTheSelectionTouches) {
    RichTextDocument document;
    document.SetText(QStringLiteral("first\nsecond\nthird"));
    // This covers offsets 2 to 7. "first\n" is 0 to 5, so "second" starts at 6, and both
    // paragraphs are touched.
    document.Select(2, 6);  // first and second
    document.SetAlignment(TextAlignment::Center);
    document.SetLeftIndent(720);
    document.SetRightIndent(30);
    document.SetLineSpacing(150);
    document.SetFrame(ParagraphFrame{kFrameBottom, 45});
    // Position 0 lies in "first" and 8 in "second". Position 14 below lies in "third", which
    // starts at 13 and keeps its defaults.
    for (const int position : {0, 8}) {
        document.SetSelectionStart(position);
        EXPECT_EQ(document.Alignment(), TextAlignment::Center) << position;
        EXPECT_EQ(document.LeftIndent(), 720);
        EXPECT_EQ(document.RightIndent(), 30);
        EXPECT_EQ(document.LineSpacing(), 150);
        EXPECT_EQ(document.Frame(), (ParagraphFrame{kFrameBottom, 45}));
    }
    document.SetSelectionStart(14);
    EXPECT_EQ(document.Alignment(), TextAlignment::Left);
    EXPECT_EQ(document.LeftIndent(), 0);
    EXPECT_EQ(document.LineSpacing(), 100);
}

TEST(DocumentFormat, FontAndParagraphFormatInOneChangeAsInTwo) {
    RichTextDocument once;
    RichTextDocument twice;
    // Both documents are identical: three paragraphs and a 2x2 table, selected from offset 2 to
    // the end.
    for (RichTextDocument* document : {&once, &twice}) {
        document->SetText(QStringLiteral("One\ntwo\nthree"));
        document->SetSelectionStart(-1);
        document->SetCellText(document->InsertTable(2, 2), 1, 1, QStringLiteral("cell"));
        document->Select(2, document->Length() - 2);
    }
    once.SetFont(QStringLiteral("Courier New"), 14);
    once.SetLeftIndentAndLineSpacing(360, 150);
    twice.SetFontName(QStringLiteral("Courier New"));
    twice.SetFontSize(14);
    twice.SetLeftIndent(360);
    twice.SetLineSpacing(150);
    // Equal RTF shows the combined setters change exactly what the four separate ones do.
    EXPECT_EQ(once.ToRtf(), twice.ToRtf());
    EXPECT_EQ(once.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(once.FontSize(), 14);
    EXPECT_EQ(once.LeftIndent(), 360);
    EXPECT_EQ(once.LineSpacing(), 150);
}

// A hanging list item as a file holds it: its tab stop at its left indent, both from the margin.
constexpr const char* kListItemRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\fs24 Plain.\\par"
    "\\pard\\fi-280\\li560\\tx560\\fs24 \\'95\\tab word word word word word word word word word word word word "
    "word word word word word word word word word word word word word word word word word word word word word\\par}";

// The first paragraph that has a tab stop, read back from the document's RTF.
rtf::ParagraphFormat ItemFormatReadBack(const RichTextDocument& document) {
    // Returns the first paragraph with a tab stop, or a default format if no paragraph has one.
    for (const rtf::Block& block : rtf::ReadRtf(document.ToRtf().toStdString()).blocks) {
        const auto* paragraph = std::get_if<rtf::Paragraph>(&block);
        if (paragraph != nullptr && !paragraph->format.tabs.empty()) return paragraph->format;
    }
    return {};
}

// Where the plain paragraph's, the item's mark and each run of the item's words start, from the
// plain paragraph's.
struct ItemPlaces {
    double plain = -1;
    double mark = -1;
    std::vector<double> words;
};
ItemPlaces PlacesOfItem(const RichTextDocument& document) {
    ItemPlaces places;
    // The bullet and each line's words come out as separate runs, which gives one x position per
    // line of words.
    for (const testing::TextRun& run : testing::TextRunsOnPage(document, 1)) {
        const QString text = run.text.trimmed();
        if (text == QStringLiteral("Plain.")) places.plain = run.x;
        if (text == QStringLiteral("\u2022")) places.mark = run.x;
        if (text.startsWith(QStringLiteral("word"))) places.words.push_back(run.x);
    }
    return places;
}

void ExpectAHangingItem(const RichTextDocument& document) {
    const ItemPlaces places = PlacesOfItem(document);
    ASSERT_GE(places.plain, 0);
    // With a tolerance of 3, the bullet starts 280 from the plain paragraph. Both the words after
    // the tab and the words on wrapped lines start at 560.
    EXPECT_NEAR(places.mark - places.plain, 280, 3);
    ASSERT_GE(places.words.size(), 2U);  // the first line's and a wrapped line's
    for (const double x : places.words) EXPECT_NEAR(x - places.plain, 560, 3);
}

TEST(DocumentFormat, AHangingItemsTextStandsAtItsStopAsItsWrappedLinesDo) {
    RichTextDocument document;
    document.SetRtf(QByteArray(kListItemRtf));
    ExpectAHangingItem(document);
    // The stop reads and writes as the file gave it.
    document.SetSelectionStart(-1);
    EXPECT_EQ(document.TabStops(), (std::vector<TabStopSetting>{{TabKind::Left, 560}}));
    const rtf::ParagraphFormat read = ItemFormatReadBack(document);
    EXPECT_EQ(read.leftIndent, 560);
    EXPECT_EQ(read.firstLineIndent, -280);
    EXPECT_EQ(read.tabs, (std::vector<rtf::TabStop>{{rtf::TabKind::Left, 560}}));
    // A stop set on the item is from the margin too.
    document.SetTabStop(2, TabKind::Left, 2000);
    EXPECT_EQ(document.TabStops(), (std::vector<TabStopSetting>{{TabKind::Left, 560}, {TabKind::Left, 2000}}));
    EXPECT_EQ(ItemFormatReadBack(document).tabs,
              (std::vector<rtf::TabStop>{{rtf::TabKind::Left, 560}, {rtf::TabKind::Left, 2000}}));
}

TEST(DocumentFormat, AddedLeftIndentTakesTheFirstLineAndTheTabStopsAlong) {
    RichTextDocument document;
    document.SetRtf(QByteArray(kListItemRtf));
    document.Select(0, document.Length());
    // The 720 is added to each paragraph's own indent: the plain one goes from 0 to 720, and the
    // item from 560 to 1280. The item's tab stop moves to 1280 with it, and its first-line -280
    // stays as it was.
    document.AddLeftIndentAndSetLineSpacing(720, 150);
    document.SetSelectionStart(0);
    EXPECT_EQ(document.LeftIndent(), 720);  // a paragraph without an indent of its own
    EXPECT_EQ(document.LineSpacing(), 150);
    document.SetSelectionStart(-1);
    EXPECT_EQ(document.LeftIndent(), 1280);
    EXPECT_EQ(document.LineSpacing(), 150);
    EXPECT_EQ(document.TabStops(), (std::vector<TabStopSetting>{{TabKind::Left, 1280}}));
    const rtf::ParagraphFormat read = ItemFormatReadBack(document);
    EXPECT_EQ(read.leftIndent, 1280);
    EXPECT_EQ(read.firstLineIndent, -280);
    EXPECT_EQ(read.tabs, (std::vector<rtf::TabStop>{{rtf::TabKind::Left, 1280}}));
    ExpectAHangingItem(document);
}

// A paragraph given its whole format keeps nothing of its own format but whether it begins a
// page: not a list item's hanging first line and tab stop, a centred line, a frame, a right
// indent, the space around it or its spacing; on the selection, every paragraph it touches.
TEST(DocumentFormat, AWholeParagraphFormatReplacesAllOfItsOwn) {
    // The second paragraph starts a page (\pagebb) and has many settings of its own. The third is
    // right-aligned, indented 1440 and has two tab stops.
    const char* rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\fs24 Plain.\\par\\pagebb"
        "\\qc\\fi-280\\li560\\ri720\\sb240\\sa480\\sl360\\slmult1\\tx560\\box\\brdrs\\fs24 \\'95\\tab item\\par"
        "\\pard\\qr\\li1440\\tx2000\\tx3000\\fs24 a\\tab b\\par}";
    ParagraphSettings settings;
    settings.leftIndent = 360;
    settings.lineSpacing = 120;
    for (const bool selection : {false, true}) {
        RichTextDocument document;
        document.SetRtf(QByteArray(rtf));
        // With only a caret, the second paragraph alone is set. With a selection from "item" to
        // the end, the third paragraph is set too.
        const int item = static_cast<int>(document.Text().indexOf(QStringLiteral("item")));
        if (selection) {
            document.Select(item, document.Length() - item);
        } else {
            document.SetSelectionStart(item);
        }
        document.SetParagraphFormat(settings);
        // The page break before the second paragraph shows in Text() as one form feed, and it must
        // remain.
        EXPECT_EQ(document.Text().count(QLatin1Char('\f')), 1) << selection;
        std::vector<rtf::ParagraphFormat> formats;
        for (const rtf::Block& block : rtf::ReadRtf(document.ToRtf().toStdString()).blocks) {
            if (const auto* paragraph = std::get_if<rtf::Paragraph>(&block)) formats.push_back(paragraph->format);
        }
        ASSERT_GE(formats.size(), 3U) << selection;
        rtf::ParagraphFormat whole;
        whole.leftIndent = 360;
        // A line spacing of 120 reads back as a proportional rule of 120.
        whole.lineSpacing = {rtf::LineSpacingRule::Proportional, 120};
        whole.pageBreakBefore = true;
        EXPECT_EQ(formats[1], whole) << selection;
        // The third paragraph is replaced only when the selection reaches it. Otherwise it keeps
        // 1440 and its two stops.
        EXPECT_EQ(formats[2].leftIndent, selection ? 360 : 1440) << selection;
        EXPECT_EQ(formats[2].tabs.size(), selection ? 0U : 2U) << selection;
    }
}

TEST(DocumentFormat, TabStopsByIndex) {
    RichTextDocument document;
    document.SetText(QStringLiteral("Contents\tpage"));
    // Setting stops 14 down to 1 leaves 14 stops. Index 1 is then overwritten by a right stop,
    // which reads back first.
    for (int stop = 14; stop >= 1; --stop) document.SetTabStop(stop, TabKind::Left, 13000);
    document.SetTabStop(1, TabKind::Right, 9359);
    const std::vector<TabStopSetting> stops = document.TabStops();
    ASSERT_EQ(stops.size(), 14u);
    EXPECT_EQ(stops[0], (TabStopSetting{TabKind::Right, 9359}));
    EXPECT_EQ(stops[13], (TabStopSetting{TabKind::Left, 13000}));
    // With 14 stops, index 15 is expected to leave the count unchanged.
    document.SetTabStop(15, TabKind::Left, 100);  // no such stop
    EXPECT_EQ(document.TabStops().size(), 14u);
}

}  // namespace
}  // namespace cindral
