#pragma once

#include "DataFiles.h"

#include "SamplePlan.h"

#include <string>
#include <vector>

namespace cindral::testing {

// The descriptions of the sample plans in data/samples/src.
inline const std::vector<std::string> kSampleDescriptions = {"bakery-cafe.ini", "consulting-practice.ini",
                                                             "online-retailer.ini"};

// The sample plan built from its description in data/samples/src.
inline samples::SamplePlan BuildSample(const std::string& name) {
    const std::filesystem::path sources = DataFolder() / "samples" / "src";
    return samples::BuildSamplePlan(ReadBytes(sources / name), name, sources);
}

}  // namespace cindral::testing
