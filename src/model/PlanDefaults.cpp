/*
 * Holds the defaults of a new plan, the mapping between country codes and the plan record's
 * country byte, and the UK limits applied to a plan just read. ResetPlanToDefaults writes its
 * defaults field by field, clears the account rows and adds the beginning-balance category rows
 * back, then copies the plan into Snapshot. That copy comes last so every default counts as
 * unchanged.
 */
#include "model/PlanDefaults.h"

#include "model/InterviewAnswers.h"
#include "model/PlanDocumentOptions.h"

namespace cindral {

void ResetAccountRows(PlanState& state) {
    ResetAccountRowTable(state.Accounts);
    state.BalanceDateDiffers = false;
}

void ResetPlanToDefaults(PlanState& state, std::string_view countryCode, const Clock& clock) {
    PlanRecord& p = state.Plan;
    p.PlanMark = 1;
    p.InterviewImportDone = 1;
    p.SalesWizardDone = 1;
    p.ExpenseWizardDone = 1;
    p.LinkedCompanyName = "";
    // LinkedCompanyFile is left as it is.
    p.LastCompanyQuestion = 1;
    p.SavedSectionForm = "Intro";
    p.SavedReportForm = "";
    p.SavedReportVariant = 0;
    p.SavedChartVariant = 0;
    p.SavedYearButton = 1;
    p.TaxRate = Currency::FromRaw(1500);
    p.RecordedCountry = CountryRecordByte(countryCode);
    p.SpareFlag2 = 0;
    p.HasEmployees = 0;
    p.PayrollTaxRate = Currency();
    p.CompanyName = "";
    p.BusinessType = countryCode == "UK" ? 4 : 7;
    // The plan starts in January of the year after today's: today in year N gives StartYear N+1.
    p.StartYear = static_cast<Integer>(clock.Today().Year + 1);
    p.StartMonth = 1;
    p.CreditSalesShare = Currency();
    p.UncollectibleShare = Currency::FromRaw(200);
    p.CreditTerms = 2;
    p.OwnerDistribution = Currency();
    ResetInterviewAnswers(p);
    // Only rows 1 to 20 are reset. Sales rows start in money (InDollars -1) at a unit price of 1,
    // and every Blank entry of a row is -1.
    for (int i = 1; i <= 20; ++i) {
        SalesCategory& s = p.SalesCategories[i];
        s.Description = "";
        s.InDollars = -1;
        s.UnitPrice = Currency::FromWhole(1);
        s.MaterialCost = Currency();
        s.LaborCost = Currency();
        s.OtherCost = Currency();
        s.Amount.Fill(0);
        s.Blank.Fill(-1);

        ExpenseCategory& e = p.ExpenseCategories[i];
        e.Description = "";
        e.ExpenseType = ExpenseCash;
        e.Amount.Fill(0);
        e.Blank.Fill(-1);
    }
    // Rows 21 to 50 of both category lists are left as they are.
    for (int i = 1; i <= 60; ++i) p.AppendixReports[i] = i <= 18 ? 1 : 0;
    // All 50 plan options are set to zero.
    for (int i = 1; i <= 50; ++i) p.PlanOptions[i] = Currency();
    SetDocumentParts(p, true, true, true, true);
    SetPlanIntroductionShown(p, true);
    for (auto& text : p.LegacyTexts) text = "";

    // The rows are cleared first, so the category rows are added to an empty table.
    ResetAccountRows(state);
    EnsureBalanceCategoryRows(state.Accounts);
    state.TitlePageInfo.clear();
    // The snapshot must be taken after every other change, or those changes would count as edits
    // to the new plan.
    state.Snapshot = state.Plan;
}

Byte CountryRecordByte(std::string_view countryCode) {
    if (countryCode == "UK") return 2;
    if (countryCode == "CA") return 3;
    // Any other code, "US" and the empty code among them, gives 1.
    return 1;
}

std::optional<std::string> RecordedCountry(const PlanRecord& plan) {
    switch (plan.RecordedCountry) {
        case 1:
            return std::string();
        case 2:
            return std::string("UK");
        case 3:
            return std::string("CA");
        // Byte 0 and any unknown value both give nothing, so callers cannot tell an unrecorded
        // country from an unknown byte.
        default:
            return std::nullopt;
    }
}

bool IsTransferredInSummaryLine(const AssetLine& line) {
    const std::string d = line.Description.Trimmed();
    // The description is trimmed before the comparison, so padding does not matter, but the match
    // is case-sensitive.
    return d == "FIXED" || d == "OTHER";
}

void ApplyUkLimits(PlanRecord& plan, std::string_view countryCode) {
    if (countryCode != "UK") return;
    // A non-UK default of 7, for example, becomes 4.
    if (plan.BusinessType > 4) plan.BusinessType = 4;
    for (int i = 1; i <= 20; ++i) {
        AssetLine& transferred = plan.ItemsTransferredIn[i];
        // A transferred-in category of 12 becomes 11 unless the line is a summary line; purchased
        // items, including those bought during operation, have no such exception.
        if (transferred.Category > 11 && !IsTransferredInSummaryLine(transferred)) transferred.Category = 11;
        if (plan.ItemsPurchased[i].Category > 11) plan.ItemsPurchased[i].Category = 11;
        if (plan.ItemsPurchasedDuringOp[i].Category > 11) plan.ItemsPurchasedDuringOp[i].Category = 11;
    }
}

}  // namespace cindral
