#pragma once

#include "model/Currency.h"
#include "model/PlanRecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// What the row-properties dialogs show and store, apart from their widgets.

// "Row Properties [07]".
std::string RowPropertiesCaption(int row);

// "Labour" for a UK or Canadian company, else "Labor".
std::string LaborCaption(std::string_view countryCode);

// The largest cost a cost box takes (a percentage before its division by 100).
inline constexpr Currency CostLimit = Currency::FromRaw(9'999'999'900);

// The two display formats of the sales dialog: a fraction of sales as a percentage with two
// decimals ("#####0.00%": 0.25 shows "25.00%") and money with the plan's currency sign (UTF-8),
// two decimals and grouping ("$##,###0.00": 1234.5 shows "$1,234.50").
std::string FormatPercentOfSales(Currency fraction);
std::string FormatDollars(Currency amount, std::string_view sign = "$");

// A cost box losing the focus. Its text, less a trailing "%" and then a leading currency sign
// ("$" or the plan's), must be a number from 0 to CostLimit; it is then shown again in the
// box's format. Nothing when it is refused ("Value out of range").
std::optional<std::string> CheckCostText(std::string_view text, bool percentOfSales, std::string_view sign = "$");

// "Value out of range": the message of a refused cost.
inline constexpr std::string_view CostRefusedMessage = "Value out of range";

// The sales dialog's boxes.
struct SalePropForm {
    std::string Description;  // UTF-8, without leading and trailing blanks
    bool InDollars = true;
    std::string CostCaption;               // "Percent of sales:" or "Unit cost in dollars:"
    std::string UnitPriceText;             // "$1.00"
    std::array<std::string, 3> CostTexts;  // material, labor, other
    std::string CurrencySign = "$";        // of the amounts shown, UTF-8
};

// The boxes as the dialog loads them from the row and its header, amounts with the sign.
SalePropForm LoadSalePropForm(const SalesCategory& row, std::string_view rowHeader, std::string_view sign = "$");

// OK: stores the measurement, unit price and costs into the row (a row in dollars gets unit
// price 1; a row in units keeps its price to two decimals) and returns the new row header.
std::string ConfirmSaleProp(const SalePropForm& form, int editRow, SalesCategory& row);

// OK of the expense dialog: the new header (the expense type is kept).
std::string ConfirmExpProp(std::string_view description, int editRow);

}  // namespace cindral
