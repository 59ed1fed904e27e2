/*
 * Tests how PageHeaderText turns header codes and literal text into lines. Each line has three
 * parts: left, centre and right, which are indexes 0, 1 and 2 and are chosen by /l, /c and /r.
 * Each part holds runs that carry a font family and a point size. Codes set the font (/fn, /fz),
 * start a new line (/n) and insert the page number (/p). Strings passed through Text() are kept as
 * they are and never read as codes. Lines() takes the page number and a default family and size.
 */
#include "platform/grid/PageHeaderText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Joins the texts of all runs in one part. The part index is 0 for left, 1 for centre and 2 for
// right.
QString PartText(const HeaderLine& line, int part) {
    QString text;
    for (const HeaderRun& run : line.Parts[static_cast<std::size_t>(part)]) text += run.Text;
    return text;
}

// The report header: company, title and period centred under each other, an empty line below.
TEST(PageHeaderText, ReadsTheReportHeaderLanguage) {
    PageHeaderText header;
    header.Codes(QStringLiteral("/fn\"Arial\"/c/fz\"14\""))
        .Text(QStringLiteral("Smith /n & /p Sons"))
        .Codes(QStringLiteral("/c/fz\"10\"/n/c/fz\"12\""))
        .Text(QStringLiteral("Cash Plan"))
        .Codes(QStringLiteral("/n/c/fz\"10\""))
        .Text(QStringLiteral("For years ending Dec - 2025, 2026, 2027"))
        .Codes(QStringLiteral("/n/c/fz\"10\""));
    // There are three /n codes, so there are four lines. The trailing "/n/c/fz\"10\"" opens a
    // fourth line with no text that still records size 10.
    const auto lines = header.Lines(3, QStringLiteral("Sans"), 8);
    ASSERT_EQ(lines.size(), 4u);
    // A company name is text: its "/n" and "/p" are printed, not obeyed.
    EXPECT_EQ(PartText(lines[0], 1), QStringLiteral("Smith /n & /p Sons"));
    EXPECT_EQ(lines[0].Parts[1].front().FontFamily, QStringLiteral("Arial"));
    // The line keeps 14 even though a /fz\"10\" comes after its text and before its /n. The size
    // given just before the /n does not reach back to this line.
    EXPECT_EQ(lines[0].PointSize, 14);
    EXPECT_EQ(PartText(lines[1], 1), QStringLiteral("Cash Plan"));
    EXPECT_EQ(lines[1].PointSize, 12);
    EXPECT_EQ(PartText(lines[2], 1), QStringLiteral("For years ending Dec - 2025, 2026, 2027"));
    EXPECT_EQ(lines[2].PointSize, 10);
    EXPECT_TRUE(PartText(lines[3], 1).isEmpty());
    EXPECT_EQ(lines[3].PointSize, 10);
    EXPECT_TRUE(PartText(lines[0], 0).isEmpty());
}

TEST(PageHeaderText, FootersNumberPages) {
    // /p after /r puts the page number passed to Lines (7) into the right part, with the /fz size
    // active at that point.
    const auto counted =
        PageHeaderText::FromCodes(QStringLiteral("/fn\"Arial\"/r/fz\"12\"/p")).Lines(7, QStringLiteral("Sans"), 8);
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(PartText(counted[0], 2), QStringLiteral("7"));
    EXPECT_EQ(counted[0].Parts[2].front().PointSize, 12);

    // The same right part given a literal "5" through Text() prints 5 on every page, whatever page
    // number Lines gets.
    const auto fixed = PageHeaderText::FromCodes(QStringLiteral("/fn\"Arial\"/r/fz\"12\"")).Text(QStringLiteral("5"));
    EXPECT_EQ(PartText(fixed.Lines(1, QStringLiteral("Sans"), 8)[0], 2), QStringLiteral("5"));
}

TEST(PageHeaderText, PlainTextAndUnknownCodesStayText) {
    // "1/2" and the unknown "/x" are kept as text. "/x" stays in the left part, followed by "left"
    // once /l switches to it. /p becomes page 2. No /fz appears, so the line takes the default
    // size 9.
    const auto lines = PageHeaderText::FromCodes(QStringLiteral("Page /p of 1/2 /x/lleft/cmid/rright"))
                           .Lines(2, QStringLiteral("Sans"), 9);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(PartText(lines[0], 0), QStringLiteral("Page 2 of 1/2 /xleft"));
    EXPECT_EQ(PartText(lines[0], 1), QStringLiteral("mid"));
    EXPECT_EQ(PartText(lines[0], 2), QStringLiteral("right"));
    EXPECT_EQ(lines[0].PointSize, 9);
    // A header with no codes and no text gives no lines at all, not one empty line.
    EXPECT_TRUE(PageHeaderText().Lines(1, QStringLiteral("Sans"), 9).empty());
    // A code whose quoted argument never ends is text.
    EXPECT_EQ(PartText(PageHeaderText::FromCodes(QStringLiteral("/fz\"12")).Lines(1, QStringLiteral("Sans"), 9)[0], 0),
              QStringLiteral("/fz\"12"));
}

}  // namespace
}  // namespace cindral
