#include "shell/StoredPlanOutline.h"

#include "model/Error.h"
#include "model/OutlineBlock.h"
#include "model/PlanFile.h"
#include "plan/logic/PlanOutline.h"
#include "platform/services/MessageService.h"

#include <optional>

namespace cindral {

void StoredPlanOutline::SaveCurrentRTF() {
    std::optional<OutlineBlock> block;
    try {
        block = files_.ReadOutlineBlock();
    } catch (const Error& e) {
        messages_.Show(QString::fromUtf8(e.what()), MessageIcon::Warning);
        block.reset();
    }
    if (!block) {
        sections_ = plan::PlanOutline::Default().Sections();
        plan_.AppendixText.clear();
        plan_.TitlePageInfo.clear();
        return;
    }
    try {
        StoreTopicFiles(*block, temp_);
    } catch (const Error& e) {
        messages_.Show(QString::fromUtf8(e.what()), MessageIcon::Warning);
    }
    sections_ = plan::PlanOutline::FromSections(std::move(block->Sections)).Sections();
}

}  // namespace cindral
