#pragma once

#include "model/Outline.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cindral::plan {

// A place in the outline: a section (Topic -1) or one of its topics, by index.
struct NodeRef {
    int Section = -1;
    int Topic = -1;

    bool Valid() const { return Section >= 0; }
    bool IsSection() const { return Valid() && Topic < 0; }
    bool IsTopic() const { return Valid() && Topic >= 0; }
    bool operator==(const NodeRef&) const = default;
};

// The number of an outline key (the digits after its first character); -1 when there are none.
long OutlineKeyNumber(std::string_view key);
// A section's key begins with an upper-case "R".
bool IsSectionKey(std::string_view key);
// A topic the user added: its key number is 1000 or more. Only those have no guide texts and
// may be removed.
bool IsUserTopicKey(std::string_view key);

// The topic a stored outline marks as shown (image 4), else its first topic; "" when it has no
// topic at all.
std::string SavedCurrentTopic(const std::vector<OutlineSection>& sections);

// The plan document's outline: sections in document order, each with its topics, and the two
// key counters that hand out the keys of new nodes. Every lookup goes by key or by place, never
// by title (titles repeat).
class PlanOutline {
public:
    // The outline of a new plan: R1 to R10 and I2 to I52, all tagged "10000", sections
    // collapsed, no topic shown yet; the counters then stand at 10 and 1000.
    static PlanOutline Default();
    // An outline read from a plan file, images and tags as stored except that topics get image
    // 3 (the editor then shows the saved current topic). The counters continue from the
    // highest numbers read, topics at 1000 at least.
    static PlanOutline FromSections(std::vector<OutlineSection> sections);

    // The next key of a kind: "R" a section, "S" a topic ("I" and the number); any other kind
    // gives "" and changes nothing.
    std::string NextOutlineKey(std::string_view kind);
    long SectionKeyCount() const { return sectionKeyCount_; }
    long TopicKeyCount() const { return topicKeyCount_; }

    const std::vector<OutlineSection>& Sections() const { return sections_; }
    int SectionCount() const { return static_cast<int>(sections_.size()); }
    int TopicCount(int section) const;
    const OutlineNode& Node(NodeRef ref) const;
    OutlineNode& Node(NodeRef ref);
    bool Contains(NodeRef ref) const;
    NodeRef Find(std::string_view key) const;
    // The topic a node stands for: itself, or a section's first topic (invalid when it has none).
    NodeRef TopicOf(NodeRef ref) const;
    // The topic with image 4, the one in the editor; invalid when none is shown.
    NodeRef ShownTopic() const;
    // Moves image 4 to a topic (the topic that had it gets 3 again).
    void MarkShown(NodeRef topic);
    // The title a section and its topic give the pane caption: " Section - Topic".
    std::string PaneCaption(NodeRef topic) const;

    // Node flags of a selection.
    bool IsFirstTopic(NodeRef ref) const { return ref.IsTopic() && ref.Topic == 0; }
    bool IsLastTopic(NodeRef ref) const { return ref.IsTopic() && ref.Topic == TopicCount(ref.Section) - 1; }
    // A section is user-added when its first topic is.
    bool IsUserAdded(NodeRef ref) const;

    // Inserts nodes; each returns the place of the new node.
    NodeRef InsertSectionAfter(int section, OutlineNode node);
    NodeRef InsertTopicAfter(NodeRef after, OutlineNode node);
    // Removes a topic, or a section with all its topics; returns the keys of the topics removed.
    std::vector<std::string> Remove(NodeRef ref);

private:
    std::vector<OutlineSection> sections_;
    long sectionKeyCount_ = 0;
    long topicKeyCount_ = 0;
};

}  // namespace cindral::plan
