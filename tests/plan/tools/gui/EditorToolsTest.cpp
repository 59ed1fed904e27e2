/*
 * Drives the real plan editor through its Edit menu to check that Find and Spell Check reach
 * across topics and keep the outline's marks right. The RunDialog hook replaces the modal loop, so
 * each test fills in the dialog, presses its buttons and closes it in one go. The menu items act
 * for the editor only while it has focus, which is why each test focuses the text and lets events
 * settle before triggering an item.
 */
#include "plan/gui/PlanEditorFixture.h"
#include "plan/tools/FindDialog.h"
#include "plan/tools/SpellingDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace cindral {
namespace {

class EditorTools : public testing::PlanEditorFixture {};

TEST_F(EditorTools, EditFindWalksTheEditorsTopicsToTheMatch) {
    NewPlanInEditor();
    Go("I5");
    Type(QStringLiteral("A needle in the plan."));
    Go("I2");
    Type(QStringLiteral("Nothing here."));
    // Counts Find dialogs so the test knows the menu item opened exactly one.
    int dialogs = 0;
    Main().RunDialog = [&dialogs](QDialog& dialog) {
        if (auto* find = qobject_cast<FindDialog*>(&dialog)) {
            ++dialogs;
            find->FindBox()->setText(QStringLiteral("needle"));
            // Unchecking the current-topic box makes Find walk on to other topics, here from I2 to
            // I5.
            find->CurrentTopicCheck()->setChecked(false);
            find->FindNextClicked();
        }
        // Every dialog, Find or not, is closed at once so that the menu call returns.
        dialog.reject();
        return 0;
    };
    Editor().Editor()->FocusText();
    Settle();
    Main().Menus().Item(QStringLiteral("Edit_Find"))->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Editor().CurrentTopicKey(), QStringLiteral("I5"));
    EXPECT_EQ(Editor().Editor()->Document().SelectedText(), QStringLiteral("needle"));
    EXPECT_EQ(TopicFileText("I2"), QStringLiteral("Nothing here."));  // the topic left was stored
}

TEST_F(EditorTools, ASpellCheckChangesTheTextAndClearsTheShownTopicsMark) {
    NewPlanInEditor();
    Go("I3");
    Type(QStringLiteral("Our teh plan."));
    // The second character of a topic's tag marks a spell check still due, and typing sets it.
    EXPECT_EQ(Node("I3").Tag[1], '1');
    // A change while the section is selected marks the topic the editor shows.
    Editor().SelectNode(QStringLiteral("R1"));
    Type(QStringLiteral("Our teh plan."));
    EXPECT_EQ(Node("R1").Tag[1], '0');
    Go("I3");
    // Queues No as the answer to the next question the message service is asked.
    fakes.Messages.Script({MessageAnswer::No});
    Main().RunDialog = [](QDialog& dialog) {
        if (auto* spelling = qobject_cast<SpellingDialog*>(&dialog)) {
            spelling->StartSpellCheck();
            spelling->ChangeToText()->setText(QStringLiteral("the"));
            spelling->ChangeClicked();
        }
        dialog.reject();
        return 0;
    };
    // The Edit menu follows the focus: the editor's items are there while the editor has it.
    Editor().Editor()->FocusText();
    Settle();
    Main().Menus().Item(QStringLiteral("Edit_SpellCheck"))->trigger();
    // The misspelling was replaced, and the check cleared the due mark on I3.
    EXPECT_EQ(EditorText(), QStringLiteral("Our the plan."));
    EXPECT_EQ(Node("I3").Tag[1], '0');
    EXPECT_TRUE(fakes.Messages.Last().Text.startsWith(QStringLiteral("There are no more errors in this topic.")));
}

}  // namespace
}  // namespace cindral
