/*
 * Turns a sales or expense row into the texts its properties dialog shows and turns the confirmed
 * boxes back into the row. LoadSalePropForm formats the unit price and the three costs, and
 * CheckCostText validates and reformats a box when it loses focus. ConfirmSaleProp then reads each
 * box back through BoxValue, which strips the "%" or currency sign that the formatters added. In
 * percent mode a cost is stored as a fraction, so the texts divide by 100 on the way in and
 * FormatPercentOfSales multiplies by 100 on the way out.
 */
#include "sheets/logic/RowProperties.h"

#include "sheets/logic/ProgramNumbers.h"
#include "sheets/logic/SheetHeaders.h"

namespace cindral {

namespace {

// Raw values are in ten-thousandths, so 1'000'000 is 100 and 10'000 is 1.
constexpr Currency kHundred = Currency::FromRaw(1'000'000);
constexpr Currency kOne = Currency::FromRaw(10'000);

// A box's text as a plain number: without a trailing "%" (percentages) and without the
// currency sign ("$" or the plan's) of a money text ("-$5.00" reads as -5.00).
std::string WithoutMarks(std::string_view text, bool percentOfSales, std::string_view sign) {
    // The steps run in order: the "%" comes off first, then the minus, then one currency mark. So
    // "-$5.00" loses "-" before "$" can match, and the minus is put back in front of the bare
    // digits.
    if (percentOfSales && !text.empty() && text.back() == '%') text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // The plan's sign is tried before "$", and at most one mark is removed.
    for (const std::string_view mark : {sign, std::string_view("$")}) {
        if (!mark.empty() && text.starts_with(mark)) {
            text.remove_prefix(mark.size());
            break;
        }
    }
    std::string out(negative ? "-" : "");
    out.append(text);
    return out;
}

// The value a formatted box holds; a box that cannot be read (never the case after its check)
// counts as 0.
Currency BoxValue(std::string_view text, bool percentOfSales, std::string_view sign) {
    // Example: "25.00%" in percent mode becomes "25.00", which parses to 25 and divided by
    // kHundred gives 0.25.
    const std::optional<Currency> v = ParseProgramAmount(WithoutMarks(text, percentOfSales, sign));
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
    // Example: 0.25 has raw 2500, which formats as "25.00" and then "25.00%".
    return FormatHundredths(fraction.Raw(), false) + "%";
}

std::string FormatDollars(Currency amount, std::string_view sign) {
    const std::string digits = FormatTwoDecimals(amount, true);
    // The minus moves in front of the sign: -1234.5 gives "-1,234.50", and the result is
    // "-$1,234.50".
    const bool negative = digits.front() == '-';
    std::string out(negative ? "-" : "");
    out.append(sign);
    out.append(digits, negative ? 1 : 0);
    return out;
}

std::optional<std::string> CheckCostText(std::string_view text, bool percentOfSales, std::string_view sign) {
    const std::optional<Currency> v = ParseProgramAmount(WithoutMarks(text, percentOfSales, sign));
    // Negative values and values above CostLimit (999,999.99) are refused just like unreadable
    // text.
    if (!v || *v < Currency() || *v > CostLimit) return std::nullopt;
    // A percentage is shown back without grouping and is not divided here; the division by 100
    // happens only in ConfirmSaleProp.
    return percentOfSales ? FormatTwoDecimals(*v, false) + "%" : FormatDollars(*v, sign);
}

SalePropForm LoadSalePropForm(const SalesCategory& row, std::string_view rowHeader, std::string_view sign) {
    SalePropForm form;
    form.CurrencySign = std::string(sign);
    form.InDollars = row.InDollars != 0;
    form.CostCaption = form.InDollars ? "Percent of sales:" : "Unit cost in dollars:";
    form.Description = DescriptionFromHeader(rowHeader);
    form.UnitPriceText = FormatDollars(row.UnitPrice, sign);
    const std::array<Currency, 3> costs = {row.MaterialCost, row.LaborCost, row.OtherCost};
    for (std::size_t k = 0; k < costs.size(); ++k) {
        form.CostTexts[k] = form.InDollars ? FormatPercentOfSales(costs[k]) : FormatDollars(costs[k], sign);
    }
    return form;
}

std::string ConfirmSaleProp(const SalePropForm& form, int editRow, SalesCategory& row) {
    // The row keeps its flag as -1 for true and 0 for false; LoadSalePropForm treats any nonzero
    // value as true.
    row.InDollars = form.InDollars ? -1 : 0;
    const std::string& sign = form.CurrencySign;
    // A row measured in dollars always stores unit price 1 and ignores the price box.
    row.UnitPrice = form.InDollars ? kOne : BoxValue(form.UnitPriceText, false, sign);
    row.MaterialCost = BoxValue(form.CostTexts[0], form.InDollars, sign);
    row.LaborCost = BoxValue(form.CostTexts[1], form.InDollars, sign);
    row.OtherCost = BoxValue(form.CostTexts[2], form.InDollars, sign);
    return RowHeaderText(editRow, form.Description);
}

std::string ConfirmExpProp(std::string_view description, int editRow) {
    return RowHeaderText(editRow, description);
}

}  // namespace cindral
