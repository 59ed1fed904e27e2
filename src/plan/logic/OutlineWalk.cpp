/*
 * Turns a Previous or Next press on the selected node into a WalkStep that the editor carries out,
 * and reports whether Next is enabled. Any target outside the outline comes back as Stay.
 */
#include "plan/logic/OutlineWalk.h"

namespace cindral::plan {

namespace {

WalkStep SelectStep(const PlanOutline& outline, NodeRef target, bool hourglass) {
    // A target past the end yields Stay, so Next from a last section with one topic does nothing.
    if (!outline.Contains(target)) return {};
    return {WalkStep::Select, target, hourglass};
}

}  // namespace

WalkStep NextStep(const PlanOutline& outline, NodeRef selected) {
    if (!outline.Contains(selected)) return {};
    const int last = outline.SectionCount() - 1;
    if (selected.IsTopic()) {
        // Wrapping to the first topic and crossing to the next section show no wait cursor; moves
        // within a section do.
        if (selected.Section == last && outline.IsLastTopic(selected)) return SelectStep(outline, {0, 0}, false);
        if (!outline.IsLastTopic(selected)) return SelectStep(outline, {selected.Section, selected.Topic + 1}, true);
        return SelectStep(outline, {selected.Section + 1, 0}, false);
    }
    if (outline.TopicCount(selected.Section) > 1) return SelectStep(outline, {selected.Section, 1}, true);
    return SelectStep(outline, {selected.Section + 1, 0}, true);
}

WalkStep PreviousStep(const PlanOutline& outline, NodeRef selected, bool onFirstTopic) {
    // Checked before the selection, so this works even when no node is valid.
    if (onFirstTopic) return {WalkStep::ShowIntroduction, {}, false};
    if (!outline.Contains(selected)) return {};
    if (selected.Section == 0 && (selected.IsSection() || selected.Topic == 0)) return {WalkStep::Beep, {}, false};
    if (selected.IsTopic() && selected.Topic > 0)
        return SelectStep(outline, {selected.Section, selected.Topic - 1}, true);
    const int previous = selected.Section - 1;
    const NodeRef lastTopic{previous, outline.TopicCount(previous) - 1};
    // The wait cursor shows only when the move starts from a section node.
    return SelectStep(outline, lastTopic, selected.IsSection());
}

bool AtOutlineStart(const PlanOutline& outline, NodeRef selected) {
    if (!outline.Contains(selected)) return false;
    return selected.Section == 0 && (selected.IsSection() || selected.Topic == 0);
}

bool NextEnabled(const PlanOutline& outline, NodeRef selected) {
    // With no selection, or with a section selected, Next stays enabled.
    if (!outline.Contains(selected) || !selected.IsTopic()) return true;
    return !(selected.Section == outline.SectionCount() - 1 && outline.IsLastTopic(selected));
}

}  // namespace cindral::plan
