/*
 * Stands in for the plan editor: each save reloads the outline block from the plan file and keeps
 * its sections, or the default outline's sections when no block loads.
 */
#include "shell/StoredPlanOutline.h"

#include "model/OutlineBlock.h"
#include "model/PlanFile.h"
#include "plan/PlanEditor.h"
#include "plan/logic/PlanOutline.h"

#include <optional>

namespace cindral {

void StoredPlanOutline::SaveCurrentRTF() {
    const PlanEditorSources sources{[this] { return files_.ReadOutlineBlock(); }, &temp_, nullptr};
    std::optional<OutlineBlock> block = LoadStoredOutline(sources, plan_, messages_);
    sections_ = block ? plan::PlanOutline::FromSections(std::move(block->Sections)).Sections()
                      : plan::PlanOutline::Default().Sections();
}

}  // namespace cindral
