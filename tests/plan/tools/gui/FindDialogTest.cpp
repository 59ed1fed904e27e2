/*
 * Tests the Find and Replace dialog against FakeEditor, a few topics shown in one real document.
 * FindMemory keeps the texts, choices and tab between openings, and FakeMessageService records
 * what the user would be told. A search of the whole plan walks the topics through NextTopic and
 * ends at the topic it started on. After that the dialog ignores further searches until it is
 * opened again.
 */
#include "plan/tools/FindDialog.h"

#include "FakeEditor.h"
#include "platform/services/fakes/FakeMessageService.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakeEditor;

class FindDialogTest : public ::testing::Test {
protected:
    FakeMessageService messages;
    // Shared by every dialog a test opens, so choices made in one come back in the next.
    FindMemory memory;
};

TEST_F(FindDialogTest, TheFirstOpeningShowsTheFindTabAndTheChoicesComeBackNextTime) {
    FakeEditor editor({QStringLiteral("plan")});
    {
        FindDialog dialog(editor, memory, messages, QStringLiteral("Cindral"), nullptr);
        // A first opening shows tab 0 with only the current-topic box checked.
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
        EXPECT_FALSE(dialog.MatchCaseCheck()->isChecked());
        EXPECT_FALSE(dialog.WholeWordsCheck()->isChecked());
        EXPECT_TRUE(dialog.CurrentTopicCheck()->isChecked());
        EXPECT_FALSE(dialog.FindNextButton()->isEnabled());  // nothing to find yet
        EXPECT_TRUE(dialog.ReplaceButton()->isHidden());
        dialog.FindBox()->setText(QStringLiteral("a plan"));
        // Whole words is disabled as soon as the text to find holds a blank.
        EXPECT_FALSE(dialog.WholeWordsCheck()->isEnabled());  // a blank turns whole words off
        dialog.ReplaceBox()->setText(QStringLiteral("the plan"));
        dialog.MatchCaseCheck()->setChecked(true);
        dialog.CurrentTopicCheck()->setChecked(false);
        // The Replace button appears only on tab 1.
        dialog.Tabs()->setCurrentIndex(1);
        EXPECT_FALSE(dialog.ReplaceButton()->isHidden());
        dialog.reject();
    }
    // A new dialog over the same memory gets back the texts, check boxes and tab of the one just
    // closed.
    FindDialog again(editor, memory, messages, QStringLiteral("Cindral"), nullptr);
    EXPECT_EQ(again.FindBox()->text(), QStringLiteral("a plan"));
    EXPECT_EQ(again.ReplaceBox()->text(), QStringLiteral("the plan"));
    EXPECT_TRUE(again.MatchCaseCheck()->isChecked());
    EXPECT_FALSE(again.CurrentTopicCheck()->isChecked());
    EXPECT_EQ(again.Tabs()->currentIndex(), 1);
}

TEST_F(FindDialogTest, AWholeWordIsSelectedInTheEditorWhateverTheCaret) {
    FakeEditor editor({QStringLiteral("plans, plan.")});
    // The caret at 9 lies inside the second "plan" (positions 7 to 10), yet that word is selected
    // whole, and "plans" at 0 is skipped as not a whole word.
    editor.document.SetSelectionStart(9);
    FindDialog dialog(editor, memory, messages, QStringLiteral("Cindral"), nullptr);
    dialog.FindBox()->setText(QStringLiteral("plan"));
    dialog.WholeWordsCheck()->setChecked(true);
    dialog.FindNextClicked();
    EXPECT_EQ(editor.document.SelectionStart(), 7);
    EXPECT_EQ(editor.document.SelectionLength(), 4);
}

TEST_F(FindDialogTest, ReplaceAllReportsItsCountWithThousands) {
    QString text;
    // With 1234 copies, the count needs a thousands separator.
    for (int i = 0; i < 1234; ++i) text += QStringLiteral("plan ");
    FakeEditor editor({text});
    FindDialog dialog(editor, memory, messages, QStringLiteral("Cindral"), nullptr);
    dialog.FindBox()->setText(QStringLiteral("plan"));
    dialog.ReplaceBox()->setText(QStringLiteral("goal"));
    dialog.ReplaceAllClicked();
    ASSERT_EQ(messages.Count(), 1);
    // The current-topic box is checked by default, so the message speaks of "this section".
    EXPECT_EQ(messages.Last().Text,
              QStringLiteral("Cindral has completed its search of this section and has made 1,234 replacements."));
    EXPECT_EQ(messages.Last().Icon, MessageIcon::Information);
    EXPECT_FALSE(editor.document.Text().contains(QStringLiteral("plan")));
    // Replacing within one topic does not end the search.
    EXPECT_FALSE(dialog.SearchStopped());
}

TEST_F(FindDialogTest, AWalkOverThreeTopicsEndsAtItsStartTopic) {
    FakeEditor editor({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    FindDialog dialog(editor, memory, messages, QStringLiteral("Cindral"), nullptr);
    dialog.CurrentTopicCheck()->setChecked(false);
    dialog.FindBox()->setText(QStringLiteral("nowhere"));
    dialog.FindNextClicked();
    // Three topics take three NextTopic calls to come back round to I1, where the walk ends.
    EXPECT_EQ(editor.nextClicks, 3);
    EXPECT_EQ(editor.SelectedKey(), QStringLiteral("I1"));
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Text, QStringLiteral("Cindral has finished searching the plan."));
    // The message for a finished walk beeps.
    EXPECT_TRUE(messages.Last().Beep);
    EXPECT_TRUE(dialog.SearchStopped());
    dialog.FindNextClicked();  // ignored until the dialog is opened again
    EXPECT_EQ(editor.nextClicks, 3);
}

// What is typed at once goes into "Find what"; the check boxes stand side by side whole; each
// tab shows its own fields, also once a search has stopped.
TEST_F(FindDialogTest, TypingStartsInFindWhatNothingOverlapsAndEachTabShowsItsFields) {
    FakeEditor editor({QStringLiteral("only")});
    // A remembered tab of 2 and an old find text set up the opening.
    memory.Tab = 2;
    memory.FindText = QStringLiteral("old");
    FindDialog dialog(editor, memory, messages, QStringLiteral("Cindral"), nullptr);
    ASSERT_TRUE(testing::ActivateWindow(dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.FindBox());
    // Typing replaces the remembered text, so the text must be selected when the box gets focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new"));
    EXPECT_EQ(dialog.FindBox()->text(), QStringLiteral("new"));  // over the text remembered

    QCheckBox* checks[] = {dialog.MatchCaseCheck(), dialog.WholeWordsCheck(), dialog.CurrentTopicCheck()};
    for (int i = 0; i < 3; ++i) {
        // Each check box is at least as wide as it asks to be, ends inside the dialog and does not
        // overlap its left neighbour.
        EXPECT_GE(checks[i]->width(), checks[i]->sizeHint().width()) << i;
        EXPECT_LE(checks[i]->geometry().right(), dialog.width()) << i;
        if (i > 0) {
            EXPECT_FALSE(checks[i]->geometry().intersects(checks[i - 1]->geometry())) << i;
        }
    }

    EXPECT_TRUE(dialog.ReplaceBox()->isVisible());
    dialog.CurrentTopicCheck()->setChecked(false);
    dialog.ReplaceAllClicked();  // one topic: the walk ends, the search stops
    ASSERT_TRUE(dialog.SearchStopped());
    dialog.Tabs()->setCurrentIndex(0);
    EXPECT_FALSE(dialog.ReplaceBox()->isVisible());
    EXPECT_FALSE(dialog.ReplaceButton()->isVisible());
    EXPECT_FALSE(dialog.ReplaceAllButton()->isVisible());
    dialog.Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(dialog.ReplaceBox()->isVisible());
}

TEST_F(FindDialogTest, AOneTopicPlanEndsItsWalkAtOnce) {
    // With one topic, NextTopic has nothing new to show and never reports, so the dialog must end
    // the walk without waiting for it.
    FakeEditor editor({QStringLiteral("only")});
    FindDialog dialog(editor, memory, messages, QStringLiteral("Cindral"), nullptr);
    dialog.CurrentTopicCheck()->setChecked(false);
    dialog.FindBox()->setText(QStringLiteral("plan"));
    dialog.ReplaceAllClicked();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Text,
              QStringLiteral("Cindral has completed its search of the plan and has made 0 replacements."));
    EXPECT_TRUE(dialog.SearchStopped());
}

}  // namespace
}  // namespace cindral
