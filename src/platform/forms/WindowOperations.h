#pragma once

namespace cindral {

// What the main window's menus and toolbars ask of the active window beyond ChildWindow. A
// window offers a set of operations by deriving from its interface; the shell finds it with
// dynamic_cast and leaves a window that does not offer it alone (its menu item is then hidden
// or disabled). Each window's set is checked in tests/shell/WindowOperationsTest.cpp.

// Report and chart windows (ReportFrameWindow): the year buttons, the View menu's year items
// and the report button row show the view of the pressed year button (Year 1 when none is).
class YearViews {
public:
    virtual void ShowPressedYearView() = 0;

protected:
    ~YearViews() = default;
};

// The pages whose title bar has the text-only toggle (company, interview, the two sheets):
// View > "Text only" and "Questions and answers" toggle the answer pane as the button does.
class TextOnlyView {
public:
    virtual void ToggleTextOnly() = 0;

protected:
    ~TextOnlyView() = default;
};

// The income and expense sheets: Edit > Cut, Copy, Paste, Row Properties and Functions while
// the grid has the focus, by the command codes of sheets/logic/SheetCommands.h.
class SheetEditing {
public:
    virtual void EditFunctions(int code) = 0;

protected:
    ~SheetEditing() = default;
};

// The outline menu's commands (Edit2).
enum class OutlineCommand { Add, Remove, Rename };
// The plan editor's layout (View3): the guide and the editor split, the guide only, the editor
// only.
enum class EditorView { Split, GuideOnly, EditorOnly };

// The plan editor: the Edit menu's insert, find and spelling items (and the editor's own
// toolbar), the outline menu (Edit2) and the editor's View menu (View3).
class PlanEditing {
public:
    virtual void InsertReport() = 0;
    virtual void InsertChart() = 0;
    virtual void InsertPic() = 0;
    virtual void InsertExample() = 0;
    virtual void FindText() = 0;
    virtual void SpellCheck() = 0;
    // Selects the outline node of the topic shown (before the outline menu drops down).
    virtual void SyncToOutline() = 0;
    virtual void OutlineEdit(OutlineCommand command) = 0;
    virtual void SetViewState(EditorView view) = 0;
    // Whether the selection may be changed: it touches no inserted object's table.
    virtual bool CanEdit() const = 0;

protected:
    ~PlanEditing() = default;
};

}  // namespace cindral
