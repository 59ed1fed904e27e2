/*
 * Holds the rules for the company section's eleven questions: which ones apply to a plan, what
 * each one shows, and how each answer is written back into the PlanRecord. ShowCompanyQuestion
 * first checks CompanyQuestionApplies. It then repairs out-of-range list fields in the plan and
 * builds a CompanyQuestionView from the plan and the CompanyContext. SaveCompanyAnswer takes the
 * CompanyAnswer read from the same controls and stores it, converting text between UTF-8 and
 * Windows-1252. The business-type rules below test fixed indexes into the type lists, so
 * reordering a list means changing AsksTaxRate, AsksOwnerDistribution, DefaultTaxRate and the
 * guidance file endings with it.
 */
#include "interview/company/CompanyRules.h"

#include "interview/shell/QuestionEngine.h"
#include "model/Codepage.h"
#include "model/PlanModified.h"
#include "platform/help/HelpIds.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace cindral {
namespace {

const char* const kYearMask = "###0";
// Limits the stored name in bytes after conversion to Windows-1252; the same value caps the text
// box when the question is shown.
constexpr int kCompanyNameLength = 50;

// Strips spaces only, not tabs or line breaks; for example, "  Acme Ltd  " becomes "Acme Ltd", and
// a name of blanks becomes empty.
std::string TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// Lines separated by CR LF, as the title page keeps them.
std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // Turns every line ending into CR LF, whatever the box returned: "a\nb\r\nc\rd" becomes
    // "a\r\nb\r\nc\r\nd".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            // Skipping the LF after a CR keeps a CR LF pair from being written as two line breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

// The page has already turned the percent text into a fraction, so the value goes into Currency
// without scaling.
Currency Fraction(double percent) {
    return Currency::FromDouble(percent);
}

void SetPercentBox(CompanyQuestionView& view, std::string prompt, Currency fraction) {
    view.Prompt = std::move(prompt);
    view.Control = CompanyControl::Percent;
    view.Number = fraction;
    // No mask is set here, which leaves Mask empty for every percent box.
    view.MaxLength = kPercentBoxLength;
}

bool IsListIndex(int index, std::size_t size) {
    // Tests the sign before the cast, so -1 (no pick) is rejected rather than wrapping to a huge
    // unsigned value.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

const std::vector<std::string>& TaxFormList() {
    static const std::vector<std::string> list{"Form 1120 (C Corporation)",        "Form 1120s (S Corporation)",
                                               "Form 1065 (Partnership)",          "Form 990 (Exempt Organization)",
                                               "Form 990-PF (Ret of Priv Foundn)", "Form 990-T (Bus Tx Ret)",
                                               "Form 1040 (Sole Proprietor)",      "<Other/None>"};
    return list;
}

const std::vector<std::string>& CompanyTypeList() {
    static const std::vector<std::string> list{"Limited Company", "Partnership", "Sole Trader",
                                               "Not for Profit Organisation", "<Other/None>"};
    return list;
}

const std::vector<std::string>& BusinessTypeList(bool uk) {
    return uk ? CompanyTypeList() : TaxFormList();
}

const std::vector<std::string>& CreditTermsList() {
    static const std::vector<std::string> list{"Less than 30 days", "Net 30", "Net 60", "Net 90", "Net 120"};
    return list;
}

const std::vector<std::string>& MonthList() {
    static const std::vector<std::string> list{"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
    return list;
}

bool AsksTaxRate(int businessType, bool uk) {
    // UK Limited Company, Partnership and Sole Trader (0 to 2) ask the tax rate; outside the UK
    // only Form 1120 (index 0) asks it.
    return uk ? businessType >= 0 && businessType <= 2 : businessType == 0;
}

bool AsksOwnerDistribution(int businessType, bool uk) {
    // UK Partnership and Sole Trader ask it; outside the UK Form 1120s, Form 1065 and Form 1040
    // (indexes 1, 2 and 6) ask it.
    return uk ? businessType == 1 || businessType == 2 : businessType == 1 || businessType == 2 || businessType == 6;
}

Currency DefaultTaxRate(int businessType, bool uk) {
    // Outside the UK every type gets the same starting rate, even types that never show question
    // 5; UK types 3 and 4 get a zero Currency.
    if (!uk) return Currency::FromRaw(2500);
    if (businessType == 0) return Currency::FromRaw(4000);
    if (businessType == 1 || businessType == 2) return Currency::FromRaw(2200);
    return Currency();
}

bool CompanyQuestionApplies(int questionNumber, const PlanRecord& plan, bool uk) {
    switch (questionNumber) {
        case 5:
            return AsksTaxRate(plan.BusinessType, uk);
        case 6:
            return AsksOwnerDistribution(plan.BusinessType, uk);
        case 8:
        case 9:
            // The credit terms and uncollectible questions appear only once some share of sales is
            // on credit; a zero share hides both.
            return !plan.CreditSalesShare.IsZero();
        default:
            // Any number outside 1 to CompanyQuestionCount counts as not applying, so
            // ShowCompanyQuestion returns nothing for it.
            return questionNumber >= 1 && questionNumber <= CompanyQuestionCount;
    }
}

int CompanyHelpId(int questionNumber) {
    // Entry 0 is a filler, so a question number indexes the table directly.
    static constexpr int helpIds[] = {0,
                                      help::kCompanyWelcome,
                                      help::kCompanyName,
                                      help::kContactInformation,
                                      help::kTaxForm,
                                      help::kTaxRate,
                                      help::kOwnerDistribution,
                                      help::kSalesOnCredit,
                                      help::kCreditTerms,
                                      help::kUncollectibleSales,
                                      help::kStartDate,
                                      help::kCompanyComplete};
    return questionNumber >= 1 && questionNumber <= CompanyQuestionCount ? helpIds[questionNumber] : 0;
}

std::string CompanyGuidanceFile(int questionNumber, int businessType, bool uk) {
    char number[8];
    // Worked names: UK question 5 for a Limited Company gives "GEN05A.UKF"; question 7 in any
    // country gives "GEN07.WTF". Numbers outside 1 to 11 still produce a name.
    std::snprintf(number, sizeof number, "%02d", questionNumber);
    std::string ending = ".WTF";
    if (uk) {
        if (questionNumber == 1 || questionNumber == 3 || questionNumber == 4 || questionNumber == 6) {
            ending = ".UKF";
        } else if (questionNumber == 5) {
            ending = businessType == 0 ? "A.UKF" : "B.UKF";
        }
    }
    return "GEN" + std::string(number) + ending;
}

std::string CompanyIndexCaption(int questionNumber, bool uk) {
    switch (questionNumber) {
        case 1:
            return "Welcome";
        case 2:
            return "Company name";
        case 3:
            return "Contact information";
        case 4:
            return uk ? "Company Type" : "Income tax form";
        case 5:
            return uk ? "   Estimated tax rate" : "   Estimated corporate tax rate";
        case 6:
            return "   Monthly owner distribution";
        case 7:
            return "Sales on credit";
        case 8:
            return "   Credit terms";
        case 9:
            return "   Credit sales uncollectible";
        case 10:
            return "Business plan start date";
        case 11:
            return "Company section complete";
        default:
            return {};
    }
}

std::optional<CompanyQuestionView> ShowCompanyQuestion(int questionNumber, PlanState& state,
                                                       const CompanyContext& context) {
    PlanRecord& plan = state.Plan;
    const bool uk = context.IsUk();
    // Returning early here means a question that does not apply is neither shown nor has its plan
    // fields repaired.
    if (!CompanyQuestionApplies(questionNumber, plan, uk)) return std::nullopt;

    CompanyQuestionView view;
    view.HelpId = CompanyHelpId(questionNumber);
    view.AnswerKind = SingleAnswer;
    switch (questionNumber) {
        case 1:
        case 11:
            view.AnswerKind = NoAnswer;
            break;
        case 2:
            view.Prompt = "Company name:";
            view.Control = CompanyControl::Text;
            // The stored name is in Windows-1252; the view carries UTF-8 with trailing blanks
            // removed.
            view.Text = Windows1252ToUtf8(plan.CompanyName.Trimmed());
            view.MaxLength = kCompanyNameLength;
            break;
        case 3:
            view.Prompt = "Contact Information:";
            view.Control = CompanyControl::Contact;
            view.Text = state.TitlePageInfo;
            view.AnswerKind = TallAnswer;
            break;
        case 4:
            view.Prompt = uk ? "Company Type:" : "Tax Form:";
            view.Control = CompanyControl::List;
            view.Items = BusinessTypeList(uk);
            view.ListWidthSample = uk ? "Not for Profit OrganisationWWW" : "Form 990-PF (Ret of Priv Foundn)WWW";
            // A stored type outside the current country's list shows with nothing selected instead
            // of pointing past the end.
            view.SelectedIndex = IsListIndex(plan.BusinessType, view.Items.size()) ? plan.BusinessType : -1;
            break;
        case 5:
            SetPercentBox(view, uk ? "Estimated tax rate (%):" : "Estimated corporate tax rate (%):", plan.TaxRate);
            break;
        case 6:
            view.Prompt = "Monthly owner distribution (" + context.CurrencySign + "):";
            view.Control = CompanyControl::Amount;
            view.Mask = kAmountMask;
            // One more than the mask's length.
            view.MaxLength = static_cast<int>(std::strlen(kAmountMask)) + 1;
            view.Number = plan.OwnerDistribution;
            break;
        case 7:
            SetPercentBox(view, "Sales on credit (%):", plan.CreditSalesShare);
            break;
        case 8:
            view.Prompt = "Credit terms:";
            view.Control = CompanyControl::List;
            // Repairing the plan here means the 1-based field always lines up with the list's
            // 0-based row below.
            if (plan.CreditTerms < 1 || plan.CreditTerms > 5) plan.CreditTerms = 1;
            view.Items = CreditTermsList();
            view.SelectedIndex = plan.CreditTerms - 1;
            break;
        case 9:
            SetPercentBox(view, "Credit sales uncollectible (%):", plan.UncollectibleShare);
            break;
        case 10:
            view.Prompt = "Business plan start date:";
            view.Control = CompanyControl::StartDate;
            // An unset year becomes the year after CurrentYear; for example, 2024 gives 2025, and
            // this value stays in the plan even if the question is never saved.
            if (plan.StartYear == 0) plan.StartYear = static_cast<Integer>(context.CurrentYear + 1);
            view.Mask = kYearMask;
            view.MaxLength = static_cast<int>(std::strlen(kYearMask)) + 1;
            view.Number = Currency::FromWhole(plan.StartYear);
            if (plan.StartMonth < 1 || plan.StartMonth > 12) plan.StartMonth = 1;
            view.Items = MonthList();
            view.SelectedIndex = plan.StartMonth - 1;
            break;
        default:
            break;
    }
    // Worked out after the switch from the plan's current BusinessType, which question 5's file
    // name depends on.
    view.GuidanceFile = CompanyGuidanceFile(questionNumber, plan.BusinessType, uk);
    return view;
}

void SaveCompanyAnswer(int questionNumber, const CompanyAnswer& answer, PlanState& state,
                       const CompanyContext& context) {
    PlanRecord& plan = state.Plan;
    const bool uk = context.IsUk();
    SetCompanyResumePoint(state, questionNumber);
    switch (questionNumber) {
        case 2: {
            std::string name = Utf8ToWindows1252(TrimBlanks(answer.Text));
            // Cut after conversion, so the limit counts the bytes stored in the record rather than
            // UTF-8 bytes.
            if (name.size() > kCompanyNameLength) name.resize(kCompanyNameLength);
            plan.CompanyName = name;
            break;
        }
        case 3: {
            std::string contact = WithCrLf(answer.ContactText);
            // The title-page text lives outside the record, where the unsaved-changes test
            // does not look: a change is recorded so that it is offered for saving.
            if (contact != state.TitlePageInfo) {
                state.TitlePageInfo = std::move(contact);
                state.PlanChanged = true;
            }
            break;
        }
        case 4: {
            // A missing or out-of-range pick leaves type, tax rate and owner distribution
            // untouched.
            if (!IsListIndex(answer.SelectedIndex, BusinessTypeList(uk).size())) break;
            const int type = answer.SelectedIndex;
            // The default rate replaces the user's rate only when the type really changes, so
            // saving the same type again keeps a rate typed in question 5.
            if (type != plan.BusinessType) plan.TaxRate = DefaultTaxRate(type, uk);
            plan.BusinessType = static_cast<Integer>(type);
            // Clears an amount the new type no longer asks for, so a hidden question 6 leaves no
            // stale distribution behind.
            if (!AsksOwnerDistribution(type, uk)) plan.OwnerDistribution = Currency();
            break;
        }
        case 5:
            plan.TaxRate = Fraction(answer.Percent);
            break;
        case 6:
            plan.OwnerDistribution = OwnerDistributionFrom(answer.Amount);
            break;
        case 7:
            plan.CreditSalesShare = Fraction(answer.Percent);
            break;
        case 8:
            if (IsListIndex(answer.SelectedIndex, CreditTermsList().size())) {
                // Stored 1-based: row 0 ("Less than 30 days") becomes 1.
                plan.CreditTerms = static_cast<Byte>(answer.SelectedIndex + 1);
            }
            break;
        case 9:
            plan.UncollectibleShare = Fraction(answer.Percent);
            break;
        case 10:
            // The year is always rewritten, even if the box was unreadable (which gives next
            // year); the month changes only on a valid pick.
            plan.StartYear = static_cast<Integer>(StartYearFromNumber(answer.Amount, context.CurrentYear));
            if (IsListIndex(answer.SelectedIndex, MonthList().size())) {
                plan.StartMonth = static_cast<Integer>(answer.SelectedIndex + 1);
            }
            break;
        default:
            break;
    }
}

int StartYearFromNumber(std::optional<Currency> typed, int currentYear) {
    const int nextYear = currentYear + 1;
    int y = nextYear;
    if (typed) {
        const std::int64_t whole = typed->RoundToWhole();
        // A value outside the 16-bit range is ignored and leaves y at next year, rather than being
        // cut down by the cast.
        if (whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max()) {
            y = static_cast<int>(whole);
        }
    }
    // Worked cases: 25 becomes 2025 and 95 becomes 1995. 80 is left as it is, fails the range
    // check below and becomes next year; so does 1850.
    if (y < 80) {
        y += 2000;
    } else if (y > 80 && y < 100) {
        y += 1900;
    }
    if (y < 1900 || y > 2100) y = nextYear;
    return y;
}

Currency OwnerDistributionFrom(std::optional<Currency> typed) {
    const Currency amount = typed.value_or(Currency());
    // A negative typed amount, such as -150, is stored as zero; an unreadable one is already zero
    // through value_or.
    return amount < Currency() ? Currency() : amount;
}

}  // namespace cindral
