/*
 * Pins the byte layout of the plan file's records: each record type encodes to a fixed size, each
 * PlanRecord field lands at a fixed offset, and a new plan's key bytes match a stored image.
 * OffsetOf finds a field's offset by encoding two empty records that differ in that one field and
 * taking the first byte that differs. The round-trip test checks that ReadRecord undoes
 * EncodeRecord for both the plan and the account table, and that a truncated input throws Error.
 * The offsets here are the file format, so any layout change shows up as a failure in these tests.
 */
#include "model/AccountRows.h"
#include "model/PlanRecord.h"
#include "model/RecordIO.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace cindral {
namespace {

TEST(PlanRecordLayout, RecordSizes) {
    EXPECT_EQ(EncodeRecord(AssetLine{}).size(), 40u);
    EXPECT_EQ(EncodeRecord(ProjectionAssetLine{}).size(), 41u);
    EXPECT_EQ(EncodeRecord(LoanLine{}).size(), 57u);
    EXPECT_EQ(EncodeRecord(ProjectionLoanLine{}).size(), 58u);
    EXPECT_EQ(EncodeRecord(SalesCategory{}).size(), 275u);
    EXPECT_EQ(EncodeRecord(ExpenseCategory{}).size(), 242u);
    EXPECT_EQ(EncodeRecord(AccountRow{}).size(), 161u);
    auto rich = testing::MakeRichPlan();
    // 48300 is exactly 300 times the 161 bytes of one AccountRow.
    EXPECT_EQ(EncodeRecord(rich->Accounts).size(), 48300u);
    // 34292 is also where the last LegacyTexts entry ends in FieldOffsets, so the rich plan fills
    // exactly the span those offsets describe.
    EXPECT_EQ(EncodeRecord(rich->Plan).size(), 34292u);
    EXPECT_EQ(EncodeRecord(PlanRecord{}).size(), PlanRecord::FileSize);
}

// Where each field lands: change one field of an empty record and find the first byte that
// differs.
std::size_t OffsetOf(const std::function<void(PlanRecord&)>& change) {
    auto base = std::make_unique<PlanRecord>();
    auto changed = std::make_unique<PlanRecord>();
    change(*changed);
    const std::string a = EncodeRecord(*base);
    const std::string b = EncodeRecord(*changed);
    // Compares only up to a's length, so it relies on both encodings having the same fixed size;
    // npos means the change never reached the bytes. Only the first differing byte counts, so a
    // numeric field is found by its lowest byte, which the low-byte-first encoding puts at the
    // field's start.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return i;
    }
    return std::string::npos;
}

TEST(PlanRecordLayout, FieldOffsets) {
    struct Case {
        const char* field;
        std::function<void(PlanRecord&)> change;
        std::size_t offset;
    };
    // Array fields are indexed from 1 here: index 1 is the first element encoded, as
    // LoansTransferredIn[1] at 1232 shows. Spans between array starts give the element counts,
    // e.g. 432 to 1232 is 800 bytes, 20 asset lines of 40, and 5452 to 19202 is 13750 bytes, 50
    // sales categories of 275. SalesCategories(2).Amount(1) is 275 bytes past category 1 and then
    // 59 into category 2; Blank(36) at 203 + 70 = 273 is the last 2 bytes of a 275-byte category,
    // as ExpenseCategories(50).Blank(36) is the last 2 bytes before 31302.
    const Case cases[] = {
        {"PlanMark", [](PlanRecord& p) { p.PlanMark = 1; }, 0},
        {"ExpenseWizardDone", [](PlanRecord& p) { p.ExpenseWizardDone = 1; }, 3},
        {"LinkedCompanyName", [](PlanRecord& p) { p.LinkedCompanyName = "x"; }, 4},
        {"LinkedCompanyFile", [](PlanRecord& p) { p.LinkedCompanyFile = "x"; }, 104},
        {"LastCompanyQuestion", [](PlanRecord& p) { p.LastCompanyQuestion = 1; }, 204},
        {"SavedSectionForm", [](PlanRecord& p) { p.SavedSectionForm = "x"; }, 208},
        {"SavedReportForm", [](PlanRecord& p) { p.SavedReportForm = "x"; }, 238},
        {"SavedYearButton", [](PlanRecord& p) { p.SavedYearButton = 1; }, 272},
        {"TaxRate", [](PlanRecord& p) { p.TaxRate = Currency::FromRaw(1); }, 274},
        {"SupplierTerms", [](PlanRecord& p) { p.SupplierTerms = 1; }, 283},
        {"InventoryAmount", [](PlanRecord& p) { p.InventoryAmount = Currency::FromRaw(1); }, 287},
        {"InventoryDays", [](PlanRecord& p) { p.InventoryDays = 1; }, 295},
        {"PayrollTaxRate", [](PlanRecord& p) { p.PayrollTaxRate = Currency::FromRaw(1); }, 298},
        {"CompanyName", [](PlanRecord& p) { p.CompanyName = "x"; }, 306},
        {"BusinessType", [](PlanRecord& p) { p.BusinessType = 1; }, 356},
        {"StartMonth", [](PlanRecord& p) { p.StartMonth = 1; }, 360},
        {"CreditTerms", [](PlanRecord& p) { p.CreditTerms = 1; }, 378},
        {"InventoryPayables", [](PlanRecord& p) { p.InventoryPayables = Currency::FromRaw(1); }, 380},
        {"CashInvestment", [](PlanRecord& p) { p.CashInvestment = Currency::FromRaw(1); }, 420},
        {"HasVendorFinancing", [](PlanRecord& p) { p.HasVendorFinancing = 1; }, 431},
        {"ItemsTransferredIn(1).Category", [](PlanRecord& p) { p.ItemsTransferredIn[1].Category = 1; }, 432 + 38},
        {"LoansTransferredIn(1)", [](PlanRecord& p) { p.LoansTransferredIn[1].Description = "x"; }, 1232},
        {"LoansTransferredIn(2).LoanType", [](PlanRecord& p) { p.LoansTransferredIn[2].LoanType = 1; }, 1232 + 57 + 56},
        {"ItemsPurchased(1)", [](PlanRecord& p) { p.ItemsPurchased[1].Description = "x"; }, 2372},
        {"VendorFinancing(1).Rate", [](PlanRecord& p) { p.VendorFinancing[1].Rate = Currency::FromRaw(1); }, 3172 + 48},
        {"AdditionalFinancing(1)", [](PlanRecord& p) { p.AdditionalFinancing[1].Description = "x"; }, 4312},
        {"SalesCategories(1)", [](PlanRecord& p) { p.SalesCategories[1].Description = "x"; }, 5452},
        {"SalesCategories(2).Amount(1)", [](PlanRecord& p) { p.SalesCategories[2].Amount[1] = 1; }, 5452 + 275 + 59},
        {"SalesCategories(1).Blank(36)", [](PlanRecord& p) { p.SalesCategories[1].Blank[36] = 1; }, 5452 + 203 + 70},
        {"ExpenseCategories(1)", [](PlanRecord& p) { p.ExpenseCategories[1].Description = "x"; }, 19202},
        {"ExpenseCategories(1).ExpenseType", [](PlanRecord& p) { p.ExpenseCategories[1].ExpenseType = 1; }, 19202 + 25},
        {"ExpenseCategories(50).Blank(36)", [](PlanRecord& p) { p.ExpenseCategories[50].Blank[36] = 1; }, 31302 - 2},
        {"HasPurchasesDuringOp", [](PlanRecord& p) { p.HasPurchasesDuringOp = 1; }, 31302},
        {"ItemsPurchasedDuringOp(1).Month", [](PlanRecord& p) { p.ItemsPurchasedDuringOp[1].Month = 1; }, 31304 + 40},
        {"FinancingDuringOp(1)", [](PlanRecord& p) { p.FinancingDuringOp[1].Description = "x"; }, 32124},
        {"FinancingDuringOp(20).Month", [](PlanRecord& p) { p.FinancingDuringOp[20].Month = 1; }, 33284 - 1},
        {"AnnualAmortization(1)", [](PlanRecord& p) { p.AnnualAmortization[1] = Currency::FromRaw(1); }, 33284},
        {"AnnualDepreciation(1)", [](PlanRecord& p) { p.AnnualDepreciation[1] = Currency::FromRaw(1); }, 33308},
        {"AppendixReports(1)", [](PlanRecord& p) { p.AppendixReports[1] = 1; }, 33332},
        {"PlanOptions(1)", [](PlanRecord& p) { p.PlanOptions[1] = Currency::FromRaw(1); }, 33392},
        {"LegacyTexts(1)", [](PlanRecord& p) { p.LegacyTexts[1] = "x"; }, 33792},
        {"LegacyTexts(10)", [](PlanRecord& p) { p.LegacyTexts[10] = "x"; }, 34292 - 50},
    };
    // Each failure names its field, since an offset alone does not say which field moved.
    for (const Case& c : cases) EXPECT_EQ(OffsetOf(c.change), c.offset) << c.field;
}

// AccountType at 100 is written low byte first, so 0x0102 gives 02 then 01. Amount entries are 4
// bytes each from 102, so Amount[12] starts at 102 + 12 × 4 = 150 and ends at 154, where
// IsInventory sits.
TEST(PlanRecordLayout, AccountRowOffsets) {
    AccountRow row;
    row.AccountType = 0x0102;
    row.Amount[0] = 0x0A0B0C0D;
    row.Amount[12] = 7;
    row.IsInventory = 1;
    row.IsCreditLine = 1;
    row.Excluded = 1;
    row.SheetRow = 20;
    const std::string b = EncodeRecord(row);
    // Plain char comparisons work because every expected byte here is below 0x80; a larger byte
    // would read as negative where char is signed.
    EXPECT_EQ(b[100], 0x02);
    EXPECT_EQ(b[101], 0x01);
    EXPECT_EQ(b[102], 0x0D);
    EXPECT_EQ(b[102 + 48], 7);
    EXPECT_EQ(b[154], 1);
    EXPECT_EQ(b[155], 1);
    EXPECT_EQ(b[158], 1);
    EXPECT_EQ(b[159], 20);
}

// Checks both that the decoded record equals the fixture and that re-encoding gives identical
// bytes, so no field is lost or altered between the two directions.
TEST(PlanRecordLayout, EncodeThenReadGivesTheSameRecord) {
    auto rich = testing::MakeRichPlan();
    const std::string bytes = EncodeRecord(rich->Plan);
    auto back = std::make_unique<PlanRecord>();
    ByteReader in(bytes);
    ReadRecord(in, *back);
    EXPECT_EQ(*back, rich->Plan);
    EXPECT_EQ(EncodeRecord(*back), bytes);

    const std::string rows = EncodeRecord(rich->Accounts);
    auto table = std::make_unique<AccountRowTable>();
    ByteReader rowsIn(rows);
    ReadRecord(rowsIn, *table);
    EXPECT_EQ(*table, rich->Accounts);

    // Only the first 1000 of the plan's 34292 bytes: running out of input must throw Error.
    ByteReader shortIn(std::string_view(bytes).substr(0, 1000));
    EXPECT_THROW(ReadRecord(shortIn, *back), Error);
}

// The byte image of a new plan's key fields, as any plan file written today holds them.
TEST(PlanRecordLayout, DefaultPlanByteImage) {
    auto plan = testing::MakeDefaultPlan();
    const std::string b = EncodeRecord(plan->Plan);
    auto at = [&](std::size_t offset, std::size_t n) { return b.substr(offset, n); };
    EXPECT_EQ(at(0, 4), std::string("\x01\x01\x01\x01", 4));
    EXPECT_EQ(at(4, 100), std::string(100, ' '));     // LinkedCompanyName blank
    EXPECT_EQ(at(104, 100), std::string(100, '\0'));  // LinkedCompanyFile never assigned
    EXPECT_EQ(at(204, 4), std::string("\x01\x00\x01\x00", 4));
    // Strings are padded with spaces to their fixed width: 5 characters plus 25 spaces fill the 30
    // bytes from 208 to 238, where SavedReportForm begins.
    EXPECT_EQ(at(208, 30), "Intro" + std::string(25, ' '));
    EXPECT_EQ(at(274, 8), std::string("\xDC\x05\0\0\0\0\0\0", 8));  // TaxRate 0.15 = 1500
    EXPECT_EQ(at(282, 1), "\x01");  // the country the plan was made for: the general rules
    EXPECT_EQ(at(356, 6), std::string("\x07\x00\xEB\x07\x01\x00", 6));            // type 7, 2027, month 1
    EXPECT_EQ(at(370, 8), std::string("\xC8\0\0\0\0\0\0\0", 8));                  // UncollectibleShare 0.02
    EXPECT_EQ(at(378, 1), "\x02");                                                // Net 30
    EXPECT_EQ(at(5452 + 25, 2), "\xFF\xFF");                                      // InDollars -1
    EXPECT_EQ(at(5452 + 27, 8), std::string("\x10\x27\0\0\0\0\0\0", 8));          // UnitPrice 1
    // The first and the fiftieth of the 8-byte PlanOptions entries hold the -1 flag and the fifth
    // is zero; 33392 + 50 × 8 = 33792 is where LegacyTexts starts.
    EXPECT_EQ(at(33392, 8), std::string("\xF0\xD8\xFF\xFF\xFF\xFF\xFF\xFF", 8));  // -1 flag
    EXPECT_EQ(at(33392 + 4 * 8, 8), std::string(8, '\0'));
    EXPECT_EQ(at(33392 + 49 * 8, 8), std::string("\xF0\xD8\xFF\xFF\xFF\xFF\xFF\xFF", 8));
}

}  // namespace
}  // namespace cindral
