/*
 * Tests of RichTextPane driven the way a user drives it. The fixture shows a 400 by 300 pane and
 * focuses its text. Key presses go to the pane's focus proxy and clicks to that proxy's viewport,
 * and each test checks the result through the pane's Document(). The tests cover typing into the
 * shared text and selection, KeyPressed handlers that drop or change keys, locked fields, field
 * clicks, plain paste, Enter keeping formats in one undo step, and layout held back until a pane's
 * size is known.
 */
#include "platform/richtext/RichTextPane.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Drives the pane as the user does: keys to the text, mouse on its text area.
class PaneTest : public ::testing::Test {
protected:
    // The pane is shown and its text focused first, so the key events sent later are handled as
    // typing.
    void SetUp() override {
        pane_.resize(400, 300);
        pane_.show();
        pane_.FocusText();
    }
    // Only a press is sent, carrying the text it types; no release follows.
    void Key(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(pane_.focusProxy(), &press);
    }
    void Click(QPoint point) {
        // The focus proxy is taken to be a scroll area; mouse events go to its viewport in
        // viewport coordinates, with the matching global point.
        QWidget* viewport = qobject_cast<QAbstractScrollArea*>(pane_.focusProxy())->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, point, viewport->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // A press and then a release make one left click.
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, viewport->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    RichTextPane pane_;
};

TEST_F(PaneTest, SharesTextAndSelectionWithItsDocument) {
    pane_.Document().SetText(QStringLiteral("hello"));
    pane_.Document().SetSelectionStart(5);
    // Typing at the end appends and moves the caret past the new character, from 5 to 6.
    Key(Qt::Key_Exclam, QStringLiteral("!"));
    EXPECT_EQ(pane_.Document().Text(), QStringLiteral("hello!"));
    EXPECT_EQ(pane_.Document().SelectionStart(), 6);
    pane_.Document().Select(0, 5);
    // Typing over a selection replaces it: "hello" becomes "J", leaving "J!".
    Key(Qt::Key_J, QStringLiteral("J"));
    EXPECT_EQ(pane_.Document().Text(), QStringLiteral("J!"));
}

TEST_F(PaneTest, KeyPressedMayDropOrChangeTheKey) {
    pane_.Document().SetText(QStringLiteral("ab"));
    pane_.Document().SetSelectionStart(2);
    int seen = 0;
    // The handler sees each key before the pane acts on it and may write a new key into the
    // stroke; 0 drops the key.
    QObject::connect(&pane_, &RichTextPane::KeyPressed, [&seen](KeyStroke* stroke) {
        seen = stroke->key;
        if (stroke->key == Qt::Key_X) stroke->key = 0;
        if (stroke->key == Qt::Key_Left) stroke->key = Qt::Key_Home;
        if (stroke->key == Qt::Key_Y) stroke->key = Qt::Key_Z;
    });
    Key(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(seen, Qt::Key_X);
    EXPECT_EQ(pane_.Document().Text(), QStringLiteral("ab"));
    // Left changed to Home takes the caret from 2 to 0, not to 1.
    Key(Qt::Key_Left);
    EXPECT_EQ(pane_.Document().SelectionStart(), 0);
    // The character typed follows the new key, z, not the event's text "y", and goes in at the
    // caret, 0.
    Key(Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(pane_.Document().Text(), QStringLiteral("zab"));
}

TEST_F(PaneTest, LockedFieldsCannotBeTypedIntoButNeighboursCan) {
    RichTextDocument& document = pane_.Document();
    document.SetText(QStringLiteral("a caption z"));
    // Offsets 2 to 9 select "caption", which becomes a field locked against edits.
    document.Select(2, 7);
    const int field = document.MakeField(QStringLiteral("data"));
    document.SetFieldEditable(field, false);
    struct Case {
        int caret;
        int key;
        const char* text;
        const char* result;
    };
    // The cases run in order on one document, so the last caret, 10, counts the q put in at 2 and
    // stands just after "caption".
    const Case cases[] = {
        {5, Qt::Key_Q, "q", "a caption z"},         // inside the field
        {5, Qt::Key_Backspace, "", "a caption z"},  // would erase a field character
        {2, Qt::Key_Delete, "", "a caption z"},    {9, Qt::Key_Backspace, "", "a caption z"},
        {2, Qt::Key_Q, "q", "a qcaption z"},    // before the field
        {10, Qt::Key_Q, "q", "a qcaptionq z"},  // after it
    };
    for (const Case& c : cases) {
        document.SetSelectionStart(c.caret);
        Key(c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(document.Text(), QString::fromLatin1(c.result)) << c.caret << " " << c.key;
    }
    // After the edits on both sides the field still spans the 7 characters of "caption", moved one
    // on by the q typed before it.
    EXPECT_EQ(document.FieldLength(field), 7);
    EXPECT_EQ(document.Text().mid(document.FieldStart(field), 7), QStringLiteral("caption"));
}

TEST_F(PaneTest, ClickOnAFieldNamesTheField) {
    RichTextDocument& document = pane_.Document();
    document.SetText(QStringLiteral("LinkLinkLink and plain text"));
    document.Select(0, 12);
    // The field covers "LinkLinkLink", the first 12 characters, so a click near the top left lands
    // on it.
    const int field = document.MakeField();
    int clicked = 0;
    int hovered = 0;
    QObject::connect(&pane_, &RichTextPane::FieldClicked, [&clicked](int id) { clicked = id; });
    QObject::connect(&pane_, &RichTextPane::FieldHovered, [&hovered](int id) { hovered = id; });
    Click(QPoint(20, 10));
    EXPECT_EQ(clicked, field);
    clicked = 0;
    Click(QPoint(390, 250));  // below the text
    // A click off any field leaves clicked at 0.
    EXPECT_EQ(clicked, 0);
}

TEST_F(PaneTest, PasteTakesPlainTextInTheFormatAtTheCaret) {
    RichTextDocument& document = pane_.Document();
    document.SetText(QString());
    // A font name and size set on an empty document become the format typed at the caret.
    document.SetFontName(QStringLiteral("Arial"));
    document.SetFontSize(9);
    QApplication::clipboard()->setText(QStringLiteral("pasted\ntext"));
    // Only the clipboard's plain text goes in, its line feed included.
    pane_.Paste();
    EXPECT_EQ(document.Text(), QStringLiteral("pasted\ntext"));
    document.Select(0, 6);
    // Selecting the first six characters, "pasted", reads back the 9-point size set before the
    // paste.
    EXPECT_DOUBLE_EQ(document.FontSize(), 9);
}

// Enter starts a paragraph in the paragraph's format and in the format of what is typed at the
// caret, after an empty paragraph too (which does not fall back to the document's default), and
// the blank line it leaves has that format as well.
TEST_F(PaneTest, EnterKeepsTheFormatAlsoOnAnEmptyParagraph) {
    RichTextDocument& document = pane_.Document();
    // \fs28 is in half points, so the paragraph is 14 point; \sa240 asks for 240 twips after it.
    document.SetRtf(
        QByteArrayLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Georgia;}}"
                          "\\pard\\plain\\f0\\fs28\\sa240 Words.\\par}"));
    document.SetSelectionStart(-1);
    Key(Qt::Key_Return, QStringLiteral("\r"));
    // Two Enters at the end of "Words." leave two blank paragraphs, blocks 1 and 2.
    Key(Qt::Key_Return, QStringLiteral("\r"));
    // Italic is chosen on blank paragraph 2 before the third Enter, so it carries into the
    // paragraph where x is typed.
    document.SetItalic(true);
    Key(Qt::Key_Return, QStringLiteral("\r"));
    Key(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(document.Text(), QStringLiteral("Words.\n\n\nx"));
    // Offset 9 is the x, after "Words." and three line feeds.
    document.Select(9, 1);
    EXPECT_EQ(document.FontName(), QStringLiteral("Georgia"));
    EXPECT_DOUBLE_EQ(document.FontSize(), 14);
    EXPECT_EQ(document.SpaceAfter(), 240);
    EXPECT_TRUE(document.Italic()) << "the format chosen on the blank line";
    // The block formats are read straight from the QTextDocument behind the pane's text edit.
    const QTextDocument& text = *qobject_cast<QTextEdit*>(pane_.focusProxy())->document();
    for (const int blank : {1, 2}) {
        EXPECT_EQ(text.findBlockByNumber(blank).charFormat().fontPointSize(), 14) << blank;
        // Only block 2 is italic, since italic was set while the caret stood on it.
        EXPECT_EQ(text.findBlockByNumber(blank).charFormat().fontItalic(), blank == 2) << blank;
    }
    // Undone, it goes in one step.
    document.SetSelectionStart(-1);
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(document.Text(), QStringLiteral("Words.\n\n\nx\n"));
    // One undo takes back the whole Enter.
    pane_.Undo();
    EXPECT_EQ(document.Text(), QStringLiteral("Words.\n\n\nx"));
}

// A text read into a pane that is not shown yet is laid out once, at the pane's size: when the
// pane is shown, or when its height is asked; a shown pane lays it out as it is read.
TEST(PaneLoad, ATextReadIntoAPaneNotYetShownWaitsForThePanesSize) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("topic.rtf"));
    {
        // The document is saved in its own scope, so it is gone before the panes read the file.
        RichTextDocument text;
        text.SetText(
            QStringLiteral("The first paragraph of a topic.\nThe second one, a little longer than the first."));
        text.Save(path);
    }
    // A block's layout has lines only once it has been laid out.
    auto laidOut = [](RichTextPane& pane) {
        const QTextDocument* document = qobject_cast<QTextEdit*>(pane.focusProxy())->document();
        return document->firstBlock().layout()->lineCount() > 0;
    };
    enum class Then { Show, AskHeight, ShowFirst };
    for (const Then then : {Then::Show, Then::AskHeight, Then::ShowFirst}) {
        RichTextPane pane;
        pane.resize(300, 200);
        if (then == Then::ShowFirst) pane.show();
        pane.Document().Load(path);
        // Right after Load, only a pane already shown has laid the text out.
        EXPECT_EQ(laidOut(pane), then == Then::ShowFirst) << static_cast<int>(then);
        if (then == Then::Show) pane.show();
        if (then == Then::AskHeight) {
            // Asking for the height lays the text out without showing the pane.
            EXPECT_GT(pane.TextHeight(), 0);
        }
        EXPECT_TRUE(laidOut(pane)) << static_cast<int>(then);
        // However the text was laid out, it reads the same.
        EXPECT_EQ(pane.Document().Text(),
                  QStringLiteral("The first paragraph of a topic.\nThe second one, a little longer than the first."));
    }
}

}  // namespace
}  // namespace cindral
