#pragma once

#include "model/DefaultOutline.h"
#include "model/Workspace.h"

#include <utility>
#include <vector>

namespace cindral::samples {

// The workspace of the sample plan tool: there are no windows, and the plan editor stands for a
// fresh plan document, the default outline (or the one given) without any text of its own.
// Saving through it writes all three blocks of a plan file, so the sample keeps its title page
// lines.
class SampleWorkspace final : public Workspace, private PlanEditorLink {
public:
    explicit SampleWorkspace(std::vector<OutlineSection> outline = DefaultOutline()) : outline_(std::move(outline)) {}

    void CommitPendingEdits() override {}
    void UpdatePlanFormInfo() override {}
    void CloseWorkSpace() override {}
    void BringItAllBack() override {}
    void DeleteTempFiles() override {}
    void ClearComputedResults() override {}
    void HideSheetToolbars() override {}
    void UpdateMainCaption() override {}
    PlanEditorLink* LoadedPlanEditor() override { return this; }

private:
    void SaveCurrentRTF() override {}
    std::vector<OutlineSection> Outline() const override { return outline_; }

    std::vector<OutlineSection> outline_;
};

}  // namespace cindral::samples
