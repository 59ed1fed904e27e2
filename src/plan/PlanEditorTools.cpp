#include "plan/PlanEditor.h"

#include "plan/tools/PlanToolWindows.h"
#include "plan/tools/WaitForTopic.h"
#include "platform/forms/MainFrame.h"
#include "platform/richtext/RichTextPane.h"

#include <utility>

namespace cindral {

namespace {

// The editor as the find and spelling dialogs walk it.
class EditorWalkHost final : public TopicWalkHost {
public:
    explicit EditorWalkHost(PlanEditor& editor) : editor_(editor) {}

    RichTextDocument& EditorDocument() override { return editor_.Editor()->Document(); }
    QString SelectedKey() const override { return editor_.SelectedKey(); }
    QString WalkStartKey() const override {
        const plan::PlanOutline& outline = editor_.Model();
        const plan::NodeRef topic = outline.TopicOf(outline.Find(editor_.SelectedKey().toStdString()));
        return topic.Valid() ? QString::fromStdString(outline.Node(topic).Key) : editor_.SelectedKey();
    }
    // The next topic is selected and shown at once, without waiting for the select timer.
    void NextTopic() override {
        editor_.NextButton_Click();
        editor_.ShowSelectedTopic();
    }
    bool TopicShown() const override { return editor_.TopicSwitchDone(); }
    void ClearTopicShown() override { editor_.ClearTopicSwitchDone(); }
    void SetSpellCheckPending(bool pending) override { editor_.SetShownTopicSpellPending(pending); }

private:
    PlanEditor& editor_;
};

}  // namespace

// The dialogs move the editor's selection themselves: meanwhile the editor leaves its caret
// where they put it (EditorSelectionLock).
void PlanEditor::FindText() {
    if (!sources_.Tools || currentTopicKey_.isEmpty()) return;
    const bool wasLocked = std::exchange(caretFixSuspended_, true);
    EditorWalkHost host(*this);
    sources_.Tools->FindText(host, context_.Main.Widget());
    caretFixSuspended_ = wasLocked;
}

void PlanEditor::SpellCheck() {
    if (!sources_.Tools || currentTopicKey_.isEmpty()) return;
    const bool wasLocked = std::exchange(caretFixSuspended_, true);
    EditorWalkHost host(*this);
    sources_.Tools->SpellCheck(host, context_.Main.Widget());
    caretFixSuspended_ = wasLocked;
    if (editor_->isVisible()) editor_->FocusText();
}

void PlanEditor::SetShownTopicSpellPending(bool pending) {
    const plan::NodeRef shown = outline_.Find(currentTopicKey_.toStdString());
    if (!outline_.Contains(shown)) return;
    std::string& tag = outline_.Node(shown).Tag;
    if (tag.size() < 5) tag.resize(5, '0');
    tag[1] = pending ? '1' : '0';
}

}  // namespace cindral
