#pragma once

#include "model/PlanState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// The question index of a section page: the questions that apply to the plan as it stands,
// each under a short caption, in the section's order. Built apart from the window that lists
// it, so that what it lists and where a pick leads can be checked without widgets.

// The section page the index was opened from.
enum class IndexSection {
    Company,    // the company page "General"
    Interview,  // the interview page "Launch"
};

// One entry of the list. The level (0, 1 or 2) is carried by the caption itself as three
// leading blanks a level; Level repeats it for whoever needs the number.
struct SectionIndexEntry {
    std::string Caption;     // UTF-8, leading blanks included
    int QuestionNumber = 0;  // the page's question: 1 to 11 (company) or 1 to 29 (interview)
    int Level = 0;
};

using SectionIndex = std::vector<SectionIndexEntry>;

// The index of the section whose page is the main window's active window: the interview's
// when that is "Launch", otherwise the company section's.
IndexSection IndexSectionOf(std::string_view activeWindowName);
// The window's caption: "Company Section Index" or "Interview Section Index".
std::string IndexWindowCaption(IndexSection section);

// The entry of an interview page, with its leading blanks; the UK reads "Inventory value" for
// page 9 and the country's spelling of "amortization" for page 10. Empty outside 1 to 29.
std::string InterviewIndexCaption(int page, const std::string& countryCode);
// The level a caption's leading blanks stand for.
int IndexCaptionLevel(std::string_view caption);

// The entries of a section, each listed only when its question applies now (the same rules by
// which the page passes questions over), so that a picked question is shown directly.
SectionIndex BuildCompanyIndex(const PlanRecord& plan, const std::string& countryCode);
// The interview's "Additional loans" is listed while the cash investment is below the cash the
// owners still have to put in, worked out from the opening balance sheet as the page does (0
// when the opening balance sheet cannot be worked out, as on the page).
SectionIndex BuildInterviewIndex(const PlanState& state, const std::string& countryCode);
SectionIndex BuildSectionIndex(IndexSection section, const PlanState& state, const std::string& countryCode);

// The question the section page shows, as recorded when the index opened.
int IndexResumePoint(IndexSection section, const PlanRecord& plan);
// The row selected when the index opens: the first entry of the question the page shows;
// nothing when that question is not listed.
std::optional<int> InitialIndexRow(const SectionIndex& index, int shownQuestion);
// The question a pick of a row sends the page to; nothing for a row outside the list.
std::optional<int> IndexJumpTarget(const SectionIndex& index, int row);

}  // namespace cindral
