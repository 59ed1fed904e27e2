#pragma once

#include "SamplePlan.h"

#include "model/FileResult.h"

#include <filesystem>

namespace cindral::samples {

// Writes the sample as "<FileName>.bp1" into folder through the plan file writer, replacing a
// file of that name, and returns the outcome.
FileResult WriteSamplePlanFile(SamplePlan& sample, const std::filesystem::path& folder);

}  // namespace cindral::samples
