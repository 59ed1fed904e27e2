/*
 * Passes the plan files' workspace requests on to the main window, the temporary folder service,
 * and callbacks set by other subsystems.
 */
#include "shell/ShellWorkspace.h"

#include "platform/forms/WindowNames.h"
#include "platform/services/TempFolderService.h"
#include "shell/MainWindow.h"

namespace cindral {

void ShellWorkspace::CommitPendingEdits() {
    cindral::CommitPendingEdits(main_.Windows());
}

void ShellWorkspace::UpdatePlanFormInfo() {
    main_.UpdatePlanFormInfo();
}

void ShellWorkspace::CloseWorkSpace() {
    main_.CloseWorkSpace();
}

void ShellWorkspace::BringItAllBack() {
    main_.BringItAllBack();
}

void ShellWorkspace::DeleteTempFiles() {
    temp_.DeleteTempFiles();
}

// Each On... callback may be left empty, and the call then does nothing.
void ShellWorkspace::ClearComputedResults() {
    if (OnClearComputedResults) OnClearComputedResults();
}

void ShellWorkspace::HideSheetToolbars() {
    main_.SetWorksheetToolbarVisible(false);
    main_.SetYearToolbarVisible(false);
}

void ShellWorkspace::UpdateMainCaption() {
    if (OnUpdateMainCaption) OnUpdateMainCaption();
}

void ShellWorkspace::UsePlanCountry(const std::string& countryCode) {
    if (OnUsePlanCountry) OnUsePlanCountry(countryCode);
}

// Null when Find gives null, or gives a window that is not a PlanEditorLink.
PlanEditorLink* ShellWorkspace::LoadedPlanEditor() {
    return dynamic_cast<PlanEditorLink*>(main_.Windows().Find(WindowNames::PlanEditor));
}

}  // namespace cindral
