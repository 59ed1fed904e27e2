// Runs the whole forecast and the loan tools on plans whose engine fields come from the input:
// any value a damaged file can hold must end in numbers or a cindral::Error, never in an access
// outside an array or another fault.
#include "engine/BalanceSheet.h"
#include "engine/LoanCalculator.h"
#include "engine/LoanMath.h"
#include "engine/LoanValidation.h"
#include "engine/MonthSums.h"
#include "model/ByteIO.h"
#include "model/Error.h"
#include "model/PlanDefaults.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace cindral;

// Reads the input as a stream of small values; zeros once it runs out.
class Input {
public:
    // Bytes are read one after another from data; the buffer is neither copied nor changed.
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return pos_ >= size_; }
    // Past the end it returns 0 without moving pos_, so a short input is padded with zeros and
    // Done() stays true.
    std::uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Two bytes make 16 bits, read as signed: bytes 0xFF and 0xFF give -1.
    std::int16_t I16() { return static_cast<std::int16_t>(U8() | (U8() << 8)); }
    std::int32_t I32() {
        // One half is masked to its low 16 bits so that its sign does not spread into the upper
        // half; the other is shifted up. Two halves of -1 give -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(I16() & 0xFFFF) |
                                         (static_cast<std::uint32_t>(I16()) << 16));
    }
    // Money of every size: mostly ordinary amounts, sometimes extreme raw values.
    Currency Money() {
        // This one byte chooses the shape of the amount.
        const std::uint8_t kind = U8();
        // Kinds 0, 8, …, 248 (32 of the 256) build a full 64-bit raw value from two I32 reads,
        // which reaches the type's extremes. Kind 0 also passes the %3 test below, but it is taken
        // here first.
        if (kind % 8 == 0)
            return Currency::FromRaw(
                static_cast<std::int64_t>(static_cast<std::uint64_t>(I32()) << 32 | static_cast<std::uint32_t>(I32())));
        // Otherwise the raw value is one I32, scaled by 10000 when kind % 3 == 0: kind 3 with I32
        // 5 gives raw 50000; kind 1 with 5 gives raw 5.
        return Currency::FromRaw(static_cast<std::int64_t>(I32()) * (kind % 3 == 0 ? 10000 : 1));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Reads three amounts, a 16-bit term and a type byte, so each loan edit uses 14 to 22 bytes.
void EditLoan(LoanLine& loan, Input& in) {
    loan.Amount = in.Money();
    loan.Rate = in.Money();
    loan.Payment = in.Money();
    loan.Term = in.I16();
    loan.LoanType = in.U8();
}

// The fixed header fields are read first, in a set order, then list edits until the input runs
// out.
void EditPlan(PlanState& state, Input& in) {
    PlanRecord& p = state.Plan;
    p.BusinessType = in.I16();
    p.CreditTerms = in.U8();
    p.SupplierTerms = in.I16();
    p.MaintainInventory = in.U8();
    p.InventoryInDays = in.U8();
    p.InventoryDays = in.I16();
    p.InventoryAmount = in.Money();
    p.InventoryPayables = in.Money();
    p.HasEmployees = in.U8();
    p.PayrollTaxRate = in.Money();
    p.TaxRate = in.Money();
    p.CreditSalesShare = in.Money();
    p.UncollectibleShare = in.Money();
    p.CreditLineRate = in.Money();
    p.CreditLineLimit = in.Money();
    p.MinimumCash = in.Money();
    p.OwnerDistribution = in.Money();
    p.CashInvestment = in.Money();
    // Years are indexed 1 to 3.
    for (int y = 1; y <= 3; ++y) {
        p.AnnualAmortization[y] = in.Money();
        p.AnnualDepreciation[y] = in.Money();
    }
    while (!in.Done()) {
        const int line = 1 + in.U8() % 20;
        switch (in.U8() % 10) {
            case 0:
                p.ItemsTransferredIn[line].Cost = in.Money();
                p.ItemsTransferredIn[line].Category = in.U8();
                break;
            case 1:
                p.ItemsPurchased[line].Cost = in.Money();
                p.ItemsPurchased[line].Category = in.U8();
                break;
            case 2:
                p.ItemsPurchasedDuringOp[line].Cost = in.Money();
                p.ItemsPurchasedDuringOp[line].Category = in.U8();
                p.ItemsPurchasedDuringOp[line].Month = in.U8();
                break;
            case 3:
                EditLoan(p.LoansTransferredIn[line], in);
                break;
            case 4:
                EditLoan(p.VendorFinancing[line], in);
                break;
            case 5:
                EditLoan(p.AdditionalFinancing[line], in);
                break;
            case 6:
                EditLoan(p.FinancingDuringOp[line], in);
                p.FinancingDuringOp[line].Month = in.U8();
                break;
            case 7: {
                SalesCategory& s = p.SalesCategories[line];
                s.UnitPrice = in.Money();
                s.MaterialCost = in.Money();
                s.LaborCost = in.Money();
                s.OtherCost = in.Money();
                // The month index is kept in 1 to 36, so the written slot is chosen by the input
                // but stays inside the array.
                s.Amount[1 + in.U8() % 36] = in.I32();
                break;
            }
            case 8: {
                ExpenseCategory& e = p.ExpenseCategories[line];
                e.ExpenseType = in.U8();
                e.Amount[1 + in.U8() % 36] = in.I32();
                break;
            }
            default: {
                // The account row is kept in 1 to 100 and its type in 0 to 17.
                AccountRow& row = state.Accounts.Rows[1 + in.U8() % 100];
                row.AccountType = static_cast<Integer>(in.U8() % 18);
                row.Amount[1] = in.I32();
                row.IsInventory = in.U8() % 2;
                row.IsCreditLine = in.U8() % 2;
                break;
            }
        }
    }
}

template <class F>
void Guarded(F&& run) {
    // Only cindral::Error is caught. Any other exception leaves the fuzzer and is reported as a
    // failure.
    try {
        run();
    } catch (const Error&) {
        // An amount beyond the money type: the reader gets a message, which is fine here.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    // The first byte picks the country: byte values 0, 3, 6, … give the empty code, and 1 gives
    // "UK".
    static constexpr std::string_view kCountries[] = {"", "UK", "CA"};
    const EngineEnvironment environment(kCountries[in.U8() % 3]);
    auto state = MakePlanState();
    // A fixed clock keeps the defaults the same for the same input, whenever it runs.
    ResetPlanToDefaults(*state, environment.CountryCode(), FixedClock(CalendarDate{2026, 6, 1}));
    // The loan tool amounts are read before EditPlan, so they come from the start of the input,
    // and EditPlan uses the rest.
    const Currency a = in.Money(), b = in.Money(), c = in.Money();
    // Both months fall in -2 to 37, so they can lie just before or past a 36-month forecast: byte
    // 0 gives -2 and byte 39 gives 37.
    const int from = in.U8() % 40 - 2, to = in.U8() % 40 - 2;
    EditPlan(*state, in);
    const EngineContext context = MakeEngineContext(*state, environment);

    // Each group is guarded on its own, so an Error thrown in one does not skip the others.
    Guarded([&] {
        const BalanceSheet forecast = ComputeBalanceSheet(context);
        InterestForMonths(context, forecast.Cash.Results, from, to);
        LineOfCreditNote(forecast.Cash);
    });
    Guarded([&] {
        SalesForMonths(context, from, to);
        CostOfSalesForMonths(context, from, to);
        MaterialCostForMonths(context, from, to);
        ExpensesForMonths(context, from, to);
        BadDebtsForMonths(context, from, to);
        AmortizationForMonths(context, from, to);
        DepreciationForMonths(context, from, to);
        HasLargeNumbers(context);
    });
    Guarded([&] {
        NetLandAtMonth(context, from);
        NetFixedAssetsAtMonth(context, to);
        NetOtherAssetsAtMonth(context, from);
    });
    // Each list code from -1 to 5 is checked in its own guard.
    for (Integer code = -1; code <= 5; ++code)
        Guarded([&] { ValidateLoans(state->Plan, static_cast<LoanListCode>(code)); });
    Guarded([&] { SolveLoanBalance(a, b, c); });
    Guarded([&] { SolveLoanRate(a, b, c); });
    Guarded([&] { SolveLoanPayment(a, b, c); });
    Guarded([&] { SolveLoanMonths(a, b, c); });
    // The remainder keeps the sign of c, so this argument lies between -99999 and 99999.
    Guarded([&] { CheckLoanPayment(a, b, c.Raw() % 100000, c); });
    // The month here lies between 48 and 87.
    Guarded([&] { RemainingLoanBalance(a, b, c, from + 50); });
    Guarded([&] { LoanInterestForMonth(a, c.Raw() % 100000, b, to); });
    Guarded([&] { DecliningBalanceForMonth(a, from, b.ToDouble()); });
    return 0;
}
