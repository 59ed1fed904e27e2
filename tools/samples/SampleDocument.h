#pragma once

#include "IniText.h"
#include "TopicMarkup.h"

#include "model/Outline.h"
#include "model/PlanState.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace cindral::samples {

// The plan document of a sample description: the "[document]" section (front pages, appendix,
// topic files and inserted objects) and the "[topic I<n>]" sections (a topic's text written in
// the description). Topic texts become the rich text the plan editor keeps for a topic.
class SampleDocument {
public:
    // folder: where the files a description names are looked up.
    SampleDocument(std::string source, std::filesystem::path folder)
        : source_(std::move(source)), folder_(std::move(folder)) {}

    void ReadDocument(const IniSection& section, PlanState& state);
    void ReadTopic(const IniSection& section, const std::string& key);

    // The topics' texts in outline order, each followed by its objects. Throws cindral::Error
    // for a text the markup does not allow.
    std::vector<TopicText> Topics() const;

private:
    [[noreturn]] void Fail(int line, const std::string& why) const;
    bool IsOutlineTopic(const std::string& key) const;
    void CheckTopic(int line, const std::string& key);
    void ReadObject(const IniEntry& entry);
    bool YesNo(const IniEntry& entry) const;
    void ReadAppendixReport(const IniEntry& entry, PlanRecord& plan, bool& cleared) const;

    std::string source_;
    std::filesystem::path folder_;
    struct Topic {
        std::string Source;  // where the text's lines are
        std::vector<MarkupLine> Lines;
        std::vector<std::string> Objects;  // ObjectTableRtf of each
    };
    std::map<std::string, Topic> topics_;
};

}  // namespace cindral::samples
