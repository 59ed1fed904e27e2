// The plan editor's topics: showing one, storing the shown one, the guide and example pane.
#include "plan/PlanEditor.h"

#include "model/Error.h"
#include "model/FileNames.h"
#include "model/TempFolder.h"
#include "plan/logic/GuideTexts.h"
#include "plan/logic/PlanOutline.h"
#include "platform/forms/AppState.h"
#include "platform/forms/MainFrame.h"
#include "platform/forms/MainMenus.h"
#include "platform/forms/ScopeGuard.h"
#include "platform/forms/UpdateLock.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/richtext/RichTextPane.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

namespace cindral {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The example texts are shown in dark red, the guide texts in black.
const QColor kExampleColor(128, 0, 0);

// An empty pane in plain text, in the pane's own text colour.
void ClearPane(RichTextPane& pane) {
    RichTextDocument& text = pane.Document();
    text.SetText(QString());
    text.SetBold(false);
    text.SetItalic(false);
    text.SetUnderline(false);
    text.ClearTextColor();
}

}  // namespace

QString PlanEditor::TopicPath(const QString& key) const {
    if (sources_.Temp != nullptr) return QString::fromStdString(sources_.Temp->TopicFile(key.toStdString()).string());
    return QDir(context_.State.Env.TempFolder).filePath(QString::fromStdString(TopicFileName(key.toStdString())));
}

// ---- The select timer

void PlanEditor::SelectTimerTick() {
    const ChildWindow* active = context_.Main.Windows().ActiveWindow();
    if (active != this || !isVisible()) return;
    selectTimer_->stop();
    ShowSelectedTopic();
    tree_->unsetCursor();
    selectTimer_->start();
}

void PlanEditor::ShowSelectedTopic() {
    const plan::NodeRef topic = outline_.TopicOf(Selected());
    if (topic.Valid() && outline_.Node(topic).Image != TopicShownImage) ShowTopic(FromUtf8(outline_.Node(topic).Key));
}

// ---- Showing a topic

void PlanEditor::ShowTopic(const QString& key) {
    UpdateNavButtons();
    if (topicLoading_) {
        // Carried out when the running switch ends; the latest request wins.
        pendingTopicKey_ = key;
        return;
    }
    QString next = key;
    while (!next.isEmpty()) {
        pendingTopicKey_.clear();
        SwitchTopic(next);
        next = pendingTopicKey_;
    }
}

void PlanEditor::SwitchTopic(const QString& key) {
    topicLoading_ = true;
    ScopeGuard done([this] {
        topicLoading_ = false;
        topicSwitchDone_ = true;
    });
    const plan::NodeRef topic = outline_.Find(key.toStdString());
    if (!topic.IsTopic() || outline_.Node(topic).Image == TopicShownImage) return;

    // The text of the topic being left goes to its file first; when that fails the editor
    // stays on it, so that nothing typed is lost.
    try {
        SaveCurrentRTF();
    } catch (const Error& e) {
        context_.Svc.Messages.Show(QString::fromUtf8(e.what()), MessageIcon::Warning);
        return;
    }
    SetImage(outline_.ShownTopic(), TopicImage);
    SetImage(topic, TopicShownImage);
    UpdatePaneCaption();
    {
        const UpdateLock lock(*this);
        const bool loaded = LoadTopicText(key);
        NumberLoadedObjects();
        ScaleTopicImages();
        // A topic whose text could not be read is not made current: its file stays as it is.
        currentTopicKey_ = loaded ? key : QString();
        editor_->SetReadOnly(!loaded);
        const bool userTopic = plan::IsUserTopicKey(key.toStdString());
        if (QAction* example = context_.Main.Menus().Item(QStringLiteral("Edit_Insert_ExampleText"))) {
            example->setEnabled(!userTopic);
        }
        FillGuidePane(key);
        // Change notices of the loading arrive here, while the switch still runs.
        QCoreApplication::processEvents();
        editorChanged_ = false;
    }
    context_.State.Window.EditorUndoBlocked = true;
    if (focusOutlineAfterLoad_) {
        if (tree_->isVisible()) tree_->setFocus(Qt::OtherFocusReason);
    } else {
        SkipLeadingObject();
    }
    focusOutlineAfterLoad_ = false;
}

bool PlanEditor::LoadTopicText(const QString& key) {
    ClearPane(*editor_);
    // The tables read in are numbered from 11 on (TableCreated).
    objects_.Restart();
    const QString path = TopicPath(key);
    if (!QFile::exists(path)) {
        // A topic without text yet, built-in or added: it starts in the plan's body format.
        ApplyBodyFormat();
        return true;
    }
    try {
        editor_->Document().Load(path);
        return true;
    } catch (const Error& e) {
        ClearPane(*editor_);
        context_.Svc.Messages.Show(QString::fromUtf8(e.what()), MessageIcon::Warning);
        return false;
    }
}

void PlanEditor::SaveCurrentRTF() {
    // A text not changed since it was loaded or stored is in its file already.
    if (currentTopicKey_.isEmpty() || !editorChanged_) return;
    const QString path = TopicPath(currentTopicKey_);
    if (editor_->Document().Length() > 0) {
        editor_->Document().Save(path);
    } else {
        QFile::remove(path);
    }
    editorChanged_ = false;
}

// ---- The guide and example pane

void PlanEditor::FillGuidePane(const QString& key) {
    const bool guide = context_.State.Session.GuideTabSelected;
    RichTextDocument& text = guide_->Document();
    const std::string name = plan::GuideTextName(key.toStdString(), guide);
    if (name.empty()) {
        ClearPane(*guide_);
        text.SetFontSize(9);
        text.SetText(guide ? QStringLiteral("No guide text available for this topic.")
                           : QStringLiteral("No example text available for this topic."));
    } else {
        const QString folder = context_.State.Env.TextFolder;
        const std::optional<std::filesystem::path> file = plan::FindTextFile(folder.toStdString(), name);
        bool shown = false;
        if (file) {
            try {
                text.Load(QString::fromStdString(file->string()));
                shown = true;
            } catch (const Error&) {
                shown = false;
            }
        }
        if (!shown) {
            ClearPane(*guide_);
            text.SetText(QDir(folder).filePath(FromUtf8(name)) + QStringLiteral(" not found..."));
        }
        const QString sign = context_.State.Env.CurrencySign;
        if (shown && sign != QLatin1String("$")) {
            for (int p = text.Find(QStringLiteral("$"), 0); p != -1; p = text.Find(QStringLiteral("$"), p + 1)) {
                text.Select(p, 1);
                text.ReplaceSelection(sign);
            }
        }
    }
    // The pane's text colour: text coloured by the file (a guide's headings) keeps its colour.
    guide_->SetDefaultTextColor(guide ? QColor(Qt::black) : kExampleColor);
    guide_->SetScrollBarMode(guide_->TextHeight() < guide_->ViewHeight() ? ScrollBarMode::None
                                                                         : ScrollBarMode::Vertical);
}

void PlanEditor::GuideTabClicked(int index) {
    if (!tabs_->isVisible() || index < 0) return;
    const bool guide = tabs_->tabData(index).toString() == QLatin1String("GUIDE");
    if (guide == context_.State.Session.GuideTabSelected) return;
    context_.State.Session.GuideTabSelected = guide;
    const plan::NodeRef topic = outline_.TopicOf(Selected());
    const UpdateLock lock(*guide_);
    FillGuidePane(topic.Valid() ? FromUtf8(outline_.Node(topic).Key) : currentTopicKey_);
    if (guide_->isVisible()) guide_->FocusText();
}

void PlanEditor::CaptionPanelPressed(Qt::MouseButton button) {
    // Every third press on the caption panel, when it is a right click, names the file the
    // guide pane shows.
    if (++captionPresses_ < 3) return;
    captionPresses_ = 0;
    if (button != Qt::RightButton) return;
    const plan::NodeRef topic = outline_.TopicOf(Selected());
    const std::string name =
        topic.Valid() ? plan::GuideTextName(outline_.Node(topic).Key, context_.State.Session.GuideTabSelected)
                      : std::string();
    const std::optional<std::filesystem::path> file =
        name.empty() ? std::nullopt : plan::FindTextFile(context_.State.Env.TextFolder.toStdString(), name);
    context_.Svc.Messages.Show(
        file ? QString::fromStdString(file->filename().string()) : QStringLiteral("File Not Found"),
        MessageIcon::Information, QStringLiteral("Text is from file..."));
}

void PlanEditor::UpdatePaneCaption() {
    const plan::NodeRef shown = outline_.ShownTopic();
    if (!shown.Valid()) return;
    paneCaption_ = FromUtf8(outline_.PaneCaption(shown));
    FitPaneCaption();
}

// ---- The editor's own events

void PlanEditor::EditorTextChanged() {
    context_.State.Window.EditorUndoBlocked = false;
    if (topicLoading_ || currentTopicKey_.isEmpty()) return;
    editorChanged_ = true;
    context_.State.Plan().PlanChanged = true;
    // The mark goes to the topic whose text changed, also while its section is selected.
    SetShownTopicSpellPending(true);
}

void PlanEditor::UpdateFormatButtons() {
    if (!toolbar_->isVisible()) return;
    const RichTextDocument& text = editor_->Document();
    for (QAction* action : toolbar_->actions()) {
        const QString key = action->data().toString();
        if (key == QLatin1String("BOLD")) action->setChecked(text.Bold());
        if (key == QLatin1String("ITALIC")) action->setChecked(text.Italic());
        if (key == QLatin1String("UNDERLINE")) action->setChecked(text.Underline());
    }
}

}  // namespace cindral
