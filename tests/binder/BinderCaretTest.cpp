#include "binder/BinderCaret.h"

#include "platform/richtext/RichTextDocument.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(BinderCaretTest, SkipBackLineFeeds) {
    RichTextDocument document;
    BinderCaret caret(document);
    document.SetText(QStringLiteral("abc\n\n\n"));
    document.SetSelectionStart(-1);
    caret.SkipBackLineFeeds();
    EXPECT_EQ(document.SelectionStart(), 3);
    EXPECT_EQ(document.Text(), QStringLiteral("abc\n\n\n"));

    document.SetText(QStringLiteral("abc"));  // no line feed at the end: the caret stays
    document.SetSelectionStart(-1);
    caret.SkipBackLineFeeds();
    EXPECT_EQ(document.SelectionStart(), 3);

    document.SetText(QStringLiteral("\n\n"));  // never past the start
    document.SetSelectionStart(-1);
    caret.SkipBackLineFeeds();
    EXPECT_EQ(document.SelectionStart(), 0);

    document.SetText(QStringLiteral("ab\n\ncd"));  // a line feed after the caret
    document.SetSelectionStart(3);
    caret.SkipBackLineFeeds();
    EXPECT_EQ(document.SelectionStart(), 2);
}

TEST(BinderCaretTest, DeleteBlankLines) {
    RichTextDocument document;
    BinderCaret caret(document);
    document.SetText(QStringLiteral("ab\n\n\ncd"));
    document.SetSelectionStart(2);
    caret.DeleteBlankLines();
    EXPECT_EQ(document.Text(), QStringLiteral("abcd"));
    document.SetSelectionStart(1);  // no line feed at the caret: nothing changes
    caret.DeleteBlankLines();
    EXPECT_EQ(document.Text(), QStringLiteral("abcd"));
}

TEST(BinderCaretTest, StartNewPageOnlyOffTheFirstLine) {
    RichTextDocument document;
    BinderCaret caret(document);
    document.SetText(QStringLiteral("text\n"));
    document.SetSelectionStart(-1);
    caret.StartNewPage();
    EXPECT_EQ(document.Text(), QStringLiteral("text\n\f"));
    EXPECT_EQ(document.PageCount(), 2);
    // Already on the first line of a page: no second break.
    caret.StartNewPage();
    EXPECT_EQ(document.Text(), QStringLiteral("text\n\f"));
}

TEST(BinderCaretTest, PageAnchorOnlyWhenThePageChanged) {
    RichTextDocument document;
    BinderCaret caret(document);
    document.SetText(QStringLiteral("one\nheading\n"));
    document.SetSelectionStart(4);
    caret.MarkCaretPage();
    document.SetSelectionStart(-1);
    int offset = 1;
    caret.InsertPageAnchor(offset);
    EXPECT_EQ(offset, -1);
    EXPECT_EQ(document.Text(), QStringLiteral("one\nheading\n"));

    // The caret on a later page: a line feed goes before the marked position.
    document.SetText(QStringLiteral("one\nheading\fnext"));
    document.SetSelectionStart(4);
    caret.MarkCaretPage();
    document.SetSelectionStart(-1);
    offset = 1;
    caret.InsertPageAnchor(offset);
    EXPECT_EQ(document.Text(), QStringLiteral("one\n\nheading\fnext"));
    EXPECT_EQ(document.SelectionStart(), document.Length());
}

// A caret marked for a block takes, once the block is in, the page the block begins on; one
// marked with its page keeps the page it had.
TEST(BinderCaretTest, AMarkedBlockTakesThePageItBeginsOn) {
    struct Case {
        QString before;
        bool withPage;
        QString block;
        int markedPage;
    };
    for (const Case& c : {Case{QStringLiteral("one\n"), false, QStringLiteral("block\fafter"), 1},
                          Case{QStringLiteral("one\f"), false, QStringLiteral("block"), 2},
                          Case{QStringLiteral("one\n"), true, QStringLiteral("\fblock"), 1}}) {
        RichTextDocument document;
        BinderCaret caret(document);
        document.SetText(c.before);
        document.SetSelectionStart(-1);
        if (c.withPage)
            caret.MarkCaretPage();
        else
            caret.MarkCaret();
        caret.Insert(c.block);
        caret.ReadMarkedPage();
        EXPECT_EQ(caret.MarkedPosition(), c.before.size()) << c.block.toStdString();
        EXPECT_EQ(caret.MarkedPage(), c.markedPage) << c.block.toStdString();
    }
}

}  // namespace
}  // namespace cindral
