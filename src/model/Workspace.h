#pragma once

#include "model/Outline.h"

#include <string>
#include <utility>
#include <vector>

namespace cindral {

// What the plan files ask of the plan editor while its window is loaded.
class PlanEditorLink {
public:
    virtual ~PlanEditorLink() = default;
    // Stores the text shown in the editor into its topic file (or deletes the file when the
    // editor is empty).
    virtual void SaveCurrentRTF() = 0;
    // The outline's sections with their topics, in outline order.
    virtual std::vector<OutlineSection> Outline() const = 0;
    // Sets the print flag (character 1 of the SectionTag) of the nodes named by key; the
    // other characters stay. Keys the outline does not hold are passed over.
    virtual void SetPrintFlags(const std::vector<std::pair<std::string, bool>>& flags) { (void)flags; }
};

// What the plan files ask of the workspace (the main window and its child windows). The shell
// implements it; the model never sees a window.
class Workspace {
public:
    virtual ~Workspace() = default;

    // Lets the window being edited store what it shows into the plan (a sheet its grid).
    virtual void CommitPendingEdits() = 0;
    // Records the shown section, report or chart window, variants and year view in the plan.
    virtual void UpdatePlanFormInfo() = 0;
    // Unloads every child window (a page that unloads may store its answer into the plan) and
    // disables the menus that need a plan.
    virtual void CloseWorkSpace() = 0;
    // Makes the main window ready for the open plan and restores its saved view; loads the plan
    // editor hidden, which reads the outline block of the open plan file.
    virtual void BringItAllBack() = 0;
    // Deletes the temporary files (see TempFolder::DeleteTempFiles).
    virtual void DeleteTempFiles() = 0;
    // Empties the engine's result records.
    virtual void ClearComputedResults() = 0;
    // Hides the worksheet and year toolbars.
    virtual void HideSheetToolbars() = 0;
    // Shows the open plan's name in the main window's caption.
    virtual void UpdateMainCaption() = 0;
    // Makes the country of the plan being opened ("UK", "CA" or empty for the general rules)
    // the one its windows, rules and lists follow.
    virtual void UsePlanCountry(const std::string& countryCode) { (void)countryCode; }
    // The plan editor while its window is loaded, else nullptr.
    virtual PlanEditorLink* LoadedPlanEditor() = 0;
};

}  // namespace cindral
