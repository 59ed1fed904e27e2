#pragma once

#include "model/Outline.h"
#include "model/PlanState.h"

#include <filesystem>

#include <memory>
#include <string>
#include <string_view>

namespace cindral::samples {

// A sample plan built from its readable description (data/samples/src/*.ini; the format is
// described in data/samples/README.md).
struct SamplePlan {
    std::string FileName;  // the plan file's name without ".bp1"
    std::unique_ptr<PlanState> State;
    std::vector<TopicText> Topics;  // the plan document's topic texts, in outline order
    // The default outline, its print selection holding what is written: the topics with a
    // text and the sections of those topics.
    std::vector<OutlineSection> Outline;
};

// Builds the plan a user would have after answering every page as the description says: a new
// plan's defaults, then the company answers, the balance accounts, the interview answers, the
// asset and loan lists and the income and expense categories, with everything the pages derive
// from them (the summary lines of the assets brought in, the yes/no answers of the lists, the
// inventory payables clamp), and the plan document's topic texts and options. Files the
// description names (topic texts) are looked up in folder. Throws cindral::Error naming the
// source and line of any value it cannot take, and of answers the interview would not keep
// together.
SamplePlan BuildSamplePlan(std::string_view description, std::string_view sourceName,
                           const std::filesystem::path& folder);

}  // namespace cindral::samples
