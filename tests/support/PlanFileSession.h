#pragma once

#include "model/Outline.h"
#include "model/PlanFile.h"
#include "model/PlanState.h"
#include "model/TempFolder.h"
#include "support/RecordingWorkspace.h"

#include <memory>
#include <string>
#include <vector>

namespace cindral::testing {

// The plan files wired as the shell wires them: the plan state, a private temporary folder, a
// recording workspace whose BringItAllBack loads the recording editor from the open plan file
// (as the plan editor does when its window loads), and the PlanFiles over them.
struct PlanFileSession {
    explicit PlanFileSession(std::unique_ptr<PlanState> state);
    PlanFileSession();

    std::unique_ptr<PlanState> State;
    TempFolder Temp;
    RecordingWorkspace Work;
    PlanFiles Files;

    // Names the file as the open plan's and reads it.
    FileResult Open(const std::filesystem::path& file, std::string_view countryCode = "",
                    PlanFileLock lock = PlanFileLock::Exclusive);
    // What the plan editor does when its window loads: empties the plan document's texts, then
    // takes the outline, topic files and texts from the open plan file, or builds the default
    // outline when the file has none.
    void LoadEditor();
    // Puts an outline in place as if the user had written it: topic files, texts, editor loaded.
    void UseOutline(const OutlineBlock& outline);
};

// Writes a file's whole content, for files made by hand.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// The outline the editor builds for a plan without an outline block.
std::vector<OutlineSection> DefaultTestOutline();

// Two sections with topics, flags and images of every kind, topic texts of 10,000 and 0 bytes
// among others, an appendix and a title page. Texts use Windows-1252 characters beyond ASCII.
OutlineBlock MakeRichOutline();

// A topic text of the given length: a small rich-text document padded with a pattern.
std::string MakeTopicRtf(std::size_t length, char seed);

}  // namespace cindral::testing
