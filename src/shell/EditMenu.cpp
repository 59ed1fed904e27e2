/*
 * Works out what the Edit menu may do from the widget that has the focus in a child window.
 * ReadEditFocus gathers the focused widget, the tagged control around it, its text widget and that
 * widget's selection and undo state into an EditFocus. EditMenuEnabling turns that, with the
 * clipboard and the undo block, into an EditMenuState. The focus helpers and UndoText also let the
 * menu commands send each command to the right widget.
 */
#include "shell/EditMenu.h"

#include "platform/forms/ChildWindow.h"
#include "platform/forms/WindowOperations.h"
#include "platform/grid/SpreadsheetGrid.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace cindral {

EditMenuState EditMenuEnabling(const EditFocus& focus, bool clipboardHasText, bool editorUndoBlocked) {
    EditMenuState items;
    // Without a focused control every item stays disabled.
    if (!focus.HasControl) return items;
    if (focus.Tag == ControlTags::Editor) {
        items.Insert = items.SpellCheck = items.Find = true;
        // An editor that could not be asked counts as not editable, so Cut, Copy, Delete and Paste
        // stay off while Insert, Spell Check and Find are on.
        const bool canEdit = focus.EditorCanEdit.value_or(false);
        if (canEdit && focus.HasSelection) items.Cut = items.Copy = items.Delete = true;
        if (canEdit) items.Paste = true;
        if (focus.CanUndo && !editorUndoBlocked) items.Undo = true;
        return items;
    }
    // The beginning balance sheet's grid returns before any item is enabled.
    if (focus.Tag == ControlTags::Report) return items;
    if (focus.Kind == ControlKind::Grid || focus.Kind == ControlKind::TextBox) {
        items.Cut = items.Copy = items.Paste = items.Delete = true;
    }
    // This check comes after the grid and text box rule, so Paste is cleared for any control when
    // the clipboard has no text.
    if (!clipboardHasText) items.Paste = false;
    if (focus.Kind == ControlKind::TextBox) {
        // In a text box Undo follows the widget alone; editorUndoBlocked applies only to the plan
        // editor.
        items.Undo = focus.CanUndo;
        if (!focus.HasSelection) items.Cut = items.Copy = items.Delete = false;
    }
    if (focus.Tag == ControlTags::Worksheet) items.RowProperties = items.Functions = true;
    return items;
}

QWidget* FocusedWidget(const ChildWindow* window) {
    if (window == nullptr) return nullptr;
    QWidget* focused = window->focusWidget();
    // Focus on the window itself or on a widget outside it counts as none.
    if (focused == nullptr || focused == window || !window->isAncestorOf(focused)) return nullptr;
    return focused;
}

void FocusWindow(ChildWindow* window) {
    if (window == nullptr) return;
    if (QWidget* control = FocusedWidget(window)) {
        control->setFocus(Qt::OtherFocusReason);
    } else {
        window->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* FocusedControl(const ChildWindow* window) {
    QWidget* focused = FocusedWidget(window);
    // Walks up from the focused widget and stops below the window, so the inner view of a
    // SpreadsheetGrid resolves to the grid. Without a tagged or grid ancestor, the focused widget
    // itself is the control.
    for (QWidget* w = focused; w != nullptr && w != window; w = w->parentWidget()) {
        if (!ControlTag(w).isEmpty() || qobject_cast<SpreadsheetGrid*>(w) != nullptr) return w;
    }
    return focused;
}

QWidget* TextWidgetOf(QWidget* focused, QWidget* control) {
    // The focused widget is tried before the control.
    for (QWidget* w : {focused, control}) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return w;
    }
    // The plan editor's text control may hold its text edit inside.
    if (control == nullptr || ControlTag(control) != ControlTags::Editor) return nullptr;
    if (auto* text = control->findChild<QTextEdit*>()) return text;
    return control->findChild<QPlainTextEdit*>();
}

namespace {

bool HasSelection(const QWidget* text) {
    if (const auto* line = qobject_cast<const QLineEdit*>(text)) return line->hasSelectedText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(text)) return rich->textCursor().hasSelection();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(text)) return plain->textCursor().hasSelection();
    return false;
}

bool CanUndo(const QWidget* text) {
    if (const auto* line = qobject_cast<const QLineEdit*>(text)) return line->isUndoAvailable();
    if (const auto* rich = qobject_cast<const QTextEdit*>(text)) {
        return rich->isUndoRedoEnabled() && rich->document()->isUndoAvailable();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(text)) {
        return plain->isUndoRedoEnabled() && plain->document()->isUndoAvailable();
    }
    return false;
}

}  // namespace

void UndoText(QWidget* text) {
    if (auto* line = qobject_cast<QLineEdit*>(text)) line->undo();
    // These three classes do not derive from one another, so at most one cast succeeds and a
    // widget is undone once.
    if (auto* rich = qobject_cast<QTextEdit*>(text)) rich->undo();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(text)) plain->undo();
}

EditFocus ReadEditFocus(ChildWindow* window) {
    EditFocus focus;
    QWidget* focused = FocusedWidget(window);
    QWidget* control = FocusedControl(window);
    if (control == nullptr) return focus;
    focus.HasControl = true;
    focus.Tag = ControlTag(control);
    QWidget* text = TextWidgetOf(focused, control);
    // A grid is either a SpreadsheetGrid control or any item view that holds the focus, and it
    // wins over a text box. The editor's text never counts as a text box and keeps Kind Other.
    const bool grid =
        qobject_cast<SpreadsheetGrid*>(control) != nullptr || qobject_cast<QAbstractItemView*>(focused) != nullptr;
    if (grid) {
        focus.Kind = ControlKind::Grid;
    } else if (text != nullptr && focus.Tag != ControlTags::Editor) {
        focus.Kind = ControlKind::TextBox;
    }
    if (text != nullptr) {
        focus.HasSelection = HasSelection(text);
        focus.CanUndo = CanUndo(text);
    }
    if (focus.Tag == ControlTags::Editor) {
        // EditorCanEdit stays empty when the window is not a PlanEditing, and EditMenuEnabling
        // then reads it as false.
        if (const auto* editor = dynamic_cast<const PlanEditing*>(window)) focus.EditorCanEdit = editor->CanEdit();
    }
    return focus;
}

}  // namespace cindral
