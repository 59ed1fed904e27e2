// The Edit and View menus of the main window.
#include "platform/forms/AppState.h"
#include "platform/forms/BusyPointer.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/WindowNames.h"
#include "platform/forms/WindowOperations.h"
#include "platform/forms/WindowRegistry.h"
#include "sheets/logic/SheetCommands.h"
#include "shell/EditMenu.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>

namespace cindral {

namespace {

// Only mime data that holds text counts; a null mimeData counts as no text.
bool ClipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

}  // namespace

void MenuCommands::EditMenuDropDown() {
    // The enabling is worked out afresh from the active window's focus each time the menu drops
    // down, with the editor's undo block taken from the window state.
    const EditMenuState items =
        EditMenuEnabling(ReadEditFocus(Active()), ClipboardHasText(), state_.Window.EditorUndoBlocked);
    MainMenus& m = main_.Menus();
    const std::pair<const char*, bool> states[] = {
        {"Edit_Undo", items.Undo},           {"Edit_Cut", items.Cut},       {"Edit_Copy", items.Copy},
        {"Edit_Paste", items.Paste},         {"Edit_Delete", items.Delete}, {"Edit_RowProperties", items.RowProperties},
        {"Edit_Functions", items.Functions}, {"Edit_Insert", items.Insert}, {"Edit_SpellCheck", items.SpellCheck},
        {"Edit_Find", items.Find},
    };
    for (const auto& [name, enabled] : states) {
        // Item may return null, and a name without an action is skipped.
        if (QAction* item = m.Item(QLatin1String(name))) item->setEnabled(enabled);
    }
}

// On a sheet's grid the command goes to the sheet window's EditFunctions. In any other control the
// same command is sent as Ctrl plus the key, so EditCut sends Ctrl+X. Without a focused control
// nothing happens, and a worksheet-tagged control in a window that is not a SheetEditing does
// nothing.
void MenuCommands::SheetCommandOrKeys(int sheetCommand, int key) {
    ChildWindow* active = Active();
    QWidget* control = FocusedControl(active);
    if (control == nullptr) return;
    if (ControlTag(control) == ControlTags::Worksheet) {
        if (auto* sheet = dynamic_cast<SheetEditing*>(active)) sheet->EditFunctions(sheetCommand);
    } else {
        SendKeys(FocusedWidget(active), key, Qt::ControlModifier);
    }
}

void MenuCommands::EditCut() {
    SheetCommandOrKeys(SheetCut, Qt::Key_X);
}
void MenuCommands::EditCopy() {
    SheetCommandOrKeys(SheetCopy, Qt::Key_C);
}
void MenuCommands::EditFunctions() {
    SheetCommandOrKeys(SheetFunctions, Qt::Key_F);
}
void MenuCommands::EditRowProperties() {
    SheetCommandOrKeys(SheetRowProperties, Qt::Key_R);
}

// Delete is sent as a plain Delete key to the focused widget, whatever the control.
void MenuCommands::EditDelete() {
    SendKeys(FocusedWidget(Active()), Qt::Key_Delete);
}

void MenuCommands::EditPaste() {
    ChildWindow* active = Active();
    QWidget* control = FocusedControl(active);
    if (control == nullptr) return;
    const QString tag = ControlTag(control);
    // A sheet's grid pastes through EditFunctions, and the return keeps Ctrl+V from also being
    // sent to it.
    if (tag == ControlTags::Worksheet) {
        if (auto* sheet = dynamic_cast<SheetEditing*>(active)) sheet->EditFunctions(SheetPaste);
        return;
    }
    // The plan editor makes a paste plain itself (its Ctrl+V rule).
    SendKeys(FocusedWidget(active), Qt::Key_V, Qt::ControlModifier);
}

void MenuCommands::EditUndo() {
    ChildWindow* active = Active();
    QWidget* control = FocusedControl(active);
    if (control == nullptr) return;
    // In the plan editor's text the undo goes straight to its text widget through UndoText; any
    // other control gets Ctrl+Z.
    if (ControlTag(control) == ControlTags::Editor) {
        UndoText(TextWidgetOf(FocusedWidget(active), control));
    } else {
        SendKeys(FocusedWidget(active), Qt::Key_Z, Qt::ControlModifier);
    }
}

// Calls the member on the active window only when it is a plan editor, after giving the focus back
// to its last focused control; any other window is left alone.
void MenuCommands::EditorOperation(void (PlanEditing::*operation)()) {
    ChildWindow* active = Active();
    auto* editor = dynamic_cast<PlanEditing*>(active);
    if (editor == nullptr) return;
    FocusWindow(active);
    (editor->*operation)();
}

// The plan editor is found in the window registry by name, so the Edit2 commands reach it while
// another window is active. Returns nullptr when it is not open or is not a PlanEditing.
PlanEditing* MenuCommands::PlanEditor() const {
    return dynamic_cast<PlanEditing*>(main_.Windows().Find(WindowNames::PlanEditor));
}

void MenuCommands::Edit2DropDown() {
    if (PlanEditing* editor = PlanEditor()) editor->SyncToOutline();
    // Pending events, including any the sync posted, are handled before the drop-down returns.
    QCoreApplication::processEvents();
}

void MenuCommands::Edit2Command(OutlineCommand command) {
    if (PlanEditing* editor = PlanEditor()) editor->OutlineEdit(command);
}

void MenuCommands::ViewMenuDropDown() {
    MainMenus& m = main_.Menus();
    const QStringList keys{QStringLiteral("YEAR1"), QStringLiteral("YEAR2"), QStringLiteral("YEAR3"),
                           QStringLiteral("YEARSUM")};
    // Items View_Year0 to View_Year3 mirror the buttons keyed YEAR1, YEAR2, YEAR3 and YEARSUM at
    // the same index. Each item is checked as its button is, and enabled as its button only while
    // the year toolbar is visible; with the toolbar hidden every item is disabled. Item and button
    // are used unchecked, so both must exist.
    for (int i = 0; i < 4; ++i) {
        QAction* item = m.Item(QStringLiteral("View_Year%1").arg(i));
        const QAction* button = main_.YearToolbarButton(keys[i]);
        item->setEnabled(false);
        item->setChecked(button->isChecked());
        if (main_.YearToolbarVisible()) item->setEnabled(button->isEnabled());
    }
}

void MenuCommands::ViewYear(int item) {
    // Running the drop-down again after the click brings the items' checks in line with the
    // buttons.
    ReportButtonClicked(item);
    ViewMenuDropDown();
}

void MenuCommands::View2DropDown() {
    MainMenus& m = main_.Menus();
    const ChildWindow* active = Active();
    const QString name = active != nullptr ? active->Name() : QString();
    // Both items are disabled on the welcome, resources and plan-introduction windows; their
    // checks follow TextOnlyMode either way.
    const bool enabled =
        name != WindowNames::Welcome && name != WindowNames::Resources && name != WindowNames::PlanIntroduction;
    QAction* both = m.Item(QStringLiteral("View2_QA"));
    QAction* textOnly = m.Item(QStringLiteral("View2_QOnly"));
    both->setEnabled(enabled);
    textOnly->setEnabled(enabled);
    both->setChecked(!state_.Window.TextOnlyMode);
    textOnly->setChecked(state_.Window.TextOnlyMode);
}

void MenuCommands::View2Choose(bool textOnly) {
    // Choosing the view shown changes nothing; the other toggles the page.
    auto* page = dynamic_cast<TextOnlyView*>(Active());
    // Only a TextOnlyView page can toggle, and only when the choice differs from TextOnlyMode;
    // TextOnlyMode true with textOnly true does nothing. The refresh then shows the mode as it now
    // stands.
    if (page != nullptr && state_.Window.TextOnlyMode != textOnly) page->ToggleTextOnly();
    View2DropDown();
}

void MenuCommands::OutlineExpand(bool expand) {
    const ChildWindow* editor = main_.Windows().Find(WindowNames::PlanEditor);
    auto* outline = editor != nullptr ? editor->findChild<QAbstractItemView*>(QStringLiteral("Outline")) : nullptr;
    auto* tree = qobject_cast<QTreeView*>(outline);
    // Nothing happens without the plan editor, its tree view named "Outline" or that view's model.
    if (tree == nullptr || tree->model() == nullptr) return;
    BusyPointer busy;
    // Updates stay off during the loop so the tree redraws once. The busy pointer lasts until busy
    // leaves scope.
    tree->setUpdatesEnabled(false);
    // Sections are the root nodes, keyed "R" and a number; their topics are left as they are.
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex node = model->index(row, 0);
        // Only top-level rows are visited, and those whose UserRole key starts with 'R' (such as
        // "R3") are expanded or collapsed.
        if (node.data(Qt::UserRole).toString().startsWith(u'R')) tree->setExpanded(node, expand);
    }
    // Only expanding scrolls, bringing the current node into view.
    if (expand && tree->currentIndex().isValid()) tree->scrollTo(tree->currentIndex());
    tree->setUpdatesEnabled(true);
}

}  // namespace cindral
