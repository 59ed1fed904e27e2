#pragma once

#include "IniText.h"

#include "model/Outline.h"
#include "model/PlanState.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace cindral::samples {

// The plan document of a sample description: the "[document]" section (front pages, appendix
// and topic files) and the "[topic I<n>]" sections (a topic's text written in the description).
// Topic texts become the rich text the plan editor keeps for a topic.
class SampleDocument {
public:
    // folder: where the files a description names are looked up.
    SampleDocument(std::string source, std::filesystem::path folder) : source_(std::move(source)), folder_(std::move(folder)) {}

    void ReadDocument(const IniSection& section, PlanState& state);
    void ReadTopic(const IniSection& section, const std::string& key);

    // The topics' texts in outline order.
    std::vector<TopicText> Topics() const;

private:
    [[noreturn]] void Fail(int line, const std::string& why) const;
    void CheckTopic(int line, const std::string& key);
    bool YesNo(const IniEntry& entry) const;
    void ReadAppendixReport(const IniEntry& entry, PlanRecord& plan, bool& cleared) const;

    std::string source_;
    std::filesystem::path folder_;
    std::map<std::string, std::string> topics_;  // key -> rich text
};

}  // namespace cindral::samples
