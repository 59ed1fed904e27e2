/*
 * Declares the plan record that forms block 2 of the plan file, with the asset, loan, sales and
 * expense lines it holds in fixed-size arrays. The file layout follows the order of the calls in
 * each Fields, so inserting, removing or reordering a call moves every later field and makes
 * existing files read wrongly. The defaulted equality compares every field, and IsPlanModified
 * relies on it to tell an edited plan from its snapshot. DecodePlanFile range-checks the fields
 * the program uses as indexes before the record is used.
 */
#pragma once

#include "model/Currency.h"
#include "model/FixedText.h"
#include "model/IndexedArray.h"

#include <cstdint>
#include <string>

namespace cindral {

// Value types of the records, with their widths in the file.
using Byte = std::uint8_t;     // yes/no answers are 1 and 0
using Integer = std::int16_t;  // flags held in an Integer are -1 and 0
using Long = std::int32_t;

// Each record lists its fields once, in file order, through Fields(visitor); the file codec
// (RecordIO.h) and the tests walk that list. Arrays are 1-based unless stated.

struct AssetLine {
    FixedText<30> Description;
    Currency Cost;
    Byte Category = 0;  // index into the depreciation-class table
    Byte Spare = 0;

    template <class V>
    void Fields(V& v) {
        v(Description);
        v(Cost);
        v(Category);
        v(Spare);
    }
    // Casts const away so that one list serves both reading and writing; a visitor reached through
    // this overload must only read, since changing a field of a const record is undefined.
    template <class V>
    void Fields(V& v) const {
        const_cast<AssetLine*>(this)->Fields(v);
    }
    // Spare is compared too, so a change there alone makes the plan count as modified.
    bool operator==(const AssetLine&) const = default;
    static constexpr std::size_t FileSize = 40;
};

struct ProjectionAssetLine : AssetLine {
    // DecodePlanFile accepts 0 to 36 here; a value above 36 makes it refuse the whole file as
    // damaged.
    Byte Month = 0;  // purchase month 1 to 36

    template <class V>
    void Fields(V& v) {
        // The base fields come first and Month last, so a ProjectionAssetLine is an AssetLine's 40
        // bytes followed by one: 40 + 1 = 41.
        AssetLine::Fields(v);
        v(Month);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<ProjectionAssetLine*>(this)->Fields(v);
    }
    bool operator==(const ProjectionAssetLine&) const = default;
    static constexpr std::size_t FileSize = 41;
};

struct LoanLine {
    FixedText<30> Description;
    Currency Amount;
    Currency Payment;
    Integer Term = 0;
    Currency Rate;      // yearly rate in percent
    Byte LoanType = 0;  // 0 standard, 1 one-pay

    template <class V>
    void Fields(V& v) {
        v(Description);
        v(Amount);
        v(Payment);
        v(Term);
        v(Rate);
        v(LoanType);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<LoanLine*>(this)->Fields(v);
    }
    bool operator==(const LoanLine&) const = default;
    static constexpr std::size_t FileSize = 57;
};

struct ProjectionLoanLine : LoanLine {
    // DecodePlanFile accepts 0 to 36; anything larger makes it refuse the whole file.
    Byte Month = 0;  // month 1 to 36 in which the loan starts

    template <class V>
    void Fields(V& v) {
        LoanLine::Fields(v);
        // Base fields first, then Month: 57 + 1 = 58 bytes.
        v(Month);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<ProjectionLoanLine*>(this)->Fields(v);
    }
    bool operator==(const ProjectionLoanLine&) const = default;
    static constexpr std::size_t FileSize = 58;
};

struct SalesCategory {
    FixedText<25> Description;
    Integer InDollars = 0;  // -1 money, 0 units at UnitPrice
    Currency UnitPrice;
    Currency MaterialCost;
    Currency LaborCost;
    Currency OtherCost;
    IndexedArray<Long, 1, 36> Amount;
    IndexedArray<Integer, 1, 36> Blank;  // -1 when the month's cell is empty

    template <class V>
    void Fields(V& v) {
        v(Description);
        v(InDollars);
        v(UnitPrice);
        v(MaterialCost);
        v(LaborCost);
        v(OtherCost);
        v(Amount);
        v(Blank);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<SalesCategory*>(this)->Fields(v);
    }
    bool operator==(const SalesCategory&) const = default;
    static constexpr std::size_t FileSize = 275;
};

struct ExpenseCategory {
    FixedText<25> Description;
    Byte ExpenseType = 0;  // 0 Cash, 1 Account, 2 Payroll
    IndexedArray<Long, 1, 36> Amount;
    IndexedArray<Integer, 1, 36> Blank;

    template <class V>
    void Fields(V& v) {
        v(Description);
        v(ExpenseType);
        v(Amount);
        v(Blank);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<ExpenseCategory*>(this)->Fields(v);
    }
    bool operator==(const ExpenseCategory&) const = default;
    static constexpr std::size_t FileSize = 242;
};

// Its values are the 0 to 2 that CheckPlanRanges accepts for ExpenseType in each of the 50 expense
// rows.
enum ExpenseTypeCode : Byte { ExpenseCash = 0, ExpenseAccount = 1, ExpensePayroll = 2 };

// The whole plan's answers and settings: one fixed-layout record.
struct PlanRecord {
    // This is the first field visited, so it sits at byte 48,300 of the file; DecodePlanFile
    // refuses any file whose byte there is not 1.
    Byte PlanMark = 0;
    Byte InterviewImportDone = 0;
    Byte SalesWizardDone = 0;
    Byte ExpenseWizardDone = 0;
    FixedText<100> LinkedCompanyName;
    FixedText<100> LinkedCompanyFile;
    // Must be 0 to 11 when read. SetCompanyResumePoint writes it into the snapshot too, so
    // changing it alone does not mark the plan modified.
    Integer LastCompanyQuestion = 0;
    // Must be 0 to 29 when read. SetInterviewResumePoint keeps the snapshot equal in the same way.
    Integer LastInterviewPage = 0;
    FixedText<30> SavedSectionForm;
    FixedText<30> SavedReportForm;
    Integer SavedReportVariant = 0;
    Integer SavedChartVariant = 0;
    // Must be 0 to 4 when the file is read.
    Integer SavedYearButton = 0;
    Currency TaxRate;
    Byte RecordedCountry = 0;  // the country the plan was made for (CountryRecordByte, PlanDefaults.h)
    // Must be 0 to 5 when the file is read.
    Integer SupplierTerms = 0;
    Byte MaintainInventory = 0;
    Byte InventoryInDays = 0;
    Currency InventoryAmount;
    Integer InventoryDays = 0;
    Byte HasEmployees = 0;
    Currency PayrollTaxRate;
    FixedText<50> CompanyName;
    // Must be 0 to 7 when the file is read.
    Integer BusinessType = 0;
    Integer StartYear = 0;
    // Must be 1 to 12 when the plan is saved, because DecodePlanFile refuses the default 0 as
    // damage.
    Integer StartMonth = 0;
    Currency CreditSalesShare;
    Currency UncollectibleShare;
    // Must be 0 to 5 when read; any other value makes the file be refused.
    Byte CreditTerms = 0;
    Byte SpareFlag2 = 0;
    Currency InventoryPayables;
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
    IndexedArray<SalesCategory, 1, 50> SalesCategories;
    IndexedArray<ExpenseCategory, 1, 50> ExpenseCategories;
    Byte HasPurchasesDuringOp = 0;
    Byte HasLoansDuringOp = 0;
    // Entries 1 to 20, each with its Month range-checked when the file is read.
    IndexedArray<ProjectionAssetLine, 1, 20> ItemsPurchasedDuringOp;
    IndexedArray<ProjectionLoanLine, 1, 20> FinancingDuringOp;
    IndexedArray<Currency, 1, 3> AnnualAmortization;
    IndexedArray<Currency, 1, 3> AnnualDepreciation;
    IndexedArray<Byte, 1, 60> AppendixReports;
    // Read and written through the helpers in PlanDocumentOptions.h. SetPlanTabOpensIntroduction
    // also copies entry 50 into Snapshot, so switching pages is not an edit.
    IndexedArray<Currency, 1, 50> PlanOptions;  // -1 true, 0 false
    IndexedArray<FixedText<50>, 1, 10> LegacyTexts;

    template <class V>
    void Fields(V& v) {
        v(PlanMark);
        v(InterviewImportDone);
        v(SalesWizardDone);
        v(ExpenseWizardDone);
        v(LinkedCompanyName);
        v(LinkedCompanyFile);
        v(LastCompanyQuestion);
        v(LastInterviewPage);
        v(SavedSectionForm);
        v(SavedReportForm);
        v(SavedReportVariant);
        v(SavedChartVariant);
        v(SavedYearButton);
        v(TaxRate);
        v(RecordedCountry);
        v(SupplierTerms);
        v(MaintainInventory);
        v(InventoryInDays);
        v(InventoryAmount);
        v(InventoryDays);
        v(HasEmployees);
        v(PayrollTaxRate);
        v(CompanyName);
        v(BusinessType);
        v(StartYear);
        v(StartMonth);
        v(CreditSalesShare);
        v(UncollectibleShare);
        v(CreditTerms);
        v(SpareFlag2);
        v(InventoryPayables);
        v(CreditLineRate);
        v(CreditLineLimit);
        v(MinimumCash);
        v(OwnerDistribution);
        v(CashInvestment);
        v(HasItemsTransferredIn);
        v(HasLoansTransferredIn);
        v(HasItemsPurchased);
        v(HasVendorFinancing);
        v(ItemsTransferredIn);
        v(LoansTransferredIn);
        v(ItemsPurchased);
        v(VendorFinancing);
        v(AdditionalFinancing);
        v(SalesCategories);
        v(ExpenseCategories);
        v(HasPurchasesDuringOp);
        v(HasLoansDuringOp);
        v(ItemsPurchasedDuringOp);
        v(FinancingDuringOp);
        v(AnnualAmortization);
        v(AnnualDepreciation);
        v(AppendixReports);
        v(PlanOptions);
        v(LegacyTexts);
    }
    template <class V>
    void Fields(V& v) const {
        const_cast<PlanRecord*>(this)->Fields(v);
    }
    // Compares the whole record, arrays included; IsPlanModified negates it against Snapshot.
    bool operator==(const PlanRecord&) const = default;
    // Together with FileOffset, this puts the record's end, and so the outline block's start, at
    // 48,300 + 34,292 = 82,592.
    static constexpr std::size_t FileSize = 34292;
    // Byte offset of the record in the plan file (block 2).
    static constexpr std::size_t FileOffset = 48300;
};

// The value stored in a currency flag field for true (-1.0).
inline constexpr Currency CurrencyTrue = Currency::FromRaw(-10000);

}  // namespace cindral
