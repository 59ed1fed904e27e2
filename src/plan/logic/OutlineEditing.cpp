/*
 * Works out the effects of adding and removing outline items. AddOutlineItem changes the
 * PlanOutline itself. The removal functions only check, word the messages and pick the next node,
 * and the caller does the removal. The caller runs CheckRemoval, shows RefusalMessage or
 * ConfirmationMessage, and takes NodeAfterRemoval before it removes anything.
 */
#include "plan/logic/OutlineEditing.h"

#include "model/PlanChunk.h"

namespace cindral::plan {

namespace {

OutlineNode NewNode(std::string key, std::string title, Long image) {
    // Every new node, section or topic, gets the same default tag.
    return OutlineNode{std::move(key), std::move(title), image, DefaultSectionTag()};
}

}  // namespace

AddedItem AddOutlineItem(PlanOutline& outline, NodeRef selected) {
    if (!outline.Contains(selected)) return {};
    if (selected.IsSection()) {
        // Section keys come from NextOutlineKey("R") and topic keys from NextOutlineKey("S").
        std::string sectionKey = outline.NextOutlineKey("R");
        const NodeRef section = outline.InsertSectionAfter(
            selected.Section, NewNode(std::move(sectionKey), "New Section", SectionCollapsedImage));
        // Topic -1 refers to the new section itself, so "Introduction" becomes its first topic.
        const NodeRef topic = outline.InsertTopicAfter(
            NodeRef{section.Section, -1}, NewNode(outline.NextOutlineKey("S"), "Introduction", TopicImage));
        return {section, topic};
    }
    const NodeRef topic =
        outline.InsertTopicAfter(selected, NewNode(outline.NextOutlineKey("S"), "New Topic", TopicImage));
    return {topic, topic};
}

RemoveRefusal CheckRemoval(const PlanOutline& outline, NodeRef selected) {
    // Because of this order, a missing selection or a first topic is refused silently before the
    // user-added test. A section may be removed only while another one remains.
    if (!outline.Contains(selected) || outline.IsFirstTopic(selected)) return RemoveRefusal::FirstTopic;
    if (!outline.IsUserAdded(selected)) return RemoveRefusal::NotUserAdded;
    if (selected.IsSection() && outline.SectionCount() < 2) return RemoveRefusal::LastSection;
    return RemoveRefusal::None;
}

RemovalMessage RefusalMessage(NodeRef selected, RemoveRefusal refusal) {
    const bool section = selected.IsSection();
    switch (refusal) {
        case RemoveRefusal::NotUserAdded:
            return {"Please Note...",
                    section ? "Only user-added sections may be removed. You can exclude this section from your final "
                              "business plan later when you select Plan printing options."
                            : "Only user-added topics may be removed. You can exclude this topic from your final "
                              "business plan later when you select Plan printing options."};
        case RemoveRefusal::LastSection:
            return {"", "Cannot remove.  Plan must contain, at least, one section."};
        // None and FirstTopic give an empty message, because neither shows a box.
        default:
            return {};
    }
}

RemovalMessage ConfirmationMessage(const PlanOutline& outline, NodeRef selected) {
    // Expects a valid selection, since it reads the node without a Contains check.
    const std::string& title = outline.Node(selected).Text;
    if (selected.IsSection()) {
        return {"Delete Section?", "Are you sure you want to permanently remove the section, " + title +
                                       ", and all of its topics from the outline?"};
    }
    return {"Delete Topic?", "Are you sure you want to permanently remove the topic, " + title + ", from the outline?"};
}

std::string NodeAfterRemoval(const PlanOutline& outline, NodeRef selected) {
    if (!outline.Contains(selected)) return {};
    if (selected.IsTopic()) {
        // A removable topic is never a section's first, so it has a previous sibling.
        const bool hasNext = selected.Topic + 1 < outline.TopicCount(selected.Section);
        // Removing topic 1 of 3 shows topic 2; removing topic 2, the last one, shows topic 1.
        return outline.Node({selected.Section, hasNext ? selected.Topic + 1 : selected.Topic - 1}).Key;
    }
    if (selected.Section > 0) {
        const int previous = selected.Section - 1;
        const int topics = outline.TopicCount(previous);
        // A previous section with no topics is shown itself.
        return outline.Node(topics > 0 ? NodeRef{previous, topics - 1} : NodeRef{previous, -1}).Key;
    }
    const NodeRef next = outline.TopicOf({selected.Section + 1, -1});
    // With no next section the result is "".
    return next.Valid() ? outline.Node(next).Key : std::string();
}

}  // namespace cindral::plan
