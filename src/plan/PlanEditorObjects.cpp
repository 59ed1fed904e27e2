// The plan editor's inserted objects: reports, graphs and pictures held in a topic as one-cell
// tables whose placeholder picture and caption form one field carrying the object's descriptor.
#include "plan/PlanEditor.h"

#include "model/Error.h"
#include "plan/ObjectDialog.h"
#include "plan/logic/BodyFormat.h"
#include "plan/logic/GuideTexts.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/UpdateLock.h"
#include "platform/richtext/RichTextPane.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace cindral {

namespace {

constexpr int kObjectCellWidth = 5760;
const QColor kObjectColor(255, 0, 0);

}  // namespace

// An object goes whole or not at all: the steps that made or changed it are not undone one by one.
void PlanEditor::ForgetUndoSteps() {
    RichTextDocument& text = editor_->Document();
    text.SetUndoEnabled(false);
    text.SetUndoEnabled(true);
}

void PlanEditor::Beep() {
    ++beeps_;
    QApplication::beep();
}

void PlanEditor::SetDisplayTwipsPerPixel(double twipsPerPixel) {
    imageScaleX_ = imageScaleY_ = plan::ImageScalePercent(twipsPerPixel);
}

std::vector<plan::TextSpan> PlanEditor::ObjectTableSpans() const {
    const RichTextDocument& text = editor_->Document();
    std::vector<plan::TextSpan> spans;
    for (int table : text.Tables()) {
        const int rows = text.TableRows(table);
        const int columns = text.TableColumns(table);
        const int first = text.CellStart(table, 1, 1);
        const int last = text.CellStart(table, rows, columns) + text.CellLength(table, rows, columns);
        // The table's own boundaries before its first and after its last cell count with it.
        spans.push_back(plan::TextSpan{first - 1, last + 1});
    }
    return spans;
}

bool PlanEditor::CanEdit() const {
    const RichTextDocument& text = editor_->Document();
    return plan::SelectionClearOfObjects(text.SelectionStart(), text.SelectionLength(), ObjectTableSpans());
}

// ---- Inserting

namespace {

// The format of what is typed next at the caret: of its characters, and of its paragraph.
struct TypingFormat {
    QString FontName;
    double FontSize = 0;
    std::optional<QColor> Color;  // none: the pane's text colour, as the body text has it
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    int LineSpacing = 100;
    int LeftIndent = 0;
    int RightIndent = 0;
    TextAlignment Alignment = TextAlignment::Left;
};

TypingFormat TypingFormatAtCaret(const RichTextDocument& text) {
    return TypingFormat{text.FontName(),
                        text.FontSize(),
                        text.HasTextColor() ? std::optional<QColor>(text.TextColor()) : std::nullopt,
                        text.Bold(),
                        text.Italic(),
                        text.Underline(),
                        text.SpaceBefore(),
                        text.SpaceAfter(),
                        text.LineSpacing(),
                        text.LeftIndent(),
                        text.RightIndent(),
                        text.Alignment()};
}

void ApplyCharacterFormat(RichTextDocument& text, const TypingFormat& format) {
    text.SetFont(format.FontName, format.FontSize);
    if (format.Color) {
        text.SetTextColor(*format.Color);
    } else {
        text.ClearTextColor();
    }
    text.SetBold(format.Bold);
    text.SetItalic(format.Italic);
    text.SetUnderline(format.Underline);
}

void ApplyTypingFormat(RichTextDocument& text, const TypingFormat& format) {
    ApplyCharacterFormat(text, format);
    text.SetParagraphSpacing(format.SpaceBefore, format.SpaceAfter);
    text.SetLineSpacing(format.LineSpacing);
    text.SetLeftIndent(format.LeftIndent);
    text.SetRightIndent(format.RightIndent);
    text.SetAlignment(format.Alignment);
}

}  // namespace

// The plan's body text, as the built-in topics have it: the plan's font at the binder's body
// size, plain, in the pane's text colour, each paragraph followed by a small space.
void PlanEditor::ApplyBodyFormat() {
    TypingFormat body;
    body.FontName = context_.State.Opts.PlanFontName;
    body.FontSize = plan::kBodyFontSize;
    body.SpaceAfter = plan::kBodySpaceAfter;
    ApplyTypingFormat(editor_->Document(), body);
}

// In an empty paragraph right after an object the caret would take the format of the object's
// table, the document's small sans default (the paragraph's own format is not kept with the
// topic): what is typed there is body text, in the body's characters. The paragraph keeps its
// own spacing and indents.
void PlanEditor::BodyTextAfterObject() {
    RichTextDocument& text = editor_->Document();
    const int caret = text.SelectionStart();
    if (text.SelectionLength() != 0 || caret == 0 || editor_->IsReadOnly()) return;
    if (const QChar next = text.Character(caret); caret < text.Length() && next != u'\n' && next != u'\f') return;
    // An empty paragraph: a paragraph's or a table's end stands before it. Typing at the end of
    // a line, as on most keys, goes no further.
    if (const QChar before = text.Character(caret - 1); before != u'\n' && before != u'\f') return;
    for (const int table : text.Tables()) {
        if (objects_.FieldOf(table) > 0 && AfterObjectTable(table) == caret) {
            TypingFormat body;
            body.FontName = context_.State.Opts.PlanFontName;
            body.FontSize = plan::kBodyFontSize;
            ApplyCharacterFormat(text, body);
            return;
        }
    }
}

void PlanEditor::InsertReport() {
    InsertObject(ReportObject);
}
void PlanEditor::InsertChart() {
    InsertObject(GraphObject);
}
void PlanEditor::InsertPic() {
    InsertObject(PictureObject);
}

void PlanEditor::InsertObject(ObjectKind kind) {
    RichTextDocument& text = editor_->Document();
    editor_->FocusText();
    text.SetSelectionLength(0);
    if (currentTopicKey_.isEmpty() || editor_->IsReadOnly() || !text.TableAllowedAtCaret()) {
        Beep();
        return;
    }
    currentObject_ = plan::NewObject(kind);
    context_.State.Window.SkipEditorLostFocus = true;
    ObjectDialog dialog(
        ObjectDialogLinks{text, currentObject_, objects_, fieldHoverPosition_, caretFixSuspended_,
                          context_.State.Env.ProgramFolder, context_.Svc.FileDialogs, context_.Svc.Messages,
                          [this](int id) { context_.Main.ShowHelp(id); }, context_.State.Env.SampleFolder},
        this);
    if (ShowObjectDialog(dialog) && dialog.ObjectAccepted()) InsertObjectField(dialog.RowHeaderText());
    editor_->FocusText();
    context_.State.Window.EditorUndoBlocked = true;
}

bool PlanEditor::ShowObjectDialog(ObjectDialog& dialog) {
    if (!dialog.Load()) return false;
    const bool suspended = std::exchange(caretFixSuspended_, true);
    const int result = RunDialog(dialog);
    caretFixSuspended_ = suspended;
    return result == QDialog::Accepted;
}

void PlanEditor::InsertObjectField(const QString& caption) {
    RichTextDocument& text = editor_->Document();
    const UpdateLock lock(*editor_);
    const bool suspended = std::exchange(caretFixSuspended_, true);
    lastEditorKey_ = 0;
    // The object takes the format of the text where it goes in; in an empty topic, the body's.
    if (text.Length() == 0) ApplyBodyFormat();
    const TypingFormat body = TypingFormatAtCaret(text);
    const int caret = text.SelectionStart();
    if (caret >= 2) {
        text.SetSelectionStart(caret - 1);
        const bool allowedBefore = text.TableAllowedAtCaret();
        text.SetSelectionStart(caret);
        // A table right behind another would join it: a line feed keeps them apart.
        if (!allowedBefore) text.ReplaceSelection(QStringLiteral("\n"));
    }
    const int table = text.InsertTable(1, 1, objects_.TakeId());
    if (table == 0) {
        caretFixSuspended_ = suspended;
        Beep();
        return;
    }
    text.SetColumnWidth(table, 1, kObjectCellWidth);
    const auto captionFormat = [&text] {
        text.SetBold(false);
        text.SetUnderline(false);
        text.SetItalic(false);
        text.SetTextColor(kObjectColor);
    };
    captionFormat();
    const int start = text.SelectionStart();
    const std::string_view placeholder = plan::PlaceholderPictureName(currentObject_.Kind);
    const QString picture =
        QDir(context_.State.Env.DataFolder)
            .filePath(QString::fromLatin1(placeholder.data(), static_cast<qsizetype>(placeholder.size())));
    if (!placeholder.empty() && QFileInfo(picture).isFile()) {
        try {
            text.InsertPicture(picture, imageScaleX_, imageScaleY_);
        } catch (const Error&) {
            // Without its placeholder the object still has its table, caption and field.
        }
        captionFormat();
    }
    text.ReplaceSelection(QStringLiteral(" ") + caption);
    const int end = text.SelectionStart();
    text.Select(start, end - start);
    const int field = text.MakeField(QString::fromStdString(EncodeObjectDescriptor(currentObject_)));
    text.SetFieldEditable(field, false);
    objects_.SetField(table, field);
    // What the user types next is body text: the caret goes to the paragraph after the object,
    // with the format of the topic's text where the object went in, not the caption's: its
    // font, its colour (or none) and its paragraph spacing.
    text.SetSelectionStart(AfterObjectTable(table));
    ApplyTypingFormat(text, body);
    caretFixSuspended_ = suspended;
    ForgetUndoSteps();
    editor_->FocusText();
    context_.State.Window.EditorUndoBlocked = true;
}

// ---- Opening an object again

void PlanEditor::EditObject() {
    context_.State.Window.SkipEditorLostFocus = true;
    RichTextDocument& text = editor_->Document();
    if (text.TableAtCaret() > 0 && !editor_->IsReadOnly()) {
        ObjectDialog dialog(
            ObjectDialogLinks{text, currentObject_, objects_, fieldHoverPosition_, caretFixSuspended_,
                              context_.State.Env.ProgramFolder, context_.Svc.FileDialogs, context_.Svc.Messages,
                              [this](int id) { context_.Main.ShowHelp(id); }, context_.State.Env.SampleFolder},
            this);
        ShowObjectDialog(dialog);
        ForgetUndoSteps();
    }
    if (editor_->isVisible())
        editor_->FocusText();
    else if (guide_->isVisible())
        guide_->FocusText();
    context_.State.Window.EditorUndoBlocked = true;
}

// ---- Loading a topic

void PlanEditor::TableCreated(int* id) {
    if (id != nullptr) *id = objects_.TakeId();
}

void PlanEditor::NumberLoadedObjects() {
    const RichTextDocument& text = editor_->Document();
    for (int field : text.Fields()) {
        const int table = text.TableAt(text.FieldStart(field));
        if (table > 0 && objects_.FieldOf(table) == 0) objects_.SetField(table, field);
    }
}

void PlanEditor::ScaleTopicImages() {
    if (imageScaleX_ == 100 && imageScaleY_ == 100) return;
    RichTextDocument& text = editor_->Document();
    for (int picture = text.NextPicture(0); picture != 0; picture = text.NextPicture(picture)) {
        text.SetPictureScale(picture, imageScaleX_, imageScaleY_);
    }
}

void PlanEditor::SkipLeadingObject() {
    if (!editor_->isVisible()) return;
    const bool suspended = std::exchange(caretFixSuspended_, true);
    RichTextDocument& text = editor_->Document();
    editor_->FocusText();
    text.SetSelectionStart(0);
    // A text that opens with an object has its table's boundary at position 0.
    const int table = text.TableAtCaret() > 0 ? text.TableAtCaret() : text.TableAt(1);
    if (table > 0 && text.CellStart(table, 1, 1) <= 1) text.SetSelectionStart(AfterObjectTable(table));
    caretFixSuspended_ = suspended;
}

// The first position of the paragraph that follows an object's table (its cell's end and the
// table's own end come before it).
int PlanEditor::AfterObjectTable(int table) const {
    const RichTextDocument& text = editor_->Document();
    return std::min(text.CellStart(table, 1, 1) + text.CellLength(table, 1, 1) + 1, text.Length());
}

// ---- Example text

void PlanEditor::InsertExample() {
    const plan::NodeRef topic = outline_.TopicOf(Selected());
    if (!topic.Valid() || currentTopicKey_.isEmpty() || editor_->IsReadOnly()) return;
    const std::string name = plan::GuideTextName(outline_.Node(topic).Key, false);
    const std::optional<std::filesystem::path> file =
        name.empty() ? std::nullopt : plan::FindTextFile(context_.State.Env.TextFolder.toStdString(), name);
    if (!file) return;
    RichTextDocument& text = editor_->Document();
    {
        const UpdateLock lock(*editor_);
        const QString fontName = text.FontName();
        const double fontSize = text.FontSize();
        text.SetSelectionLength(0);
        if (text.SelectionStart() > 0) text.ReplaceSelection(QStringLiteral("\n"));
        const int from = text.SelectionStart();
        try {
            text.InsertFile(QString::fromStdString(file->string()));
        } catch (const Error& e) {
            context_.Svc.Messages.Show(QString::fromUtf8(e.what()), MessageIcon::Warning);
            return;
        }
        const int to = text.SelectionStart();
        const int length = text.SelectionLength();
        text.Select(from, to - from);
        text.SetFontName(fontName);
        text.SetFontSize(fontSize);
        text.SetTextColor(Qt::black);
        // On each paragraph's own indents, so that a list keeps its marks and its hanging indent.
        text.AddIndents(30, 30);
        text.Select(to, length);
    }
    QCoreApplication::processEvents();
    context_.State.Window.EditorUndoBlocked = true;
    guide_->FocusText();
    editor_->FocusText();
}

}  // namespace cindral
