/*
 * Reads the [document] section and the [topic ...] sections of a sample plan description.
 * [document] sets the plan's front-page flags, appendix reports and appendix documents. Topic text
 * and object RTF are gathered in topics_, keyed by outline topic. CheckTopic rejects a topic's
 * text given twice, while objects may be added to a topic before or after its text. Each error
 * throws an Error naming the source and line. Topics then returns every filled topic in the
 * default outline's order, as RTF built from its markup lines and objects.
 */
#include "SampleDocument.h"

#include "TopicMarkup.h"

#include "model/DefaultOutline.h"
#include "model/Error.h"
#include "model/ObjectDescriptor.h"
#include "plan/logic/PlanObjects.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace cindral::samples {

namespace {

// The front-page and appendix flags of `PlanOptions`, by key.
const std::map<std::string, int> kPlanOptions = {
    {"non_disclosure", 1}, {"title_page", 2}, {"table_of_contents", 3}, {"appendix", 4}};

// The appendix report kinds in the order of `AppendixReports` (entry (kind - 1) x 3 + year).
const std::vector<std::string> kAppendixKinds = {"Income Projection", "Expense Projection", "Profit & Loss",
                                                 "Balance Sheet",     "Cash Plan",          "Ratio Analysis"};

// The placeholder picture of an object kind, from the data folder above the descriptions'
// folder (data/samples/src), with its size in twips at 15 twips a pixel.
struct Placeholder {
    // The PNG file's bytes, as read.
    std::string Png;
    int Width = 0;
    int Height = 0;
};

// The picture sits two folders above the descriptions' folder, so for data/samples/src it is read
// from data.
Placeholder ReadPlaceholder(const std::filesystem::path& descriptionFolder, int kind) {
    const std::filesystem::path file =
        descriptionFolder.parent_path().parent_path() / std::string(plan::PlaceholderPictureName(kind));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Placeholder placeholder{bytes.str()};
    const std::string& png = placeholder.Png;
    // A PNG starts with a byte then "PNG", and its IHDR chunk ends its width and height by byte
    // 24.
    if (!in || png.size() < 24 || png.compare(1, 3, "PNG") != 0)
        throw Error("the placeholder picture " + file.string() + " is missing or not a PNG picture");
    // Reads four bytes at an offset as a big-endian number, as PNG stores it.
    const auto big = [&png](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(png[at + i]);
        return static_cast<int>(value);
    };
    // Width and height sit at bytes 16 and 20; a 100-pixel-wide picture gives 1500 twips.
    placeholder.Width = big(16) * 15;
    placeholder.Height = big(20) * 15;
    return placeholder;
}

}  // namespace

void SampleDocument::Fail(int line, const std::string& why) const {
    throw Error(source_ + ", line " + std::to_string(line) + ": " + why);
}

bool SampleDocument::YesNo(const IniEntry& entry) const {
    if (entry.Value == "yes") return true;
    if (entry.Value == "no") return false;
    Fail(entry.Line, "\"" + entry.Key + "\" is yes or no");
}

bool SampleDocument::IsOutlineTopic(const std::string& key) const {
    for (const OutlineSection& section : DefaultOutline()) {
        for (const OutlineNode& topic : section.Topics) {
            if (topic.Key == key) return true;
        }
    }
    return false;
}

void SampleDocument::CheckTopic(int line, const std::string& key) {
    if (!IsOutlineTopic(key)) Fail(line, "\"" + key + "\" is not a topic of the default outline (I2 to I52)");
    // Only text makes a topic given: a topic that objects alone have put into topics_ may still
    // get its text later.
    if (topics_.count(key) && !topics_[key].Lines.empty()) Fail(line, "topic " + key + " is given twice");
}

void SampleDocument::ReadAppendixReport(const IniEntry& entry, PlanRecord& plan, bool& cleared) const {
    const auto fields = SplitFields(entry.Value);
    std::size_t kind = 0;
    while (kind < kAppendixKinds.size() && kAppendixKinds[kind] != (fields.empty() ? "" : fields[0])) ++kind;
    if (fields.size() != 2 || kind == kAppendixKinds.size()) {
        Fail(entry.Line,
             "an appendix report reads \"report | years\", the report one of Income Projection, Expense "
             "Projection, Profit & Loss, Balance Sheet, Cash Plan, Ratio Analysis");
    }
    // The first appendix_report line clears all 18 entries, so the description lists exactly the
    // reports it wants rather than adding to the ones already set.
    if (!cleared) {
        for (int i = 1; i <= 18; ++i) plan.AppendixReports[i] = 0;
        cleared = true;
    }
    std::istringstream years(fields[1]);
    std::string year;
    bool any = false;
    while (years >> year) {
        if (year != "1" && year != "2" && year != "3")
            Fail(entry.Line, "the years of an appendix report are 1, 2 and 3");
        // The entry is kind × 3 + year with kind counted from 0: "Cash Plan | 1 3" sets entries 13
        // and 15, and Ratio Analysis year 3 sets 18.
        plan.AppendixReports[static_cast<int>(kind) * 3 + (year[0] - '0')] = 1;
        any = true;
    }
    // A years field of blanks only reads no year.
    if (!any) Fail(entry.Line, "an appendix report needs at least one year");
}

namespace {

// The index of text in list, or -1.
template <typename List>
int IndexIn(const List& list, const std::string& text) {
    int index = 0;
    for (const auto& entry : list) {
        if (entry == text) return index;
        ++index;
    }
    return -1;
}

}  // namespace

// Fields are topic, kind, name or file, period or scale, and alignment; the object's RTF joins the
// topic's objects in the order the lines stand.
void SampleDocument::ReadObject(const IniEntry& entry) {
    const auto f = SplitFields(entry.Value);
    if (f.size() != 5)
        Fail(entry.Line,
             "an object reads \"topic | report, graph or picture | name or file | period or scale | alignment\"");
    if (!IsOutlineTopic(f[0])) Fail(entry.Line, "\"" + f[0] + "\" is not a topic of the default outline (I2 to I52)");
    ObjectDescriptor object = plan::NewObject(ReportObject);
    const std::vector<std::string> alignments = {"left", "center", "right"};
    // The alignment is the word's index: left 0, center 1, right 2.
    object.Alignment = IndexIn(alignments, f[4]);
    if (object.Alignment < 0) Fail(entry.Line, "an object's alignment is left, center or right");
    if (f[1] == "report" || f[1] == "graph") {
        object.Kind = f[1] == "report" ? 0 : 1;
        // The name must be one of the kind's list names exactly, and its index becomes the item
        // code.
        object.Item = IndexIn(plan::ObjectListNames(object.Kind), f[2]);
        if (object.Item < 0) Fail(entry.Line, "\"" + f[2] + "\" is not a " + f[1] + " a plan can show");
        const std::vector<std::string> periods = {"Year 1", "Year 2", "Year 3", "Summary"};
        // An unknown period gives index -1 and so 0, which the next check rejects; "Year 2" gives
        // 2 and "Summary" gives 4.
        object.Period = IndexIn(periods, f[3]) + 1;
        if (object.Period < 1) Fail(entry.Line, "the period of a report or graph is Year 1, Year 2, Year 3 or Summary");
        // The object dialog offers a report no period: it keeps the Summary it starts with.
        if (object.Kind == ReportObject && object.Period != 4) Fail(entry.Line, "the period of a report is Summary");
    } else if (f[1] == "picture") {
        object.Kind = 2;
        // The picture file is looked up relative to the description's folder.
        const std::filesystem::path file = folder_ / f[2];
        std::string extension = file.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".bmp" && extension != ".wmf") Fail(entry.Line, "a picture is a .bmp or a .wmf file");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            Fail(entry.Line, "the picture \"" + f[2] + "\" does not exist");
        // The plan keeps the file's name alone: the program finds it in its own folders (the
        // sample plans' folder among them) on every install, where a full path would name the
        // folder the plans were built in.
        object.PicturePath = file.filename().string();
        const std::vector<std::string> scales = {"10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"};
        // The scale step is the index: "50%" gives 4.
        object.Item = IndexIn(scales, f[3]);
        if (object.Item < 0) Fail(entry.Line, "a picture's scale is 10% to 100% in steps of 10%");
        // A picture's period is set to 1.
        object.Period = 1;
    } else {
        Fail(entry.Line, "an object is a report, a graph or a picture");
    }
    const std::string caption =
        object.Kind == PictureObject
            ? plan::PictureCaption(std::filesystem::path(object.PicturePath).filename().string())
            : plan::ReportOrGraphCaption(object);
    // The object is drawn with its kind's placeholder picture and that picture's size.
    const Placeholder placeholder = ReadPlaceholder(folder_, object.Kind);
    topics_[f[0]].Objects.push_back(
        plan::ObjectTableRtf(object, caption, placeholder.Png, placeholder.Width, placeholder.Height));
}

void SampleDocument::ReadDocument(const IniSection& section, PlanState& state) {
    // Shared across the section's lines, so only the first appendix_report line clears the
    // defaults.
    bool reportsCleared = false;
    std::string documents;
    for (const IniEntry& e : section.Entries) {
        if (const auto option = kPlanOptions.find(e.Key); option != kPlanOptions.end()) {
            // A yes is stored as -1 and a no as 0.
            state.Plan.PlanOptions[option->second] = Currency::FromWhole(YesNo(e) ? -1 : 0);
        } else if (e.Key == "appendix_report") {
            ReadAppendixReport(e, state.Plan, reportsCleared);
        } else if (e.Key == "appendix_document") {
            if (e.Value.empty()) Fail(e.Line, "an appendix document needs a name");
            // Document names are joined by CRLF, one per line in the order given.
            documents += (documents.empty() ? "" : "\r\n") + e.Value;
            // The 4,096-character limit is checked after each name, separators included.
            if (documents.size() > 4096) Fail(e.Line, "the appendix documents come to more than 4,096 characters");
        } else if (e.Key == "topic") {
            const auto fields = SplitFields(e.Value);
            if (fields.size() != 2) Fail(e.Line, "a topic file reads \"key | file\"");
            CheckTopic(e.Line, fields[0]);
            // The topic file is read relative to the description's folder.
            std::ifstream in(folder_ / fields[1], std::ios::binary);
            if (!in) Fail(e.Line, "the topic file \"" + fields[1] + "\" cannot be read");
            // Messages about the topic name only the file's name, not its folder.
            const std::string file = (folder_ / fields[1]).filename().string();
            Topic& topic = topics_[fields[0]];
            topic.Source = file;
            int n = 0;
            // A topic file's lines are numbered from 1 in that file, and its name becomes the
            // topic's source.
            for (std::string text; std::getline(in, text);) topic.Lines.push_back({++n, text});
            if (topic.Lines.empty()) Fail(e.Line, "the topic file \"" + fields[1] + "\" is empty");
        } else if (e.Key == "object") {
            ReadObject(e);
        } else {
            Fail(e.Line, "unknown key \"" + e.Key + "\" in [document]");
        }
    }
    // AppendixText is set even when no document is listed, to an empty string.
    state.AppendixText = documents;
}

void SampleDocument::ReadTopic(const IniSection& section, const std::string& key) {
    // The section header's line is reported when the topic is given twice.
    CheckTopic(section.Line, key);
    Topic& topic = topics_[key];
    // Text from a [topic] section keeps the description's line numbers and source name.
    topic.Source = source_;
    for (const IniEntry& e : section.Entries) {
        if (e.Key != "text") Fail(e.Line, "[topic " + key + "] holds \"text = ...\" lines");
        topic.Lines.push_back({e.Line, e.Value});
    }
    if (topic.Lines.empty()) Fail(section.Line, "[topic " + key + "] has no text");
}

// The outline's order, not the order of the description, sets the order of the topics returned.
std::vector<TopicText> SampleDocument::Topics() const {
    std::vector<TopicText> topics;
    for (const OutlineSection& section : DefaultOutline()) {
        for (const OutlineNode& topic : section.Topics) {
            // A topic that holds only objects is returned too, with the description as its source.
            if (const auto it = topics_.find(topic.Key); it != topics_.end()) {
                const Topic& t = it->second;
                topics.push_back(
                    {topic.Key, TopicRtfFromMarkup(t.Lines, t.Source.empty() ? source_ : t.Source, t.Objects)});
            }
        }
    }
    return topics;
}

}  // namespace cindral::samples
