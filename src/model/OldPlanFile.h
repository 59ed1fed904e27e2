#pragma once

#include "model/AccountRows.h"
#include "model/Clock.h"
#include "model/FileResult.h"
#include "model/PlanFile.h"
#include "model/PlanRecord.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace cindral {

// Plans of the older format (".udf"): the older record from offset 0, followed from offset
// 24,323 by an outline block in the format of today's plan file. Opening one converts it into
// a plan file of the same name beside it.

// clang-format off
struct OldSalesCategory {
    FixedText<25> Description;
    Integer InDollars = 0;  // -1 money, 0 units at UnitPrice
    Currency UnitPrice;
    Currency MaterialCost;
    Currency LaborCost;
    Currency OtherCost;
    IndexedArray<Currency, 1, 36> Amount;
    IndexedArray<Integer, 1, 36> Blank;

    template <class V> void Fields(V& v) {
        v(Description); v(InDollars); v(UnitPrice); v(MaterialCost); v(LaborCost); v(OtherCost); v(Amount); v(Blank);
    }
    template <class V> void Fields(V& v) const { const_cast<OldSalesCategory*>(this)->Fields(v); }
    static constexpr std::size_t FileSize = 419;
};

struct OldExpenseCategory {
    FixedText<30> Description;
    Byte ExpenseType = 0;  // 2 payroll
    IndexedArray<Currency, 1, 36> Amount;
    IndexedArray<Integer, 1, 36> Blank;

    template <class V> void Fields(V& v) { v(Description); v(ExpenseType); v(Amount); v(Blank); }
    template <class V> void Fields(V& v) const { const_cast<OldExpenseCategory*>(this)->Fields(v); }
    static constexpr std::size_t FileSize = 391;
};

struct OldPlanRecord {
    Byte Unused1 = 0;
    IndexedArray<Byte, 1, 4> Unused2{};
    FixedText<30> SavedSectionForm;
    FixedText<30> SavedReportForm;
    Integer SavedReportVariant = 0;
    Integer SavedChartVariant = 0;
    Integer SavedYearButton = 0;
    Currency TaxRate;
    Byte SpareFlag1 = 0;
    Integer SupplierTerms = 0;
    Byte MaintainInventory = 0;
    Byte InventoryInDays = 0;
    Currency InventoryAmount;
    Integer InventoryDays = 0;
    Byte HasEmployees = 0;
    Currency PayrollTaxRate;
    FixedText<50> CompanyName;
    Integer BusinessType = 0;
    Integer StartYear = 0;
    Integer StartMonth = 0;
    Currency CreditSalesShare;
    Currency UncollectibleShare;
    Byte CreditTerms = 0;
    Byte SpareFlag2 = 0;
    Currency CreditLineRate;
    Currency CreditLineLimit;
    Currency MinimumCash;
    Currency OwnerDistribution;
    Currency CashInvestment;
    Byte HasItemsTransferredIn = 0;
    Byte HasLoansTransferredIn = 0;
    Byte HasItemsPurchased = 0;
    Byte HasVendorFinancing = 0;
    IndexedArray<AssetLine, 1, 20> ItemsTransferredIn;
    IndexedArray<LoanLine, 1, 20> LoansTransferredIn;
    IndexedArray<AssetLine, 1, 20> ItemsPurchased;
    IndexedArray<LoanLine, 1, 20> VendorFinancing;
    IndexedArray<LoanLine, 1, 20> AdditionalFinancing;
    IndexedArray<OldSalesCategory, 1, 20> SalesCategories;
    IndexedArray<OldExpenseCategory, 1, 20> ExpenseCategories;
    Byte HasPurchasesDuringOp = 0;
    Byte HasLoansDuringOp = 0;
    IndexedArray<ProjectionAssetLine, 1, 20> ItemsPurchasedDuringOp;
    IndexedArray<ProjectionLoanLine, 1, 20> FinancingDuringOp;
    IndexedArray<Currency, 1, 50> PlanOptions;
    IndexedArray<FixedText<50>, 1, 10> LegacyTexts;

    template <class V> void Fields(V& v) {
        v(Unused1); v(Unused2); v(SavedSectionForm); v(SavedReportForm); v(SavedReportVariant); v(SavedChartVariant);
        v(SavedYearButton); v(TaxRate); v(SpareFlag1); v(SupplierTerms); v(MaintainInventory); v(InventoryInDays);
        v(InventoryAmount); v(InventoryDays); v(HasEmployees); v(PayrollTaxRate); v(CompanyName); v(BusinessType);
        v(StartYear); v(StartMonth); v(CreditSalesShare); v(UncollectibleShare); v(CreditTerms); v(SpareFlag2);
        v(CreditLineRate); v(CreditLineLimit); v(MinimumCash); v(OwnerDistribution); v(CashInvestment);
        v(HasItemsTransferredIn); v(HasLoansTransferredIn); v(HasItemsPurchased); v(HasVendorFinancing);
        v(ItemsTransferredIn); v(LoansTransferredIn); v(ItemsPurchased); v(VendorFinancing); v(AdditionalFinancing);
        v(SalesCategories); v(ExpenseCategories); v(HasPurchasesDuringOp); v(HasLoansDuringOp);
        v(ItemsPurchasedDuringOp); v(FinancingDuringOp); v(PlanOptions); v(LegacyTexts);
    }
    template <class V> void Fields(V& v) const { const_cast<OldPlanRecord*>(this)->Fields(v); }
    static constexpr std::size_t FileSize = 24323;
};
// clang-format on

// Where the older file's outline block begins.
inline constexpr std::size_t OldOutlineBlockOffset = OldPlanRecord::FileSize;

// The depreciation method and monthly rate of an asset class (the engine's class table).
struct AssetClassRate {
    Integer Method = 0;  // 0 amortized (other assets), 1 land, above 1 fixed assets
    double MonthlyRate = 0;
};
// The class of an asset category 0 to 17.
using AssetClassLookup = std::function<AssetClassRate(int category)>;

// What the conversion takes from the running program.
struct ConversionRules {
    std::string CountryCode;   // "UK" selects the UK business types
    AssetClassLookup Classes;  // the depreciation-class table
};

// Fills the plan and the balance rows from an older record; the plan and rows hold the new-plan
// defaults. An assignment that fails (a class outside 0 to 17, an amount too large for its
// field) is skipped and the mapping goes on.
void MapOldPlanRecord(const OldPlanRecord& old, PlanRecord& plan, AccountRowTable& accounts,
                      const ConversionRules& rules);
// The yearly estimates of the older items transferred in: amortization of the classes of
// method 0, depreciation of the others; twelve months of each item's cost times its class's
// monthly rate a year, the sum rounded to four decimals after each addition.
void ConvertOldAmortization(const OldPlanRecord& old, PlanRecord& plan, const AssetClassLookup& classes);
void ConvertOldDepreciation(const OldPlanRecord& old, PlanRecord& plan, const AssetClassLookup& classes);

// The older file's outline block: its bytes from offset 24,323 to the end, copied in pieces of
// 1,024 bytes (empty for a file of exactly 24,323 bytes).
std::string CopyOldOutlineBlock(std::string_view oldFile);

// The plan file an older plan converts to: its name with the last four characters replaced by
// ".BP1", in the same folder. A file there whose name differs only in the case of that
// extension (Plan1.bp1) is the same plan file to the user and is the one taken.
std::filesystem::path ConvertedPlanPath(const std::filesystem::path& oldFile);

// Converts the older plan into ConvertedPlanPath(oldFile), replacing a file of that name: the
// plan is built in the temporary folder's conversion file, then written beside the target and
// renamed over it. On success the open plan and its account rows hold the converted plan (the
// caller reads the converted file next) and the engine's results are cleared. A file too short
// for the older record, a damaged outline block or any failure to read or write leaves the
// open plan and the target unchanged and says why; the older file is never read as a plan.
FileResult ConvertOldPlanFile(PlanFiles& files, const std::filesystem::path& oldFile, const ConversionRules& rules,
                              const Clock& clock);

}  // namespace cindral
