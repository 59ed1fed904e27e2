#include "SampleFile.h"

#include "SampleWorkspace.h"

#include "model/Error.h"
#include "model/OutlineBlock.h"
#include "model/PlanFile.h"
#include "model/TempFolder.h"

#include <system_error>

namespace cindral::samples {

FileResult WriteSamplePlanFile(SamplePlan& sample, const std::filesystem::path& folder) {
    const std::filesystem::path target = folder / (sample.FileName + ".bp1");
    // The writer keeps bytes of an older, longer file beyond the new end; a sample is written
    // whole each time.
    std::error_code ec;
    std::filesystem::remove(target, ec);
    if (ec) return FileResult::Failure("Cannot replace " + target.string() + ": " + ec.message());
    try {
        TempFolder temp;
        SampleWorkspace workspace(sample.Outline);
        // The save takes the topic texts from their files, as it does from the plan editor's.
        OutlineBlock document;
        document.Topics = sample.Topics;
        StoreTopicFiles(document, temp);
        PlanFiles files(*sample.State, workspace, temp);
        sample.State->CurrentPlanFile = target.string();
        return files.SavePlanFile();
    } catch (const Error& e) {
        return FileResult::Failure(e.what());
    }
}

}  // namespace cindral::samples
