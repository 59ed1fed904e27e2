#pragma once

#include "model/PlanRecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cindral::samples {

// Reads the values of one line of a sample description. Every reader throws cindral::Error
// naming the source and line when the text is not a value it can take.
class Values {
public:
    Values(std::string source, int line) : source_(std::move(source)), line_(line) {}

    std::string FileName(const std::string& text) const;
    // Windows-1252 bytes of a UTF-8 text that fits a field of maxBytes.
    std::string Text(const std::string& text, std::size_t maxBytes) const;
    // "25", "25%" or "8.25": a percentage from 0 to 1000, returned as a fraction.
    Currency Percent(const std::string& text) const;
    // An amount of 0 or more, whole or with up to four decimals.
    Currency Amount(const std::string& text) const;
    // A whole number that fits a 32-bit account balance (may be negative).
    Long WholeAmount(const std::string& text) const;
    std::array<Long, 12> TwelveMonths(const std::string& text) const;
    // "a b c": three amounts; true when one of them is not 0.
    bool ThreeYears(const std::string& text, IndexedArray<Currency, 1, 3>& years) const;
    Byte Month(const std::string& text) const;                                      // 1 to 36
    void StartMonth(const std::string& text, Integer& year, Integer& month) const;  // "2026-03"

    Integer TaxForm(const std::string& text) const;             // the tax form list, 0 to 7
    Byte CreditTerms(const std::string& text) const;            // 1 to 5
    Integer SupplierTerms(const std::string& text) const;       // 0 to 5
    Integer BalanceAccountType(const std::string& text) const;  // 2 to 10
    Byte AssetCategory(const std::string& text) const;          // 0 to 17
    Byte ExpenseType(const std::string& text) const;            // 0 to 2
    // "none", "days N" or "amount N".
    void Inventory(const std::string& text, PlanRecord& plan) const;
    // description | Standard or One-pay | amount | A.P.R. | payment | months
    void Loan(const std::vector<std::string>& fields, LoanLine& loan) const;

private:
    [[noreturn]] void Fail(const std::string& why) const;
    int Choice(const std::string& text, const std::vector<std::string_view>& list, const std::string& what) const;

    std::string source_;
    int line_;
};

// Whether the company section asks for an owner distribution for this tax form.
bool OwnerDistributionAsked(Integer businessType);

}  // namespace cindral::samples
