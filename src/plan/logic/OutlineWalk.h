#pragma once

#include "plan/logic/PlanOutline.h"

namespace cindral::plan {

// The Previous and Next walks through the topics and the state of the two buttons.

// One step of a walk.
struct WalkStep {
    enum Kind {
        Stay,              // nothing changes
        Select,            // Target becomes the selected node (and is made visible)
        Beep,              // Previous on the outline's start without the introduction
        ShowIntroduction,  // Previous on the first topic: back to the plan introduction
    };
    Kind What = Stay;
    NodeRef Target;
    bool Hourglass = false;  // the pointer shows the wait cursor until the topic is loaded
};

// Next: to the following topic of the section, from a section's last topic to the next
// section's first, from the plan's last topic to the plan's first (the wrap the topic walks of
// Find and the spelling check rely on); from a section to its second topic, or to the next
// section's first topic when it has only one.
WalkStep NextStep(const PlanOutline& outline, NodeRef selected);

// Previous: to the plan introduction when onFirstTopic (set by UpdateNavButtons); a beep on
// the outline's start otherwise; from a section or a section's first topic to the previous
// section's last topic; from any other topic to the one before it.
WalkStep PreviousStep(const PlanOutline& outline, NodeRef selected, bool onFirstTopic);

// The first section, or the first topic of the first section, is selected.
bool AtOutlineStart(const PlanOutline& outline, NodeRef selected);
// Next is disabled only on the last topic of the last section.
bool NextEnabled(const PlanOutline& outline, NodeRef selected);

}  // namespace cindral::plan
