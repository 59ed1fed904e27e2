/*
 * Builds the start-up balance sheet. Cash starts as the owner's investment plus the imported bank
 * balances. It then pays for any inventory bought at the start when the supplier terms are short,
 * takes in vendor and additional financing, and pays for the start-up purchases. When cash falls
 * short of the minimum, a line-of-credit draw raises it to the minimum. The start-up loans are
 * split by due date through AddLoanParts with no months elapsed; liabilities, equity and the
 * debt-to-equity ratio follow from the figures gathered.
 */
#include "engine/OpeningBalances.h"

#include "engine/ForecastInputs.h"
#include "engine/Money.h"
#include "engine/MonthSums.h"
#include "engine/PlanRules.h"

namespace cindral {

namespace {

// The inventory level held at the start, and the part of it that has to be bought.
struct StartInventory {
    Currency Level;
    Currency Purchase;  // bought at the start
};

// The inventory at the start: the required level or, when more is on hand, what is on hand.
StartInventory OpeningInventory(const PlanRecord& plan, Currency onHand) {
    // A plan that keeps no inventory starts with neither a level nor a purchase.
    if (!KeepsInventory(plan)) return {};
    // In days: month 1 material cost divided by 30, times the days. For example, 6,000 of material
    // and 45 days require 9,000.
    const Currency required =
        InventoryKeptInDays(plan)
            ? RoundMoney(MaterialCostForMonth(plan, 1).ToDouble() / 30.0 * static_cast<double>(plan.InventoryDays))
            : plan.InventoryAmount;
    // With 9,000 required and 4,000 on hand, the level is 9,000 and 5,000 is bought. With 10,000
    // on hand, the level is 10,000 and nothing is bought.
    if (required > onHand) return {required, required - onHand};
    return {onHand, Currency()};
}

}  // namespace

OpeningBalances ComputeOpeningBalances(const EngineContext& context) {
    return ComputeOpeningBalances(ForecastInputs(context));
}

OpeningBalances ComputeOpeningBalances(const ForecastInputs& inputs) {
    const PlanRecord& plan = inputs.Plan;
    const AccountRowTable& accounts = inputs.Context.Accounts;
    const Currency bank = WholeMoney(SumBalanceOfType(accounts, plan, AccountBank));

    Currency cash = plan.CashInvestment + bank;

    const StartInventory inventory = OpeningInventory(plan, WholeMoney(SumInventoryBalance(accounts, plan)));
    Currency creditPurchase;
    // SupplierTerms below 2 give no payment lag (see TermsLagMonths), so the purchase is paid in
    // cash; longer terms put it in payables.
    if (plan.SupplierTerms < 2) {
        cash -= inventory.Purchase;
    } else {
        creditPurchase = inventory.Purchase;
    }

    Currency debtIn, vendor, additional;
    for (int i = 1; i <= 20; ++i) {
        // Loans transferred in add debt but no cash; vendor and additional financing add both.
        debtIn += plan.LoansTransferredIn[i].Amount;
        vendor += plan.VendorFinancing[i].Amount;
        additional += plan.AdditionalFinancing[i].Amount;
        cash += plan.VendorFinancing[i].Amount + plan.AdditionalFinancing[i].Amount;
    }

    Currency assetsIn;
    for (int i = 1; i <= 20; ++i) {
        // Items transferred in are counted for the equity section; purchased items are paid from
        // cash.
        assetsIn += plan.ItemsTransferredIn[i].Cost;
        cash -= plan.ItemsPurchased[i].Cost;
    }

    LoanParts parts;
    inputs.ForEachLoan([&](const ForecastInputs::Loan& loan) {
        // Projection loans start later in the forecast and have no start-up balance.
        if (loan.List == LoanList::DuringOp) return;
        AddLoanParts(parts, *loan.Line, loan.Balances, 0);
    });

    // Measured before the draw. For example, with a minimum of 10,000, cash of 4,000, an
    // investment of 3,000 and additional financing of 2,000, available is -1,000, the need is
    // 11,000 and the draw is 6,000.
    const Currency available = cash - plan.CashInvestment - additional;
    Currency draw;
    if (cash < plan.MinimumCash) {
        draw = plan.MinimumCash - cash;
        cash = plan.MinimumCash;
    }
    const Currency cashNeed = available < plan.MinimumCash ? plan.MinimumCash - available : Currency();
    // Imported credit balances add to both the line of credit and the start-up cash need.
    const Currency credit = WholeMoney(SumCreditBalances(accounts));
    const Currency accrued = WholeMoney(SumCurrentPayables(accounts, plan));

    OpeningBalances o;
    o.OpeningNotesPayable = parts.Notes;
    o.OpeningCurrentMaturities = parts.CurrentMaturities;
    o.OpeningLongTermDebt = parts.LongTerm;
    o.OpeningCash = cash;
    o.OpeningReceivables = WholeMoney(SumBalanceOfType(accounts, plan, AccountReceivable));
    o.OpeningInventory = inventory.Level;
    o.OpeningOtherCurrentAssets = WholeMoney(SumBalanceOfType(accounts, plan, AccountOtherCurrentAsset));
    o.OpeningLand = At(inputs.Assets.OpeningCosts(), AssetBucket::Land);
    o.OpeningFixedAssets = At(inputs.Assets.OpeningCosts(), AssetBucket::Fixed);
    o.OpeningOtherAssets = At(inputs.Assets.OpeningCosts(), AssetBucket::Other);
    // The asset sum uses the cash after the draw, so the draw appears on both sides of the balance
    // sheet.
    o.OpeningTotalAssets = o.OpeningCash + o.OpeningReceivables + o.OpeningInventory + o.OpeningOtherCurrentAssets +
                           o.OpeningLand + o.OpeningFixedAssets + o.OpeningOtherAssets;
    o.OpeningPayables = creditPurchase + plan.InventoryPayables;
    o.DebtTransferredIn = debtIn;
    o.OpeningVendorFinancing = vendor;
    o.OpeningLineOfCredit = draw + credit;
    o.StartupCashNeed = cashNeed + credit;
    o.OpeningAdditionalFinancing = additional;
    o.OpeningAccrued = accrued;
    o.OpeningTotalLiabilities =
        creditPurchase + debtIn + vendor + draw + additional + plan.InventoryPayables + credit + accrued;
    o.ContributedCash = plan.CashInvestment + bank;
    o.AssetsTransferredIn = assetsIn;
    o.LessDebtTransferredIn = -debtIn;
    // Equity is whatever balances total assets against liabilities, so liabilities plus equity
    // always equals total assets.
    o.OpeningEquity = o.OpeningTotalAssets - o.OpeningTotalLiabilities;
    o.OpeningLiabilitiesAndEquity = o.OpeningTotalLiabilities + o.OpeningEquity;
    // Each side is tested for 0 on its own: their product could overflow for a large plan.
    const Currency debt = creditPurchase + debtIn + vendor + draw + additional;
    const Currency equityBase = o.ContributedCash + o.AssetsTransferredIn + o.LessDebtTransferredIn;
    // When either side is 0 the ratio is 0, and the division is never made.
    o.OpeningDebtToEquity = (debt.IsZero() || equityBase.IsZero()) ? Currency() : debt / equityBase;
    return o;
}

}  // namespace cindral
