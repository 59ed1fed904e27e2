/*
 * Converts single values of a sample description into the field types of a plan record. A Values
 * object is bound to a source name and line, and every rejection throws cindral::Error in the form
 * "source, line N: reason". Named choices are looked up by exact match in fixed lists, and the
 * index found, sometimes shifted by one, is the stored code. Loan and Inventory read several
 * fields and fill a whole row or a group of plan fields.
 */
#include "SampleValues.h"

#include "IniText.h"

#include "model/AccountRows.h"
#include "model/AssetCategories.h"
#include "model/Codepage.h"
#include "model/Error.h"

#include <limits>
#include <sstream>

namespace cindral::samples {

namespace {

// The index of the matched label is stored as the plan's business type.
const std::vector<std::string_view> kTaxForms = {
    "Form 1120 (C Corporation)",        "Form 1120s (S Corporation)",
    "Form 1065 (Partnership)",          "Form 990 (Exempt Organization)",
    "Form 990-PF (Ret of Priv Foundn)", "Form 990-T (Bus Tx Ret)",
    "Form 1040 (Sole Proprietor)",      "<Other/None>",
};
// Stored one higher than the index (see CreditTerms).
const std::vector<std::string_view> kCreditTerms = {"Less than 30 days", "Net 30", "Net 60", "Net 90", "Net 120"};
const std::vector<std::string_view> kSupplierTerms = {
    "Cash (No Credit)", "Less than 30 days", "Net 30", "Net 60", "Net 90", "Net 120"};
// The general list the interview's grids show, by index.
const std::vector<std::string_view> kAssetCategories(AssetCategoryEntries(false).begin(),
                                                     AssetCategoryEntries(false).end());
const std::vector<std::string_view> kExpenseTypes = {"Cash", "Account", "Payroll"};
// Index 1, "One-pay", may not carry a monthly payment.
const std::vector<std::string_view> kLoanTypes = {"Standard", "One-pay"};

}  // namespace

bool OwnerDistributionAsked(Integer businessType) {
    return businessType == 1 || businessType == 2 || businessType == 6;
}

void Values::Fail(const std::string& why) const {
    throw Error(source_ + ", line " + std::to_string(line_) + ": " + why);
}

// The match is exact and case-sensitive. On failure the message lists every label, e.g. "Net 45"
// gives "... is not a credit term; one of "Less than 30 days", "Net 30", ...".
int Values::Choice(const std::string& text, const std::vector<std::string_view>& list, const std::string& what) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == text) return static_cast<int>(i);
    }
    std::string names;
    for (auto name : list) names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    Fail("\"" + text + "\" is not a " + what + "; one of " + names);
}

// Empty names, slashes, backslashes, ".." and a leading dot are all rejected, so the name stays a
// single entry in the target folder.
std::string Values::FileName(const std::string& text) const {
    if (text.empty() || text.find_first_of("/\\") != std::string::npos || text.find("..") != std::string::npos ||
        text.front() == '.') {
        Fail("a file name is a plain name without folders");
    }
    return text;
}

// A round trip through Windows-1252 finds characters that code page lacks. The limit counts bytes
// after conversion, so "é" counts as one byte, not two.
std::string Values::Text(const std::string& text, std::size_t maxBytes) const {
    const std::string bytes = Utf8ToWindows1252(text);
    if (Windows1252ToUtf8(bytes) != text) Fail("\"" + text + "\" has characters a plan cannot hold");
    if (bytes.size() > maxBytes) Fail("\"" + text + "\" is longer than " + std::to_string(maxBytes) + " characters");
    return bytes;
}

// Parse errors become a message naming the text. Negative values are rejected after parsing.
Currency Values::Amount(const std::string& text) const {
    Currency value;
    try {
        value = Currency::Parse(text);
    } catch (const Error&) {
        Fail("\"" + text + "\" is not an amount (digits and a decimal point, no separators)");
    }
    if (value < Currency()) Fail("\"" + text + "\" is negative");
    return value;
}

// The percent sign is optional, and the limit of 1000 is checked before dividing by 100.
Currency Values::Percent(const std::string& text) const {
    std::string number = text;
    if (!number.empty() && number.back() == '%') number = Trim(number.substr(0, number.size() - 1));
    const Currency value = Amount(number);
    if (value > Currency::FromWhole(1000)) Fail("\"" + text + "\" is more than 1000 percent");
    return value / Currency::FromWhole(100);
}

// The whole text must be used, so "12x" stops at 2 of 3 characters and fails. A value stoll cannot
// hold also lands here as "not a whole number".
Long Values::WholeAmount(const std::string& text) const {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) Fail("\"" + text + "\" is not a whole number");
    if (value < std::numeric_limits<Long>::min() || value > std::numeric_limits<Long>::max())
        Fail("\"" + text + "\" is too large");
    return static_cast<Long>(value);
}

// Amounts are separated by whitespace, and a thirteenth amount fails as soon as it is read.
std::array<Long, 12> Values::TwelveMonths(const std::string& text) const {
    std::istringstream in(text);
    std::array<Long, 12> months{};
    std::string word;
    std::size_t n = 0;
    while (in >> word) {
        if (n == 12) Fail("more than twelve months on one line");
        months[n++] = WholeAmount(word);
    }
    if (n != 12) Fail("a year line needs twelve amounts, not " + std::to_string(n));
    return months;
}

// Fills years 1 to 3 and returns whether any of them is nonzero, which Builder records as the
// estimates being given.
bool Values::ThreeYears(const std::string& text, IndexedArray<Currency, 1, 3>& years) const {
    std::istringstream in(text);
    std::string word;
    int n = 0;
    bool any = false;
    while (in >> word) {
        if (++n > 3) Fail("three yearly amounts are needed");
        years[n] = Amount(word);
        any = any || !years[n].IsZero();
    }
    if (n != 3) Fail("three yearly amounts are needed");
    return any;
}

Byte Values::Month(const std::string& text) const {
    const Long month = WholeAmount(text);
    if (month < 1 || month > 36) Fail("a month of the projection is 1 to 36");
    return static_cast<Byte>(month);
}

// "2026-03" gives year 2026 and month 3. Both parts must be whole numbers, and the year must be
// 1900 to 2100.
void Values::StartMonth(const std::string& text, Integer& year, Integer& month) const {
    if (text.size() != 7 || text[4] != '-') Fail("the start reads YYYY-MM");
    const Long y = WholeAmount(text.substr(0, 4));
    const Long m = WholeAmount(text.substr(5, 2));
    if (y < 1900 || y > 2100 || m < 1 || m > 12) Fail("\"" + text + "\" is not a month between 1900 and 2100");
    year = static_cast<Integer>(y);
    month = static_cast<Integer>(m);
}

Integer Values::TaxForm(const std::string& text) const {
    return static_cast<Integer>(Choice(text, kTaxForms, "tax form"));
}
// "Net 30" is index 1, stored as 2.
Byte Values::CreditTerms(const std::string& text) const {
    return static_cast<Byte>(Choice(text, kCreditTerms, "credit term") + 1);
}
Integer Values::SupplierTerms(const std::string& text) const {
    return static_cast<Integer>(Choice(text, kSupplierTerms, "supplier term"));
}
Byte Values::AssetCategory(const std::string& text) const {
    const int category = Choice(text, kAssetCategories, "asset category");
    if (category == 0) Fail("an item needs a category; \"(none)\" carries no cost");
    return static_cast<Byte>(category);
}
Byte Values::ExpenseType(const std::string& text) const {
    return static_cast<Byte>(Choice(text, kExpenseTypes, "expense type"));
}

// Tries each type from AccountBank to AccountLongTermLiability against its display name.
Integer Values::BalanceAccountType(const std::string& text) const {
    for (Integer type = AccountBank; type <= AccountLongTermLiability; ++type) {
        if (AccountTypeName(type) == text) return type;
    }
    Fail("\"" + text + "\" is not a balance account type (Bank ... Long Term Liability)");
}

// Reads at most three words: "none" alone turns inventory off, while "days N" (0 to 1080) or
// "amount N" turn it on with that measure.
void Values::Inventory(const std::string& text, PlanRecord& plan) const {
    std::istringstream in(text);
    std::string kind, number, extra;
    in >> kind >> number >> extra;
    if (kind == "none" && number.empty()) {
        plan.MaintainInventory = 0;
        return;
    }
    if (number.empty() || !extra.empty() || (kind != "days" && kind != "amount"))
        Fail("inventory reads \"none\", \"days N\" or \"amount N\"");
    plan.MaintainInventory = 1;
    if (kind == "days") {
        const Long days = WholeAmount(number);
        if (days < 0 || days > 1080) Fail("inventory days are 0 to 1080");
        plan.InventoryInDays = 1;
        plan.InventoryDays = static_cast<Integer>(days);
    } else {
        plan.InventoryInDays = 0;
        plan.InventoryAmount = Amount(number);
    }
}

// Expects six fields already split. The rate goes through Amount, not Percent, so "8.5" stays 8.5.
void Values::Loan(const std::vector<std::string>& f, LoanLine& loan) const {
    loan.Description = Text(f[0], 30);
    loan.LoanType = static_cast<Byte>(Choice(f[1], kLoanTypes, "loan type"));
    loan.Amount = Amount(f[2]);
    loan.Rate = Amount(f[3]);
    loan.Payment = Amount(f[4]);
    const Long term = WholeAmount(f[5]);
    if (term < 1 || term > 9999) Fail("a loan's term is 1 to 9999 months");
    loan.Term = static_cast<Integer>(term);
    if (loan.LoanType == 1 && !loan.Payment.IsZero()) Fail("a one-pay loan has no monthly payment");
}

}  // namespace cindral::samples
