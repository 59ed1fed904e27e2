#pragma once

#include "model/Currency.h"
#include "model/PlanState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// The company section: eleven questions about the company, its tax form or company type, its
// credit sales and the start of the forecast. What each question shows and where its answer
// goes, apart from the widgets.

inline constexpr int CompanyQuestionCount = 11;

// What the rules depend on besides the plan.
struct CompanyContext {
    std::string CountryCode;         // "UK", "CA" or empty
    std::string CurrencySign = "$";  // UTF-8, one character
    int CurrentYear = 2000;
    bool IsUk() const { return CountryCode == "UK"; }
};

// The answer controls a company question uses.
enum class CompanyControl {
    None,       // a text page
    Text,       // one-line text (the company name)
    Contact,    // multi-line contact lines
    List,       // a drop-down list (tax form or company type, credit terms)
    Percent,    // a percent box
    Amount,     // a masked number box
    StartDate,  // the year in a masked box and the month list
};

// One company question as the page shows it.
struct CompanyQuestionView {
    int HelpId = 0;
    int AnswerKind = 0;
    std::string Prompt;  // empty: no prompt
    CompanyControl Control = CompanyControl::None;
    std::string Text;                // the value shown in the text or contact box (UTF-8)
    Currency Number;                 // the number box's value: a fraction in a percent box
    std::string Mask;                // the number box's mask; empty for a percent box
    int MaxLength = 0;               // of the text or number box; 0 when not limited here
    std::vector<std::string> Items;  // the list's entries
    int SelectedIndex = -1;          // -1: no entry selected
    std::string ListWidthSample;     // the list is as wide as this text (the type list)
    std::string GuidanceFile;        // file name inside the text folder
};

// What the page's controls hold when an answer is stored, as the page read it.
struct CompanyAnswer {
    std::string Text;                // the company name box (UTF-8)
    std::string ContactText;         // the contact box, lines separated by "\n" or "\r\n"
    int SelectedIndex = -1;          // -1: the user picked no entry of the list
    double Percent = 0.0;            // a percent box's text as a fraction
    std::optional<Currency> Amount;  // the number box read as an amount; nothing when unreadable
};

// Lists of the section.
const std::vector<std::string>& TaxFormList();      // US tax forms, 0 to 7
const std::vector<std::string>& CompanyTypeList();  // UK company types, 0 to 4
const std::vector<std::string>& BusinessTypeList(bool uk);
const std::vector<std::string>& CreditTermsList();  // CreditTerms 1 to 5
const std::vector<std::string>& MonthList();        // StartMonth 1 to 12

// Which of questions 5 (tax rate) and 6 (owner distribution) a business type asks.
bool AsksTaxRate(int businessType, bool uk);
bool AsksOwnerDistribution(int businessType, bool uk);
// The tax rate a newly chosen business type starts with.
Currency DefaultTaxRate(int businessType, bool uk);

// Whether question n applies to the plan as it stands.
bool CompanyQuestionApplies(int questionNumber, const PlanRecord& plan, bool uk);
int CompanyHelpId(int questionNumber);
// "GEN" and the number in two digits with ".WTF"; in the UK ".UKF" for questions 1, 3, 4 and 6,
// and "A.UKF" (limited company) or "B.UKF" for question 5.
std::string CompanyGuidanceFile(int questionNumber, int businessType, bool uk);
// The question index's caption of question n (indented ones keep their leading blanks).
std::string CompanyIndexCaption(int questionNumber, bool uk);

// Sets up question n, or nothing when it does not apply. Values that lie outside their list are
// mended in the plan first (credit terms and start month 1, a start year of 0 next year).
std::optional<CompanyQuestionView> ShowCompanyQuestion(int questionNumber, PlanState& state,
                                                       const CompanyContext& context);

// Stores the answer of question n into the plan, the resume point first. Storing the same
// answer again gives the same plan. A list with no entry picked leaves its field as it is.
void SaveCompanyAnswer(int questionNumber, const CompanyAnswer& answer, PlanState& state,
                       const CompanyContext& context);

// The start year that a typed number stands for: 0 to 79 are 2000 to 2079, 81 to 99 are 1981
// to 1999; no number, one beyond a 16-bit whole number, and a year outside 1900 to 2100 after
// that give next year.
int StartYearFromNumber(std::optional<Currency> typed, int currentYear);

// The owner's distribution that a typed amount stands for: 0 when it cannot be read or is
// negative.
Currency OwnerDistributionFrom(std::optional<Currency> typed);

}  // namespace cindral
