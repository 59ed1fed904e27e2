// The example texts are written for the bakery cafe sample: every figure they state about its
// forecast is checked here against the forecast the engine computes for the sample, and the
// statements they make about its cash, line of credit and stock.
#include "DataFiles.h"
#include "SamplePlan.h"

#include "engine/BalanceSheet.h"
#include "statements/logic/ProfitLossReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cindral::testing {
namespace {

// The bakery's forecast as the program computes it: the balance sheets with their cash plan,
// and the Profit & Loss report.
class BakeryForecast {
public:
    // Members are initialized in declaration order, not in the order written here: environment_ is
    // declared before context_, so it exists when MakeEngineContext takes it, and context_ comes
    // before sheet_ and profitLoss_, which are both computed from it once, when the object is
    // built.
    BakeryForecast()
        : sample_(samples::BuildSamplePlan(ReadBytes(DataFolder() / "samples" / "src" / "bakery-cafe.ini"),
                                           "bakery-cafe.ini", DataFolder() / "samples" / "src")),
          context_(MakeEngineContext(*sample_.State, environment_)),
          sheet_(ComputeBalanceSheet(context_)),
          profitLoss_(BuildProfitLossReport(context_)) {}

    const PlanRecord& Plan() const { return sample_.State->Plan; }
    const BalanceSheet& Sheet() const { return sheet_; }

    // A year column (1 to 3) of a Profit & Loss row, by its caption; "(1,234)" is -1234.
    double Pl(const std::string& caption, int year) const {
        // Rows run from 1 to RowCount and column 1 holds the captions; a caption matches only
        // after its leading and trailing spaces are cut off.
        const ReportTable& table = profitLoss_.Table;
        for (int row = 1; row <= table.RowCount(); ++row) {
            std::string label = table.Text(1, row);
            // An all-blank label becomes empty here, and the next erase then starts at 0, because
            // npos + 1 wraps to 0.
            label.erase(0, label.find_first_not_of(' '));
            label.erase(label.find_last_not_of(' ') + 1);
            if (label != caption) continue;
            // The year picks the column 37 + year, so years 1 to 3 read columns 38, 39 and 40.
            std::string text = table.Text(37 + year, row);
            // Any "(" marks the cell as negative; every non-digit is then dropped, so "(1,234)"
            // becomes "1234" and then -1234, and a cell with no digits reads as 0.
            const bool negative = text.find('(') != std::string::npos;
            text.erase(std::remove_if(text.begin(), text.end(),
                                      [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); }),
                       text.end());
            const double value = text.empty() ? 0.0 : std::stod(text);
            return negative ? -value : value;
        }
        // The failure does not stop the test; the 0 returned then also fails the figure that was
        // asked for.
        ADD_FAILURE() << "no Profit & Loss row \"" << caption << "\"";
        return 0;
    }
    double Sales(int year) const { return Pl("Income", year); }
    // Before depreciation, amortization and interest.
    double Earnings(int year) const {
        // Depreciation and amortization are added back onto operating income. For example, 40,000
        // + 6,000 + 2,000 gives 48,000.
        return Pl("Operating income", year) + Pl("Depreciation", year) + Pl("Amortization", year);
    }
    // The E6 expense figures are compared against this total, which leaves out the two rows that
    // Earnings adds back.
    double OperatingExpensesBeforeDepreciation(int year) const {
        return Pl("Total operating expenses", year) - Pl("Depreciation", year) - Pl("Amortization", year);
    }
    // A percentage of the year's sales.
    double OfSales(double amount, int year) const { return 100.0 * amount / Sales(year); }

    // The year's sales of an income category, or its expense before the payroll burden, from the
    // sheets.
    double Income(const std::string& name, int year) const { return YearOf(Plan().SalesCategories, name, year); }
    double Expense(const std::string& name, int year) const { return YearOf(Plan().ExpenseCategories, name, year); }

    // Month-end balances of months first to last (1 to 36).
    std::vector<double> Months(const MonthlyAmounts& line, int first, int last) const {
        // line[m] is indexed by month number, while the vector starts at 0, so values[0] is month
        // first; the November check near the end relies on this.
        std::vector<double> values;
        for (int m = first; m <= last; ++m) values.push_back(line[m].ToDouble());
        return values;
    }
    double Equity(int month) const {
        // Month 0 has no month-end balance, so the opening equity of the cash plan stands in for
        // it.
        return month == 0 ? sheet_.Cash.Opening.OpeningEquity.ToDouble() : sheet_.Lines.Equity[month].ToDouble();
    }
    template <class Loans>
    double LoanPayment(const Loans& loans, const std::string& name) const {
        // Slots 1 to 20 are searched and the first trimmed description that matches exactly wins;
        // being a template, the same lookup serves AdditionalFinancing, VendorFinancing and
        // FinancingDuringOp.
        for (int i = 1; i <= 20; ++i) {
            if (loans[i].Description.Trimmed() == name) return loans[i].Payment.ToDouble();
        }
        // An unknown loan name fails the test and gives 0, so the figure check fails as well.
        ADD_FAILURE() << "no loan \"" << name << "\"";
        return 0;
    }

private:
    template <class Categories>
    double YearOf(const Categories& categories, const std::string& name, int year) const {
        for (int i = 1; i <= 20; ++i) {
            // Descriptions are trimmed before the exact comparison; the first of slots 1 to 20
            // that matches is summed.
            if (categories[i].Description.Trimmed() != name) continue;
            double sum = 0;
            // A year covers months 12·year − 11 to 12·year, so year 2 sums months 13 to 24 and
            // year 3 sums months 25 to 36.
            for (int m = 12 * year - 11; m <= 12 * year; ++m) sum += static_cast<double>(categories[i].Amount[m]);
            return sum;
        }
        ADD_FAILURE() << "no category \"" << name << "\"";
        return 0;
    }

    samples::SamplePlan sample_;
    // This member must stay declared before context_, which is built from it.
    EngineEnvironment environment_;
    EngineContext context_;
    BalanceSheet sheet_;
    Report profitLoss_;
};

// Dereferencing the result requires a non-empty vector; every caller passes at least five months.
double Max(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}
double Min(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// An example text's source as a reader sees it: without the bold marks, blanks squeezed.
std::string ExampleText(const std::string& name) {
    // The plain source of the example is read, the .wtf.txt file under src, not the RTF built from
    // it.
    std::string text = ReadBytes(TextFolder() / "src" / (name + ".wtf.txt"));
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The ++i here and the ++i of the loop skip both stars, so "**483,000**" reads as
        // "483,000".
        if (text.compare(i, 2, "**") == 0) {
            ++i;
            continue;
        }
        // CR and LF become spaces and runs of spaces shrink to one, so "\r\n" becomes a single
        // blank and a phrase broken across two lines still matches Words.
        const char c = text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

// A figure an example text states: the words around it as they stand in the text, the figure,
// how far the forecast may be from it (the figures are rounded), and where it comes from.
struct StatedFigure {
    // The example's name, such as "E6", which ExampleText turns into E6.wtf.txt.
    std::string Text;
    // These must appear verbatim in the squeezed text, stars removed.
    std::string Words;
    double Figure;
    // This is in the same unit as Figure; a value of 0 means the forecast must equal the figure
    // exactly.
    double Within;
    std::function<double(const BakeryForecast&)> Forecast;
};

const std::vector<StatedFigure>& StatedFigures() {
    using F = const BakeryForecast&;
    // Built once, on the first call. One phrase can hold several figures, as "grow from 37,000 to
    // 75,000" does, and then it gets one entry per figure.
    static const std::vector<StatedFigure> figures = {
        // Sales and their growth.
        {"E6", "sales of about 483,000 in its first year", 483000, 500, [](F f) { return f.Sales(1); }},
        {"E6", "to 615,000 in the second", 615000, 500, [](F f) { return f.Sales(2); }},
        {"E6", "684,000 in the third", 684000, 500, [](F f) { return f.Sales(3); }},
        {"E11", "sales of about 483,000 in the first year, 615,000 in the second", 615000, 500,
         [](F f) { return f.Sales(2); }},
        {"E47", "sales of about 684,000", 684000, 500, [](F f) { return f.Sales(3); }},
        {"E27", "by 27 percent in the second year", 27, 0.5, [](F f) { return 100 * (f.Sales(2) / f.Sales(1) - 1); }},
        {"E27", "and 11 percent in the third", 11, 0.5, [](F f) { return 100 * (f.Sales(3) / f.Sales(2) - 1); }},
        {"E52", "by about 11 percent in the third", 11, 0.5, [](F f) { return 100 * (f.Sales(3) / f.Sales(2) - 1); }},
        // The lines of business.
        {"E4", "About 21 percent of first-year sales", 21, 0.5,
         [](F f) { return f.OfSales(f.Income("Bread and loaves", 1), 1); }},
        {"E14", "This line is 24 percent of sales", 24, 0.5,
         [](F f) { return f.OfSales(f.Income("Pastries and sweets", 1), 1); }},
        {"E14", "It is 27 percent of sales", 27, 0.5,
         [](F f) { return f.OfSales(f.Income("Coffee and drinks", 1), 1); }},
        {"E14", "This line is 20 percent of sales", 20, 0.5,
         [](F f) { return f.OfSales(f.Income("Breakfast and lunch", 1), 1); }},
        {"E4", "About 8 percent in the first year", 8, 0.5,
         [](F f) { return f.OfSales(f.Income("Catering and wholesale", 1), 1); }},
        {"E4", "rising to 11 percent by the third", 11, 0.5,
         [](F f) { return f.OfSales(f.Income("Catering and wholesale", 3), 3); }},
        {"E13", "about 92 percent of our first-year sales", 92, 0.5,
         [](F f) { return 100 - f.OfSales(f.Income("Catering and wholesale", 1), 1); }},
        {"E27", "grow from 37,000 to 75,000", 37000, 500, [](F f) { return f.Income("Catering and wholesale", 1); }},
        {"E27", "grow from 37,000 to 75,000", 75000, 500, [](F f) { return f.Income("Catering and wholesale", 3); }},
        {"E11", "60,000 a year in the second year", 60000, 500,
         [](F f) { return f.Income("Catering and wholesale", 2); }},
        {"E18", "when they reach about 75,000 a year", 75000, 500,
         [](F f) { return f.Income("Catering and wholesale", 3); }},
        // Costs and margins.
        {"E6", "average about 29 percent of sales", 29, 0.5, [](F f) { return f.OfSales(f.Pl("Total COGS", 1), 1); }},
        {"E6", "gross margin of about 71 percent", 71, 0.5, [](F f) { return f.OfSales(f.Pl("Gross profit", 1), 1); }},
        {"E6", "about 297,000 in the first year", 297000, 500,
         [](F f) { return f.OperatingExpensesBeforeDepreciation(1); }},
        {"E6", "and 340,000 in the third", 340000, 500, [](F f) { return f.OperatingExpensesBeforeDepreciation(3); }},
        {"E6", "earns about 48,000 in its first year", 48000, 500, [](F f) { return f.Earnings(1); }},
        {"E6", "116,000 in its second", 116000, 500, [](F f) { return f.Earnings(2); }},
        {"E6", "148,000 in its third", 148000, 500, [](F f) { return f.Earnings(3); }},
        {"E24", "we plan on about 35 percent in the first year", 35, 0.5,
         [](F f) { return f.OfSales(f.Pl("Wages", 1), 1); }},
        {"E24", "and 30 percent in the third", 30, 1, [](F f) { return f.OfSales(f.Pl("Wages", 3), 3); }},
        {"E24", "ours are 13 percent in the first year", 13, 0.5,
         [](F f) { return f.OfSales(f.Pl("Rent and common charges", 1), 1); }},
        {"E24", "falling to 9 percent in the third", 9, 0.5,
         [](F f) { return f.OfSales(f.Pl("Rent and common charges", 3), 3); }},
        {"E35", "at about 14,000 a month in the first year including payroll taxes and benefits", 14000, 50,
         [](F f) { return f.Pl("Wages", 1) / 12; }},
        {"E40", "or 150,000, 174,000 and 187,200", 150000, 0, [](F f) { return f.Expense("Wages", 1); }},
        {"E40", "or 150,000, 174,000 and 187,200", 174000, 0, [](F f) { return f.Expense("Wages", 2); }},
        {"E40", "or 150,000, 174,000 and 187,200", 187200, 0, [](F f) { return f.Expense("Wages", 3); }},
        {"E40", "add 12 percent", 12, 0, [](F f) { return 100 * f.Plan().PayrollTaxRate.ToDouble(); }},
        {"E29", "about 16,500 in the first year", 16500, 0, [](F f) { return f.Pl("Marketing", 1); }},
        {"E29", "falling to 11,400 a year", 11400, 0, [](F f) { return f.Pl("Marketing", 2); }},
        {"E29", "about 2 percent of sales", 2, 0.5, [](F f) { return f.OfSales(f.Pl("Marketing", 2), 2); }},
        {"E45", "or 5,400 a year", 5400, 0, [](F f) { return f.Pl("Accounting and legal", 1); }},
        {"E52", "about 4,200 a month in the first year", 4200, 100,
         [](F f) {
             // The nine year-1 rows are summed and averaged over 12 months; for example, 50,400
             // gives 4,200 a month.
             double other = 0;
             for (const char* row : {"Utilities", "Insurance", "Repairs and maintenance", "Accounting and legal",
                                     "POS and software", "Cleaning and paper goods", "Telephone and internet",
                                     "Card and bank fees", "Licenses and permits"}) {
                 other += f.Pl(row, 1);
             }
             return other / 12;
         }},
        {"E52", "About 5 percent of sales are on account", 5, 0,
         [](F f) { return 100 * f.Plan().CreditSalesShare.ToDouble(); }},
        {"E9", "sales on account to be about 5 percent of our sales", 5, 0,
         [](F f) { return 100 * f.Plan().CreditSalesShare.ToDouble(); }},
        // Profit, distributions and equity.
        {"E46", "distributions of 48,000", 48000, 0,
         [](F f) { return YearTotal(f.Sheet().Cash.Lines.Distribution, 1).ToDouble(); }},
        {"E12", "combined distribution of 4,000 a month", 4000, 0,
         [](F f) { return f.Plan().OwnerDistribution.ToDouble(); }},
        {"E46", "the profit of about 21,000", 21000, 500, [](F f) { return f.Pl("Net income", 1); }},
        {"E46", "equity falls from 75,000", 75000, 0, [](F f) { return f.Equity(0); }},
        {"E46", "to about 48,000", 48000, 500, [](F f) { return f.Equity(12); }},
        {"E46", "about 83,000 at the end of the second year", 83000, 500, [](F f) { return f.Equity(24); }},
        {"E46", "about 150,000 at the end of the third", 150000, 500, [](F f) { return f.Equity(36); }},
        // Cash and the line of credit.
        {"E6", "minimum cash balance of 10,000", 10000, 0, [](F f) { return f.Plan().MinimumCash.ToDouble(); }},
        {"E6", "at most about 6,000", 6000, 500,
         [](F f) { return Max(f.Months(f.Sheet().Lines.LineOfCredit, 1, 36)); }},
        {"E48", "at most about 6,000", 6000, 500,
         [](F f) { return Max(f.Months(f.Sheet().Lines.LineOfCredit, 1, 36)); }},
        // Stock: months 1 to 5 are March to July 2026, month 10 December 2026.
        {"E16", "about 2,300 to 3,300 in the first months", 2300, 50,
         [](F f) { return Min(f.Months(f.Sheet().Lines.Inventory, 1, 5)); }},
        {"E16", "about 2,300 to 3,300 in the first months", 3300, 50,
         [](F f) { return Max(f.Months(f.Sheet().Lines.Inventory, 1, 5)); }},
        {"E16", "about 3,600 at the end of 2026", 3600, 50,
         [](F f) { return f.Sheet().Lines.Inventory[10].ToDouble(); }},
        {"E16", "up to about 5,900 in the third year", 5900, 50,
         [](F f) { return Max(f.Months(f.Sheet().Lines.Inventory, 25, 36)); }},
        // Loans.
        {"E7", "monthly payments of about 1,012", 1012, 0.5,
         [](F f) { return f.LoanPayment(f.Plan().AdditionalFinancing, "SBA 7(a) loan, Millbrook Bank"); }},
        {"E38", "with payments of about 574 a month", 574, 0.5,
         [](F f) { return f.LoanPayment(f.Plan().VendorFinancing, "Oven and mixer financing"); }},
        {"E38", "about 392 a month", 392, 0.5,
         [](F f) { return f.LoanPayment(f.Plan().VendorFinancing, "Espresso equipment contract"); }},
        {"E38", "about 457 a month", 457, 0.5,
         [](F f) { return f.LoanPayment(f.Plan().FinancingDuringOp, "Van loan"); }},
    };
    return figures;
}

TEST(SampleForecast, EveryFigureTheExampleTextsStateIsTheForecasts) {
    // The whole forecast is computed once, in the constructor, and every figure is read from it.
    const BakeryForecast forecast;
    for (const StatedFigure& stated : StatedFigures()) {
        SCOPED_TRACE(stated.Text + ": \"" + stated.Words + "\"");
        // Both checks use EXPECT, so a text that changed and a figure that drifted are reported on
        // their own.
        EXPECT_NE(ExampleText(stated.Text).find(stated.Words), std::string::npos) << "the text no longer says so";
        // This passes when the forecast lies within Within of Figure; a first-year sales of
        // 483,400 passes 483,000 ± 500, while 483,600 fails.
        EXPECT_NEAR(stated.Forecast(forecast), stated.Figure, stated.Within);
    }
}

// What E6, E11, E48 and E49 say of the cash: it never falls below the minimum; the line of
// credit is drawn from June to August 2026 (months 4 to 6), repaid from September, clear by
// November 2026 (month 9) and not drawn again; the first winter passes without it. E16: the
// stock is highest in November each year. E6 and E46: a profit in each of the three years.
TEST(SampleForecast, TheCashLineOfCreditStockAndProfitAreAsTheTextsSay) {
    const BakeryForecast forecast;
    const BalanceSheetLines& lines = forecast.Sheet().Lines;
    for (int m = 1; m <= 36; ++m) {
        EXPECT_GE(lines.Cash[m], forecast.Plan().MinimumCash) << "month " << m;
        const double credit = lines.LineOfCredit[m].ToDouble();
        // Month 1 is compared against a balance of 0.
        const double before = m > 1 ? lines.LineOfCredit[m - 1].ToDouble() : 0.0;
        // Months 4 to 6 must each raise the balance and months 7 and 8 must lower it; every other
        // month, month 9 included, must be exactly 0, so the line is clear by month 9 and never
        // drawn again.
        if (m >= 4 && m <= 6) {
            EXPECT_GT(credit, before) << "a draw in month " << m;
        } else if (m >= 7 && m <= 8) {
            EXPECT_LT(credit, before) << "a repayment in month " << m;
        } else {
            EXPECT_EQ(credit, 0.0) << "month " << m;
        }
    }
    // The exact equality says cash sits at the minimum in the first month of drawing.
    EXPECT_EQ(lines.Cash[4], forecast.Plan().MinimumCash) << "cash reaches the minimum in June 2026";
    for (int m = 10; m <= 12; ++m) EXPECT_GE(lines.Cash[m].ToDouble(), 15000.0) << "the first winter, month " << m;
    for (int year = 1; year <= 3; ++year) {
        // Each year's own twelve months are taken, so year 2 covers months 13 to 24.
        const std::vector<double> stock = forecast.Months(lines.Inventory, 12 * year - 11, 12 * year);
        // Index 8 is the ninth month of the year, November, since month 1 is March; max_element
        // returns the first of equal highs, so an earlier month with the same stock fails the
        // check.
        EXPECT_EQ(std::max_element(stock.begin(), stock.end()) - stock.begin(), 8) << "November of year " << year;
        // Each of the three years must show a positive net income.
        EXPECT_GT(forecast.Pl("Net income", year), 0.0) << "year " << year;
    }
}

}  // namespace
}  // namespace cindral::testing
