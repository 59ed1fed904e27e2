#pragma once

#include "model/Workspace.h"

#include <functional>

namespace cindral {

class MainWindow;
class TempFolderService;

// The workspace the plan files work with: the main window and its child windows.
class ShellWorkspace final : public Workspace {
public:
    ShellWorkspace(MainWindow& main, TempFolderService& temp) : main_(main), temp_(temp) {}

    void CommitPendingEdits() override;
    void UpdatePlanFormInfo() override;
    void CloseWorkSpace() override;
    void BringItAllBack() override;
    void DeleteTempFiles() override;
    void ClearComputedResults() override;
    void HideSheetToolbars() override;
    void UpdateMainCaption() override;
    void UsePlanCountry(const std::string& countryCode) override;
    // The plan editor window, when it is loaded and is one (it implements PlanEditorLink).
    PlanEditorLink* LoadedPlanEditor() override;

    // Set by the subsystems that own them: the engine's results, the main window's caption and
    // the run's country.
    std::function<void()> OnClearComputedResults;
    std::function<void()> OnUpdateMainCaption;
    std::function<void(const std::string&)> OnUsePlanCountry;

private:
    MainWindow& main_;
    TempFolderService& temp_;
};

}  // namespace cindral
