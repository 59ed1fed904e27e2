/*
 * Converts a plan file of the older format into the current format. ConvertOldPlanFile reads the
 * old record, starts from the open plan reset to new-plan defaults, lets MapOldPlanRecord copy and
 * recode the answers, and writes the encoded blocks plus the old outline block to a work file and
 * then over the target. Each fallible field assignment runs inside Skippable, so a bad value
 * leaves only that field at its default. The open plan's state is replaced only after every write
 * has succeeded.
 */
#include "model/OldPlanFile.h"

#include "model/ByteIO.h"
#include "model/Error.h"
#include "model/FileNames.h"
#include "model/OutlineBlock.h"
#include "model/PlanDefaults.h"
#include "model/PlanFileFormat.h"
#include "model/RecordIO.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace cindral {

namespace fs = std::filesystem;

namespace {

// Pieces in which the older outline block is copied.
constexpr std::size_t OutlinePieceSize = 1024;

// Runs one assignment of the mapping; when it fails, only that assignment is skipped.
template <class F>
void Skippable(F&& assign) {
    // Only Error and std::out_of_range are swallowed; the target keeps the value it had before the
    // lambda ran, and any other exception propagates.
    try {
        assign();
    } catch (const Error&) {
    } catch (const std::out_of_range&) {
    }
}

// Throws rather than truncating, so in a Skippable cell an amount too large for a Long leaves the
// previous value instead of a wrapped one.
Long WholeLong(Currency amount) {
    const std::int64_t whole = amount.RoundToWhole();
    if (whole < std::numeric_limits<Long>::min() || whole > std::numeric_limits<Long>::max()) {
        throw Error("The amount " + amount.ToString() + " is too large for a sheet cell.");
    }
    return static_cast<Long>(whole);
}

// Categories above 17 yield nothing without asking the lookup, and such items are left out of
// every total and estimate.
std::optional<AssetClassRate> ClassOf(const AssetClassLookup& classes, Byte category) {
    if (category > 17) return std::nullopt;
    return classes(category);
}

// Old codes map to new codes per country; for example UK old 0 gives 2 and old 4 gives 0, other
// countries' old 3 gives 0, and any code not listed gives 4 (UK) or 7.
Integer RecodeBusinessType(Integer old, bool uk) {
    if (uk) {
        switch (old) {
            case 0:
                return 2;
            case 1:
                return 1;
            case 4:
                return 0;
            default:
                return 4;
        }
    }
    switch (old) {
        case 0:
            return 6;
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            return 0;
        default:
            return 7;
    }
}

// The new row is always set with InDollars -1 and unit price 1. An old row kept in units
// (InDollars 0) becomes money: costs are divided by the unit price and amounts multiplied by it,
// e.g. price 60 turns cost 30 into 0.5 and 12 units into 720. With no positive price the costs are
// copied as they are.
void MapSalesRow(const OldSalesCategory& o, SalesCategory& s) {
    s.Description.SetRaw(o.Description.Data());
    s.InDollars = -1;
    s.UnitPrice = Currency::FromWhole(1);
    const bool units = o.InDollars == 0;
    const auto cost = [&](Currency old, Currency& into) {
        if (units && o.UnitPrice > Currency()) {
            Skippable([&] { into = Currency::FromDouble(old.ToDouble() / o.UnitPrice.ToDouble()); });
        } else {
            into = old;
        }
    };
    cost(o.MaterialCost, s.MaterialCost);
    cost(o.LaborCost, s.LaborCost);
    cost(o.OtherCost, s.OtherCost);
    for (int m = 1; m <= 36; ++m) {
        // Each month is converted on its own: one month too large keeps its previous value while
        // the others are still converted, and the blank flag is copied either way.
        Skippable([&] { s.Amount[m] = WholeLong(units ? o.Amount[m] * o.UnitPrice : o.Amount[m]); });
        s.Blank[m] = o.Blank[m];
    }
}

// Payroll amounts are grossed up by the burden: with a burden of 1.08 a month of 1000 becomes
// 1080; other expense types are only rounded.
void MapExpenseRow(const OldExpenseCategory& o, ExpenseCategory& e, Currency burden) {
    e.Description.SetRaw(o.Description.Data());  // the first 25 of the older 30 characters
    for (int m = 1; m <= 36; ++m) {
        Skippable(
            [&] { e.Amount[m] = WholeLong(o.ExpenseType == ExpensePayroll ? o.Amount[m] * burden : o.Amount[m]); });
        e.Blank[m] = o.Blank[m];
    }
}

void YearEstimates(const OldPlanRecord& old, const AssetClassLookup& classes, bool amortized,
                   IndexedArray<Currency, 1, 3>& estimates) {
    estimates.Fill(Currency());
    for (int year = 1; year <= 3; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const AssetLine& item : old.ItemsTransferredIn) {
                const std::optional<AssetClassRate> rule = ClassOf(classes, item.Category);
                if (!rule || (rule->Method == 0) != amortized) continue;
                Skippable([&] {
                    estimates[year] =
                        Currency::FromDouble(estimates[year].ToDouble() + item.Cost.ToDouble() * rule->MonthlyRate);
                });
            }
        }
    }
}

}  // namespace

void MapOldPlanRecord(const OldPlanRecord& old, PlanRecord& p, AccountRowTable& accounts,
                      const ConversionRules& rules) {
    Currency fixedAssets, otherAssets, loans;
    Currency burden = Currency::FromWhole(1);
    // Burden is 1 + HasEmployees × PayrollTaxRate: 1 with no employees, 1.08 for one at 0.08; if
    // the product fails it stays 1.
    Skippable([&] { burden = Currency::FromWhole(1) + Currency::FromWhole(old.HasEmployees) * old.PayrollTaxRate; });

    p.LastCompanyQuestion = 1;
    p.LastInterviewPage = 1;
    p.SavedSectionForm = old.SavedSectionForm;
    p.SavedReportForm = old.SavedReportForm;
    p.SavedReportVariant = old.SavedReportVariant;
    p.SavedChartVariant = old.SavedChartVariant;
    p.SavedYearButton = old.SavedYearButton;
    p.TaxRate = old.TaxRate;
    // The converted answers index the lists of the country converted for; the plan records it.
    p.RecordedCountry = CountryRecordByte(rules.CountryCode);
    p.SupplierTerms = old.SupplierTerms;
    p.MaintainInventory = old.MaintainInventory;
    p.InventoryInDays = old.InventoryInDays;
    p.InventoryAmount = old.InventoryAmount;
    p.InventoryDays = old.InventoryDays;
    p.CompanyName = old.CompanyName;
    // Only the exact code "UK" selects the UK list; every other code uses the other mapping.
    p.BusinessType = RecodeBusinessType(old.BusinessType, rules.CountryCode == "UK");
    p.StartYear = old.StartYear;
    p.StartMonth = old.StartMonth;
    p.CreditSalesShare = old.CreditSalesShare;
    p.UncollectibleShare = old.UncollectibleShare;
    p.CreditTerms = old.CreditTerms;
    p.SpareFlag2 = old.SpareFlag2;
    p.CreditLineRate = old.CreditLineRate;
    p.CreditLineLimit = old.CreditLineLimit;
    p.MinimumCash = old.MinimumCash;
    p.OwnerDistribution = old.OwnerDistribution;
    p.CashInvestment = old.CashInvestment;
    p.HasItemsTransferredIn = old.HasItemsTransferredIn;
    p.HasLoansTransferredIn = old.HasLoansTransferredIn;
    p.HasItemsPurchased = old.HasItemsPurchased;
    p.HasVendorFinancing = old.HasVendorFinancing;
    p.HasPurchasesDuringOp = old.HasPurchasesDuringOp;
    p.HasLoansDuringOp = old.HasLoansDuringOp;
    p.PlanOptions = old.PlanOptions;
    p.LegacyTexts = old.LegacyTexts;

    // The old transferred-in items are not copied: they only feed the fixed and other asset totals
    // by their class method, while the other lists are copied line for line and the sales and
    // expense rows are recoded.
    for (int i = 1; i <= 20; ++i) {
        const AssetLine& item = old.ItemsTransferredIn[i];
        if (const std::optional<AssetClassRate> rule = ClassOf(rules.Classes, item.Category)) {
            Currency& total = rule->Method == 0 ? otherAssets : fixedAssets;
            Skippable([&] { total += item.Cost; });
        }
        p.LoansTransferredIn[i] = old.LoansTransferredIn[i];
        Skippable([&] { loans += old.LoansTransferredIn[i].Amount; });
        p.AdditionalFinancing[i] = old.AdditionalFinancing[i];
        p.ItemsPurchased[i] = old.ItemsPurchased[i];
        p.VendorFinancing[i] = old.VendorFinancing[i];
        p.ItemsPurchasedDuringOp[i] = old.ItemsPurchasedDuringOp[i];
        p.FinancingDuringOp[i] = old.FinancingDuringOp[i];
        MapSalesRow(old.SalesCategories[i], p.SalesCategories[i]);
        MapExpenseRow(old.ExpenseCategories[i], p.ExpenseCategories[i], burden);
    }

    p.InterviewImportDone = 1;
    p.SalesWizardDone = 1;
    p.ExpenseWizardDone = 1;
    p.PlanMark = 1;

    Skippable([&] { SetBalanceOfType(accounts, AccountFixedAsset, fixedAssets); });
    Skippable([&] { SetBalanceOfType(accounts, AccountOtherAsset, otherAssets); });
    Skippable([&] { SetBalanceOfType(accounts, AccountLongTermLiability, loans); });

    AssetLine& fixedLine = p.ItemsTransferredIn[1];
    fixedLine.Description = "FIXED";
    Skippable([&] { fixedLine.Cost = Currency::FromWhole(SumBalanceOfType(accounts, p, AccountFixedAsset)); });
    fixedLine.Category = 1;
    AssetLine& otherLine = p.ItemsTransferredIn[2];
    otherLine.Description = "OTHER";
    Skippable([&] { otherLine.Cost = Currency::FromWhole(SumBalanceOfType(accounts, p, AccountOtherAsset)); });
    otherLine.Category = 14;

    // The estimates come from the old record's items, not from the two summary lines just written.
    ConvertOldAmortization(old, p, rules.Classes);
    ConvertOldDepreciation(old, p, rules.Classes);
}

void ConvertOldAmortization(const OldPlanRecord& old, PlanRecord& plan, const AssetClassLookup& classes) {
    YearEstimates(old, classes, true, plan.AnnualAmortization);
}

void ConvertOldDepreciation(const OldPlanRecord& old, PlanRecord& plan, const AssetClassLookup& classes) {
    YearEstimates(old, classes, false, plan.AnnualDepreciation);
}

// Copies everything from OldOutlineBlockOffset to the end; substr clips the last piece, so 2500
// bytes past the offset come over as 1024, 1024 and 452, and a file shorter than the offset gives
// an empty block.
std::string CopyOldOutlineBlock(std::string_view oldFile) {
    std::string block;
    for (std::size_t at = OldOutlineBlockOffset; at < oldFile.size(); at += OutlinePieceSize) {
        block.append(oldFile.substr(at, OutlinePieceSize));
    }
    return block;
}

fs::path ConvertedPlanPath(const fs::path& oldFile) {
    const std::string name = oldFile.filename().string();
    // The last four characters are taken as the extension: "shop.abc" gives "shop", and a name of
    // four characters or fewer is kept whole.
    const std::string base = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
    const fs::path folder = oldFile.parent_path();
    const fs::path exact = folder / (base + std::string(ConvertedPlanExtension));
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    std::vector<fs::path> variants;
    // When the exact name is missing, a plan of the same base and length with PlanFileExtension is
    // looked for; sorting picks the same one on every run, and a folder that cannot be read leaves
    // the exact name.
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (candidate.size() == base.size() + PlanFileExtension.size() &&
            candidate.compare(0, base.size(), base) == 0 && HasExtension(candidate, PlanFileExtension)) {
            variants.push_back(folder / candidate);
        }
    }
    std::sort(variants.begin(), variants.end());
    return variants.empty() ? exact : variants.front();
}

FileResult ConvertOldPlanFile(PlanFiles& files, const fs::path& oldFile, const ConversionRules& rules,
                              const Clock& clock) {
    const fs::path target = ConvertedPlanPath(oldFile);
    const fs::path work = files.Temp().File(ConvertTempFile);
    std::error_code ec;
    // A work file left by an earlier conversion is removed first; a failure to remove it is
    // ignored.
    fs::remove(work, ec);

    auto converted = MakePlanState();
    try {
        const std::string old = ReadWholeFile(oldFile);
        // The size is checked before ReadRecord so that a short file fails with a message giving
        // both sizes.
        if (old.size() < OldPlanRecord::FileSize) {
            throw Error("It holds " + std::to_string(old.size()) + " bytes, fewer than the " +
                        std::to_string(OldPlanRecord::FileSize) + " of a plan of the older format.");
        }
        auto record = std::make_unique<OldPlanRecord>();
        ByteReader in(old);
        ReadRecord(in, *record);
        const std::string outline = CopyOldOutlineBlock(old);
        // The outline is parsed and the result dropped; only the copied bytes go into the new
        // file.
        if (!outline.empty()) (void)ParseOutlineBlock(outline);

        // The new-plan defaults leave the company file and the unused category rows as the open
        // plan has them.
        converted->Plan = files.State().Plan;
        // Order matters: copy the open plan, reset to defaults, map the old answers, then check
        // ranges, so the mapped values are the ones checked.
        ResetPlanToDefaults(*converted, rules.CountryCode, clock);
        MapOldPlanRecord(*record, converted->Plan, converted->Accounts, rules);
        CheckPlanRanges(converted->Plan, converted->Accounts);

        // The new file is the encoded blocks followed by the old outline bytes unchanged.
        const std::string image = EncodePlanBlocks(converted->Accounts, converted->Plan) + outline;
        (void)ReplaceFile(work, image);
        // The target is touched only after the whole image is in the work file and the lock check
        // has passed; any Error on the way returns a failure and leaves the open plan as it was.
        CheckNotLockedByOthers(target, files.OpenFile());
        (void)ReplaceFile(target, ReadWholeFile(work));
    } catch (const Error& e) {
        return FileResult::Failure("The plan \"" + oldFile.filename().string() + "\" could not be converted. " +
                                   e.what());
    }

    // Only now does the open plan take the converted plan, snapshot and accounts; title page info
    // and computed results are cleared so nothing of the previous plan is shown.
    PlanState& state = files.State();
    state.Plan = converted->Plan;
    state.Snapshot = converted->Snapshot;
    state.Accounts = converted->Accounts;
    state.TitlePageInfo.clear();
    state.BalanceDateDiffers = false;
    files.Work().ClearComputedResults();
    return FileResult::Success();
}

}  // namespace cindral
