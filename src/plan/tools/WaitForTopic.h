#pragma once

#include "plan/tools/logic/FindSession.h"

#include <QString>

#include <functional>

namespace cindral {

class RichTextDocument;

// What the find and spelling dialogs need of the plan editor: its text, the outline's
// selection, the Next walk and the topic-shown flag, and the spell-check mark.
class TopicWalkHost {
public:
    virtual ~TopicWalkHost() = default;
    virtual RichTextDocument& EditorDocument() = 0;
    // The key of the node selected in the outline ("" when none).
    virtual QString SelectedKey() const = 0;
    // The topic a walk starts from: the selected topic, or the selected section's first topic.
    virtual QString WalkStartKey() const = 0;
    // Moves the outline's selection to the next topic in outline order (after the plan's last
    // topic, to its first); the editor shows it a moment later and then sets TopicShown.
    virtual void NextTopic() = 0;
    virtual bool TopicShown() const = 0;
    virtual void ClearTopicShown() = 0;
    // Character 2 of the tag of the topic the editor shows: "1" pending, "0" spell-checked.
    virtual void SetSpellCheckPending(bool pending) = 0;
};

// The longest a walk waits for the editor to show the next topic.
inline constexpr int kTopicWaitMilliseconds = 10000;

// One step of a walk: moves on to the next topic and, unless that is the start topic again
// (compared before waiting, so a plan of one topic ends at once), lets events run until the
// editor shows it, the walk is stopped or the wait runs out. True when back at the start.
bool WalkToNextTopic(TopicWalkHost& host, const QString& startKey, const std::function<bool()>& stopped,
                     int waitMilliseconds = kTopicWaitMilliseconds);

// The walk of the Find dialog over the editor.
class EditorTopicWalk final : public plan::TopicWalk {
public:
    EditorTopicWalk(TopicWalkHost& host, QString startKey, std::function<bool()> stopped)
        : host_(host), startKey_(std::move(startKey)), stopped_(std::move(stopped)) {}
    bool WalkToNextTopic() override { return cindral::WalkToNextTopic(host_, startKey_, stopped_); }

private:
    TopicWalkHost& host_;
    QString startKey_;
    std::function<bool()> stopped_;
};

}  // namespace cindral
