/*
 * Reads the XML text of a company file into CompanyFileData. ReadXmlDocument builds the tree,
 * storing only what KeepInCompanyFile selects. ReadCompanyFile then checks the root's name and
 * asOf date and walks the root's children: it moves the Company element in whole, reads each
 * Account with its Month amounts, and collects Fail and ErrorStatus entries. The first unreadable
 * value ends the read with nothing, and Wrong records that element's line and a message in failure
 * when one is given.
 */
#include "import/CompanyFile.h"

#include "import/ImportText.h"
#include "model/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>
#include <utility>

namespace cindral {
namespace {

// The whole text must be a decimal number: empty text, a plus sign, spaces or trailing characters
// give nothing, while a leading minus is read and left to the caller's range checks.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Currency::Parse reports unreadable text by throwing cindral::Error, turned here into an empty
// result.
std::optional<Currency> Money(std::string_view text) {
    try {
        return Currency::Parse(std::string(text));
    } catch (const Error&) {
        return std::nullopt;
    }
}

// A 0x or 0X prefix switches to hexadecimal: "0x10" gives 16 and "10" gives 10. A bare "0x" is not
// stripped and fails at the x; values past 32 bits give nothing because from_chars reports them
// out of range.
std::optional<std::uint32_t> ErrorNumber(std::string text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text = text.substr(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == ',') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// Fills failure with what is wrong at the element and returns false.
bool Wrong(const XmlElement& element, XmlReadFailure* failure, std::string what) {
    if (failure != nullptr) *failure = XmlReadFailure{element.Line, std::move(what)};
    return false;
}

// A value in quotes for a message; a control character in it (U+0085, which a value may hold)
// is named by its code, as <U+0085>, since it would show as nothing.
std::string Quote(const std::string& text) {
    // A byte 0xC2 followed by one below 0xA0 is taken as one two-byte character, and both bytes
    // are replaced by the second's code. Bytes below 0x20, and 0x7F, are replaced by their own
    // code, so a tab becomes <U+0009>.
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (byte >= 0x20 && byte != 0x7F && !c1) {
            out += text[i];
            continue;
        }
        const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : byte;
        char named[16];
        std::snprintf(named, sizeof named, "<U+%04X>", code);
        out += named;
    }
    return out + "\"";
}

// The attribute's value taken out of the element (which is read once), or the fallback.
std::string Take(XmlElement& element, std::string_view name, const char* fallback) {
    // The first attribute of the name wins; an attribute that is present but empty gives the empty
    // string, not the fallback.
    for (auto& [key, value] : element.Attributes) {
        if (key == name) return std::move(value);
    }
    return fallback;
}

bool ReadAccount(XmlElement& element, CompanyAccount& account, XmlReadFailure* failure) {
    account.FullName = Take(element, "name", "");
    account.Number = Take(element, "number", "");
    account.Type = Take(element, "type", "");
    if (account.FullName.empty()) return Wrong(element, failure, "an account has no name");
    // Only the exact lower-case words pass; a missing attribute counts as true, as a missing
    // balance counts as 0.
    const std::string active = Take(element, "active", "true");
    if (active != "true" && active != "false") {
        return Wrong(
            element, failure,
            "active " + Quote(active) + " of the account " + Quote(account.FullName) + " is neither true nor false");
    }
    account.Active = active == "true";
    const std::string balanceText = Take(element, "balance", "0");
    const std::optional<Currency> balance = Money(balanceText);
    if (!balance) {
        return Wrong(
            element, failure,
            "the balance " + Quote(balanceText) + " of the account " + Quote(account.FullName) + " is not an amount");
    }
    account.Balance = *balance;
    // Children other than Month are skipped. A full date in of is accepted and its day dropped, so
    // "2003-01-15" stores under (2003, 1); a later Month of the same year and month replaces the
    // earlier amount.
    for (const XmlElement& month : element.Children) {
        if (month.Name != "Month") continue;
        const std::string ofText = month.Attribute("of").value_or("");
        const std::optional<CalendarDate> of = ReadIsoDate(ofText);
        if (!of) return Wrong(month, failure, "the month " + Quote(ofText) + " is not a month");
        const std::string amountText = month.Attribute("amount").value_or("");
        const std::optional<Currency> amount = Money(amountText);
        if (!amount) {
            return Wrong(
                month, failure,
                "the amount " + Quote(amountText) + " of the account " + Quote(account.FullName) + " is not an amount");
        }
        account.Months[{of->Year, of->Month}] = *amount;
    }
    return true;
}

// What a company file's reading stores: the elements read below, whole under the Company, and
// no more; the rest (a program's own elements, say) is read only to be sure of the document.
bool KeepInCompanyFile(std::span<const XmlElement* const> open, std::string_view name) {
    // With one element open, name is a child of the outermost element, and only the four read
    // below are kept. Anything whose second open element is a Company is kept at any depth, and
    // below an Account only its direct Month children are kept.
    if (open.size() == 1) return name == "Company" || name == "Account" || name == "Fail" || name == "ErrorStatus";
    if (open[1]->Name == "Company") return true;
    return open.size() == 2 && open[1]->Name == "Account" && name == "Month";
}

}  // namespace

std::optional<CalendarDate> ReadIsoDate(std::string_view text) {
    // Only YYYY-MM and YYYY-MM-DD pass: "2003-12" gives 1 December 2003, while years outside 1900
    // to 2999, months outside 1 to 12 and days past DaysInMonth give nothing.
    if (text.size() != 7 && text.size() != 10) return std::nullopt;
    if (text[4] != '-' || (text.size() == 10 && text[7] != '-')) return std::nullopt;
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = text.size() == 10 ? Digits(text.substr(8, 2)) : std::optional<int>(1);
    if (!year || !month || !day || *year < 1900 || *year > 2999 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::optional<CompanyFileData> ReadCompanyFile(std::string_view text, XmlReadFailure* failure) {
    std::optional<XmlElement> root = ReadXmlDocument(text, kMaxCompanyFileBytes, failure, KeepInCompanyFile);
    if (!root) return std::nullopt;
    if (root->Name != "CompanyFile") {
        Wrong(*root, failure, "the document is a " + Quote(root->Name) + ", not a CompanyFile");
        return std::nullopt;
    }
    CompanyFileData data;
    const std::string asOfText = root->Attribute("asOf").value_or("");
    const std::optional<CalendarDate> asOf = ReadIsoDate(asOfText);
    if (!asOf) {
        Wrong(*root, failure, "the date asOf " + Quote(asOfText) + " is not a date");
        return std::nullopt;
    }
    data.AsOf = *asOf;
    data.Product = root->Attribute("product").value_or("");
    // A missing versions attribute counts as "2.0"; a present but empty one gives no versions.
    data.Versions = Words(root->Attribute("versions").value_or("2.0"));
    data.Accounts.reserve(
        static_cast<std::size_t>(std::count_if(root->Children.begin(), root->Children.end(),
                                               [](const XmlElement& child) { return child.Name == "Account"; })));
    for (XmlElement& child : root->Children) {
        if (child.Name == "Company") {
            // A second Company element replaces the first.
            data.Company = std::move(child);
        } else if (child.Name == "Account") {
            CompanyAccount account;
            if (!ReadAccount(child, account, failure)) return std::nullopt;
            data.Accounts.push_back(std::move(account));
        } else if (child.Name == "Fail") {
            const std::string numberText = child.Attribute("number").value_or("");
            const std::optional<std::uint32_t> number = ErrorNumber(numberText);
            if (!number) {
                Wrong(child, failure, "the error number " + Quote(numberText) + " is not a number");
                return std::nullopt;
            }
            // Only the number is required; a missing call, request or description becomes empty.
            data.Failures.push_back(RehearsedFailure{child.Attribute("call").value_or(""),
                                                     child.Attribute("request").value_or(""), *number,
                                                     child.Attribute("description").value_or("")});
        } else if (child.Name == "ErrorStatus") {
            // Nothing is checked here; a missing code or severity takes the default written below,
            // and the rest become empty.
            data.Statuses.push_back(RehearsedStatus{
                child.Attribute("request").value_or(""), child.Attribute("code").value_or("3120"),
                child.Attribute("severity").value_or("Error"), child.Attribute("message").value_or("")});
        }
    }
    return data;
}

}  // namespace cindral
