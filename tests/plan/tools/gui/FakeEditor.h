#pragma once

// The plan editor as the find and spelling dialogs see it: a few topics in outline order, one
// shown in a real document, the Next walk showing the next topic a moment later (as the
// editor's select timer does) and the spell-check marks recorded per topic.
#include "plan/tools/WaitForTopic.h"
#include "platform/richtext/RichTextDocument.h"

#include <QTimer>

#include <map>
#include <vector>

namespace cindral::testing {

class FakeEditor final : public TopicWalkHost {
public:
    // Topics "I1", "I2", ... with these texts; the first one shown.
    explicit FakeEditor(std::vector<QString> texts) : texts_(std::move(texts)) {
        for (std::size_t i = 0; i < texts_.size(); ++i) keys_.push_back(QStringLiteral("I%1").arg(i + 1));
        document.SetText(texts_[0]);
        QObject::connect(&document, &RichTextDocument::TextChanged, [this] {
            if (!loading_) pending[keys_[shown_]] = true;
        });
    }

    RichTextDocument& EditorDocument() override { return document; }
    QString SelectedKey() const override { return keys_[selected_]; }
    QString WalkStartKey() const override { return keys_[selected_]; }
    void NextTopic() override {
        ++nextClicks;
        selected_ = (selected_ + 1) % keys_.size();
        if (selected_ == shown_) return;  // nothing to show: the editor never reports
        QTimer::singleShot(20, &timerOwner_, [this] { Show(selected_); });
    }
    bool TopicShown() const override { return topicShown_; }
    void ClearTopicShown() override { topicShown_ = false; }
    void SetSpellCheckPending(bool on) override { pending[keys_[shown_]] = on; }

    // The text of a topic (the shown one as the document holds it).
    QString TextOf(std::size_t topic) const { return topic == shown_ ? document.Text() : texts_[topic]; }
    std::size_t Shown() const { return shown_; }

    RichTextDocument document;
    std::map<QString, bool> pending;
    int nextClicks = 0;

private:
    void Show(std::size_t topic) {
        texts_[shown_] = document.Text();
        loading_ = true;
        document.SetText(texts_[topic]);
        loading_ = false;
        shown_ = topic;
        topicShown_ = true;
    }

    QObject timerOwner_;  // a show still pending ends with the editor
    std::vector<QString> texts_;
    std::vector<QString> keys_;
    std::size_t shown_ = 0;
    std::size_t selected_ = 0;
    bool topicShown_ = false;
    bool loading_ = false;
};

}  // namespace cindral::testing
