#pragma once

#include "plan/logic/PlanOutline.h"

#include <string>

namespace cindral::plan {

// Adding and removing outline items, as plain decisions the editor window carries out with its
// tree, its messages and its topic files.

// What AddOutlineItem made: the node to select (and whose title the user edits next) and the
// topic to show.
struct AddedItem {
    NodeRef Selected;
    NodeRef Shown;
};

// Adds after the selected node: after a section a "New Section" with its first topic
// "Introduction", after a topic a "New Topic" in the same section. New nodes get keys from the
// counters, image 1 (section) or 3 (topic) and the tag "10000". Nothing happens (invalid
// result) without a selection.
AddedItem AddOutlineItem(PlanOutline& outline, NodeRef selected);

// Why a removal does not go ahead.
enum class RemoveRefusal {
    None,          // it may be removed, after the user confirms
    FirstTopic,    // the first topic of a section: silently refused
    NotUserAdded,  // a built-in item: "Please Note..."
    LastSection,   // the only section left
};
RemoveRefusal CheckRemoval(const PlanOutline& outline, NodeRef selected);

// The texts of the refusal boxes and of the confirmation question.
struct RemovalMessage {
    std::string Title;  // "" for the program's own title
    std::string Text;
};
RemovalMessage RefusalMessage(NodeRef selected, RemoveRefusal refusal);
RemovalMessage ConfirmationMessage(const PlanOutline& outline, NodeRef selected);

// The node to show once the selected one is gone, chosen before the removal: the next sibling
// when it is a topic; else the previous sibling (a section gives its last topic); for the first
// section the first topic of the next one. Given by key, as places change with the removal.
std::string NodeAfterRemoval(const PlanOutline& outline, NodeRef selected);

}  // namespace cindral::plan
