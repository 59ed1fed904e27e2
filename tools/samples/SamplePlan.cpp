/*
 * Turns a sample's INI description into a complete plan state. BuildSamplePlan resets a new
 * PlanState to the defaults with a fixed clock, parses the text into sections and hands them to
 * Builder. Builder sends each section, by name, to a reader that writes the plan record, the
 * balance account rows or the SampleDocument. Finish then runs once, after every section is read,
 * because its derived lines and checks span several sections. Last, the outline's print selection
 * is set from the topics that have a text, and the state's snapshot is set to the finished plan.
 */
#include "SamplePlan.h"

#include "IniText.h"
#include "SampleDocument.h"
#include "SampleValues.h"

#include "model/AccountRows.h"
#include "model/DefaultOutline.h"
#include "model/Error.h"
#include "model/PlanDefaults.h"

#include <algorithm>
#include <map>
#include <set>

namespace cindral::samples {

namespace {

// The plans are made as on this day; every date in them is written out, so it only fills the
// new-plan start year that the description then replaces.
const FixedClock kSampleClock({2025, 12, 31});

// Holds one build's progress: per-list row counters, the first header line of each section, and
// the interview answers that Finish checks against the accounts. The lists are 1-based, and each
// counter, once incremented, is the index of the row being written.
class Builder {
public:
    // document_ is declared last, so source_ is already built when it is passed to document_ here.
    // Moving document_ above source_ would hand it an unbuilt string.
    Builder(std::string_view sourceName, PlanState& state, const std::filesystem::path& folder)
        : source_(sourceName), state_(state), plan_(state.Plan), document_(source_, folder) {}

    void Build(const std::vector<IniSection>& sections);
    std::string FileName() const { return fileName_; }
    // Can throw cindral::Error for a topic text the markup does not allow.
    std::vector<TopicText> Topics() const { return document_.Topics(); }

private:
    [[noreturn]] void Fail(int line, const std::string& why) const {
        throw Error(source_ + ", line " + std::to_string(line) + ": " + why);
    }
    // Binds a value reader to this source and line, so any value it rejects is reported at that
    // line.
    Values At(int line) const { return Values(source_, line); }

    void ReadPlan(const IniSection& s);
    void ReadInterview(const IniSection& s);
    void ReadAccounts(const IniSection& s);
    void ReadAssets(const IniSection& s, bool withMonth);
    void ReadLoans(const IniSection& s, IndexedArray<LoanLine, 1, 20>& list);
    void ReadProjectionLoans(const IniSection& s);
    void ReadIncome(const IniSection& s, const std::string& name);
    void ReadExpense(const IniSection& s, const std::string& name);
    void ReadMonths(const IniSection& s, IndexedArray<Long, 1, 36>& amounts, IndexedArray<Integer, 1, 36>& blanks);
    void Finish(int lastLine);
    // The line of a section's header, or of the end of the text when there is no such section.
    int LineOf(const std::string& section, int otherwise) const {
        const auto it = sectionLines_.find(section);
        return it == sectionLines_.end() ? otherwise : it->second;
    }

    std::string source_;
    PlanState& state_;
    PlanRecord& plan_;
    std::string fileName_;
    std::vector<std::string> contact_;
    // Each counter counts the rows filled so far in its own list. Counters for categories and
    // lists keep growing across repeated sections.
    int accounts_ = 0, purchases_ = 0, projectionPurchases_ = 0, projectionLoans_ = 0;
    int incomeRows_ = 0, expenseRows_ = 0;
    // Keyed by the address of the loan list, so the three financing lists keep separate counts and
    // Finish can look them up by the same address. operator[] yields 0 for a list whose section
    // never appeared.
    std::map<const void*, int> loanCounts_;
    // emplace never overwrites, so a repeated income, expense or topic section keeps the line of
    // its first header.
    std::map<std::string, int> sectionLines_;
    // Index 0 is for amortization and 1 for depreciation. Each is true only when at least one of
    // its three yearly amounts is not zero.
    bool estimatesGiven_[2] = {false, false};
    SampleDocument document_;
};

// Sections are handled in the order written, so a later reader sees what earlier ones stored.
void Builder::Build(const std::vector<IniSection>& sections) {
    std::set<std::string> seen;
    // Starts at 1 for a description with no sections. It ends as the last line of the last
    // section, where errors about missing sections are reported.
    int lastLine = 1;
    for (const IniSection& s : sections) {
        lastLine = s.Entries.empty() ? s.Line : s.Entries.back().Line;
        // Income, expense and topic sections may repeat, since each one adds another category or
        // topic. Every other name may appear only once.
        const bool category =
            s.Name.rfind("income ", 0) == 0 || s.Name.rfind("expense ", 0) == 0 || s.Name.rfind("topic ", 0) == 0;
        if (!category && !seen.insert(s.Name).second) Fail(s.Line, "section [" + s.Name + "] appears twice");
        // Records the line even for sections that are allowed to repeat, so Finish can point at
        // where a section began.
        sectionLines_.emplace(s.Name, s.Line);
        if (s.Name == "plan")
            ReadPlan(s);
        else if (s.Name == "interview")
            ReadInterview(s);
        else if (s.Name == "accounts")
            ReadAccounts(s);
        else if (s.Name == "start-up purchases")
            ReadAssets(s, false);
        else if (s.Name == "vendor financing")
            ReadLoans(s, plan_.VendorFinancing);
        else if (s.Name == "additional financing")
            ReadLoans(s, plan_.AdditionalFinancing);
        else if (s.Name == "loans transferred in")
            ReadLoans(s, plan_.LoansTransferredIn);
        else if (s.Name == "purchases during projection")
            ReadAssets(s, true);
        else if (s.Name == "loans during projection")
            ReadProjectionLoans(s);
        else if (s.Name.rfind("income ", 0) == 0)
            ReadIncome(s, Trim(s.Name.substr(7)));
        else if (s.Name.rfind("expense ", 0) == 0)
            ReadExpense(s, Trim(s.Name.substr(8)));
        else if (s.Name == "document")
            document_.ReadDocument(s, state_);
        else if (s.Name.rfind("topic ", 0) == 0)
            document_.ReadTopic(s, Trim(s.Name.substr(6)));
        else
            Fail(s.Line, "unknown section [" + s.Name + "]");
    }
    // Checked only after the loop, because these sections may appear anywhere in the text.
    if (!seen.count("plan")) Fail(lastLine, "the description has no [plan] section");
    if (!seen.count("interview")) Fail(lastLine, "the description has no [interview] section");
    // Runs last because its checks combine the accounts, the interview and the lists.
    Finish(lastLine);
}

// Keys may come in any order, since the checks that combine keys run after the loop.
void Builder::ReadPlan(const IniSection& s) {
    for (const IniEntry& e : s.Entries) {
        const Values v = At(e.Line);
        if (e.Key == "file")
            fileName_ = v.FileName(e.Value);
        else if (e.Key == "company")
            plan_.CompanyName = v.Text(e.Value, 50);
        else if (e.Key == "contact")
            contact_.push_back(e.Value);
        else if (e.Key == "tax_form")
            plan_.BusinessType = v.TaxForm(e.Value);
        else if (e.Key == "tax_rate")
            plan_.TaxRate = v.Percent(e.Value);
        else if (e.Key == "owner_distribution")
            plan_.OwnerDistribution = v.Amount(e.Value);
        else if (e.Key == "credit_sales")
            plan_.CreditSalesShare = v.Percent(e.Value);
        else if (e.Key == "credit_terms")
            plan_.CreditTerms = v.CreditTerms(e.Value);
        else if (e.Key == "uncollectible")
            plan_.UncollectibleShare = v.Percent(e.Value);
        else if (e.Key == "payroll_tax") {
            // The company page's "employees" answer: payroll rows carry this burden.
            plan_.HasEmployees = 1;
            // The rate is stored as a fraction by Percent, so "7.5%" and "7.5" both give 7.5
            // divided by 100.
            plan_.PayrollTaxRate = v.Percent(e.Value);
        } else if (e.Key == "start")
            v.StartMonth(e.Value, plan_.StartYear, plan_.StartMonth);
        else
            Fail(e.Line, "unknown key \"" + e.Key + "\" in [plan]");
    }
    // Reported at the [plan] header, since no line carries the missing key.
    if (fileName_.empty()) Fail(s.Line, "[plan] needs \"file\", the sample's file name");
    // OwnerDistributionAsked only accepts the tax forms at indices 1, 2 and 6 of the tax-form list
    // (S Corporation, Partnership, Sole Proprietor).
    if (!OwnerDistributionAsked(plan_.BusinessType) && !plan_.OwnerDistribution.IsZero()) {
        Fail(s.Line, "this tax form takes no owner distribution");
    }
    // Repeated "contact" keys become one title-page text joined by CRLF, so lines "A" and "B" give
    // "A\r\nB". No contact lines give an empty text.
    std::string info;
    for (const std::string& line : contact_) info += (info.empty() ? "" : "\r\n") + line;
    state_.TitlePageInfo = info;
}

void Builder::ReadInterview(const IniSection& s) {
    // Each key overwrites the default that ResetPlanToDefaults put in the plan.
    for (const IniEntry& e : s.Entries) {
        const Values v = At(e.Line);
        if (e.Key == "minimum_cash")
            plan_.MinimumCash = v.Amount(e.Value);
        else if (e.Key == "inventory")
            v.Inventory(e.Value, plan_);
        else if (e.Key == "supplier_terms")
            plan_.SupplierTerms = v.SupplierTerms(e.Value);
        else if (e.Key == "inventory_payables")
            plan_.InventoryPayables = v.Amount(e.Value);
        else if (e.Key == "annual_amortization")
            estimatesGiven_[0] = v.ThreeYears(e.Value, plan_.AnnualAmortization);
        else if (e.Key == "annual_depreciation")
            estimatesGiven_[1] = v.ThreeYears(e.Value, plan_.AnnualDepreciation);
        else if (e.Key == "credit_line_limit")
            plan_.CreditLineLimit = v.Amount(e.Value);
        else if (e.Key == "credit_line_rate")
            plan_.CreditLineRate = v.Percent(e.Value);
        else if (e.Key == "cash_investment")
            plan_.CashInvestment = v.Amount(e.Value);
        else
            Fail(e.Line, "unknown key \"" + e.Key + "\" in [interview]");
    }
}

void Builder::ReadAccounts(const IniSection& s) {
    // The default balance rows are cleared first, so only the accounts listed here remain.
    ClearBalanceRows(state_.Accounts);
    for (const IniEntry& e : s.Entries) {
        if (e.Key != "account") Fail(e.Line, "[accounts] holds \"account = name | type | balance\" lines");
        // accounts_ is also the 1-based row index used below.
        if (++accounts_ > AccountRowTable::LastBalanceRow) Fail(e.Line, "more than 100 accounts");
        const Values v = At(e.Line);
        const auto f = SplitFields(e.Value);
        if (f.size() < 3 || f.size() > 4)
            Fail(e.Line, "an account reads \"name | type | balance [| inventory | credit line]\"");
        AccountRow& row = state_.Accounts.Rows[accounts_];
        row.Name = v.Text(f[0], 100);
        row.AccountType = v.BalanceAccountType(f[1]);
        // Both amount columns start at the balance brought in.
        row.Amount[0] = row.Amount[1] = v.WholeAmount(f[2]);
        if (row.Amount[1] == 0) Fail(e.Line, "an account brought in needs a balance other than 0");
        // An optional fourth field marks the account: "inventory" only for other current assets,
        // "credit line" only for current or long-term liabilities.
        if (f.size() == 4) {
            if (f[3] == "inventory" && row.AccountType == AccountOtherCurrentAsset)
                row.IsInventory = 1;
            else if (f[3] == "credit line" &&
                     (row.AccountType == AccountOtherCurrentLiability || row.AccountType == AccountLongTermLiability))
                row.IsCreditLine = 1;
            else
                Fail(e.Line, "\"" + f[3] + "\" does not apply to this account type");
        }
    }
    // Runs after all rows are written, so the category rows come from the final set of accounts.
    EnsureBalanceCategoryRows(state_.Accounts);
}

void Builder::ReadAssets(const IniSection& s, bool withMonth) {
    // Start-up purchases and projection purchases keep separate counts and fill separate 1-based
    // lists.
    int& count = withMonth ? projectionPurchases_ : purchases_;
    for (const IniEntry& e : s.Entries) {
        if (e.Key != "item") Fail(e.Line, "[" + s.Name + "] holds \"item = ...\" lines");
        if (++count > 20) Fail(e.Line, "more than 20 items");
        const Values v = At(e.Line);
        const auto f = SplitFields(e.Value);
        // Offsets past the leading month field. With a month, "3 | Truck | Vehicles | 25000" gives
        // month 3, then description, category and cost.
        const std::size_t first = withMonth ? 1 : 0;
        if (f.size() != first + 3)
            Fail(e.Line, withMonth ? "an item reads \"month | description | category | cost\""
                                   : "an item reads \"description | category | cost\"");
        // The cast gives both arms of the conditional the same type, so the shared fields are
        // written through one reference.
        AssetLine& line =
            withMonth ? static_cast<AssetLine&>(plan_.ItemsPurchasedDuringOp[count]) : plan_.ItemsPurchased[count];
        // The month exists only on the projection row type, so it is set before switching to the
        // shared reference.
        if (withMonth) plan_.ItemsPurchasedDuringOp[count].Month = v.Month(f[0]);
        line.Description = v.Text(f[first], 30);
        line.Category = v.AssetCategory(f[first + 1]);
        line.Cost = v.Amount(f[first + 2]);
    }
}

void Builder::ReadLoans(const IniSection& s, IndexedArray<LoanLine, 1, 20>& list) {
    // A reference into the map, so the count survives past this section for Finish.
    int& count = loanCounts_[&list];
    for (const IniEntry& e : s.Entries) {
        if (e.Key != "loan") Fail(e.Line, "[" + s.Name + "] holds \"loan = ...\" lines");
        if (++count > 20) Fail(e.Line, "more than 20 loans");
        const auto f = SplitFields(e.Value);
        if (f.size() != 6) Fail(e.Line, "a loan reads \"description | type | amount | A.P.R. | payment | months\"");
        // The six fields are checked and stored by Values::Loan.
        At(e.Line).Loan(f, list[count]);
    }
}

void Builder::ReadProjectionLoans(const IniSection& s) {
    for (const IniEntry& e : s.Entries) {
        if (e.Key != "loan") Fail(e.Line, "[" + s.Name + "] holds \"loan = ...\" lines");
        if (++projectionLoans_ > 20) Fail(e.Line, "more than 20 loans");
        const Values v = At(e.Line);
        auto f = SplitFields(e.Value);
        if (f.size() != 7)
            Fail(e.Line, "a loan reads \"month | description | type | amount | A.P.R. | payment | months\"");
        ProjectionLoanLine& line = plan_.FinancingDuringOp[projectionLoans_];
        line.Month = v.Month(f[0]);
        // Dropping the month leaves the same six fields a start-up loan has, so one loan reader
        // serves both lists.
        f.erase(f.begin());
        v.Loan(f, line);
    }
}

// Fills the 36 monthly cells of a category from three "yearN" lines. Other keys are skipped here
// because the callers check them.
void Builder::ReadMonths(const IniSection& s, IndexedArray<Long, 1, 36>& amounts,
                         IndexedArray<Integer, 1, 36>& blanks) {
    bool years[3] = {false, false, false};
    for (const IniEntry& e : s.Entries) {
        if (e.Key != "year1" && e.Key != "year2" && e.Key != "year3") continue;
        // The digit after "year" picks the year, so "year2" gives 2.
        const int year = e.Key[4] - '0';
        years[year - 1] = true;
        const auto months = At(e.Line).TwelveMonths(e.Value);
        for (int m = 0; m < 12; ++m) {
            // Year 2, month 0 lands in cell 13, because the cells are 1-based and twelve per year.
            amounts[(year - 1) * 12 + m + 1] = months[static_cast<std::size_t>(m)];
            // A month that was given is no longer blank.
            blanks[(year - 1) * 12 + m + 1] = 0;
        }
    }
    // All three years must be present. A repeated year line overwrites the earlier one.
    for (int y = 0; y < 3; ++y) {
        if (!years[y]) Fail(s.Line, "[" + s.Name + "] needs year1, year2 and year3");
    }
}

void Builder::ReadIncome(const IniSection& s, const std::string& name) {
    // Each [income ...] section adds one row, and its name after "income " becomes the
    // description, at most 25 bytes.
    if (++incomeRows_ > 20) Fail(s.Line, "more than 20 income categories");
    SalesCategory& row = plan_.SalesCategories[incomeRows_];
    row.Description = At(s.Line).Text(name, 25);
    for (const IniEntry& e : s.Entries) {
        const Values v = At(e.Line);
        if (e.Key == "material")
            row.MaterialCost = v.Percent(e.Value);
        else if (e.Key == "labor")
            row.LaborCost = v.Percent(e.Value);
        else if (e.Key == "other")
            row.OtherCost = v.Percent(e.Value);
        else if (e.Key.rfind("year", 0) != 0)
            Fail(e.Line, "unknown key \"" + e.Key + "\" in an income category");
    }
    ReadMonths(s, row.Amount, row.Blank);
}

void Builder::ReadExpense(const IniSection& s, const std::string& name) {
    // Each [expense ...] section adds one row, named as for income.
    if (++expenseRows_ > 20) Fail(s.Line, "more than 20 expense categories");
    ExpenseCategory& row = plan_.ExpenseCategories[expenseRows_];
    row.Description = At(s.Line).Text(name, 25);
    for (const IniEntry& e : s.Entries) {
        if (e.Key == "type")
            row.ExpenseType = At(e.Line).ExpenseType(e.Value);
        else if (e.Key.rfind("year", 0) != 0)
            Fail(e.Line, "unknown key \"" + e.Key + "\" in an expense category");
    }
    ReadMonths(s, row.Amount, row.Blank);
}

// What the pages derive from the answers, and the combinations they would not keep.
void Builder::Finish(int lastLine) {
    // Falls back to the last line when the section is absent, so errors still carry a line.
    const int accounts = LineOf("accounts", lastLine);
    const int interview = LineOf("interview", lastLine);
    // Page 2: the assets brought in become two summary lines; estimates need their balances.
    for (auto& item : plan_.ItemsTransferredIn) {
        item.Description = "";
        item.Cost = Currency();
        item.Category = 0;
        item.Spare = 0;
    }
    // All transferred-in lines are cleared, then two summary lines are rebuilt from the balances:
    // FIXED from fixed-asset accounts and OTHER from other-asset accounts.
    plan_.ItemsTransferredIn[1].Description = "FIXED";
    plan_.ItemsTransferredIn[1].Cost = Currency::FromWhole(SumBalanceOfType(state_.Accounts, plan_, AccountFixedAsset));
    plan_.ItemsTransferredIn[1].Category = 1;
    plan_.ItemsTransferredIn[2].Description = "OTHER";
    plan_.ItemsTransferredIn[2].Cost = Currency::FromWhole(SumBalanceOfType(state_.Accounts, plan_, AccountOtherAsset));
    plan_.ItemsTransferredIn[2].Category = 14;
    // Estimates for assets brought in are rejected when no balance of that kind exists.
    if (estimatesGiven_[0] && !HasBalanceOfType(state_.Accounts, AccountOtherAsset))
        Fail(interview, "amortization estimates without other-asset balances");
    if (estimatesGiven_[1] && !HasBalanceOfType(state_.Accounts, AccountFixedAsset))
        Fail(interview, "depreciation estimates without fixed-asset balances");

    // The yes/no pages follow from the lists.
    plan_.HasItemsPurchased = purchases_ > 0 ? 1 : 0;
    // The yes/no answers are derived from whether each list has rows, not written in the
    // description.
    plan_.HasVendorFinancing = loanCounts_[&plan_.VendorFinancing] > 0 ? 1 : 0;
    plan_.HasPurchasesDuringOp = projectionPurchases_ > 0 ? 1 : 0;
    plan_.HasLoansDuringOp = projectionLoans_ > 0 ? 1 : 0;
    if (plan_.HasVendorFinancing && !plan_.HasItemsPurchased)
        Fail(LineOf("vendor financing", lastLine), "vendor financing without start-up purchases");
    if (loanCounts_[&plan_.LoansTransferredIn] > 0 && !HasBalanceOfType(state_.Accounts, AccountLongTermLiability)) {
        Fail(LineOf("loans transferred in", lastLine), "loans transferred in without long-term liability balances");
    }
    if (!plan_.MaintainInventory && !plan_.InventoryPayables.IsZero())
        Fail(interview, "inventory payables without inventory");
    // The value is kept so the clamp's effect can be detected. If the clamp lowered the payables,
    // the stated amount was larger than the accounts payable balances, and the description is
    // rejected instead of silently changed.
    const Currency payables = plan_.InventoryPayables;
    ClampInventoryPayables(state_.Accounts, plan_);
    if (plan_.InventoryPayables != payables)
        Fail(accounts, "inventory payables larger than the accounts payable balances");
}

}  // namespace

namespace {

// The default outline with the print flag (the tag's first character) set on the written
// topics and their sections only.
std::vector<OutlineSection> OutlineSelecting(const std::vector<TopicText>& topics) {
    std::vector<OutlineSection> outline = DefaultOutline();
    // A key counts as written when any topic text has that key, found by a linear search.
    const auto written = [&topics](const std::string& key) {
        return std::any_of(topics.begin(), topics.end(), [&key](const TopicText& t) { return t.Key == key; });
    };
    for (OutlineSection& section : outline) {
        bool any = false;
        for (OutlineNode& topic : section.Topics) {
            const bool printed = written(topic.Key);
            // Only the first character of the tag holds the print flag.
            topic.Tag[0] = printed ? '1' : '0';
            any = any || printed;
        }
        // A section is printed when at least one of its topics is.
        section.Node.Tag[0] = any ? '1' : '0';
    }
    return outline;
}

}  // namespace

SamplePlan BuildSamplePlan(std::string_view description, std::string_view sourceName,
                           const std::filesystem::path& folder) {
    SamplePlan sample;
    sample.State = MakePlanState();
    // The fixed clock makes the defaults independent of the day the tool runs.
    ResetPlanToDefaults(*sample.State, "", kSampleClock);
    Builder builder(sourceName, *sample.State, folder);
    // ParseIni's sections are consumed in order. Any Error thrown here passes to the caller.
    builder.Build(ParseIni(description, sourceName));
    sample.FileName = builder.FileName();
    sample.Topics = builder.Topics();
    // Computed from the finished topic list, so it matches what Topics returned.
    sample.Outline = OutlineSelecting(sample.Topics);
    // Set last, so the snapshot equals the plan as built.
    sample.State->Snapshot = sample.State->Plan;
    return sample;
}

}  // namespace cindral::samples
