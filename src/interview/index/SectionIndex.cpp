/*
 * Builds the list a section index shows and maps between its rows and question numbers.
 * BuildSectionIndex picks the company or the interview builder. Each builder walks its questions
 * in order, keeps those that the page's own rules (CompanyQuestionApplies, LaunchPageApplies)
 * accept, and turns each caption into an entry whose level is read back from the caption's leading
 * blanks. Interview captions come from a fixed table of levels and texts, and the captions of
 * pages 9 and 10 depend on the country. InitialIndexRow and IndexJumpTarget then translate between
 * a question number and a row of the built list.
 */
#include "interview/index/SectionIndex.h"

#include "interview/company/CompanyRules.h"
#include "interview/launch/LaunchPages.h"
#include "model/Error.h"
#include "model/LocalWording.h"

#include <array>
#include <cstddef>

namespace cindral {
namespace {

// Indented writes this many blanks for each level and IndexCaptionLevel divides by the same count,
// so the two always agree.
constexpr int kBlanksPerLevel = 3;

// For example, level 2 with "Inventory in days" gives six blanks followed by the text.
std::string Indented(int level, std::string_view text) {
    return std::string(static_cast<std::size_t>(level * kBlanksPerLevel), ' ') + std::string(text);
}

// The level is read back from the caption rather than passed in, so company captions and interview
// captions get their levels the same way; "   Inventory supplier terms" gives level 1.
SectionIndexEntry Entry(std::string caption, int questionNumber) {
    const int level = IndexCaptionLevel(caption);
    return SectionIndexEntry{std::move(caption), questionNumber, level};
}

struct InterviewCaption {
    int Level;
    const char* Text;
};

// Pages 1 to 29; the lists of pages 13, 15, 26 and 28 show under their question by what they list.
constexpr std::array<InterviewCaption, LaunchPageCount> kInterviewCaptions{{
    {0, "Welcome"},
    {0, "Beginning asset balances"},
    {0, "Minimum bank balance"},
    {0, "Maintain inventory?"},
    {1, "Inventory account identification"},
    {1, "Inventory supplier terms"},
    {1, "Fixed inventory level?"},
    {2, "Inventory in days"},
    {2, "Inventory in dollars"},
    {0, "Annual amortization estimate"},
    {0, "Annual depreciation estimate"},
    {0, "Purchase beginning assets?"},
    {1, "Assets purchased at start"},
    {0, "Vendor financing?"},
    {1, "Vendor financing loans"},
    {0, "Beginning liability balances"},
    {0, "Accounts payable for Inventory"},
    {0, "Line of credit account identification"},
    {0, "Line of credit account identification"},
    {0, "Line of credit limit"},
    {0, "Line of credit interest rate"},
    {0, "Long term loans"},
    {0, "Cash investment"},
    {1, "Additional loans"},
    {0, "Purchase assets during projection?"},
    {1, "Assets purchased during projection"},
    {0, "Loans during projection"},
    {1, "Loans secured during projection"},
    {0, "Interview section complete"},
}};

// The cash the owners still have to put in; 0 when the opening balance sheet cannot be worked
// out, which is what the interview page itself then goes by.
Currency CashNeedOrZero(const PlanState& state, const std::string& countryCode) {
    // A failure of ComputeCashNeed (an Error) becomes a zero amount instead of stopping the index
    // from being built.
    try {
        return ComputeCashNeed(state, countryCode);
    } catch (const Error&) {
        return Currency();
    }
}

}  // namespace

// Any name other than "Launch", including an empty one, selects the company section.
IndexSection IndexSectionOf(std::string_view activeWindowName) {
    return activeWindowName == "Launch" ? IndexSection::Interview : IndexSection::Company;
}

std::string IndexWindowCaption(IndexSection section) {
    return section == IndexSection::Interview ? "Interview Section Index" : "Company Section Index";
}

std::string InterviewIndexCaption(int page, const std::string& countryCode) {
    // For a page outside 1 to LaunchPageCount the caption is empty, which IndexCaptionLevel reads
    // as level 0.
    if (page < 1 || page > LaunchPageCount) return {};
    const InterviewCaption& caption = kInterviewCaptions[static_cast<std::size_t>(page - 1)];
    // Only the text is replaced; the table's level 2 still puts six blanks in front.
    if (page == 9 && countryCode == "UK") return Indented(caption.Level, "Inventory value");
    if (page == 10) return Indented(caption.Level, LocalizeWording(caption.Text, countryCode));
    return Indented(caption.Level, caption.Text);
}

// The level is the number of leading blanks divided by three and rounded down, so 7 blanks give
// level 2. A caption that is all blanks counts its whole length, and an empty caption gives 0.
int IndexCaptionLevel(std::string_view caption) {
    const std::size_t blanks = caption.find_first_not_of(' ');
    return static_cast<int>(blanks == std::string_view::npos ? caption.size() : blanks) / kBlanksPerLevel;
}

SectionIndex BuildCompanyIndex(const PlanRecord& plan, const std::string& countryCode) {
    const bool uk = countryCode == "UK";
    SectionIndex index;
    // Questions are taken in ascending order, so the entries keep the section's order.
    for (int question = 1; question <= CompanyQuestionCount; ++question) {
        if (CompanyQuestionApplies(question, plan, uk))
            index.push_back(Entry(CompanyIndexCaption(question, uk), question));
    }
    return index;
}

SectionIndex BuildInterviewIndex(const PlanState& state, const std::string& countryCode) {
    // Only "Additional loans" depends on the cash need; it is worked out when that entry is due.
    std::optional<Currency> cashNeed;
    SectionIndex index;
    for (int page = 1; page <= LaunchPageCount; ++page) {
        // cashNeed stays empty for pages 1 to 23, which therefore get a zero amount. It is worked
        // out once at page 24 and then reused for pages 25 to 29.
        if (page == 24) cashNeed = CashNeedOrZero(state, countryCode);
        bool listed = LaunchPageApplies(page, state, cashNeed.value_or(Currency()));
        // The amount page is listed for a fixed inventory level only.
        if (page == 9) listed = listed && state.Plan.InventoryInDays == 0;
        if (listed) index.push_back(Entry(InterviewIndexCaption(page, countryCode), page));
    }
    return index;
}

SectionIndex BuildSectionIndex(IndexSection section, const PlanState& state, const std::string& countryCode) {
    return section == IndexSection::Interview ? BuildInterviewIndex(state, countryCode)
                                              : BuildCompanyIndex(state.Plan, countryCode);
}

// The value comes from the plan record, so it is whatever was stored the last time the page
// recorded its position.
int IndexResumePoint(IndexSection section, const PlanRecord& plan) {
    return section == IndexSection::Interview ? plan.LastInterviewPage : plan.LastCompanyQuestion;
}

// This is a linear search, and the first matching row wins. It returns nothing when the shown
// question was filtered out.
std::optional<int> InitialIndexRow(const SectionIndex& index, int shownQuestion) {
    for (std::size_t row = 0; row < index.size(); ++row) {
        if (index[row].QuestionNumber == shownQuestion) return static_cast<int>(row);
    }
    return std::nullopt;
}

// A negative row, or a row at or past the end, gives nothing instead of an index error.
std::optional<int> IndexJumpTarget(const SectionIndex& index, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= index.size()) return std::nullopt;
    return index[static_cast<std::size_t>(row)].QuestionNumber;
}

}  // namespace cindral
