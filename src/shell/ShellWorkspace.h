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
    // The plan editor window, when it is loaded and is one (it implements PlanEditorLink).
    PlanEditorLink* LoadedPlanEditor() override;

    // Set by the subsystems that own them: the engine's results and the main window's caption.
    std::function<void()> OnClearComputedResults;
    std::function<void()> OnUpdateMainCaption;

private:
    MainWindow& main_;
    TempFolderService& temp_;
};

}  // namespace cindral
