/*
 * Fills the User Input Summary grid from a plan record. It starts from the RData design, then
 * writes the general section, the category tables, the launch section and the item and loan lists
 * through one Writer that formats values with the report locale. The helpers choose, cell by cell,
 * between a formatted value, a vocabulary label and "n/a", and they never write empty text, so
 * design cells stay as they are. Each item list shares its base rows with a loan list: items go in
 * columns 1, 2 and 5, and loans in 7 to 12. Page breaks are set last, after every cell is written.
 */
#include "statements/logic/InputDataReport.h"

#include "model/AssetCategories.h"
#include "model/Codepage.h"
#include "model/LocalWording.h"
#include "statements/logic/InputDataDesign.h"
#include "statements/logic/ReportDesigns.h"
#include "statements/logic/ReportNumbers.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace cindral {

namespace {

namespace layout = InputDataLayout;

// The padded form goes into table cells (category price, loan payment). The plain form goes into
// the single-value sections and the transferred-in answers.
constexpr const char* kNotApplicable = "n/a";
constexpr const char* kNotApplicableCell = "n/a       ";

// Indexed by the plan's BusinessType code 0 to 7. Under UK settings the same code indexes the
// shorter list, where only codes 0 to 4 have labels.
constexpr std::array<const char*, 8> kBusinessTypes{
    "Form 1120 (C Corporation)",        "Form 1120s (S Corporation)",
    "Form 1065 (Partnership)",          "Form 990 (Exempt Organization)",
    "Form 990-PF (Ret of Priv Foundn)", "Form 990-T (Bus Tx Ret)",
    "Form 1040 (Sole Proprietor)",      "<Other/None>"};
// The company types a plan answers from under UK settings.
constexpr std::array<const char*, 5> kUkBusinessTypes{"Limited Company", "Partnership", "Sole Trader",
                                                      "Not for Profit Organisation", "<Other/None>"};
// Supplier terms 0 to 5; customer credit terms use 1 to 5.
constexpr std::array<const char*, 6> kTerms{"Cash", "Less than 30 days", "Net 30", "Net 60", "Net 90", "Net 120"};
constexpr std::array<const char*, 3> kExpenseTypes{"Cash", "Account", "Payroll"};
// A vocabulary's label; "" for a code outside it.
template <std::size_t N>
std::string Label(const std::array<const char*, N>& labels, int code, int first = 0) {
    // With first = 1, as for credit terms, code 0 also gives the empty string, which Writer::Text
    // then leaves unwritten.
    if (code < first || code >= static_cast<int>(N)) return {};
    return labels[static_cast<std::size_t>(code)];
}

// Only the value 1 reads as Yes; 0 and any other value read as No.
std::string YesNo(Byte answer) {
    return answer == 1 ? "Yes" : "No";
}

// Zero-pads so category captions run 01. to 20.
std::string TwoDigits(int k) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", k);
    return buffer;
}

template <class Line>
std::string Description(const Line& line) {
    // The stored description is trimmed and converted from Windows-1252 to UTF-8 before it reaches
    // the table.
    return Windows1252ToUtf8(line.Description.Trimmed());
}

// "Mth 5/Computer" for a line of the projection lists.
template <class Line>
std::string DescriptionWithMonth(const Line& line) {
    return "Mth " + std::to_string(line.Month) + "/" + Description(line);
}

// A category counts as used when it has a description or when any of its 36 Blank entries is 0. A
// nameless category with no 0 among its Blank entries gets its caption only and no value cells.
bool CategoryUsed(const std::string& description, const IndexedArray<Integer, 1, 36>& blank) {
    if (!description.empty()) return true;
    for (int m = 1; m <= 36; ++m) {
        if (blank[m] == 0) return true;
    }
    return false;
}

// Binds the target table and locale so each section writes cells by column and row. Numeric cells
// store the raw Currency together with its locale-formatted text.
class Writer {
public:
    Writer(ReportTable& table, const ReportLocale& locale) : t_(table), locale_(locale) {}

    // Empty text is skipped, so the content the design already put in the cell remains instead of
    // being cleared.
    void Text(int col, int row, std::string text) {
        if (!text.empty()) t_.SetText(col, row, std::move(text));
    }
    void Percent(int col, int row, Currency fraction) {
        t_.SetValue(col, row, fraction, FormatPercent(fraction, locale_));
    }
    void Whole(int col, int row, Currency amount) { t_.SetValue(col, row, amount, FormatWholeAmount(amount, locale_)); }
    void Cents(int col, int row, Currency amount) {
        t_.SetValue(col, row, amount, FormatAmountWithCents(amount, locale_));
    }

    template <class Item>
    void WriteItemLine(int row, const Item& item, std::string description) {
        Text(1, row, std::move(description));
        Text(2, row, AssetCategoryName(item.Category));
        Whole(5, row, item.Cost);
    }

    template <class Loan>
    void WriteLoanLine(int row, const Loan& loan, std::string description) {
        Text(7, row, std::move(description));
        // Type 0 is Standard. Any other type is One-pay and shows n/a where the payment would go.
        Text(8, row, loan.LoanType == 0 ? "Standard" : "One-pay");
        Whole(9, row, loan.Amount);
        // Loan rates are stored in percent.
        t_.SetValue(10, row, loan.Rate, FormatPercentPoints(loan.Rate, locale_));
        if (loan.LoanType != 0) {
            Text(11, row, kNotApplicableCell);
        } else {
            Cents(11, row, loan.Payment);
        }
        Text(12, row, std::to_string(loan.Term));
    }

private:
    ReportTable& t_;
    const ReportLocale& locale_;
};

template <class Item>
bool ItemLeftOut(const Item& item) {
    // A line is left out only when all three hold: blank description, zero cost and category 0.
    // Any one of them set puts the line on the report.
    return item.Description.Trimmed().empty() && item.Cost.IsZero() && item.Category == 0;
}

template <class Loan>
bool LoanLeftOut(const Loan& loan) {
    // All five fields must be empty or zero for a loan to be skipped.
    return loan.Description.Trimmed().empty() && loan.Amount.IsZero() && loan.Rate.IsZero() && loan.Payment.IsZero() &&
           loan.Term == 0;
}

void WriteGeneral(Writer& w, const PlanRecord& plan, const ReportLocale& locale, std::string_view countryCode) {
    constexpr int c = layout::ValueColumn;
    // The first day of the start month, months beyond 12 counting on into the next years.
    const int monthIndex = ((plan.StartMonth - 1) % 12 + 12) % 12;
    const int year = plan.StartYear + (plan.StartMonth - 1 - monthIndex) / 12;
    w.Text(c, 2, locale.LongMonthNames[static_cast<std::size_t>(monthIndex)] + " ");
    w.Text(c, 3, std::to_string(year) + " ");
    const int type = plan.BusinessType;
    w.Text(c, 4, countryCode == "UK" ? Label(kUkBusinessTypes, type) : Label(kBusinessTypes, type));
    // The tax rate is shown only for business type 0. Every other code, including codes outside
    // the list, shows n/a.
    if (type == 0) {
        w.Percent(c, 5, plan.TaxRate);
    } else {
        w.Text(c, 5, kNotApplicable);
    }
    w.Text(c, 6, YesNo(plan.HasEmployees));
    if (plan.HasEmployees != 0) {
        w.Percent(c, 7, plan.PayrollTaxRate);
    } else {
        w.Text(c, 7, kNotApplicable);
    }
    w.Percent(c, 8, plan.CreditSalesShare);
    // The uncollectible share and the credit terms depend on credit sales: with a zero share, both
    // read n/a.
    if (!plan.CreditSalesShare.IsZero()) {
        w.Percent(c, 9, plan.UncollectibleShare);
        w.Text(c, 10, Label(kTerms, plan.CreditTerms, 1));
    } else {
        w.Text(c, 9, kNotApplicable);
        w.Text(c, 10, kNotApplicable);
    }
    w.Whole(c, 11, plan.CreditLineLimit);
    w.Percent(c, 12, plan.CreditLineRate);
    // Owner distribution applies to types 1, 2 and 6 and to any code outside 0 to 7; types 0, 3,
    // 4, 5 and 7 show n/a. Example: type 7 gives n/a, while type 9 gives the amount.
    const bool distributes = type == 1 || type == 2 || type == 6 || type < 0 || type > 7;
    if (distributes) {
        w.Whole(c, 13, plan.OwnerDistribution);
    } else {
        w.Text(c, 13, kNotApplicable);
    }
}

void WriteCategories(Writer& w, const PlanRecord& plan) {
    for (int k = 1; k <= 20; ++k) {
        // Category k lands in row 17 + k, so categories 1 to 20 fill rows 18 to 37. Sales use
        // columns 1 to 5 and expenses use columns 7 and 8 of the same row.
        const int row = layout::FirstCategoryRow + k - 1;
        const SalesCategory& sales = plan.SalesCategories[k];
        const std::string salesName = Description(sales);
        // The numbered caption is written even for an unused category, so the table always shows
        // twenty lines.
        w.Text(1, row, TwoDigits(k) + ". " + salesName);
        if (CategoryUsed(salesName, sales.Blank)) {
            // A category sold in dollars gets n/a for its unit price, and its three costs are
            // written as percentages. Otherwise the price and the costs are written as amounts
            // with cents.
            if (sales.InDollars != 0) {
                w.Text(2, row, kNotApplicableCell);
                w.Percent(3, row, sales.MaterialCost);
                w.Percent(4, row, sales.LaborCost);
                w.Percent(5, row, sales.OtherCost);
            } else {
                w.Cents(2, row, sales.UnitPrice);
                w.Cents(3, row, sales.MaterialCost);
                w.Cents(4, row, sales.LaborCost);
                w.Cents(5, row, sales.OtherCost);
            }
        }
        const ExpenseCategory& expense = plan.ExpenseCategories[k];
        const std::string expenseName = Description(expense);
        w.Text(7, row, TwoDigits(k) + ". " + expenseName);
        if (CategoryUsed(expenseName, expense.Blank)) w.Text(8, row, Label(kExpenseTypes, expense.ExpenseType));
    }
}

// The interview never asks whether items and loans were transferred in: only an import of the
// beginning balances brings them. The rows say "Yes" when the plan holds such a line, else "n/a".
template <class Line, class LeftOut>
std::string TransferredIn(const IndexedArray<Line, 1, 20>& lines, LeftOut leftOut) {
    // Stops at the first line that is not left out. A list of twenty left-out lines yields n/a.
    for (int k = 1; k <= 20; ++k) {
        if (!leftOut(lines[k])) return "Yes";
    }
    return kNotApplicable;
}

void WriteLaunch(Writer& w, const PlanRecord& plan) {
    constexpr int c = layout::ValueColumn;
    w.Text(c, 40, TransferredIn(plan.ItemsTransferredIn, ItemLeftOut<AssetLine>));
    w.Text(c, 41, TransferredIn(plan.LoansTransferredIn, LoanLeftOut<LoanLine>));
    w.Text(c, 42, YesNo(plan.MaintainInventory));
    if (plan.MaintainInventory != 0) {
        w.Text(c, 43, Label(kTerms, plan.SupplierTerms));
        // InventoryInDays 1 answers row 44 with No and puts a day count in row 45. Any other value
        // answers Yes and puts an amount in row 45.
        const bool inDays = plan.InventoryInDays == 1;
        w.Text(c, 44, inDays ? "No" : "Yes");
        if (inDays) {
            w.Text(c, 45, std::to_string(plan.InventoryDays) + " days");
        } else {
            w.Whole(c, 45, plan.InventoryAmount);
        }
    } else {
        // Without inventory, all three dependent rows read n/a.
        for (int row : {43, 44, 45}) w.Text(c, row, kNotApplicable);
    }
    w.Text(c, 46, YesNo(plan.HasItemsPurchased));
    // Vendor financing is asked only of a plan that purchases beginning assets.
    w.Text(c, 47, plan.HasItemsPurchased == 1 ? YesNo(plan.HasVendorFinancing) : kNotApplicable);
    w.Whole(c, 48, plan.MinimumCash);
    w.Whole(c, 49, plan.CashInvestment);
    w.Text(c, 50, YesNo(plan.HasPurchasesDuringOp));
    w.Text(c, 51, YesNo(plan.HasLoansDuringOp));
}

// The lines of the projection lists carry their month.
template <class Line>
std::string ListDescription(const Line& line) {
    // Chosen at compile time: a line type with a Month member gets the Mth prefix, others the bare
    // description.
    if constexpr (requires { line.Month; }) {
        return DescriptionWithMonth(line);
    } else {
        return Description(line);
    }
}

template <class Item>
void WriteItems(Writer& w, int base, const IndexedArray<Item, 1, 20>& items) {
    for (int k = 1; k <= 20; ++k) {
        if (!ItemLeftOut(items[k])) w.WriteItemLine(base + k, items[k], ListDescription(items[k]));
    }
}

template <class Loan>
void WriteLoans(Writer& w, int base, const IndexedArray<Loan, 1, 20>& loans) {
    for (int k = 1; k <= 20; ++k) {
        if (!LoanLeftOut(loans[k])) w.WriteLoanLine(base + k, loans[k], ListDescription(loans[k]));
    }
}

}  // namespace

std::string AssetCategoryName(int category) {
    // The interview's entries, but for the two this report spells its own way.
    if (category == 0) return "None";
    if (category == 2) return "Land Improvements";
    const std::vector<std::string>& entries = AssetCategoryEntries(false);
    if (category < 0 || category >= static_cast<int>(entries.size())) return {};
    return entries[static_cast<std::size_t>(category)];
}

Report BuildInputDataReport(const PlanRecord& plan, const ReportLocale& locale, std::string_view countryCode) {
    // The design supplies the captions, headings and boxes; the writers below only fill in values.
    Report report = MakeReportDesign(ReportWindowId::RData);
    report.StartMonth = plan.StartMonth;
    report.StartYear = plan.StartYear;
    ReportTable& t = report.Table;
    Writer w(t, locale);
    WriteGeneral(w, plan, locale, countryCode);
    // Row 16, column 4 holds the cost header the design wrote. It is read back and replaced with
    // the country's wording, so this step must follow MakeReportDesign.
    t.SetText(4, layout::FirstCategoryRow - 2, LocalizeWording(t.Text(4, layout::FirstCategoryRow - 2), countryCode));
    WriteCategories(w, plan);
    WriteLaunch(w, plan);
    // Each item list and its loan list share base rows because they occupy separate column ranges.
    // Vendor financing sits beside the purchased items, while additional financing has rows of its
    // own.
    WriteItems(w, layout::TransferredInBase, plan.ItemsTransferredIn);
    WriteLoans(w, layout::TransferredInBase, plan.LoansTransferredIn);
    WriteItems(w, layout::PurchasedBase, plan.ItemsPurchased);
    WriteLoans(w, layout::PurchasedBase, plan.VendorFinancing);
    WriteLoans(w, layout::AdditionalBase, plan.AdditionalFinancing);
    WriteItems(w, layout::DuringOpBase, plan.ItemsPurchasedDuringOp);
    WriteLoans(w, layout::DuringOpBase, plan.FinancingDuringOp);
    for (int row : layout::PageBreakRows) t.SetRowPageBreak(row);
    return report;
}

}  // namespace cindral
