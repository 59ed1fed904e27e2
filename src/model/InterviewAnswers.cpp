/*
 * Empties the asset and loan lines and lists of the plan and puts the interview's answers back to
 * a new plan's. The line clearers set only the shared fields; the projection-list clearers then
 * also set Month, and ResetInterviewAnswers uses both for every list. Fields it does not name,
 * such as LastCompanyQuestion or the tax rate, keep their values.
 */
#include "model/InterviewAnswers.h"

namespace cindral {

// Spare is zeroed along with the visible fields, so two cleared lines compare equal byte for byte.
void ClearAssetLine(AssetLine& line) {
    line.Description = "";
    line.Cost = Currency();
    line.Category = 0;
    line.Spare = 0;
}

void ClearLoanLine(LoanLine& line) {
    line.Description = "";
    line.Amount = Currency();
    line.Payment = Currency();
    line.Term = 0;
    line.Rate = Currency();
    line.LoanType = 0;
}

void ClearAssetList(IndexedArray<AssetLine, 1, 20>& list) {
    for (AssetLine& line : list) ClearAssetLine(line);
}

void ClearLoanList(IndexedArray<LoanLine, 1, 20>& list) {
    for (LoanLine& line : list) ClearLoanLine(line);
}

// A ProjectionAssetLine is passed to ClearAssetLine as an AssetLine, which leaves Month alone, so
// Month is set here.
void ClearProjectionAssetList(IndexedArray<ProjectionAssetLine, 1, 20>& list) {
    for (ProjectionAssetLine& line : list) {
        ClearAssetLine(line);
        // Month 1, not 0: a cleared projection line still names a valid month of the projection.
        line.Month = 1;
    }
}

void ClearProjectionLoanList(IndexedArray<ProjectionLoanLine, 1, 20>& list) {
    for (ProjectionLoanLine& line : list) {
        ClearLoanLine(line);
        line.Month = 1;
    }
}

void ResetInterviewAnswers(PlanRecord& p) {
    p.LastInterviewPage = 1;
    p.SupplierTerms = 0;
    p.MaintainInventory = 0;
    p.InventoryInDays = 0;
    p.InventoryAmount = Currency();
    p.InventoryDays = 0;
    p.InventoryPayables = Currency();
    p.CreditLineRate = Currency();
    p.CreditLineLimit = Currency();
    p.MinimumCash = Currency();
    p.CashInvestment = Currency();
    // The four start-up questions default to 1 and the two during-operation ones to 0; the lists
    // they govern are emptied below either way.
    p.HasItemsTransferredIn = 1;
    p.HasLoansTransferredIn = 1;
    p.HasItemsPurchased = 1;
    p.HasVendorFinancing = 1;
    p.HasPurchasesDuringOp = 0;
    p.HasLoansDuringOp = 0;
    ClearAssetList(p.ItemsTransferredIn);
    ClearAssetList(p.ItemsPurchased);
    ClearProjectionAssetList(p.ItemsPurchasedDuringOp);
    ClearLoanList(p.LoansTransferredIn);
    ClearLoanList(p.VendorFinancing);
    ClearLoanList(p.AdditionalFinancing);
    ClearProjectionLoanList(p.FinancingDuringOp);
    p.AnnualAmortization.Fill(Currency());
    p.AnnualDepreciation.Fill(Currency());
}

}  // namespace cindral
