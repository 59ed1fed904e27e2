#pragma once

#include "model/Outline.h"
#include "model/Workspace.h"

#include <vector>

namespace cindral {

class MessageService;
class PlanFiles;
struct PlanState;
class TempFolder;

// The open plan's outline as its file holds it, for the binding of a run that makes no plan
// editor (a run nobody sees). It stands in for the editor: "storing the shown text" reads the
// outline block and writes every topic's text into its topic file, as the editor does when it
// loads; the outline is the block's, or the default outline for a plan without one (whose
// appendix and title page texts are then cleared, as the editor clears them). A damaged block
// or a topic file that cannot be written is reported as the editor reports it.
class StoredPlanOutline final : public PlanEditorLink {
public:
    StoredPlanOutline(const PlanFiles& files, const TempFolder& temp, PlanState& plan, MessageService& messages)
        : files_(files), temp_(temp), plan_(plan), messages_(messages) {}

    void SaveCurrentRTF() override;
    std::vector<OutlineSection> Outline() const override { return sections_; }

private:
    const PlanFiles& files_;
    const TempFolder& temp_;
    PlanState& plan_;
    MessageService& messages_;
    std::vector<OutlineSection> sections_;
};

}  // namespace cindral
