// The plan editor's keyboard and mouse rules: plain paste, copying and formatting kept off
// objects, the caret kept out of object captions, objects opened by a click, and the guide
// pane's scrolling keys.
#include "plan/PlanEditor.h"

#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/help/HelpIds.h"
#include "platform/richtext/RichTextPane.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace cindral {

namespace {

// The key codes the editor's rules speak of (those of the arrows and Delete; letters and
// other keys keep Qt's code, which for letters is the same).
int EditorKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left:
            return plan::kKeyLeft;
        case Qt::Key_Up:
            return plan::kKeyUp;
        case Qt::Key_Right:
            return plan::kKeyRight;
        case Qt::Key_Down:
            return plan::kKeyDown;
        case Qt::Key_Delete:
            return plan::kKeyDelete;
        default:
            return qtKey;
    }
}

bool IsTextChangingKey(const KeyStroke& stroke) {
    const int key = stroke.key;
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    if (stroke.modifiers & Qt::ControlModifier) return key == Qt::Key_X;
    return key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis;
}

// Keys that put text in at the caret (paste is handled on its own).
bool IsTextInsertingKey(const KeyStroke& stroke) {
    if (stroke.modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int key = stroke.key;
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
           (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis);
}

}  // namespace

void PlanEditor::ConnectEditorEvents() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OutlineFocusMoved(now); });
    connect(editor_, &RichTextPane::KeyPressed, this, &PlanEditor::EditorKeyPressed, Qt::DirectConnection);
    connect(editor_, &RichTextPane::CaretMoved, this, &PlanEditor::EditorCaretMoved);
    connect(editor_, &RichTextPane::MouseMoved, this, [this] { lastEditorKey_ = plan::kKeyDown; });
    connect(editor_, &RichTextPane::FieldHovered, this, &PlanEditor::EditorFieldHovered);
    connect(editor_, &RichTextPane::FieldClicked, this, [this] { EditObject(); });
    connect(editor_, &RichTextPane::FieldDoubleClicked, this, [this] { EditObject(); });
    connect(editor_, &RichTextPane::PictureClicked, this, [this] { EditObject(); });
    connect(editor_, &RichTextPane::MouseReleased, this, &PlanEditor::EditorMouseReleased);
    connect(&editor_->Document(), &RichTextDocument::TableCreated, this, &PlanEditor::TableCreated,
            Qt::DirectConnection);
    connect(guide_, &RichTextPane::KeyPressed, this, &PlanEditor::GuideKeyPressed, Qt::DirectConnection);
    editor_->SetFieldCursor(Qt::PointingHandCursor);
}

void PlanEditor::EditorKeyPressed(KeyStroke* stroke) {
    const Qt::KeyboardModifiers modifiers =
        stroke->modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    RichTextDocument& text = editor_->Document();

    // Text typed or pasted with the caret in an object's cell would join the object and be
    // dropped with it when the plan is bound: it goes into the paragraph after the object.
    const bool paste = (shift && stroke->key == Qt::Key_Insert) || (ctrl && stroke->key == Qt::Key_V);
    if ((paste || IsTextInsertingKey(*stroke)) && text.SelectionLength() == 0 && !editor_->IsReadOnly()) {
        // The first character of a topic's text, wherever the caret came from, is body text.
        if (text.Length() == 0) ApplyBodyFormat();
        if (const int table = text.TableAtCaret(); table > 0 && objects_.FieldOf(table) > 0) {
            const bool suspended = std::exchange(caretFixSuspended_, true);
            text.SetSelectionStart(AfterObjectTable(table));
            BodyTextAfterObject();
            caretFixSuspended_ = suspended;
        }
    }

    // Paste made plain: the clipboard's text goes in as plain Arial 9; the clipboard stays as it is.
    if (paste) {
        const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
        const QString pasted = clipboard != nullptr && clipboard->hasText() ? clipboard->text() : QString();
        if (!pasted.isEmpty()) {
            Beep();
            stroke->key = 0;
            if (editor_->IsReadOnly() || !CanEdit()) return;
            text.SetFontName(QStringLiteral("Arial"));
            text.SetFontSize(9);
            text.SetBold(false);
            text.SetUnderline(false);
            text.SetItalic(false);
            text.ReplaceSelection(pasted);
            lastEditorKey_ = 0;
            return;
        }
    }
    if (stroke->key == Qt::Key_F1) {
        stroke->key = 0;
        context_.Main.ShowHelp(help::kPlanEditor);
        return;
    }
    // Ctrl+B, Ctrl+I and Ctrl+U are the keys of the bold, italic and underline buttons.
    if (ctrl) {
        const char* button = stroke->key == Qt::Key_B   ? "BOLD"
                             : stroke->key == Qt::Key_I ? "ITALIC"
                             : stroke->key == Qt::Key_U ? "UNDERLINE"
                                                        : nullptr;
        if (button != nullptr) {
            stroke->key = 0;
            lastEditorKey_ = 0;
            FormatKeyPressed(QLatin1String(button));
            return;
        }
    }
    // Copying, cutting, deleting or typing over an object: an object goes whole or not at all.
    const bool copy = ctrl && (stroke->key == Qt::Key_C || stroke->key == Qt::Key_Insert);
    const bool change = text.SelectionLength() > 0 && IsTextChangingKey(*stroke);
    if ((copy || change) && !CanEdit()) {
        Beep();
        stroke->key = 0;
    }
    lastEditorKey_ = EditorKeyCode(stroke->key);

    // Delete at the start of the line just above an object takes the line feed before it.
    if (stroke->key == Qt::Key_Delete && modifiers == Qt::NoModifier && text.SelectionLength() == 0) {
        const CaretLocation where = text.LocateCaret();
        const int p = text.SelectionStart();
        if (where.column == 0 && !(where.page == 1 && where.line == 1) && text.FieldAt(p + 2) > 0 && p > 0 &&
            text.FieldAt(p - 1) == 0) {
            const bool suspended = std::exchange(caretFixSuspended_, true);
            text.SetSelectionStart(p - 1);
            caretFixSuspended_ = suspended;
        }
    }
}

bool PlanEditor::CaretOnFirstLine() const {
    const RichTextDocument& text = editor_->Document();
    // An object's caption is on the first line when nothing stands before its table.
    if (const int table = text.TableAtCaret(); table > 0) return text.CellStart(table, 1, 1) <= 1;
    const CaretLocation where = text.LocateCaret();
    return where.page == 1 && where.line == 1;
}

void PlanEditor::EditorCaretMoved() {
    if (caretFixSuspended_ || topicLoading_) return;
    RichTextDocument& text = editor_->Document();
    if (text.SelectionLength() != 0) return;
    const int field = text.FieldAtCaret();
    if (field <= 0) {
        BodyTextAfterObject();
        return;
    }
    const int target = plan::CaretOutOfField(lastEditorKey_, CaretOnFirstLine() ? 1 : 2, text.FieldStart(field),
                                             text.FieldLength(field));
    if (target < 0) return;
    const bool suspended = std::exchange(caretFixSuspended_, true);
    text.SetSelectionStart(std::min(target, text.Length()));
    caretFixSuspended_ = suspended;
}

void PlanEditor::EditorFieldHovered() {
    lastEditorKey_ = 0;
    fieldHoverPosition_ = editor_->Document().SelectionStart();
}

void PlanEditor::EditorMouseReleased(Qt::MouseButton button, QPoint point) {
    (void)point;
    if (button != Qt::RightButton) return;
    if (!editor_->HasTextFocus()) {
        editor_->FocusText();
        QCoreApplication::processEvents();
    }
    if (editMenu_) editMenu_->popup(QCursor::pos());
}

void PlanEditor::GuideKeyPressed(KeyStroke* stroke) {
    if (stroke->modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
    if (stroke->key != Qt::Key_Down && stroke->key != Qt::Key_Up) return;
    const int key = stroke->key == Qt::Key_Down ? plan::kKeyDown : plan::kKeyUp;
    guide_->SetVerticalScroll(plan::GuidePaneScroll(key, guide_->VerticalScroll(), guide_->TextHeight()));
    stroke->key = 0;
}

}  // namespace cindral
