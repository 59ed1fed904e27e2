#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace cindral {

class ChildWindow;

// Control tags that steer the Edit menu.
namespace ControlTags {
inline const QString Worksheet = QStringLiteral("WORKSHEET");  // the sheets' grids
inline const QString Editor = QStringLiteral("EDITOR");        // the plan editor's text
inline const QString Report = QStringLiteral("REPORT");        // the beginning balance sheet's grid
}  // namespace ControlTags

// What the Edit menu looks at: the focused control of the active child window.
enum class ControlKind { Other, Grid, TextBox };
struct EditFocus {
    bool HasControl = false;  // there is an active window with a focused control
    QString Tag;              // the control's tag
    ControlKind Kind = ControlKind::Other;
    bool HasSelection = false;  // text boxes and the editor: some text is selected
    bool CanUndo = false;       // text boxes and the editor: the last edit can be undone
    // The plan editor's answer whether the selection may be edited (no inserted object in it);
    // nothing when it could not be asked.
    std::optional<bool> EditorCanEdit;
};

// Which Edit items are enabled.
struct EditMenuState {
    bool Undo = false;
    bool Cut = false;
    bool Copy = false;
    bool Paste = false;
    bool Delete = false;
    bool RowProperties = false;
    bool Functions = false;
    bool Insert = false;
    bool SpellCheck = false;
    bool Find = false;
    bool operator==(const EditMenuState&) const = default;
};

// The Edit menu's enabling as it drops down. In the plan editor's text: Insert, Spell Check
// and Find; Cut, Copy and Delete with a selection it may edit; Paste when it may edit; Undo
// when it can undo and undo is not blocked. On the beginning balance sheet's grid: nothing.
// On a grid or text box: Cut, Copy, Paste and Delete, Paste only with text on the clipboard, in
// a text box Cut, Copy and Delete only with a selection and Undo when it can undo. On a sheet's
// grid also Row Properties and Functions.
EditMenuState EditMenuEnabling(const EditFocus& focus, bool clipboardHasText, bool editorUndoBlocked);

// The widget that has the focus inside the window (the last one given it), or nullptr.
QWidget* FocusedWidget(const ChildWindow* window);
// Gives the window the focus: to the control in it that had it last.
void FocusWindow(ChildWindow* window);
// The control the focus is in: the focused widget or the nearest of its parents inside the
// window that carries a tag (a grid whose inner view has the focus, the editor's text pane).
QWidget* FocusedControl(const ChildWindow* window);
// The text widget of a control (a line edit, a plain or rich text edit; the one inside the plan
// editor's text control), or nullptr.
QWidget* TextWidgetOf(QWidget* focused, QWidget* control);
// Undoes the last change of a text widget (TextWidgetOf); nothing for any other widget.
void UndoText(QWidget* text);
// Reads the focus as the Edit menu sees it; the plan editor's CanEdit is asked of the window.
EditFocus ReadEditFocus(ChildWindow* window);

}  // namespace cindral
