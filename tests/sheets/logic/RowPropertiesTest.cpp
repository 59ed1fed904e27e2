/*
 * Tests the Row Properties logic: dialog captions, the check of a typed cost, and the round trip
 * of a sales row through a SalePropForm. LoadSalePropForm turns a record and its header into form
 * texts. ConfirmSaleProp writes the texts back into the record and returns the new header. A row
 * in dollars shows its costs as percentages, which are stored as fractions, while a row in units
 * shows them as money.
 */
#include "sheets/logic/RowProperties.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

// Builds Currency values from text so the expected amounts read like the stored ones.
Currency Money(const char* text) {
    return Currency::Parse(text);
}

TEST(RowProperties, CaptionsAndLabourWording) {
    // The row number is always shown with two digits.
    EXPECT_EQ(RowPropertiesCaption(7), "Row Properties [07]");
    EXPECT_EQ(RowPropertiesCaption(20), "Row Properties [20]");
    EXPECT_EQ(LaborCaption(""), "Labor");
    // Only a country code gets the "Labour" spelling; empty keeps "Labor".
    EXPECT_EQ(LaborCaption("UK"), "Labour");
    EXPECT_EQ(LaborCaption("CA"), "Labour");
}

TEST(RowProperties, CostBoxCheck) {
    struct Case {
        const char* text;
        bool percent;
        const char* shown;  // nullptr: "Value out of range"
    };
    const Case cases[] = {
        {"12.5", true, "12.50%"},
        {"12.5%", true, "12.50%"},
        {"$12.5", true, "12.50%"},
        {"12.345", true, "12.35%"},
        {"999999.99", true, "999999.99%"},
        {"1000000", true, nullptr},
        {"1234.5", false, "$1,234.50"},
        {"$1,234.5", false, "$1,234.50"},
        {"0", false, "$0.00"},
        {"999,999.99", false, "$999,999.99"},
        {"-3", true, nullptr},
        {"-3", false, nullptr},
        {"-$3", false, nullptr},
        {"word", true, nullptr},
        {"", true, nullptr},
        {"%", true, nullptr},
        {"12,5", true, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> shown = CheckCostText(c.text, c.percent);
        if (c.shown == nullptr) {
            EXPECT_FALSE(shown.has_value()) << c.text;
        } else {
            EXPECT_EQ(shown.value_or("(refused)"), c.shown) << c.text;
        }
    }
}

TEST(RowProperties, RowInDollarsShowsPercentagesAndStoresUnitPriceOne) {
    SalesCategory row;
    // InDollars −1 marks a row sold in dollars.
    row.InDollars = -1;
    row.UnitPrice = Money("3.5");
    row.MaterialCost = Money("0.25");
    row.LaborCost = Money("0.1");
    row.OtherCost = Money("0");
    const SalePropForm form = LoadSalePropForm(row, "07. Retail sales");
    EXPECT_EQ(form.Description, "Retail sales");
    EXPECT_TRUE(form.InDollars);
    EXPECT_EQ(form.CostCaption, "Percent of sales:");
    // A stored 0.25 is shown as 25.00 %.
    EXPECT_EQ(form.CostTexts[0], "25.00%");
    EXPECT_EQ(form.CostTexts[1], "10.00%");
    EXPECT_EQ(form.CostTexts[2], "0.00%");

    EXPECT_EQ(ConfirmSaleProp(form, 7, row), "07. Retail sales");
    EXPECT_EQ(row.InDollars, -1);
    // Confirming a row in dollars sets its unit price to 1 whatever it held; the costs are kept.
    EXPECT_EQ(row.UnitPrice, Money("1"));
    EXPECT_EQ(row.MaterialCost, Money("0.25"));
    EXPECT_EQ(row.LaborCost, Money("0.1"));
    EXPECT_EQ(row.OtherCost, Money("0"));

    SalePropForm edited = form;
    edited.Description = "Retail";
    // CheckCostText gives back the text the box would show, and that text is what the form holds.
    edited.CostTexts[0] = *CheckCostText("12.5", true);
    edited.CostTexts[2] = *CheckCostText("12.35", true);
    EXPECT_EQ(ConfirmSaleProp(edited, 7, row), "07. Retail");
    EXPECT_EQ(row.MaterialCost, Money("0.125"));
    // "12.35%" is stored as 0.1235, four decimals of a fraction.
    EXPECT_EQ(row.OtherCost, Money("0.1235"));
}

TEST(RowProperties, RowInUnitsShowsDollarsAndKeepsItsPriceToTwoDecimals) {
    SalesCategory row;
    row.InDollars = 0;
    row.UnitPrice = Money("12.3456");
    row.MaterialCost = Money("1234.5");
    const SalePropForm form = LoadSalePropForm(row, "03. Widgets");
    EXPECT_FALSE(form.InDollars);
    EXPECT_EQ(form.CostCaption, "Unit cost in dollars:");
    // 12.3456 is shown rounded to $12.35, and confirming stores that rounded price back.
    EXPECT_EQ(form.UnitPriceText, "$12.35");
    EXPECT_EQ(form.CostTexts[0], "$1,234.50");
    EXPECT_EQ(form.CostTexts[1], "$0.00");
    ConfirmSaleProp(form, 3, row);
    EXPECT_EQ(row.InDollars, 0);
    EXPECT_EQ(row.UnitPrice, Money("12.35"));
    EXPECT_EQ(row.MaterialCost, Money("1234.5"));
    // LaborCost was never set on this row and is shown and stored as zero.
    EXPECT_EQ(row.LaborCost, Money("0"));

    // A plan of the UK shows and reads its amounts in pounds.
    const std::string pound = "\u00a3";
    SalePropForm pounds = LoadSalePropForm(row, "03. Widgets", pound);
    EXPECT_EQ(pounds.UnitPriceText, pound + "12.35");
    EXPECT_EQ(pounds.CostTexts[0], pound + "1,234.50");
    EXPECT_EQ(CheckCostText(pound + "7.5", false, pound), pound + "7.50");
    // A typed dollar sign is taken too, and is shown with the plan's own symbol.
    EXPECT_EQ(CheckCostText("$7.5", false, pound), pound + "7.50");
    pounds.CostTexts[1] = pound + "2.25";
    ConfirmSaleProp(pounds, 3, row);
    // The symbol changes only the texts; the stored amounts are the same numbers.
    EXPECT_EQ(row.UnitPrice, Money("12.35"));
    EXPECT_EQ(row.LaborCost, Money("2.25"));
}

TEST(RowProperties, EmptyDescriptionsAndHeaders) {
    SalesCategory row;
    row.InDollars = -1;
    // A header with nothing after the number gives an empty description.
    const SalePropForm form = LoadSalePropForm(row, "07. ");
    EXPECT_EQ(form.Description, "");
    EXPECT_EQ(ConfirmSaleProp(form, 7, row), "07. ");
    // ConfirmExpProp trims the description and adds the two-digit row number.
    EXPECT_EQ(ConfirmExpProp("  Retail  ", 7), "07. Retail");
    EXPECT_EQ(ConfirmExpProp("", 12), "12. ");
}

}  // namespace
}  // namespace cindral
