/*
 * Tests the spelling dialog with a spell engine opened on fixture lexicons, a FakeEditor holding
 * the plan's topics, and a FakeMessageService whose scripted answers reply to the dialog's
 * questions. The editor's pending map records which topics still need a check, and finishing a
 * topic clears it. The tests cover the problem label, suggestions and change box, how the context
 * pane marks and scrolls to the word, words inside an inserted table, and the walk through topics
 * that carries Ignore All and Change All. A last test covers the spelling service, which opens the
 * engine, warns once about a missing dictionary and retries when the lexicon path changes.
 */
#include "plan/tools/SpellingDialog.h"
#include "plan/tools/SpellingService.h"
#include "platform/forms/AppState.h"

#include "../logic/SpellFixture.h"
#include "FakeEditor.h"
#include "platform/services/fakes/FakeMessageService.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::FakeEditor;

// Asked when the current topic has no more errors: No stops the check, Yes walks on through the
// plan.
constexpr const char* kQuestion =
    "There are no more errors in this topic. Would you like to check the rest of the business plan for spelling "
    "errors?";

class SpellingDialogTest : public ::testing::Test {
protected:
    // An assertion in SetUp aborts the test if the fixture lexicons fail to open.
    void SetUp() override { ASSERT_TRUE(engine.Open(plan::testing::FixtureLexicons())); }
    plan::SpellEngine engine;
    FakeMessageService messages;
};

TEST_F(SpellingDialogTest, ARepeatedWordGoesByChangeWithAnEmptyBoxThenTheTopicIsMarkedChecked) {
    FakeEditor editor({QStringLiteral("the the")});
    editor.pending[QStringLiteral("I1")] = true;
    // The single scripted answer, No, stops the check after this topic.
    messages.Script({MessageAnswer::No});
    SpellingDialog dialog(editor, engine, messages, nullptr);
    dialog.StartSpellCheck();
    EXPECT_EQ(dialog.ProblemLabel()->text(), QStringLiteral("Repeated word:"));
    EXPECT_EQ(dialog.Suggestions()->count(), 0);
    EXPECT_TRUE(dialog.ChangeToText()->text().isEmpty());
    // The second "the" starts at index 4 of "the the".
    EXPECT_EQ(editor.document.SelectionStart(), 4);
    EXPECT_EQ(editor.document.SelectedText(), QStringLiteral("the"));
    EXPECT_TRUE(dialog.ChangeButton()->isEnabled());
    // With an empty change box, Change deletes the repeated word together with its space, so "the
    // the" becomes "the".
    dialog.ChangeButton()->click();
    EXPECT_EQ(editor.document.Text(), QStringLiteral("the"));
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Text, QString::fromLatin1(kQuestion));
    EXPECT_EQ(messages.Last().Title, QStringLiteral("Spelling"));
    EXPECT_EQ(messages.Last().Buttons, MessageButtons::YesNo);
    EXPECT_FALSE(editor.pending[QStringLiteral("I1")]);  // the change marked it, the end cleared it
    EXPECT_TRUE(dialog.SpellStopped());
    // Answering No means the editor was never asked to move to another topic.
    EXPECT_EQ(editor.nextClicks, 0);
}

TEST_F(SpellingDialogTest, SuggestionsFillTheBoxAndTheProblemShowsInItsContext) {
    FakeEditor editor({QStringLiteral("our buisness plan")});
    messages.Script({MessageAnswer::No});
    SpellingDialog dialog(editor, engine, messages, nullptr);
    dialog.StartSpellCheck();
    EXPECT_EQ(dialog.ProblemLabel()->text(), QStringLiteral("Not in dictionary:"));
    ASSERT_GT(dialog.Suggestions()->count(), 0);
    // At most 16 suggestions are listed.
    EXPECT_LE(dialog.Suggestions()->count(), 16);
    // The first suggestion is copied into the change box.
    EXPECT_EQ(dialog.ChangeToText()->text(), QStringLiteral("business"));
    EXPECT_EQ(dialog.ContextPane()->toPlainText(), QStringLiteral("our buisness plan"));
    dialog.ChangeClicked();
    EXPECT_EQ(editor.document.Text(), QStringLiteral("our business plan"));
}

// The stretches of the context pane marked in red or bold.
std::vector<std::pair<int, int>> MarkedStretches(const QTextEdit& pane) {
    std::vector<std::pair<int, int>> marked;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // The NoBrush check skips fragments with no foreground set, whose default brush colour
            // says nothing about marking.
            const bool red = format.foreground().style() != Qt::NoBrush && format.foreground().color() == Qt::red;
            if (red || format.fontWeight() > QFont::Normal)
                marked.emplace_back(it.fragment().position(), it.fragment().length());
        }
    }
    return marked;
}

// Whether the pane shows the character at the position.
bool InSight(QTextEdit& pane, int position) {
    QTextCursor cursor(pane.document());
    cursor.setPosition(position);
    // A character counts as shown when the centre of its cursor rectangle lies inside the
    // viewport.
    return pane.viewport()->rect().contains(pane.cursorRect(cursor).center());
}

// A long topic: the word asked about is in sight and marked alone, at the first line when the
// dialog opens and at the last line after an answer; the end of the topic shows it unmarked.
TEST_F(SpellingDialogTest, TheContextShowsTheProblemWordAndMarksItAlone) {
    QString text = QStringLiteral("Zorbly bread and cash");
    // Sixty filler lines push "teh" below the first screen, while the unknown "Zorbly" sits at
    // position 0.
    for (int i = 0; i < 60; ++i) text += QStringLiteral("\nour good bread");
    text += QStringLiteral("\nour teh shop");
    const int teh = static_cast<int>(text.indexOf(QStringLiteral("teh")));
    FakeEditor editor({text});
    messages.Script({MessageAnswer::No});
    SpellingDialog dialog(editor, engine, messages, nullptr);
    dialog.show();
    // Processing events lets the check that the show queued run.
    QCoreApplication::processEvents();  // the check starts once the dialog is shown
    QTextEdit& context = *dialog.ContextPane();
    ASSERT_EQ(dialog.Session().Problem().Word, u"Zorbly");
    // Only the six characters of "Zorbly" are marked.
    EXPECT_EQ(MarkedStretches(context), (std::vector<std::pair<int, int>>{{0, 6}}));
    EXPECT_TRUE(InSight(context, 0));
    EXPECT_FALSE(InSight(context, teh));
    // Ignore All moves on to "teh", and the pane scrolls so that "teh" is in sight and the first
    // line is not.
    dialog.IgnoreAllClicked();
    ASSERT_EQ(dialog.Session().Problem().Word, u"teh");
    EXPECT_EQ(MarkedStretches(context), (std::vector<std::pair<int, int>>{{teh, 3}}));
    EXPECT_TRUE(InSight(context, teh));
    EXPECT_FALSE(InSight(context, 0));
    dialog.ChangeToText()->setText(QStringLiteral("the"));
    dialog.ChangeClicked();
    EXPECT_EQ(editor.document.Text().mid(teh, 3), QStringLiteral("the"));
    // The change finishes the topic, so no stretch stays marked.
    EXPECT_TRUE(MarkedStretches(context).empty());
    EXPECT_TRUE(dialog.SpellStopped());
}

TEST_F(SpellingDialogTest, WordsOfAnInsertedObjectAreNeverReported) {
    FakeEditor editor({QStringLiteral("our plan ")});
    editor.document.SetSelectionStart(-1);
    const int table = editor.document.InsertTable(1, 1);
    // The cell holds two unknown words, which the check must skip, so the first problem is "teh".
    editor.document.SetCellText(table, 1, 1, QStringLiteral("Zqxw Rpt"));
    editor.document.SetSelectionStart(-1);
    editor.document.ReplaceSelection(QStringLiteral(" teh"));
    messages.Script({MessageAnswer::No});
    SpellingDialog dialog(editor, engine, messages, nullptr);
    dialog.StartSpellCheck();
    EXPECT_EQ(dialog.Session().Problem().Word, u"teh");
    dialog.IgnoreClicked();
    EXPECT_TRUE(dialog.SpellStopped());
    // Ignoring "teh" ends the check, and the table text is left as it was.
    EXPECT_TRUE(editor.document.Text().contains(QStringLiteral("Zqxw Rpt")));
}

TEST_F(SpellingDialogTest, TheWalkCarriesIgnoreAllAndChangeAllThroughThePlan) {
    FakeEditor editor(
        {QStringLiteral("teh plan"), QStringLiteral("Zorbly sells teh bread"), QStringLiteral("Zorbly is good")});
    // Yes lets the check walk on through the rest of the plan.
    messages.Script({MessageAnswer::Yes});
    SpellingDialog dialog(editor, engine, messages, nullptr);
    dialog.StartSpellCheck();
    EXPECT_EQ(dialog.Session().Problem().Word, u"teh");
    dialog.ChangeToText()->setText(QStringLiteral("the"));
    // Change All fixes the first topic. After Yes, the walk replaces the second topic's "teh"
    // without asking, so the next problem shown is "Zorbly".
    dialog.ChangeAllClicked();
    // The end of the first topic asked; the walk showed the second topic.
    EXPECT_EQ(editor.Shown(), 1u);
    EXPECT_EQ(dialog.Session().Problem().Word, u"Zorbly");
    // Ignore All covers "Zorbly" in both later topics, so the walk reaches its start and reports
    // completion.
    dialog.IgnoreAllClicked();
    EXPECT_TRUE(dialog.SpellStopped());
    EXPECT_EQ(editor.TextOf(0), QStringLiteral("the plan"));
    EXPECT_EQ(editor.TextOf(1), QStringLiteral("Zorbly sells the bread"));
    EXPECT_EQ(editor.TextOf(2), QStringLiteral("Zorbly is good"));
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.Calls()[0].Text, QString::fromLatin1(kQuestion));
    EXPECT_EQ(messages.Last().Text, QStringLiteral("The spelling check is complete."));
    EXPECT_EQ(messages.Last().Title, QStringLiteral("Spelling"));
    // The walk ends back at the topic where it began, I1.
    EXPECT_TRUE(dialog.WalkBackAtStart());
    EXPECT_EQ(editor.SelectedKey(), QStringLiteral("I1"));
    for (const char* key : {"I1", "I2", "I3"}) EXPECT_FALSE(editor.pending[QString::fromLatin1(key)]) << key;
}

TEST_F(SpellingDialogTest, ASingleTopicPlanCompletesRightAfterYes) {
    FakeEditor editor({QStringLiteral("good plan")});
    messages.Script({MessageAnswer::Yes});
    SpellingDialog dialog(editor, engine, messages, nullptr);
    dialog.StartSpellCheck();
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.Last().Text, QStringLiteral("The spelling check is complete."));
    // With one topic, Yes walks once and lands back at the start, so completion comes at once.
    EXPECT_EQ(editor.nextClicks, 1);
}

TEST(SpellingServiceTest, AMissingDictionaryTurnsSpellingOffWithOneMessageUntilTheLexiconsChange) {
    AppState state;
    FakeMessageService messages;
    // The warning names this path with ".dic" added, as the later check shows.
    state.Env.MainLexicon = QStringLiteral("/nonexistent/en_XX");
    SpellingService spelling(state);
    EXPECT_EQ(spelling.Engine(messages), nullptr);
    // The second call adds no message; the count stays at one.
    EXPECT_EQ(spelling.Engine(messages), nullptr);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("/nonexistent/en_XX.dic")));
    EXPECT_EQ(messages.Last().Icon, MessageIcon::Warning);
    // An import of another country chooses other lexicons: the engine opens with them.
    state.Env.MainLexicon = QString::fromStdString(plan::testing::FixtureLexicons().Dictionary);
    // A changed lexicon path makes the service try to open the engine again.
    plan::SpellEngine* engine = spelling.Engine(messages);
    ASSERT_NE(engine, nullptr);
    // kSpellEndOfText means no error was found in "our plan".
    EXPECT_EQ(engine->CheckString(u"our plan", 0).Code, plan::kSpellEndOfText);
    // Later calls return the same engine without reopening it or warning.
    EXPECT_EQ(spelling.Engine(messages), engine);
    EXPECT_EQ(messages.Count(), 1);
}

}  // namespace
}  // namespace cindral
