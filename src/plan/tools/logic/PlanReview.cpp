/*
 * Builds the review shown before binding as a list of formatted text runs: a title, a date line,
 * then up to three lists. Each list appears under its heading only when it has entries.
 * ReviewWriter holds the current format, and every Insert copies that format into a new run.
 * Callers therefore set bold, colour, size and indent before inserting and restore them
 * afterwards. ReviewTopics serves both topic lists with different filters, and ReviewLoans checks
 * the plan's loan tables. errorsFound_, set only by Heading, decides between the lists and the "No
 * errors" line.
 */
#include "plan/tools/logic/PlanReview.h"

#include "engine/LoanMath.h"
#include "engine/MoneyFormat.h"
#include "model/Codepage.h"
#include "model/PlanChunk.h"

namespace cindral::plan {

namespace {

constexpr const char* kSpellingHeading = "A spell check has not been performed on the following sections.";
constexpr const char* kEmptyHeading =
    "The following sections have been selected for printing but do not contain any text.";
constexpr const char* kLoanHeading =
    "The following loans contain invalid values. Please go to the Interview section and varify the values "
    "entered.  You can use the automatic loan calculator feature to adjust values. You can also use the "
    "automatic loan calculator to calculate unknown values. To do this, highlight the unknown value and press "
    "the Calculate button.";

class ReviewWriter {
public:
    // The run copies the format fields as they stand at this moment, so later changes to them do
    // not alter text already inserted.
    void Insert(const std::string& text) { runs_.push_back({text, bold_, darkRed_, size_, indent_}); }
    void Heading(const char* text) {
        // Every heading after the first is set apart from the list before it by two line breaks.
        if (errorsFound_) Insert("\n\n");
        size_ = 12;
        Insert(std::string(text) + "\n");
        // Size 9 stays in force after the heading, so the list entries that follow are also size
        // 9.
        size_ = 9;
        Insert("\n");
        errorsFound_ = true;
    }

    bool bold_ = false;
    bool darkRed_ = false;
    int size_ = 0;
    int indent_ = 120;
    bool errorsFound_ = false;
    std::vector<ReviewRun> runs_;
};

// Lists the counted topics that `listed` picks, under `heading`, each under its section's title.
void ReviewTopics(ReviewWriter& out, const std::vector<OutlineSection>& sections, const char* heading,
                  const std::function<bool(const OutlineNode&)>& listed) {
    bool headed = false;
    for (const OutlineSection& section : sections) {
        // Sections not selected for printing are skipped together with all their topics.
        if (!IsSectionPrinted(section.Node.Tag)) continue;
        bool sectionShown = false;
        for (std::size_t i = 0; i < section.Topics.size(); ++i) {
            const OutlineNode& topic = section.Topics[i];
            // The first topic (i == 0) is listed whatever its own tag says; every later topic must
            // be selected for printing.
            if (i > 0 && !IsSectionPrinted(topic.Tag)) continue;
            if (!listed(topic)) continue;
            // The heading is written lazily, on the first listed topic, so a list with no entries
            // leaves no heading behind.
            if (!headed) {
                out.Heading(heading);
                headed = true;
            }
            // The section title is written once, bold at indent 120, above its first listed topic;
            // sections with no listed topics show nothing.
            if (!sectionShown) {
                out.bold_ = true;
                out.Insert(section.Node.Text + "\n");
                out.bold_ = false;
                sectionShown = true;
            }
            // Topics are indented to 240 twips under their section title, and the indent is then
            // restored for the next title.
            out.indent_ = 240;
            out.Insert(topic.Text + "\n");
            out.indent_ = 120;
        }
    }
}

void ReviewLoans(ReviewWriter& out, const PlanRecord& plan, const std::string& currencySign) {
    std::string list;
    auto check = [&](const LoanLine& loan) {
        // Only loans of type 0 have their values checked.
        if (loan.LoanType != 0) return;  // one-pay loans are not checked
        // Loans for which CheckLoanPayment returns true are left out of the list.
        if (CheckLoanPayment(loan.Amount, loan.Rate, loan.Term, loan.Payment)) return;
        // Each entry is the trimmed description, converted from Windows-1252 to UTF-8, then a
        // comma and the whole-dollar amount.
        list += Windows1252ToUtf8(loan.Description.Trimmed()) + "," +
                FormatWholeDollars(loan.Amount, false, currencySign) + "\n";
    };
    // Entries 1 through 20 of each of the four loan tables are checked; entry 0 is not read.
    for (int i = 1; i <= 20; ++i) {
        check(plan.FinancingDuringOp[i]);
        check(plan.LoansTransferredIn[i]);
        check(plan.VendorFinancing[i]);
        check(plan.AdditionalFinancing[i]);
    }
    if (list.empty()) return;
    out.Heading(kLoanHeading);
    out.indent_ = 120;
    out.bold_ = false;
    // The whole list goes in as one run, plain at indent 120.
    out.Insert(list);
}

}  // namespace

std::string ReviewPlanName(bool hasPlanFile, const std::string& mainCaption, const std::string& productName) {
    if (!hasPlanFile) return "unsaved plan";
    // The first "- product" in the caption marks the end of the name.
    const std::size_t at = mainCaption.find("- " + productName);
    // A caption with no such marker, or one that begins with it and so has no name in front,
    // counts as unsaved.
    if (at == std::string::npos || at == 0) return "unsaved plan";
    return mainCaption.substr(0, at);
}

std::vector<ReviewRun> BuildReview(const ReviewInputs& inputs) {
    ReviewWriter out;
    out.indent_ = 120;
    out.bold_ = true;
    // size_ is still 0 here, so the title keeps the text's own font size.
    out.darkRed_ = true;
    out.Insert("Review of " + inputs.PlanName + "\n");
    out.darkRed_ = false;
    out.bold_ = false;
    out.size_ = 9;
    out.Insert(inputs.DateLine + "\n");
    out.Insert("\n");
    ReviewTopics(out, inputs.Sections, kSpellingHeading,
                 [](const OutlineNode& topic) { return IsSpellCheckPending(topic.Tag); });
    ReviewTopics(out, inputs.Sections, kEmptyHeading, [&inputs](const OutlineNode& topic) {
        // The topic titled "Introduction" is never reported as empty.
        if (topic.Text == "Introduction") return false;
        // Without a TopicHasText callback, every other counted topic is reported as empty.
        return !(inputs.TopicHasText && inputs.TopicHasText(topic.Key));
    });
    if (inputs.Plan != nullptr) ReviewLoans(out, *inputs.Plan, inputs.CurrencySign);
    // errorsFound_ is false only when no heading was written, that is, when all three lists came
    // out empty.
    if (!out.errorsFound_) {
        out.size_ = 12;
        out.Insert("No errors were found.\n");
    }
    return out.runs_;
}

std::string ReviewText(const std::vector<ReviewRun>& runs) {
    std::string text;
    // The format of each run is dropped; only the text is joined, in order.
    for (const ReviewRun& run : runs) text += run.Text;
    return text;
}

}  // namespace cindral::plan
