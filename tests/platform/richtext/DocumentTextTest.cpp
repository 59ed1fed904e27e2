/*
 * Tests of RichTextDocument's text model. They cover how set text is normalized and counted, how
 * selection start and length are clamped, and how ReplaceSelection inserts, replaces or deletes.
 * They also cover how kept positions follow edits, tables and inserted RTF, how Find searches with
 * or without case and with or without selecting, that an edit can be undone, and that an overlong
 * word broken across lines is written back to RTF whole. Each test builds its own document, so no
 * state passes between tests.
 */
#include "platform/richtext/RichTextDocument.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(DocumentText, LineAndFormFeedsAreOneCharacterEach) {
    RichTextDocument document;
    // The CR LF pair is read as a single line feed, so the 12 characters given become 11, while
    // each \n and \f counts as one.
    document.SetText(QStringLiteral("ab\ncd\fef\r\ngh"));
    EXPECT_EQ(document.Text(), QStringLiteral("ab\ncd\fef\ngh"));
    EXPECT_EQ(document.Length(), 11);
    // Offset 3 is just past "ab\n", so two characters cover "cd".
    document.Select(3, 2);
    EXPECT_EQ(document.SelectedText(), QStringLiteral("cd"));
    // Offset 5 is the form feed itself, so the three characters are "\fef".
    document.Select(5, 3);
    EXPECT_EQ(document.SelectedText(), QStringLiteral("\fef"));
    // A negative start puts the caret at the end, 11, with nothing selected.
    document.SetSelectionStart(-1);
    EXPECT_EQ(document.SelectionStart(), 11);
    EXPECT_EQ(document.SelectionLength(), 0);
}

TEST(DocumentText, SelectionStartAndLengthClampToTheText) {
    RichTextDocument document;
    document.SetText(QStringLiteral("hello"));
    // A start past the end clamps to the length, 5.
    document.SetSelectionStart(99);
    EXPECT_EQ(document.SelectionStart(), 5);
    document.SetSelectionStart(1);
    // The length clamps to what is left after start 1: 4 characters, "ello".
    document.SetSelectionLength(99);
    EXPECT_EQ(document.SelectedText(), QStringLiteral("ello"));
    // A negative length gives an empty selection at the start.
    document.SetSelectionLength(-3);
    EXPECT_EQ(document.SelectionLength(), 0);
}

TEST(DocumentText, ReplaceSelectionReplacesOrInsertsAndEmptyDeletes) {
    RichTextDocument document;
    document.SetText(QStringLiteral("Cost: $100 and $5"));
    // Replace every "$" the way the pages put the currency sign in.
    for (int p = document.Find(QStringLiteral("$"), 0); p >= 0; p = document.Find(QStringLiteral("$"), 0)) {
        // Searching again from 0 each time still finds the next sign, because the one just
        // replaced is gone; the loop ends when Find gives -1.
        document.Select(p, 1);
        document.ReplaceSelection(QStringLiteral("\u00A3"));
    }
    EXPECT_EQ(document.Text(), QStringLiteral("Cost: \u00A3100 and \u00A35"));
    document.SetSelectionStart(0);
    // With nothing selected the text is inserted at the caret, which then stands after it: 0 plus
    // the 6 characters of "Total\n" gives 6.
    document.ReplaceSelection(QStringLiteral("Total\n"));
    EXPECT_EQ(document.Text(), QStringLiteral("Total\nCost: \u00A3100 and \u00A35"));
    EXPECT_EQ(document.SelectionStart(), 6);
    document.Select(0, 6);
    // An empty text deletes the selection, here the six characters just inserted.
    document.ReplaceSelection(QString());
    EXPECT_EQ(document.Text(), QStringLiteral("Cost: \u00A3100 and \u00A35"));
    // Setting an empty text leaves a length of 0 and an empty Text().
    document.SetText(QString());
    EXPECT_EQ(document.Length(), 0);
    EXPECT_EQ(document.Text(), QString());
}

// A kept position stays before the character it was kept at, whatever is put in or taken out
// before it; text put in right at it goes before it, text taken out around it leaves it where
// that text began.
TEST(DocumentText, AKeptPositionMovesWithTheTextBeforeIt) {
    // Each case edits "one\ntwo\nthree" with a position kept at 4, the "t" of "two". For example,
    // replacing "one" (0, 3) by the six characters "first\n" moves it by 6 - 3 to 7, and taking
    // out 2 to 6, "e\ntw", removes the text around it, so it lands at 2.
    const struct {
        const char* edit;
        int start;
        int length;  // selected before the text goes in
        const char* text;
        int kept;  // where the position kept at "two" stands then
    } cases[] = {
        {"text put in before it", 0, 0, "xx\f", 7},
        {"text put in right at it", 4, 0, "\n\n", 6},
        {"text put in after it", 5, 0, "yy", 4},
        {"text taken out before it", 0, 2, "", 2},
        {"text before it replaced by longer text", 0, 3, "first\n", 7},
        {"text around it taken out", 2, 4, "", 2},
    };
    for (const auto& c : cases) {
        RichTextDocument document;
        document.SetText(QStringLiteral("one\ntwo\nthree"));
        // KeepPosition gives an id, not an offset; KeptPosition turns the id back into the current
        // offset.
        const int kept = document.KeepPosition(4);
        document.Select(c.start, c.length);
        document.ReplaceSelection(QString::fromLatin1(c.text));
        EXPECT_EQ(document.KeptPosition(kept), c.kept) << c.edit;
    }
    // A table and RTF put in before it; a new text forgets it.
    RichTextDocument document;
    document.SetText(QStringLiteral("one\ntwo"));
    const int kept = document.KeepPosition(4);
    document.SetSelectionStart(0);
    // The table goes in at the caret, 0, before the kept position; its id is what SetCellText and
    // HoldTable take.
    const int table = document.InsertTable(2, 2);
    document.SetCellText(table, 1, 1, QStringLiteral("cell"));
    EXPECT_EQ(document.TextRange(document.KeptPosition(kept), 3), QStringLiteral("two"));
    // A table held and put back moves nothing after it.
    const int before = document.KeptPosition(kept);
    ASSERT_TRUE(document.HoldTable(table));
    EXPECT_EQ(document.KeptPosition(kept), before);
    document.ReleaseHeldTables();
    EXPECT_EQ(document.KeptPosition(kept), before);
    document.SetSelectionStart(0);
    // The RTF goes in at 0 and adds two paragraphs before "two", which the kept position still
    // finds.
    document.InsertRtf("{\\rtf1\\ansi first\\par second\\par}");
    EXPECT_EQ(document.TextRange(document.KeptPosition(kept), 3), QStringLiteral("two"));
    // Ids this document has not handed out give -1.
    EXPECT_EQ(document.KeptPosition(kept + 1), -1);
    EXPECT_EQ(document.KeptPosition(0), -1);
    // SetText drops every kept position, so the old id now gives -1.
    document.SetText(QStringLiteral("one\ntwo"));
    EXPECT_EQ(document.KeptPosition(kept), -1);
}

TEST(DocumentText, FindWithAndWithoutMatchCase) {
    RichTextDocument document;
    // In this text "plan" stands at 9, "PLAN" at 15, the form feed at 19 and "end" at 20; a start
    // of 10 already skips the "plan" at 9.
    document.SetText(QStringLiteral("Plan the plan.\nPLAN\fend"));
    struct Case {
        const char* text;
        int start;
        bool matchCase;
        int expected;
    };
    // An empty needle and a start past the end both give -1, while "n.\nP" and "PLAN\fe" match
    // across a line feed and a form feed.
    const Case cases[] = {
        {"plan", 0, false, 0},   {"plan", 0, true, 9},     {"plan", 1, false, 9},  {"PLAN", 10, false, 15},
        {"PLAN", 0, true, 15},   {"plans", 0, false, -1},  {"n.\nP", 0, true, 12}, {"", 0, false, -1},
        {"plan", 99, false, -1}, {"PLAN\fe", 0, true, 15}, {"end", 0, false, 20},
    };
    for (const Case& c : cases) {
        // The second FindOptions field is false, so each match is also selected; the later cases
        // pass their own start and do not depend on that selection.
        EXPECT_EQ(document.Find(QString::fromUtf8(c.text), c.start, FindOptions{c.matchCase, false}), c.expected)
            << c.text << " from " << c.start;
    }
}

TEST(DocumentText, FindGivesTheFirstMatchInTheTextFromAnyStart) {
    RichTextDocument document;
    // The expected result is QString::indexOf on Text() for every start, so cell text is searched
    // where Text() places it.
    document.SetText(QStringLiteral("A cell before\nthe table"));
    document.SetSelectionStart(-1);
    const int table = document.InsertTable(2, 2);
    document.SetCellText(table, 1, 1, QStringLiteral("Cell one"));
    document.SetCellText(table, 2, 2, QStringLiteral("cell\ntwo cells"));
    document.SetSelectionStart(-1);
    // A long last paragraph: found from far down, the paragraphs are read one by one; from
    // further up, all the characters at once.
    QString last = QStringLiteral("after the CELL");
    // Forty repeats of a 17-character phrase after the 14 of "after the CELL" make a last
    // paragraph of 694 characters.
    for (int i = 0; i < 40; ++i) last += QStringLiteral(" and another cell");
    document.ReplaceSelection(last);
    const QString text = document.Text();
    for (const char* needle : {"cell", "Cell", "e", "the", "two", "cells", "after", "none"}) {
        for (const bool matchCase : {false, true}) {
            // Starts run to one past Length(), where Find must agree with indexOf's -1.
            for (int start = 0; start <= document.Length() + 1; ++start) {
                const QString found = QString::fromUtf8(needle);
                // The second option set true keeps the selection where it is, so no search moves
                // the caret between starts.
                EXPECT_EQ(document.Find(found, start, FindOptions{matchCase, true}),
                          text.indexOf(found, start, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive))
                    << needle << " from " << start;
            }
        }
    }
}

TEST(DocumentText, FindSelectsTheMatchUnlessProbing) {
    RichTextDocument document;
    document.SetText(QStringLiteral("one two three"));
    document.Select(0, 3);
    // With the second option true Find only probes: it gives 4 and leaves the selection at (0, 3).
    EXPECT_EQ(document.Find(QStringLiteral("two"), 0, FindOptions{false, true}), 4);
    EXPECT_EQ(document.SelectionStart(), 0);
    EXPECT_EQ(document.SelectionLength(), 3);
    // With the default options the match found is also selected.
    EXPECT_EQ(document.Find(QStringLiteral("three"), 0), 8);
    EXPECT_EQ(document.SelectedText(), QStringLiteral("three"));
}

TEST(DocumentText, UndoTakesBackAnEdit) {
    RichTextDocument document;
    document.SetText(QStringLiteral("abc"));
    // SetText leaves nothing to undo; the ReplaceSelection after it does.
    EXPECT_FALSE(document.CanUndo());
    document.SetSelectionStart(3);
    document.ReplaceSelection(QStringLiteral("d"));
    ASSERT_TRUE(document.CanUndo());
    document.Undo();
    EXPECT_EQ(document.Text(), QStringLiteral("abc"));
}

// A word longer than any line is broken at the page's edge; the RTF written holds it whole, with
// what is typed where the lines break.
TEST(DocumentText, AnOverlongWordIsWrittenBackWhole) {
    QByteArray word;
    // Nine thousand letters cycling a to z, with no space for a line to break at.
    for (int i = 0; i < 9000; ++i) word += static_cast<char>('a' + i % 26);
    RichTextDocument document;
    // The first 3000 letters are plain and the rest bold, after the 7 characters of "Before ".
    document.SetRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Before " + word.left(3000) + "{\\b " + word.mid(3000) +
                    "} after.\\par}");
    EXPECT_GT(document.PageCount(), 1);
    // A zero-width space, U+200B, in Text() marks where the word was broken onto the next line.
    const qsizetype wrap = document.Text().indexOf(QChar(0x200B));
    ASSERT_GT(wrap, 7);
    // The caret goes just after the break mark, so the typed text lands at that point of the word.
    document.Select(static_cast<int>(wrap + 1), 0);
    document.ReplaceSelection(QStringLiteral("XYZ"));
    QByteArray written = document.ToRtf();
    // Line ends are taken out so the contains checks see the written word as one run, however the
    // RTF is split into lines.
    written.replace("\r", "").replace("\n", "");
    // Taking away the 7 characters of "Before " gives the offset in the word. For example, a mark
    // at 2007 gives 2000, so the written word must read its first 2000 letters, then "XYZ", then
    // letters 2000 to 2999.
    const qsizetype at = wrap - 7;  // in the word
    // The break must fall in the plain part so that the expected run lies in one unformatted
    // stretch.
    ASSERT_LT(at, 3000);
    EXPECT_TRUE(written.contains(word.left(at) + "XYZ" + word.mid(at, 3000 - at)));
    EXPECT_TRUE(written.contains(word.mid(3000)));
    // 8203 is 0x200B in decimal, so this checks that the break mark is not written out as a
    // Unicode escape.
    EXPECT_FALSE(written.contains("8203"));
    RichTextDocument copy;
    // Reading the written RTF and writing it again must give the same bytes.
    copy.SetRtf(written);
    EXPECT_EQ(copy.ToRtf(), document.ToRtf());
}

}  // namespace
}  // namespace cindral
