/*
 * Turns a plan file image into checked records and back. DecodePlanFile needs at least the two
 * records' length and the plan mark. It reads the account rows and then the plan record from the
 * first 82,592 bytes, refuses any index value outside its range, and parses whatever follows as
 * the outline block. EncodePlanBlocks writes the same two records in the same order, without an
 * outline block. Each failure is a cindral::Error whose text is meant for the user.
 */
#include "model/PlanFileFormat.h"

#include "model/ByteIO.h"
#include "model/Error.h"
#include "model/OutlineBlock.h"
#include "model/RecordIO.h"

namespace cindral {

namespace {

void CheckRange(long long value, long long lo, long long hi, const std::string& what) {
    // For example, a start month of 13 checked against 1 and 12 gives "The plan file is damaged:
    // the start month is 13, outside 1 to 12."
    if (value < lo || value > hi) {
        throw Error("The plan file is damaged: " + what + " is " + std::to_string(value) + ", outside " +
                    std::to_string(lo) + " to " + std::to_string(hi) + ".");
    }
}

std::string Line(const char* list, int i) {
    return std::string(list) + " line " + std::to_string(i);
}

}  // namespace

void CheckPlanRanges(const PlanRecord& p, const AccountRowTable& accounts) {
    CheckRange(p.LastCompanyQuestion, 0, 11, "the last company question");
    CheckRange(p.LastInterviewPage, 0, 29, "the last interview page");
    CheckRange(p.SavedYearButton, 0, 4, "the saved year view");
    CheckRange(p.SupplierTerms, 0, 5, "the supplier terms");
    CheckRange(p.BusinessType, 0, 7, "the business type");
    CheckRange(p.StartMonth, 1, 12, "the start month");
    CheckRange(p.CreditTerms, 0, 5, "the customer credit terms");
    // An asset's category and a loan's type index nothing: a category without a class is read
    // as one without depreciation, a type other than 0 as a one-pay loan, as in plans that
    // other editions write.
    for (int i = 1; i <= 20; ++i) {
        const ProjectionAssetLine& a = p.ItemsPurchasedDuringOp[i];
        CheckRange(a.Month, 0, 36, "the month of " + Line("Purchases During the Projection", i));
        const ProjectionLoanLine& l = p.FinancingDuringOp[i];
        CheckRange(l.Month, 0, 36, "the month of " + Line("Financing During the Projection", i));
    }
    for (int i = 1; i <= 50; ++i) {
        CheckRange(p.ExpenseCategories[i].ExpenseType, 0, 2, "the type of expense row " + std::to_string(i));
    }
    for (int r = 1; r <= 300; ++r) {
        const AccountRow& row = accounts.Rows[r];
        CheckRange(row.AccountType, 0, 17, "the account type of account row " + std::to_string(r));
        CheckRange(row.SheetRow, 0, 20, "the sheet row of account row " + std::to_string(r));
    }
}

PlanFileContent DecodePlanFile(std::string_view bytes) {
    if (bytes.size() < OutlineBlockOffset) {
        throw Error("The file is not a plan file: it holds " + std::to_string(bytes.size()) +
                    " bytes, fewer than the " + std::to_string(OutlineBlockOffset) + " of a plan.");
    }
    // The mark is checked before any record is decoded, so a file of the right length but of
    // another kind gets the short message rather than a range error.
    if (bytes[PlanRecordOffset] != 1) throw Error("The file is not a plan file, or it is damaged.");
    PlanFileContent content;
    // The reader sees only the two records, so outline bytes can never be taken as record data; a
    // file of exactly 82,592 bytes has no outline block.
    ByteReader in(bytes.substr(0, OutlineBlockOffset), "The plan file is damaged.");
    ReadRecord(in, *content.Accounts);
    ReadRecord(in, *content.Plan);
    CheckPlanRanges(*content.Plan, *content.Accounts);
    if (bytes.size() > OutlineBlockOffset) content.Outline = ParseOutlineBlock(bytes.substr(OutlineBlockOffset));
    return content;
}

std::string EncodePlanBlocks(const AccountRowTable& accounts, const PlanRecord& plan) {
    ByteWriter out;
    WriteRecord(out, accounts);
    WriteRecord(out, plan);
    return out.Take();
}

}  // namespace cindral
