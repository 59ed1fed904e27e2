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

}  // namespace
}  // namespace cindral
