#include "SampleDocument.h"

#include "TopicMarkup.h"

#include "model/DefaultOutline.h"
#include "model/Error.h"

#include <fstream>
#include <sstream>

namespace cindral::samples {

namespace {

// The front-page and appendix flags of `PlanOptions`, by key.
const std::map<std::string, int> kPlanOptions = {
    {"non_disclosure", 1}, {"title_page", 2}, {"table_of_contents", 3}, {"appendix", 4}};

// The appendix report kinds in the order of `AppendixReports` (entry (kind - 1) x 3 + year).
const std::vector<std::string> kAppendixKinds = {"Income Projection", "Expense Projection", "Profit & Loss",
                                                  "Balance Sheet", "Cash Plan", "Ratio Analysis"};

}  // namespace

void SampleDocument::Fail(int line, const std::string& why) const {
    throw Error(source_ + ", line " + std::to_string(line) + ": " + why);
}

bool SampleDocument::YesNo(const IniEntry& entry) const {
    if (entry.Value == "yes") return true;
    if (entry.Value == "no") return false;
    Fail(entry.Line, "\"" + entry.Key + "\" is yes or no");
}

void SampleDocument::CheckTopic(int line, const std::string& key) {
    bool known = false;
    for (const OutlineSection& section : DefaultOutline()) {
        for (const OutlineNode& topic : section.Topics) known = known || topic.Key == key;
    }
    if (!known) Fail(line, "\"" + key + "\" is not a topic of the default outline (I2 to I52)");
    if (topics_.count(key)) Fail(line, "topic " + key + " is given twice");
}

void SampleDocument::ReadAppendixReport(const IniEntry& entry, PlanRecord& plan, bool& cleared) const {
    const auto fields = SplitFields(entry.Value);
    std::size_t kind = 0;
    while (kind < kAppendixKinds.size() && kAppendixKinds[kind] != (fields.empty() ? "" : fields[0])) ++kind;
    if (fields.size() != 2 || kind == kAppendixKinds.size()) {
        Fail(entry.Line, "an appendix report reads \"report | years\", the report one of Income Projection, Expense "
                         "Projection, Profit & Loss, Balance Sheet, Cash Plan, Ratio Analysis");
    }
    if (!cleared) {
        for (int i = 1; i <= 18; ++i) plan.AppendixReports[i] = 0;
        cleared = true;
    }
    std::istringstream years(fields[1]);
    std::string year;
    bool any = false;
    while (years >> year) {
        if (year != "1" && year != "2" && year != "3") Fail(entry.Line, "the years of an appendix report are 1, 2 and 3");
        plan.AppendixReports[static_cast<int>(kind) * 3 + (year[0] - '0')] = 1;
        any = true;
    }
    if (!any) Fail(entry.Line, "an appendix report needs at least one year");
}

void SampleDocument::ReadDocument(const IniSection& section, PlanState& state) {
    bool reportsCleared = false;
    std::string documents;
    for (const IniEntry& e : section.Entries) {
        if (const auto option = kPlanOptions.find(e.Key); option != kPlanOptions.end()) {
            state.Plan.PlanOptions[option->second] = Currency::FromWhole(YesNo(e) ? -1 : 0);
        } else if (e.Key == "appendix_report") {
            ReadAppendixReport(e, state.Plan, reportsCleared);
        } else if (e.Key == "appendix_document") {
            if (e.Value.empty()) Fail(e.Line, "an appendix document needs a name");
            documents += (documents.empty() ? "" : "\r\n") + e.Value;
            if (documents.size() > 4096) Fail(e.Line, "the appendix documents come to more than 4,096 characters");
        } else if (e.Key == "topic") {
            const auto fields = SplitFields(e.Value);
            if (fields.size() != 2) Fail(e.Line, "a topic file reads \"key | file\"");
            CheckTopic(e.Line, fields[0]);
            std::ifstream in(folder_ / fields[1], std::ios::binary);
            if (!in) Fail(e.Line, "the topic file \"" + fields[1] + "\" cannot be read");
            const std::string file = (folder_ / fields[1]).filename().string();
            std::vector<MarkupLine> lines;
            int n = 0;
            for (std::string text; std::getline(in, text);) lines.push_back({++n, text});
            topics_[fields[0]] = TopicRtfFromMarkup(lines, file);
        } else {
            Fail(e.Line, "unknown key \"" + e.Key + "\" in [document]");
        }
    }
    state.AppendixText = documents;
}

void SampleDocument::ReadTopic(const IniSection& section, const std::string& key) {
    CheckTopic(section.Line, key);
    std::vector<MarkupLine> lines;
    for (const IniEntry& e : section.Entries) {
        if (e.Key != "text") Fail(e.Line, "[topic " + key + "] holds \"text = ...\" lines");
        lines.push_back({e.Line, e.Value});
    }
    if (lines.empty()) Fail(section.Line, "[topic " + key + "] has no text");
    topics_[key] = TopicRtfFromMarkup(lines, source_);
}

std::vector<TopicText> SampleDocument::Topics() const {
    std::vector<TopicText> topics;
    for (const OutlineSection& section : DefaultOutline()) {
        for (const OutlineNode& topic : section.Topics) {
            if (const auto it = topics_.find(topic.Key); it != topics_.end()) topics.push_back({topic.Key, it->second});
        }
    }
    return topics;
}

}  // namespace cindral::samples
