/*
 * Drives the plan editor through the fixture's running program. The tests cover the topic outline,
 * the guide and example panes, the toolbar and its icons, the view menu and the caption panel.
 * Topic texts are followed through switches, saves and reopening. Go selects a node and then runs
 * the selection's deferred work. Settle and Open/SaveAs let the program finish what a command
 * started before the test checks the result.
 */
#include "PlanEditorFixture.h"

#include "model/PlanChunk.h"
#include "plan/EditorToolbarIcons.h"
#include "platform/forms/MainMenus.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeView>

namespace cindral::testing {
namespace {

using PlanEditorWindow = PlanEditorFixture;

TEST_F(PlanEditorWindow, ANewPlanOpensOnTheFirstTopicWithItsGuide) {
    File().FileNew();
    Settle();
    // Loading the editor changed nothing.
    EXPECT_FALSE(Plan().PlanChanged);
    EXPECT_FALSE(IsPlanModified(Plan()));
    OpenPlanTab();
    EXPECT_EQ(ActiveName(), "BPLAN");
    // Option 50 is zero on a new plan; going back to the introduction sets it to CurrencyTrue, as
    // a later test checks.
    EXPECT_TRUE(Plan().Plan.PlanOptions[50].IsZero());
    PlanEditor& editor = Editor();
    EXPECT_EQ(editor.CurrentTopicKey(), "I2");
    EXPECT_EQ(editor.SelectedKey(), "I2");
    // The ten sections R1 to R10.
    EXPECT_EQ(editor.Model().SectionCount(), 10);
    EXPECT_EQ(Node("I2").Image, TopicShownImage);
    // The selected topic is in sight: its section is open; the others are closed.
    EXPECT_EQ(Node("R1").Image, SectionExpandedImage);
    EXPECT_EQ(Node("R2").Image, SectionCollapsedImage);
    // The caption is the section name, " - ", then the topic name, with a leading space.
    EXPECT_EQ(editor.PaneCaption(), " Executive Summary - Introduction");
    EXPECT_EQ(GuideText(), "Guide to the introduction: a $5 fee.");
    EXPECT_EQ(EditorText(), "");
    EXPECT_FALSE(Plan().PlanChanged);

    // The Example tab, in red; the guide tab again in black.
    auto* tabs = editor.findChild<QTabBar*>(QStringLiteral("TabStrip2"));
    ASSERT_NE(tabs, nullptr);
    // The signal is emitted directly, with no mouse click, to switch to the example tab.
    Q_EMIT tabs->tabBarClicked(1);
    EXPECT_FALSE(State().Session.GuideTabSelected);
    EXPECT_EQ(GuideText(), "Example of an introduction.");
    // Example text is shown in dark red, (128, 0, 0).
    EXPECT_EQ(editor.GuidePane()->DefaultTextColor(), QColor(128, 0, 0));
    // The example tab stays chosen from topic to topic.
    Go("I3");
    // The fixture writes no example file for I3, so the pane shows its expected path with " not
    // found...".
    EXPECT_EQ(GuideText(), QDir(State().Env.TextFolder).filePath(QStringLiteral("E3.wtf")) + " not found...");
    Q_EMIT tabs->tabBarClicked(0);
    EXPECT_EQ(GuideText(), "Guide to the opportunity.");
    EXPECT_EQ(editor.GuidePane()->DefaultTextColor(), QColor(Qt::black));
    // A heading coloured by its file keeps its colour.
    RichTextDocument& guide = editor.GuidePane()->Document();
    guide.Select(0, 1);
    // Offset 0 comes from the file's \cf1 colour; offset 8 lies after the \cf0 switch back to the
    // default.
    EXPECT_EQ(guide.TextColor(), QColor(0, 96, 48));
    guide.Select(8, 1);
    EXPECT_EQ(guide.TextColor(), QColor(Qt::black));
    EXPECT_FALSE(Plan().PlanChanged);
}

// The toolbar asks the desktop's icon theme for the standard icon of what each button does, and
// draws its own picture where the theme has none.
TEST_F(PlanEditorWindow, TheToolbarTakesTheThemesIconsByTheirStandardNames) {
    // Pairs each toolbar key with the standard theme icon name it should ask for.
    const std::pair<const char*, const char*> names[] = {
        {"BOLD", "format-text-bold"},
        {"ITALIC", "format-text-italic"},
        {"UNDERLINE", "format-text-underline"},
        {"REPORT", "x-office-spreadsheet"},
        {"CHART", "x-office-presentation"},
        {"PICTURE", "insert-image"},
        {"EXAMPLE", "edit-paste"},
        {"FIND", "edit-find"},
        {"SPELL", "tools-check-spelling"},
        {"PRINT", "document-print"},
    };
    // A throwaway theme with a red 16x16 picture under each standard name lets the lookup be
    // checked by name.
    QTemporaryDir themes;
    const QString theme = QDir(themes.path()).filePath(QStringLiteral("probe"));
    QDir().mkpath(theme + QStringLiteral("/16x16/actions"));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\n");
    index.close();
    QPixmap dot(16, 16);
    dot.fill(Qt::red);
    for (const auto& [key, name] : names) dot.save(theme + QStringLiteral("/16x16/actions/%1.png").arg(name));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString previous = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("probe"));
    for (const auto& [key, name] : names) {
        EXPECT_EQ(EditorToolbarIcon(QLatin1String(key)).name(), QLatin1String(name)) << key;
    }
    // Theme name and search paths are process-wide, so they are restored before the toolbar is
    // built.
    QIcon::setThemeName(previous);
    QIcon::setThemeSearchPaths(paths);
    // Every button of the toolbar has its name.
    File().FileNew();
    OpenPlanTab();
    auto* toolbar = Editor().findChild<QToolBar*>(QStringLiteral("Toolbar5"));
    ASSERT_NE(toolbar, nullptr);
    int buttons = 0;
    for (const QAction* action : toolbar->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_FALSE(EditorToolbarIconName(action->data().toString()).isEmpty()) << action->toolTip().toStdString();
        EXPECT_FALSE(action->icon().isNull());
        ++buttons;
    }
    // Ten non-separator buttons, one for each pair above.
    EXPECT_EQ(buttons, 10);
    // Without a theme our own pictures stand in.
    EXPECT_FALSE(EditorToolbarIcon(QStringLiteral("PRINT")).isNull());
    EXPECT_FALSE(EditorToolbarIcon(QStringLiteral("PRINT")).pixmap(16, 16).isNull());
    // Made once: a second editor shows the same icons, not new copies of their pictures.
    const auto iconKeys = [](const QToolBar& bar) {
        QList<qint64> keys;
        // Equal cache keys mean the second toolbar shares the same icon data rather than drawing
        // copies.
        for (const QAction* action : bar.actions()) keys.append(action->icon().cacheKey());
        return keys;
    };
    const QList<qint64> first = iconKeys(*toolbar);
    File().FileNew();
    OpenPlanTab();
    auto* again = Editor().findChild<QToolBar*>(QStringLiteral("Toolbar5"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(iconKeys(*again), first);
}

// A topic name the outline cannot show whole shows whole in its tooltip; a short one has none.
TEST_F(PlanEditorWindow, AnOutlineNameThatIsCutShowsWholeInItsTooltip) {
    File().FileNew();
    OpenPlanTab();
    auto* tree = Editor().findChild<QTreeView*>(QStringLiteral("Outline"));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(ActivateWindow(*tree->window()));
    const QModelIndex section = tree->model()->index(0, 0);
    const QModelIndex topic = tree->model()->index(0, 0, section);
    const QString name = QStringLiteral("Introduction to the company, its owners and the market it means to serve");
    tree->model()->setData(topic, name, Qt::DisplayRole);
    tree->expand(section);
    RunPendingEvents();
    // Sends a tooltip help event at the centre of the item's rectangle and returns the text shown,
    // or "" when no tip appears.
    const auto tipAt = [tree](const QModelIndex& index) {
        QToolTip::hideText();
        const QPoint at = tree->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(section), QString());  // "Executive Summary" fits
    EXPECT_EQ(tipAt(topic), name);
}

TEST_F(PlanEditorWindow, ANewPlanDoesNotInheritThePlanDocumentTextsOfTheLastOne) {
    NewPlanInEditor();
    Plan().AppendixText = "Supplier quotes";
    Plan().TitlePageInfo = "Harbour Lane Bakery";
    // Answering No to the save prompt lets File > New go ahead with a fresh plan.
    fakes.Messages.Script({MessageAnswer::No});  // not saved
    File().FileNew();
    Settle();
    EXPECT_EQ(Plan().AppendixText, "");
    EXPECT_EQ(Plan().TitlePageInfo, "");
}

TEST_F(PlanEditorWindow, PreviousOnTheFirstTopicLeadsBackToTheIntroduction) {
    NewPlanInEditor();
    auto* previous = Editor().findChild<QAbstractButton*>(QStringLiteral("PrevButton"));
    previous->click();
    Settle();
    EXPECT_EQ(ActiveName(), "BPIntro");
    // Going back to the introduction sets option 50, which was zero for the new plan.
    EXPECT_EQ(Plan().Plan.PlanOptions[50], CurrencyTrue);
    // The editor stays loaded, so returning to the plan tab skips the introduction.
    EXPECT_TRUE(Main().Windows().IsLoaded(QStringLiteral("BPLAN")));
    OpenPlanTab();
    EXPECT_EQ(ActiveName(), "BPLAN");
    // The click moves the selection, and ShowSelectedTopic runs the switch the select timer would
    // run.
    Editor().NextButton_Click();
    Editor().ShowSelectedTopic();
    EXPECT_EQ(Editor().CurrentTopicKey(), "I3");
}

TEST_F(PlanEditorWindow, GuideTextsOfUserTopicsAndCurrencySigns) {
    // A new plan of a user whose options name the UK: the pound sign.
    Store().Open()->setValue(QStringLiteral("Options/Country"), QStringLiteral("UK"));
    NewPlanInEditor();
    ASSERT_EQ(State().Env.CurrencySign, QStringLiteral("\u00A3"));
    EXPECT_EQ(GuideText(), "Guide to the introduction: a \u00A35 fee.");
    // Adding a topic after I2 makes the user topic I1001, which has no guide and no example, so
    // Insert Example Text is disabled.
    Editor().OutlineEdit(OutlineCommand::Add);  // a new topic after I2
    EXPECT_EQ(Editor().CurrentTopicKey(), "I1001");
    EXPECT_EQ(GuideText(), "No guide text available for this topic.");
    EXPECT_FALSE(Main().Menus().Item(QStringLiteral("Edit_Insert_ExampleText"))->isEnabled());
    Go("I2");
    EXPECT_TRUE(Main().Menus().Item(QStringLiteral("Edit_Insert_ExampleText"))->isEnabled());
}

TEST_F(PlanEditorWindow, EveryTopicsTextSurvivesSwitchesSaveAndReopen) {
    NewPlanInEditor();
    Type(QStringLiteral("Alpha text"));
    // Typing marks the plan changed and queues a spell check for the topic.
    EXPECT_TRUE(Plan().PlanChanged);
    EXPECT_TRUE(IsSpellCheckPending(Node("I2").Tag));
    Go("I3");
    EXPECT_EQ(EditorText(), "");
    // Leaving I2 writes its text to its temporary topic file.
    EXPECT_EQ(TopicFileText("I2"), "Alpha text");
    Type(QStringLiteral("Beta text"));
    Go("I52");
    Type(QStringLiteral("Gamma"));
    Go("I3");
    EXPECT_EQ(EditorText(), "Beta text");
    // A topic emptied again loses its file.
    Go("I52");
    Type(QString());
    Go("I2");
    EXPECT_EQ(EditorText(), "Alpha text");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(shell->Temp().TopicFile("I52").string())));
    // No switch stores this text, yet the save keeps it, as the reopen shows.
    Type(QStringLiteral("Alpha, changed and not stored by a switch"));

    SaveAs(Doc(QStringLiteral("Texts.bp1")));
    EXPECT_FALSE(Plan().PlanChanged);
    const QString path = Doc(QStringLiteral("Texts.bp1"));
    ASSERT_TRUE(Main().OpenPlanFile(path));
    Settle();
    OpenPlanTab();
    EXPECT_FALSE(Plan().PlanChanged);
    EXPECT_EQ(Editor().CurrentTopicKey(), "I2");  // the topic shown at the save
    EXPECT_EQ(Node("R1").Image, SectionExpandedImage);
    EXPECT_EQ(EditorText(), "Alpha, changed and not stored by a switch");
    // I2's pending spell check survives the save and reopen; I4, never typed in, has none.
    EXPECT_TRUE(IsSpellCheckPending(Node("I2").Tag));
    EXPECT_FALSE(IsSpellCheckPending(Node("I4").Tag));
    Go("I3");
    EXPECT_EQ(EditorText(), "Beta text");
    Go("I52");
    EXPECT_EQ(EditorText(), "");
    EXPECT_FALSE(Plan().PlanChanged);
}

TEST_F(PlanEditorWindow, ASavedOutlineComesBackWithItsOwnItems) {
    NewPlanInEditor();
    Editor().SelectNode(QStringLiteral("R3"));
    Editor().OutlineEdit(OutlineCommand::Add);  // "New Section" R11 with "Introduction" I1001
    Go("I1001");
    for (int i = 0; i < 4; ++i) Editor().OutlineEdit(OutlineCommand::Add);  // I1002 ... I1005
    EXPECT_EQ(Editor().CurrentTopicKey(), "I1005");
    Type(QStringLiteral("Fifth"));
    // A sixth Add gives I1006, which is then removed again with a scripted Yes.
    Editor().OutlineEdit(OutlineCommand::Add);
    EXPECT_EQ(Editor().CurrentTopicKey(), "I1006");
    Editor().SelectNode(QStringLiteral("I1006"));
    fakes.Messages.Script({MessageAnswer::Yes});
    Editor().OutlineEdit(OutlineCommand::Remove);
    EXPECT_EQ(Editor().CurrentTopicKey(), "I1005");
    EXPECT_EQ(EditorText(), "Fifth");
    SaveAs(Doc(QStringLiteral("Own.bp1")));
    ASSERT_TRUE(Main().OpenPlanFile(Doc(QStringLiteral("Own.bp1"))));
    Settle();
    OpenPlanTab();
    EXPECT_EQ(Editor().CurrentTopicKey(), "I1005");
    // The new section stands at index 3, right after R3 at 2; keys carry on from R11, so the
    // section added after R10, now at index 10, is R12 at 11.
    EXPECT_EQ(Editor().Model().Node({3, -1}).Text, "New Section");
    Editor().OutlineEdit(OutlineCommand::Add);
    EXPECT_EQ(Editor().CurrentTopicKey(), "I1006");  // the removed number comes back after a reopen
    Editor().SelectNode(QStringLiteral("R10"));
    Editor().OutlineEdit(OutlineCommand::Add);
    EXPECT_EQ(Editor().Model().Node({11, -1}).Key, "R12");
}

TEST_F(PlanEditorWindow, ASwitchAskedForDuringASwitchRunsAfterIt) {
    NewPlanInEditor();
    Type(QStringLiteral("Two"));
    Go("I3");
    Type(QStringLiteral("Three"));
    // While I4 loads, a request for I5 arrives (as a timer tick or a double-click would).
    QTimer::singleShot(0, &Editor(), [this] {
        Type(QStringLiteral("typed while loading"));
        Editor().ShowTopic(QStringLiteral("I5"));
    });
    Editor().ShowTopic(QStringLiteral("I4"));
    EXPECT_EQ(Editor().CurrentTopicKey(), "I5");
    EXPECT_EQ(Node("I5").Image, TopicShownImage);
    EXPECT_EQ(Node("I4").Image, TopicImage);
    EXPECT_EQ(TopicFileText("I2"), "Two");
    EXPECT_EQ(TopicFileText("I3"), "Three");
    // The text typed during the load does not end up in I5's file.
    EXPECT_EQ(TopicFileText("I5"), "");
    Go("I3");
    EXPECT_EQ(EditorText(), "Three");
}

TEST_F(PlanEditorWindow, ATopicThatCannotBeReadIsNeverOverwritten) {
    NewPlanInEditor();
    const QString path = QString::fromStdString(shell->Temp().TopicFile("I3").string());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Content the editor cannot load as a topic text.
        file.write("this is not a topic text");
    }
    fakes.Messages.Clear();
    Go("I3");
    EXPECT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(Editor().CurrentTopicKey(), "");
    // The topic is not taken up, and the editor is made read-only so nothing can be typed against
    // the file.
    EXPECT_TRUE(Editor().Editor()->IsReadOnly());
    Go("I4");
    Editor().SaveCurrentRTF();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Leaving the topic and saving leave the unreadable file untouched, byte for byte.
    EXPECT_EQ(file.readAll(), "this is not a topic text");
    EXPECT_FALSE(Editor().Editor()->IsReadOnly());
}

TEST_F(PlanEditorWindow, RenamingOrDeletingAsksToSaveOnClose) {
    NewPlanInEditor();
    Editor().OutlineEdit(OutlineCommand::Add);  // a user topic I1001 after I2
    SaveAs(Doc(QStringLiteral("Edits.bp1")));
    ASSERT_FALSE(Plan().PlanChanged);

    // The end of a label edit.
    auto* model = qobject_cast<QStandardItemModel*>(Editor().OutlineView()->model());
    // Child 1 of the first section is I1001, right after I2; setting the item's text is how a
    // finished label edit arrives.
    model->item(0)->child(1)->setText(QStringLiteral("Our Story & Aims"));
    EXPECT_EQ(Node("I1001").Text, "Our Story & Aims");
    EXPECT_EQ(Editor().PaneCaption(), " Executive Summary - Our Story & Aims");
    EXPECT_TRUE(Plan().PlanChanged);
    File().FileSave();
    ASSERT_FALSE(Plan().PlanChanged);

    // The Delete key on the outline.
    Editor().SelectNode(QStringLiteral("I1001"));
    fakes.Messages.Clear();
    // Yes answers the delete prompt and Cancel the close prompt, so the close is abandoned after
    // asking.
    fakes.Messages.Script({MessageAnswer::Yes, MessageAnswer::Cancel});
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(Editor().OutlineView(), &del);
    EXPECT_FALSE(Editor().Model().Find("I1001").Valid());
    EXPECT_EQ(Editor().CurrentTopicKey(), "I3");
    EXPECT_TRUE(Plan().PlanChanged);
    File().FileClose();
    ASSERT_GE(fakes.Messages.Count(), 2);
    // The second message is the close prompt, which names the document without its extension.
    EXPECT_EQ(fakes.Messages.Calls()[1].Text, "Save changes to Edits?");
}

TEST_F(PlanEditorWindow, RemovalRefusalsAndTheOutlineMenu) {
    NewPlanInEditor();
    Editor().SelectNode(QStringLiteral("I2"));
    Editor().SyncToOutline();
    MainMenus& menus = Main().Menus();
    EXPECT_EQ(menus.Item(QStringLiteral("Edit2_Add"))->text(), "&Add New Topic");
    // I2 cannot be removed, so Delete is disabled while it is selected.
    EXPECT_FALSE(menus.Item(QStringLiteral("Edit2_Delete"))->isEnabled());
    Editor().SelectNode(QStringLiteral("R2"));
    Editor().SyncToOutline();
    EXPECT_EQ(menus.Item(QStringLiteral("Edit2_Delete"))->text(), "&Remove Section");
    EXPECT_TRUE(menus.Item(QStringLiteral("Edit2_Rename"))->isEnabled());

    fakes.Messages.Clear();
    Plan().PlanChanged = false;
    Editor().OutlineEdit(OutlineCommand::Remove);
    ASSERT_EQ(fakes.Messages.Count(), 1);
    // R2 is refused with a note, and the section stays.
    EXPECT_EQ(fakes.Messages.Last().Title, "Please Note...");
    EXPECT_TRUE(Editor().Model().Find("R2").Valid());
    EXPECT_TRUE(Plan().PlanChanged);  // the menu's command marks the plan, whatever the outcome

    // No: nothing changes.
    Editor().OutlineEdit(OutlineCommand::Add);  // R11 after R2
    Editor().SelectNode(QStringLiteral("R11"));
    fakes.Messages.Script({MessageAnswer::No});
    Editor().OutlineEdit(OutlineCommand::Remove);
    EXPECT_EQ(fakes.Messages.Last().Title, "Delete Section?");
    // The user's section R11 asks first, with No as the default button.
    EXPECT_EQ(fakes.Messages.Last().DefaultButton, MessageAnswer::No);
    EXPECT_TRUE(Editor().Model().Find("R11").Valid());
}

TEST_F(PlanEditorWindow, ViewItemsAndExpandAllActOnTheEditor) {
    NewPlanInEditor();
    MainMenus& menus = Main().Menus();
    EXPECT_TRUE(menus.Menu(QStringLiteral("Menu_View3"))->menuAction()->isVisible());
    menus.Item(QStringLiteral("View3_Guide"))->trigger();
    // View state 1 shows the guide alone and hides the editor.
    EXPECT_EQ(Editor().ViewState(), 1);
    EXPECT_FALSE(Editor().Editor()->isVisible());
    EXPECT_TRUE(menus.Item(QStringLiteral("View3_Guide"))->isChecked());
    menus.Item(QStringLiteral("View3_Editor"))->trigger();
    EXPECT_FALSE(Editor().GuidePane()->isVisible());
    EXPECT_TRUE(Editor().Editor()->isVisible());
    menus.Item(QStringLiteral("View3_Split"))->trigger();
    EXPECT_TRUE(Editor().GuidePane()->isVisible());
    EXPECT_TRUE(Editor().Editor()->isVisible());
    // Choosing split clears the editor-only check.
    EXPECT_FALSE(menus.Item(QStringLiteral("View3_Editor"))->isChecked());

    menus.Item(QStringLiteral("View3_Expand"))->trigger();
    EXPECT_EQ(Node("R1").Image, SectionExpandedImage);
    EXPECT_EQ(Node("R10").Image, SectionExpandedImage);
    // Row 4 is R5, opened along with every other section.
    EXPECT_TRUE(Editor().OutlineView()->isExpanded(Editor().OutlineView()->model()->index(4, 0)));
    menus.Item(QStringLiteral("View3_Collapse"))->trigger();
    EXPECT_EQ(Node("R1").Image, SectionCollapsedImage);
    // Opening and closing sections does not mark the plan changed.
    EXPECT_FALSE(Plan().PlanChanged);
}

TEST_F(PlanEditorWindow, TheCaptionPanelAndItsViewButton) {
    NewPlanInEditor();
    PlanEditor& editor = Editor();
    auto* viewButton = editor.findChild<QAbstractButton*>(QStringLiteral("QMAX"));
    ASSERT_NE(viewButton, nullptr);
    // From the split view, state 0, each click moves through 1, 2 and back to 0.
    const int views[] = {1, 2, 0};
    for (int view : views) {
        viewButton->click();
        EXPECT_EQ(editor.ViewState(), view);
    }
    EXPECT_TRUE(editor.Editor()->isVisible());

    // Every third press names the guide's file when it is a right click.
    auto* panel = editor.findChild<QWidget*>(QStringLiteral("SSPanel2"));
    fakes.Messages.Clear();
    // Sends a press at (1, 1) inside the panel with the given button.
    const auto press = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), panel->mapToGlobal(QPointF(1, 1)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(panel, &event);
    };
    press(Qt::RightButton);
    press(Qt::RightButton);
    EXPECT_EQ(fakes.Messages.Count(), 0);
    press(Qt::RightButton);
    ASSERT_EQ(fakes.Messages.Count(), 1);
    EXPECT_EQ(fakes.Messages.Last().Title, "Text is from file...");
    EXPECT_EQ(fakes.Messages.Last().Text, "I2.wtf");
    for (int i = 0; i < 3; ++i) press(Qt::LeftButton);
    // Left presses never count toward the file-name message.
    EXPECT_EQ(fakes.Messages.Count(), 1);

    // The caption shows an ampersand as itself.
    auto* model = qobject_cast<QStandardItemModel*>(editor.OutlineView()->model());
    model->item(0)->setText(QStringLiteral("R&D"));
    // The ampersand is doubled so the caption shows it instead of taking it as a mnemonic marker.
    EXPECT_EQ(editor.FittedCaption(), " R&&D - Introduction");
}

}  // namespace
}  // namespace cindral::testing
