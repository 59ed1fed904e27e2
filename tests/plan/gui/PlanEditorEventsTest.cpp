// The plan editor's keyboard and mouse rules around objects and in the guide pane.
#include "PlanEditorFixture.h"

#include "model/PlanChunk.h"
#include "plan/ObjectDialog.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <cstdlib>

namespace cindral::testing {
namespace {

// Opens a new plan in the editor with the text focused. Helpers reach the editor's document, the
// widget that takes its keys, and a report object's caption cell.
class PlanEditorEvents : public PlanEditorFixture {
protected:
    void SetUp() override {
        PlanEditorFixture::SetUp();
        // Only when the variable is set does the data folder point into the source tree; otherwise
        // the fixture's own setting stays.
        if (const char* root = std::getenv("CINDRAL_SOURCE_DIR"))
            State().Env.DataFolder = QString::fromLocal8Bit(root) + QStringLiteral("/data/");
        NewPlanInEditor();
        Editor().Editor()->FocusText();
    }
    RichTextDocument& Text() { return Editor().Editor()->Document(); }
    // Key clicks go to the focus proxy, the widget that actually receives the editor's keyboard
    // events.
    QWidget* EditorKeys() { return Editor().Editor()->focusProxy(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(EditorKeys(), static_cast<Qt::Key>(key), modifiers);
    }
    // "Intro" on line 1, then a report object, then "Outro".
    void TextWithObject() {
        Type(QStringLiteral("Intro"));
        // -1 puts the caret at the end of the text, so the object follows "Intro".
        Text().SetSelectionStart(-1);
        // Clicking OK in place of a user lets the insert go ahead without a modal wait.
        Editor().RunDialog = [](QDialog& dialog) {
            dynamic_cast<ObjectDialog&>(dialog).OkButton()->click();
            return dialog.result();
        };
        Editor().InsertReport();
        Text().SetSelectionStart(-1);
        Text().ReplaceSelection(QStringLiteral("Outro"));
        ASSERT_EQ(Text().Tables(), QList<int>{11});
    }
    // The caption is row 1, column 1 of the table at 11; CellEnd is one past its last character.
    int CellStart() { return Text().CellStart(11, 1, 1); }
    int CellEnd() { return CellStart() + Text().CellLength(11, 1, 1); }
};

TEST_F(PlanEditorEvents, PasteOfFormattedTextBeepsAndPastesPlainArialNineLeavingTheClipboard) {
    Type(QStringLiteral("Start "));
    Text().SetSelectionStart(-1);
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b>Bold words</b>"));
    data->setText(QStringLiteral("Bold words"));
    QGuiApplication::clipboard()->setMimeData(data);
    const int beeps = Editor().BeepCount();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Editor().BeepCount(), beeps + 1);
    EXPECT_EQ(EditorText(), "Start Bold words");
    // Offset 6 is just after "Start ", so these four characters are "Bold".
    Text().Select(6, 4);
    EXPECT_EQ(Text().FontName(), "Arial");
    EXPECT_EQ(Text().FontSize(), 9);
    EXPECT_FALSE(Text().Bold());
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml()) << "the clipboard is left as it was";
    // Shift+Insert and Edit > Paste do the same.
    Text().SetSelectionStart(-1);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(EditorText(), "Start Bold wordsBold words");
    Text().SetSelectionStart(-1);
    Commands().EditPaste();
    EXPECT_EQ(EditorText(), "Start Bold wordsBold wordsBold words");
    // Each of the three pastes beeps once.
    EXPECT_EQ(Editor().BeepCount(), beeps + 3);
    // 26 = 6 for "Start " plus two runs of 10 for "Bold words", which is where the third paste
    // begins.
    Text().Select(26, 4);
    EXPECT_FALSE(Text().Bold());
    EXPECT_EQ(Text().FontSize(), 9);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

TEST_F(PlanEditorEvents, CopyCutAndPasteOverAnObjectAreRefused) {
    TextWithObject();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // This selection runs from inside "Intro" into the object, which is what the refusal checks
    // need.
    Text().Select(2, CellStart());
    const int beeps = Editor().BeepCount();
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Editor().BeepCount(), beeps + 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    // Copy, cut, paste and delete each beep: four beeps, and the object survives all of them.
    EXPECT_EQ(Editor().BeepCount(), beeps + 4);
    EXPECT_EQ(Text().Tables(), QList<int>{11});
    EXPECT_TRUE(EditorText().startsWith(QStringLiteral("Intro")));
    // Bold over the object: the button springs back and the text keeps its format.
    QAction* bold = nullptr;
    // The bold action is found by its data key, not by its position on the toolbar.
    for (QAction* action : Editor().findChild<QToolBar*>(QStringLiteral("Toolbar5"))->actions()) {
        if (action->data().toString() == QLatin1String("BOLD")) bold = action;
    }
    ASSERT_NE(bold, nullptr);
    bold->trigger();
    EXPECT_FALSE(bold->isChecked());
    EXPECT_EQ(Editor().BeepCount(), beeps + 5);
    Text().Select(0, 5);
    EXPECT_FALSE(Text().Bold());
}

// Ctrl+B, Ctrl+I and Ctrl+U do what the bold, italic and underline buttons do, on a selection
// and on what is typed next, and the buttons show the state. The keys reach the editor through
// the main window, whose menus take none of them.
TEST_F(PlanEditorEvents, FormatKeysAndButtonsTurnBoldItalicAndUnderlineOnAndOff) {
    // The main window must be active so the keys pass through it, as they do for a user.
    ASSERT_TRUE(ActivateWindow(Main()));
    Editor().Editor()->FocusText();
    Settle();
    // Returns nullptr when no toolbar action carries the key.
    const auto button = [this](const char* key) {
        for (QAction* action : Editor().findChild<QToolBar*>(QStringLiteral("Toolbar5"))->actions()) {
            if (action->data().toString() == QLatin1String(key)) return action;
        }
        return static_cast<QAction*>(nullptr);
    };
    struct Format {
        const char* button;
        Qt::Key key;
        // Reads one format of the current selection, so one loop serves all three formats.
        bool (RichTextDocument::*on)() const;
    };
    const Format formats[] = {{"BOLD", Qt::Key_B, &RichTextDocument::Bold},
                              {"ITALIC", Qt::Key_I, &RichTextDocument::Italic},
                              {"UNDERLINE", Qt::Key_U, &RichTextDocument::Underline}};
    for (const Format& format : formats) {
        // Each format is run once by key and once by button, so both paths must behave the same.
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(format.button) + (byKey ? " by its key" : " by its button"));
            QAction* pressed = button(format.button);
            ASSERT_NE(pressed, nullptr);
            const auto press = [&] {
                if (byKey) {
                    ASSERT_EQ(QApplication::focusWidget(), EditorKeys());
                    QTest::keyClick(QApplication::focusWidget(), format.key, Qt::ControlModifier);
                } else {
                    pressed->trigger();
                }
            };
            // Selects one character and reads its format; this moves the selection, and the button
            // follows it.
            const auto on = [&](int position) {
                Text().Select(position, 1);
                return (Text().*format.on)();
            };
            // Type replaces the whole text, so each of the six passes starts again from "one two
            // three", with "two" at offsets 4 to 6.
            Type(QStringLiteral("one two three"));
            // The selection.
            Text().Select(4, 3);
            press();
            EXPECT_TRUE((Text().*format.on)());
            EXPECT_TRUE(pressed->isChecked());
            // Offset 0 is the "o" of "one", which was never formatted.
            EXPECT_FALSE(on(0));
            EXPECT_FALSE(pressed->isChecked()) << "the button follows the caret";
            Text().Select(4, 3);
            EXPECT_TRUE(pressed->isChecked());
            press();
            EXPECT_FALSE((Text().*format.on)());
            EXPECT_FALSE(pressed->isChecked());
            // What is typed next.
            Text().SetSelectionStart(-1);
            // With no selection, the press sets the format only for what is typed next: "x" lands
            // at 13, the length of "one two three", and "y" at 14 after the second press.
            press();
            EXPECT_TRUE(pressed->isChecked());
            QTest::keyClicks(EditorKeys(), QStringLiteral("x"));
            press();
            EXPECT_FALSE(pressed->isChecked());
            QTest::keyClicks(EditorKeys(), QStringLiteral("y"));
            EXPECT_EQ(EditorText(), "one two threexy") << "the key types nothing";
            EXPECT_TRUE(on(13));
            EXPECT_FALSE(on(14));
            // The other two formats are left alone.
            Text().Select(13, 1);
            for (const Format& other : formats) {
                if (&other != &format) {
                    EXPECT_FALSE((Text().*other.on)()) << other.button;
                }
            }
        }
    }
    // Over an object the key is refused as the button is: a beep, and the format stays.
    TextWithObject();
    // The selection covers "Intro" and runs through the end of the caption.
    Text().Select(0, CellEnd());
    const int beeps = Editor().BeepCount();
    QTest::keyClick(EditorKeys(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Editor().BeepCount(), beeps + 1);
    EXPECT_FALSE(button("BOLD")->isChecked());
    Text().Select(0, 5);
    EXPECT_FALSE(Text().Bold());
    // No window's menu item or shortcut takes the three keys.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (const QAction* action : window->findChildren<QAction*>()) {
            for (const Format& format : formats) {
                EXPECT_FALSE(action->shortcuts().contains(QKeySequence(Qt::ControlModifier | format.key)))
                    << action->objectName().toStdString() << " " << action->text().toStdString();
            }
        }
    }
}

TEST_F(PlanEditorEvents, TheCaretStepsOverAnObjectsCaption) {
    TextWithObject();
    // Right from the end of "Intro" into the caption: just after it.
    Text().SetSelectionStart(CellStart() - 1);
    Key(Qt::Key_Right);
    EXPECT_EQ(Text().SelectionStart(), CellEnd());
    // Left from after the caption into it: before the object, at the end of "Intro".
    Text().SetSelectionStart(CellEnd());
    Key(Qt::Key_Left);
    EXPECT_EQ(Text().SelectionStart(), CellStart() - 1);
    // 5 is the length of "Intro": the object follows it directly.
    EXPECT_EQ(Text().SelectionStart(), 5);
}

// With nothing before the object, Left has nowhere to go, so the caret stays after the caption.
TEST_F(PlanEditorEvents, OnTheFirstLineLeftIntoACaptionLandsAfterIt) {
    Editor().RunDialog = [](QDialog& dialog) {
        dynamic_cast<ObjectDialog&>(dialog).OkButton()->click();
        return dialog.result();
    };
    Editor().InsertReport();
    Text().SetSelectionStart(CellEnd());
    Key(Qt::Key_Left);
    EXPECT_EQ(Text().SelectionStart(), CellEnd());
}

TEST_F(PlanEditorEvents, UpAndDownScrollTheGuidePaneWithinItsText) {
    RichTextPane& guide = *Editor().GuidePane();
    QString lines;
    // Two hundred lines make the text taller than the pane, so Down has room to scroll.
    for (int i = 0; i < 200; ++i) lines += QStringLiteral("Guide line %1\n").arg(i);
    guide.Document().SetText(lines);
    guide.SetVerticalScroll(0);
    QTest::keyClick(guide.focusProxy(), Qt::Key_Down);
    const int one = guide.VerticalScroll();
    // One Down step moves about 120 pixels, within a tolerance of 15.
    EXPECT_NEAR(one, 120, 15);
    QTest::keyClick(guide.focusProxy(), Qt::Key_Up);
    EXPECT_EQ(guide.VerticalScroll(), 0);
    QTest::keyClick(guide.focusProxy(), Qt::Key_Up);
    // Up at the top stays at 0 rather than going negative.
    EXPECT_EQ(guide.VerticalScroll(), 0);
    guide.Document().SetText(QStringLiteral("Short"));
    QTest::keyClick(guide.focusProxy(), Qt::Key_Down);
    // A short text cannot be scrolled past its own height.
    EXPECT_LE(guide.VerticalScroll(), guide.TextHeight());
}

TEST_F(PlanEditorEvents, DeleteOnTheEmptyLineAboveAnObjectTakesTheLineFeedBeforeIt) {
    Type(QStringLiteral("Intro\n\n"));
    Text().SetSelectionStart(-1);
    Editor().RunDialog = [](QDialog& dialog) {
        dynamic_cast<ObjectDialog&>(dialog).OkButton()->click();
        return dialog.result();
    };
    Editor().InsertReport();
    ASSERT_EQ(Text().Tables(), QList<int>{11});
    // Two characters before the caption is the empty line's start; the check below confirms that
    // the characters around it are two line feeds.
    const int emptyLine = CellStart() - 2;
    ASSERT_EQ(Text().Text().mid(emptyLine - 1, 2), "\n\n") << Text().Text().toStdString();
    Text().SetSelectionStart(emptyLine);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text().Tables(), QList<int>{11});
    EXPECT_TRUE(Text().Text().startsWith(QStringLiteral("Intro\n"))) << Text().Text().toStdString();
    // The caption moved up by one, from emptyLine + 2 to emptyLine + 1: one line feed went and the
    // object stayed.
    EXPECT_EQ(CellStart(), emptyLine + 1) << "the line feed before the empty line went";
}

TEST_F(PlanEditorEvents, TypingWhileATopicLoadsMarksNothing) {
    Plan().PlanChanged = false;
    // The key arrives while the switch lets pending events run, in the middle of the load.
    QCoreApplication::postEvent(EditorKeys(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
    Go("I3");
    EXPECT_EQ(EditorText(), "x") << "the key did arrive";
    // A key arriving during the load must not mark the plan or queue a spell check on either
    // topic.
    EXPECT_FALSE(Plan().PlanChanged);
    EXPECT_FALSE(IsSpellCheckPending(Node("I2").Tag));
    EXPECT_FALSE(IsSpellCheckPending(Node("I3").Tag));
}

// Keys go where the user types them: to the focused control.
TEST_F(PlanEditorEvents, TypingGoesOnAfterCtrlS) {
    ASSERT_TRUE(ActivateWindow(Main()));
    SaveAs(Doc("Typing"));
    Editor().Editor()->FocusText();
    Settle();
    // Keys go to whatever widget has focus, as a user's would, not straight to the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(IsPlanModified(Plan())) << "Ctrl+S saved the plan";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::NoModifier);
    // Focus stayed in the editor after the save, so "b" follows "a".
    EXPECT_EQ(EditorText(), "ab");
}

TEST_F(PlanEditorEvents, AClickOnACaptionOpensTheObject) {
    TextWithObject();
    bool opened = false;
    // The dialog returns 0, so nothing is changed; it only records whether it opened on an
    // existing object.
    Editor().RunDialog = [&opened](QDialog& dialog) {
        opened = dynamic_cast<ObjectDialog&>(dialog).EditsExistingObject();
        return 0;
    };
    Text().SetSelectionStart(CellStart() + 3);
    // The signal is emitted with the field at the caption's start, as the editor would emit it on
    // a click there.
    Q_EMIT Editor().Editor()->FieldClicked(Text().FieldAt(CellStart()));
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace cindral::testing
