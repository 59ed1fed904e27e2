#pragma once

#include "engine/LoanValidation.h"
#include "interview/launch/AccountTable.h"
#include "model/Currency.h"
#include "model/PlanState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cindral {

// The start-up and operations interview: 29 pages about the company at the start of the
// forecast. What each page shows, when it applies and where its answer goes, apart from the
// widgets. The pages read and write the plan record and the balance rows (1 to 100) of the
// account rows.

inline constexpr int LaunchPageCount = 29;

// What the rules depend on besides the plan.
struct LaunchContext {
    std::string CountryCode;         // "UK", "CA" or empty
    std::string CurrencySign = "$";  // UTF-8, one character
    std::string GroupSeparator = ",";
    bool IsUk() const { return CountryCode == "UK"; }
};

// What lives with the interview window from one page to the next: the cash the owners still
// have to put in, worked out when page 23 or 24 is shown; page 23 stores against the value of
// its own showing.
struct LaunchSession {
    Currency CashNeed;
};

// The answer controls of the pages.
enum class LaunchControl {
    None,         // a text page
    AccountList,  // the account list grid (pages 2 and 16)
    Amount,       // a masked number box
    Percent,      // a percent box (the line of credit's rate)
    YesNo,        // the Yes/No panel
    List,         // a drop-down list (the supplier terms)
    Checklist,    // a list of accounts with tick boxes (inventory and credit-line accounts)
    YearValues,   // three amounts under "Year 1" to "Year 3"
    ListGrid,     // an asset or loan grid
};

// The grids of the interview window, numbered as the page shows them (AnswerGrid).
enum LaunchGrid : int {
    NoGrid = 0,
    IHaveGrid = 1,
    LoanTblGrid = 2,
    FutureItemsGrid = 3,
    FutureLoansGrid = 4,
    AccountListGrid = 5
};

// The asset and loan lists edited in the grids.
enum class LaunchList {
    None,
    ItemsPurchased,          // page 13, IHave
    VendorFinancing,         // page 15, LoanTBL
    LoansTransferredIn,      // page 22, LoanTBL
    AdditionalFinancing,     // page 24, LoanTBL
    ItemsPurchasedDuringOp,  // page 26, FutureItems
    FinancingDuringOp,       // page 28, FutureLoans
};

// One page as the window shows it.
struct LaunchPageView {
    int HelpId = 0;
    int AnswerKind = 0;
    std::string Prompt;  // empty: no prompt
    LaunchControl Control = LaunchControl::None;
    int AnswerGrid = NoGrid;
    LaunchList List = LaunchList::None;
    std::vector<std::pair<int, std::string>> GridCaptions;  // header captions (column, text)
    Currency Number;                                        // the number box's value; a fraction in the percent box
    std::string Mask;                                       // the number box's mask; empty for the percent box
    int MaxLength = 0;                                      // of the number box
    bool Yes = false;                                       // the Yes/No panel shows "Yes"
    std::vector<std::string> Items;
    int SelectedIndex = -1;
    std::vector<ChecklistItem> Checklist;
    std::vector<AccountListLine> Accounts;
    std::array<Currency, 3> Years{};
    int TextFileOffset = 0;
    std::string GuidanceFile;           // file name inside the text folder
    std::string AmountText;             // replaces "????" in the guidance text when not empty
    std::optional<AccountTable> Table;  // placed at "<TABLE>" in the guidance text
    std::string Warning;                // a computation for the page failed; the window shows it
};

// What the window's controls hold when a page's answer is stored, as the window read them.
struct LaunchAnswer {
    std::optional<Currency> Amount;  // the number box as an amount; nothing when unreadable
    double Percent = 0.0;            // the percent box's text as a fraction
    bool Yes = false;
    int SelectedIndex = -1;                              // -1: no entry picked
    std::vector<std::pair<int, bool>> Ticks;             // checklist: row and tick
    std::vector<std::pair<int, std::int64_t>> Balances;  // account list: row and balance
    std::array<std::optional<Currency>, 3> Years;        // nothing when unreadable
};

// The supplier terms list of page 6 (SupplierTerms 0 to 5).
const std::vector<std::string>& SupplierTermsList();

int LaunchHelpId(int page);
int LaunchAnswerKind(int page);

// Whether page n applies to the plan as it stands, without changing anything; the question
// index lists the pages by it. cashNeed is the owners' cash need (ComputeCashNeed) for page 24.
bool LaunchPageApplies(int page, const PlanState& state, Currency cashNeed);

// "LAUNCH" and page + offset in two digits with ".WTF"; in the UK ".UKF" for the numbers 1, 7,
// 9, 10, 13, 14, 15, 22, 24, 26, 28 and 39.
std::string LaunchGuidanceFile(int page, int textFileOffset, bool uk);

// The loan list checked when the page is left with Next or Previous: vendor financing on page
// 15, loans transferred in on 22, additional financing on 24, loans during the projection on 28.
std::optional<LoanListCode> LaunchLoanCheck(int page);

// The cash the owners still have to put in at the start: the start-up cash need of the
// opening balance sheet less the credit balances. Throws cindral::Error when an amount of the
// opening balance sheet does not fit the money type.
Currency ComputeCashNeed(const PlanState& state, const std::string& countryCode);

// The one-time rebuild of the interview's answers, run when a page after the first is shown
// while InterviewImportDone is 0. True when it is due.
bool InterviewRebuildDue(const PlanRecord& plan, int page);
// Sets the interview's beginning-balance answers back to their start (resume point page 1,
// inventory, line of credit, minimum cash, cash investment, every asset and loan list, the
// yearly estimates) and marks the rebuild done. With an accounting-package session open,
// fetchBalanceRows fills the cleared balance rows from it; without one (empty function) the
// balance rows the plan holds are kept. Then a row is added for each balance category that
// has none. Sets PlanChanged when the account rows changed.
void RebuildInterviewAnswers(PlanState& state, const std::function<void(AccountRowTable&)>& fetchBalanceRows = {});

// Sets up page n, or nothing when it does not apply. A page passed over may still change the
// plan: pages 10 and 11 zero their estimates when their asset type has no balance. Pages 23
// and 24 work out session.CashNeed afresh.
std::optional<LaunchPageView> ShowLaunchPage(int page, PlanState& state, const LaunchContext& context,
                                             LaunchSession& session);

// Stores the answer of page n into the plan, the resume point first. Storing the same answer
// again gives the same plan. Grid pages store their grid through the window; here they only
// record the resume point. Edits of account rows set PlanChanged.
void SaveLaunchPage(int page, const LaunchAnswer& answer, PlanState& state, const LaunchSession& session);

}  // namespace cindral
