/*
 * Supplies the fixtures for converting older plans: a depreciation lookup over the general class
 * table, a filled older plan record, and that record's file bytes with an outline block appended.
 */
#include "support/OldPlanFixtures.h"

#include "engine/DepreciationClasses.h"
#include "model/RecordIO.h"

#include <memory>

namespace cindral::testing {

AssetClassLookup GeneralAssetClasses() {
    // The table is held by a shared pointer that the lambda captures, so it outlives this function
    // and is not rebuilt on each lookup.
    auto table = std::make_shared<const DepreciationClassTable>(BuildDepreciationClassTable(""));
    return [table](int category) {
        const DepreciationClass& c = ClassForCategory(*table, category);
        return AssetClassRate{c.Method, c.MonthlyRate};
    };
}

std::unique_ptr<OldPlanRecord> MakeOldPlan() {
    auto old = std::make_unique<OldPlanRecord>();
    old->SavedSectionForm = "Sales";
    old->SavedReportForm = "RCash";
    old->SavedYearButton = 2;
    // FromRaw takes Currency's stored value as it stands, unlike FromWhole, which is used for the
    // whole amounts below.
    old->TaxRate = Currency::FromRaw(1800);
    old->SupplierTerms = 2;
    old->CompanyName = "Old Mill Joinery";
    old->BusinessType = 3;
    old->StartYear = 2004;
    old->StartMonth = 7;
    old->UncollectibleShare = Currency::FromRaw(100);
    old->CreditTerms = 2;
    old->MinimumCash = Currency::FromWhole(2000);
    old->CashInvestment = Currency::FromWhole(15000);
    old->HasItemsTransferredIn = 1;
    old->HasLoansTransferredIn = 1;
    // Every line's month is set to 1, and each sales and expense row marks all 36 months with -1
    // in Blank.
    for (int i = 1; i <= 20; ++i) {
        old->ItemsPurchasedDuringOp[i].Month = 1;
        old->FinancingDuringOp[i].Month = 1;
        for (int m = 1; m <= 36; ++m) {
            old->SalesCategories[i].Blank[m] = -1;
            old->ExpenseCategories[i].Blank[m] = -1;
        }
    }
    old->ItemsPurchased[1].Description = "Bench saw";
    old->ItemsPurchased[1].Cost = Currency::FromWhole(3200);
    old->ItemsPurchased[1].Category = 8;
    old->LoansTransferredIn[1].Description = "Van loan";
    old->LoansTransferredIn[1].Amount = Currency::FromWhole(6000);
    old->LoansTransferredIn[1].Term = 24;
    old->LoansTransferredIn[1].Rate = Currency::FromWhole(7);
    old->FinancingDuringOp[3].Description = "Later loan";
    old->FinancingDuringOp[3].Amount = Currency::FromWhole(4000);
    old->FinancingDuringOp[3].Month = 14;
    old->PlanOptions[2] = CurrencyTrue;
    old->LegacyTexts[3] = "kept from older plans";
    return old;
}

std::string EncodeOldPlanFile(const OldPlanRecord& record, const std::string& outlineBlock) {
    // The outline block follows the record bytes directly with nothing between them, so an empty
    // block gives the record alone.
    return EncodeRecord(record) + outlineBlock;
}

}  // namespace cindral::testing
