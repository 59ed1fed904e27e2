#pragma once

#include "model/FileResult.h"
#include "model/Outline.h"
#include "model/PlanFileHandle.h"
#include "model/PlanState.h"
#include "model/TempFolder.h"
#include "model/Workspace.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace cindral {

// Reading and saving the open plan's file. The shell owns one instance next to the plan state,
// the workspace and the temporary folder it is given; the plan file stays open and locked from a
// successful read or save until the next one, ClosePlanFile, or the end of the run.
class PlanFiles {
public:
    PlanFiles(PlanState& state, Workspace& workspace, const TempFolder& temp);

    // Reads the file named by CurrentPlanFile and makes it the open plan. The whole file is read
    // and checked first; when anything is wrong the open plan, its file and the workspace stay
    // as they were and the result says why. On success: the workspace is closed, the plan,
    // account rows and plan document texts are replaced, the temporary files deleted, the
    // workspace told the country the plan follows (the one it records, else countryCode, the
    // run's), the UK limits applied for that country, the engine results cleared, the workspace rebuilt (the
    // editor then calls ReadOutlineBlock), PlanIsSample cleared and the snapshot taken.
    // A file of the older format (".udf") is refused: it is converted, never read as a plan.
    // Sample plans, and plans a run only reads, are read with PlanFileLock::Shared.
    FileResult ReadPlanFile(std::string_view countryCode, PlanFileLock lock = PlanFileLock::Exclusive);

    // Saves the open plan to CurrentPlanFile after the workspace committed its edits and
    // recorded its state. The new file is written beside the old one and renamed over it, so a
    // failure leaves the old file as it was. Blocks 1 and 2 always; block 3 from the editor while
    // it is loaded, else the old file's outline block stays; bytes of the old file beyond the new
    // content stay too. PlanChanged is cleared and the snapshot taken only on success.
    // A plan without a name is not saved (the caller asks for one first).
    FileResult SavePlanFile();

    // Closes the open plan file and releases its lock (File Close and New, and Restore before it
    // replaces the file).
    void ClosePlanFile() {
        file_.Close();
        readOutline_.reset();
    }
    const PlanFileHandle& OpenFile() const { return file_; }

    // The outline block of the open plan file: what the plan editor builds its outline from
    // when it loads. The first call after ReadPlanFile hands over the block that read checked;
    // later calls read it from the file again. Empty when no plan file is open or the file has
    // no outline block (the editor then builds the default outline). Throws cindral::Error for a
    // block that is damaged (the file was checked when it was read, so only a change behind the
    // lock can cause that).
    std::optional<OutlineBlock> ReadOutlineBlock() const;

    // The folder the last plan was read from; the Open dialog starts there.
    const std::filesystem::path& CurrentFolder() const { return currentFolder_; }
    void SetCurrentFolder(std::filesystem::path folder) { currentFolder_ = std::move(folder); }

    PlanState& State() { return state_; }
    Workspace& Work() { return workspace_; }
    const TempFolder& Temp() const { return temp_; }

private:
    PlanState& state_;
    Workspace& workspace_;
    const TempFolder& temp_;
    PlanFileHandle file_;
    std::filesystem::path currentFolder_;
    // The outline block checked by the last ReadPlanFile, until the editor takes it.
    mutable std::optional<OutlineBlock> readOutline_;
};

}  // namespace cindral
