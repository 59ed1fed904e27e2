#include "model/PlanFile.h"

#include "model/Error.h"
#include "model/FileNames.h"
#include "model/OutlineBlock.h"
#include "model/PlanDefaults.h"
#include "model/PlanFileFormat.h"

#include <new>
#include <system_error>

namespace cindral {

namespace fs = std::filesystem;

PlanFiles::PlanFiles(PlanState& state, Workspace& workspace, const TempFolder& temp)
    : state_(state), workspace_(workspace), temp_(temp) {}

FileResult PlanFiles::ReadPlanFile(std::string_view countryCode, PlanFileLock lock) {
    const fs::path path = state_.CurrentPlanFile;
    if (path.empty()) return FileResult::Failure("No plan file was named.");
    if (HasExtension(path.filename().string(), OldPlanFileExtension)) {
        return FileResult::Failure("The file \"" + path.filename().string() +
                                   "\" is a plan of the older format; it must be converted before it can be opened.");
    }

    // Everything that can fail happens before the open plan is touched.
    PlanFileHandle handle;
    PlanFileContent content;
    const bool alreadyOpen = file_.Refers(path);
    try {
        if (!alreadyOpen) handle = PlanFileHandle::Open(path, lock);
        content = DecodePlanFile((alreadyOpen ? file_ : handle).ReadAll());
    } catch (const Error& e) {
        return FileResult::Failure(e.what());
    } catch (const std::bad_alloc&) {
        return FileResult::Failure("There is not enough memory to read the plan file \"" + path.filename().string() +
                                   "\".");
    }
    RemoveStaleTemporaries(path);

    // A page that stores its answer while it unloads writes into the plan being replaced; the
    // plan is taken from the file only afterwards.
    workspace_.CloseWorkSpace();
    if (!alreadyOpen) file_ = std::move(handle);
    state_.Plan = *content.Plan;
    state_.Accounts = *content.Accounts;
    state_.AppendixText = content.Outline ? content.Outline->AppendixText : std::string();
    state_.TitlePageInfo = content.Outline ? content.Outline->TitlePageInfo : std::string();
    readOutline_ = std::move(content.Outline);

    workspace_.DeleteTempFiles();
    workspace_.HideSheetToolbars();
    // A plan that records its country is opened under it, whatever the run began with; one
    // that records none under the run's.
    const std::string country = RecordedCountry(state_.Plan).value_or(std::string(countryCode));
    workspace_.UsePlanCountry(country);
    ApplyUkLimits(state_.Plan, country);
    workspace_.UpdateMainCaption();
    workspace_.ClearComputedResults();
    workspace_.BringItAllBack();
    state_.PlanIsSample = false;
    state_.Snapshot = state_.Plan;

    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (!ec) currentFolder_ = absolute.parent_path();
    return FileResult::Success();
}

FileResult PlanFiles::SavePlanFile() {
    workspace_.CommitPendingEdits();
    workspace_.UpdatePlanFormInfo();
    if (state_.CurrentPlanFile.empty()) return FileResult::Failure("The plan has no file name yet.");

    const fs::path target = state_.CurrentPlanFile;
    try {
        std::string image = EncodePlanBlocks(state_.Accounts, state_.Plan);
        if (PlanEditorLink* editor = workspace_.LoadedPlanEditor()) image += WritePlanChunks(*editor, temp_, state_);

        // What an in-place write would leave of the old file stays: its outline block when the
        // editor is not loaded, and any bytes beyond the new end.
        CheckNotLockedByOthers(target, file_);
        std::error_code ec;
        const std::uintmax_t oldSize = fs::file_size(target, ec);
        if (!ec && oldSize > image.size()) {
            const std::string old = file_.Refers(target) ? file_.ReadAll() : ReadWholeFile(target);
            if (old.size() > image.size()) image.append(old, image.size());
        }
        file_ = ReplaceFile(target, image, PlanFileLock::Exclusive);
        readOutline_.reset();
    } catch (const Error& e) {
        return FileResult::Failure(e.what());
    } catch (const std::bad_alloc&) {
        return FileResult::Failure("There is not enough memory to save the plan file \"" + target.filename().string() +
                                   "\".");
    }

    state_.PlanChanged = false;
    workspace_.UpdateMainCaption();
    state_.Snapshot = state_.Plan;
    return FileResult::Success();
}

std::optional<OutlineBlock> PlanFiles::ReadOutlineBlock() const {
    if (!file_.IsOpen()) return std::nullopt;
    if (readOutline_) {
        std::optional<OutlineBlock> block = std::move(readOutline_);
        readOutline_.reset();
        return block;
    }
    const std::string bytes = file_.ReadAll();
    if (bytes.size() <= OutlineBlockOffset) return std::nullopt;
    return ParseOutlineBlock(std::string_view(bytes).substr(OutlineBlockOffset));
}

}  // namespace cindral
