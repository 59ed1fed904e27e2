/*
 * Joins a plan state, a temporary folder, a recording workspace and the plan files over them, and
 * fills the recording editor's outline either from the open plan file or from a given outline
 * block. The constructor's hooks send the workspace's BringItAllBack to LoadEditor and its
 * DeleteTempFiles to the temp folder, so code under test that calls those workspace operations
 * acts on this session's own objects.
 */
#include "support/PlanFileSession.h"

#include "model/OutlineBlock.h"
#include "support/PlanFixtures.h"

#include <fstream>

namespace cindral::testing {

PlanFileSession::PlanFileSession(std::unique_ptr<PlanState> state)
    : State(std::move(state)), Files(*State, Work, Temp) {
    Work.OnBringItAllBack = [this] { LoadEditor(); };
    Work.OnDeleteTempFiles = [this] { Temp.DeleteTempFiles(); };
}

PlanFileSession::PlanFileSession() : PlanFileSession(MakeDefaultPlan()) {}

FileResult PlanFileSession::Open(const std::filesystem::path& file, std::string_view countryCode, PlanFileLock lock) {
    // The path goes into the state first, since the read is passed no path of its own.
    State->CurrentPlanFile = file.string();
    return Files.ReadPlanFile(countryCode, lock);
}

void PlanFileSession::LoadEditor() {
    // Emptied first, so a file without an outline block leaves both texts empty instead of keeping
    // what an earlier load put there.
    State->AppendixText.clear();
    State->TitlePageInfo.clear();
    if (std::optional<OutlineBlock> outline = Files.ReadOutlineBlock()) {
        StoreTopicFiles(*outline, Temp);
        Work.Editor.Sections = outline->Sections;
        State->AppendixText = outline->AppendixText;
        State->TitlePageInfo = outline->TitlePageInfo;
    } else {
        Work.Editor.Sections = DefaultTestOutline();
    }
    // Once set, the workspace's LoadedPlanEditor returns Editor instead of null.
    Work.EditorLoaded = true;
}

void PlanFileSession::UseOutline(const OutlineBlock& outline) {
    StoreTopicFiles(outline, Temp);
    Work.Editor.Sections = outline.Sections;
    State->AppendixText = outline.AppendixText;
    State->TitlePageInfo = outline.TitlePageInfo;
    Work.EditorLoaded = true;
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<OutlineSection> DefaultTestOutline() {
    return {OutlineSection{{"R1", "Executive Summary", SectionCollapsedImage, "10000"},
                           {{"I1000", "Business Overview", TopicImage, "10000"}}}};
}

// With length 10 the result is the first 10 of the small document's 23 bytes; with length 30 and
// seed 'a', seven bytes 'a' to 'g' follow its closing brace, the pattern repeating every 23 bytes.
std::string MakeTopicRtf(std::size_t length, char seed) {
    std::string rtf = "{\\rtf1\\ansi Topic text}";
    if (length < rtf.size()) return rtf.substr(0, length);
    for (std::size_t i = rtf.size(); i < length; ++i)
        rtf.push_back(static_cast<char>(seed + static_cast<char>(i % 23)));
    return rtf;
}

OutlineBlock MakeRichOutline() {
    OutlineBlock outline;
    outline.Sections = {
        OutlineSection{{"R1", "Executive Summary", SectionExpandedImage, "10000"},
                       {{"I1000", "Business Overview", TopicImage, "10000"},
                        {"I1001", "Caf\u00e9 \u201cgoals\u201d \u20ac", TopicShownImage, "11000"}}},
        OutlineSection{{"R2", "Market Analysis", SectionCollapsedImage, "00000"},
                       {{"I1002", "Customers", TopicImage, "01000"}, {"I1003", "", TopicImage, "00000"}}},
        OutlineSection{{"R3", "Empty Section", SectionCollapsedImage, "10000"}, {}},
    };
    outline.Topics = {{"I1000", MakeTopicRtf(2500, 'a')},
                      {"I1001", MakeTopicRtf(10000, 'A')},
                      {"I1002", std::string()},
                      {"R2", MakeTopicRtf(700, '0')}};
    outline.AppendixText = "Supplier quotes\r\nLease terms \u00a7 4";
    outline.TitlePageInfo = "Harbour Lane Bakery\r\n12 Quay Street\r\nPortwick";
    return outline;
}

}  // namespace cindral::testing
