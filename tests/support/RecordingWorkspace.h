#pragma once

#include "model/Workspace.h"

#include <functional>
#include <string>
#include <vector>

namespace cindral::testing {

// A plan editor that keeps its outline in a plain list and counts the saves it was asked for.
class RecordingPlanEditor : public PlanEditorLink {
public:
    std::vector<OutlineSection> Sections;
    int SaveCurrentRtfCalls = 0;
    std::function<void()> OnSaveCurrentRTF;

    void SaveCurrentRTF() override;
    std::vector<OutlineSection> Outline() const override { return Sections; }
};

// A workspace that records the names of the operations called, in order, and runs an optional
// hook for each (a test can make a closing page write into the plan, or load the editor).
// CloseWorkSpace unloads the editor; loading it is left to OnBringItAllBack.
class RecordingWorkspace : public Workspace {
public:
    std::vector<std::string> Calls;
    RecordingPlanEditor Editor;
    bool EditorLoaded = false;

    std::function<void()> OnCommitPendingEdits;
    std::function<void()> OnUpdatePlanFormInfo;
    std::function<void()> OnCloseWorkSpace;
    std::function<void()> OnBringItAllBack;
    std::function<void()> OnDeleteTempFiles;

    void CommitPendingEdits() override { Record("CommitPendingEdits", OnCommitPendingEdits); }
    void UpdatePlanFormInfo() override { Record("UpdatePlanFormInfo", OnUpdatePlanFormInfo); }
    void CloseWorkSpace() override;
    void BringItAllBack() override { Record("BringItAllBack", OnBringItAllBack); }
    void DeleteTempFiles() override { Record("DeleteTempFiles", OnDeleteTempFiles); }
    void ClearComputedResults() override { Record("ClearComputedResults", nullptr); }
    void HideSheetToolbars() override { Record("HideSheetToolbars", nullptr); }
    void UpdateMainCaption() override { Record("UpdateMainCaption", nullptr); }
    PlanEditorLink* LoadedPlanEditor() override { return EditorLoaded ? &Editor : nullptr; }
    // The countries the plans read were opened under, in order.
    std::vector<std::string> Countries;
    void UsePlanCountry(const std::string& countryCode) override { Countries.push_back(countryCode); }

    // How often an operation was called.
    int Count(const std::string& name) const;

private:
    void Record(const char* name, const std::function<void()>& hook);
};

}  // namespace cindral::testing
