#include "sheets/logic/RowProperties.h"

#include "sheets/logic/ProgramNumbers.h"
#include "sheets/logic/SheetHeaders.h"

namespace cindral {

namespace {

constexpr Currency kHundred = Currency::FromRaw(1'000'000);
constexpr Currency kOne = Currency::FromRaw(10'000);

// A box's text as a plain number: without a trailing "%" (percentages) and without the "$"
// of a dollar text ("-$5.00" reads as -5.00).
std::string WithoutMarks(std::string_view text, bool percentOfSales) {
    if (percentOfSales && !text.empty() && text.back() == '%') text.remove_suffix(1);
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);
    if (text.size() > 1 && text[0] == '-' && text[1] == '$') {
        std::string out("-");
        out.append(text.substr(2));
        return out;
    }
    return std::string(text);
}

// The value a formatted box holds; a box that cannot be read (never the case after its check)
// counts as 0.
Currency BoxValue(std::string_view text, bool percentOfSales) {
    const std::optional<Currency> v = ParseProgramAmount(WithoutMarks(text, percentOfSales));
    if (!v) return Currency();
    return percentOfSales ? *v / kHundred : *v;
}

}  // namespace

std::string RowPropertiesCaption(int row) {
    return "Row Properties [" + RowNumberText(row) + "]";
}

std::string LaborCaption(std::string_view countryCode) {
    return (countryCode == "UK" || countryCode == "CA") ? "Labour" : "Labor";
}

// A fraction in ten-thousandths is exactly its percentage in hundredths.
std::string FormatPercentOfSales(Currency fraction) {
    return FormatHundredths(fraction.Raw(), false) + "%";
}

std::string FormatDollars(Currency amount) {
    const std::string digits = FormatTwoDecimals(amount, true);
    const bool negative = digits.front() == '-';
    std::string out(negative ? "-$" : "$");
    out.append(digits, negative ? 1 : 0);
    return out;
}

std::optional<std::string> CheckCostText(std::string_view text, bool percentOfSales) {
    const std::optional<Currency> v = ParseProgramAmount(WithoutMarks(text, percentOfSales));
    if (!v || *v < Currency() || *v > CostLimit) return std::nullopt;
    return percentOfSales ? FormatTwoDecimals(*v, false) + "%" : FormatDollars(*v);
}

SalePropForm LoadSalePropForm(const SalesCategory& row, std::string_view rowHeader) {
    SalePropForm form;
    form.InDollars = row.InDollars != 0;
    form.CostCaption = form.InDollars ? "Percent of sales:" : "Unit cost in dollars:";
    form.Description = DescriptionFromHeader(rowHeader);
    form.UnitPriceText = FormatDollars(row.UnitPrice);
    const std::array<Currency, 3> costs = {row.MaterialCost, row.LaborCost, row.OtherCost};
    for (std::size_t k = 0; k < costs.size(); ++k) {
        form.CostTexts[k] = form.InDollars ? FormatPercentOfSales(costs[k]) : FormatDollars(costs[k]);
    }
    return form;
}

std::string ConfirmSaleProp(const SalePropForm& form, int editRow, SalesCategory& row) {
    row.InDollars = form.InDollars ? -1 : 0;
    row.UnitPrice = form.InDollars ? kOne : BoxValue(form.UnitPriceText, false);
    row.MaterialCost = BoxValue(form.CostTexts[0], form.InDollars);
    row.LaborCost = BoxValue(form.CostTexts[1], form.InDollars);
    row.OtherCost = BoxValue(form.CostTexts[2], form.InDollars);
    return RowHeaderText(editRow, form.Description);
}

std::string ConfirmExpProp(std::string_view description, int editRow) {
    return RowHeaderText(editRow, description);
}

}  // namespace cindral
