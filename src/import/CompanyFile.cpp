#include "import/CompanyFile.h"

#include "import/ImportText.h"
#include "model/Error.h"

#include <cctype>
#include <charconv>

namespace cindral {
namespace {

std::optional<int> Digits(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Currency> Money(std::string_view text) {
    try {
        return Currency::Parse(std::string(text));
    } catch (const Error&) {
        return std::nullopt;
    }
}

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

bool ReadAccount(const XmlElement& element, CompanyAccount& account) {
    account.FullName = element.Attribute("name").value_or("");
    account.Number = element.Attribute("number").value_or("");
    account.Type = element.Attribute("type").value_or("");
    const std::string active = element.Attribute("active").value_or("true");
    if (active != "true" && active != "false") return false;
    account.Active = active == "true";
    const std::optional<Currency> balance = Money(element.Attribute("balance").value_or("0"));
    if (account.FullName.empty() || !balance) return false;
    account.Balance = *balance;
    for (const XmlElement& month : element.Children) {
        if (month.Name != "Month") continue;
        const std::optional<CalendarDate> of = ReadIsoDate(month.Attribute("of").value_or(""));
        const std::optional<Currency> amount = Money(month.Attribute("amount").value_or(""));
        if (!of || !amount) return false;
        account.Months[{of->Year, of->Month}] = *amount;
    }
    return true;
}

}  // namespace

std::optional<CalendarDate> ReadIsoDate(std::string_view text) {
    if (text.size() != 7 && text.size() != 10) return std::nullopt;
    if (text[4] != '-' || (text.size() == 10 && text[7] != '-')) return std::nullopt;
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = text.size() == 10 ? Digits(text.substr(8, 2)) : std::optional<int>(1);
    if (!year || !month || !day || *year < 1900 || *year > 2999 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::optional<CompanyFileData> ReadCompanyFile(std::string_view text) {
    const std::optional<XmlElement> root = ReadXmlDocument(text, kMaxCompanyFileBytes);
    if (!root || root->Name != "CompanyFile") return std::nullopt;
    CompanyFileData data;
    const std::optional<CalendarDate> asOf = ReadIsoDate(root->Attribute("asOf").value_or(""));
    if (!asOf) return std::nullopt;
    data.AsOf = *asOf;
    data.Product = root->Attribute("product").value_or("");
    data.Versions = Words(root->Attribute("versions").value_or("2.0"));
    for (const XmlElement& child : root->Children) {
        if (child.Name == "Company") {
            data.Company = child;
        } else if (child.Name == "Account") {
            CompanyAccount account;
            if (!ReadAccount(child, account)) return std::nullopt;
            data.Accounts.push_back(std::move(account));
        } else if (child.Name == "Fail") {
            const std::optional<std::uint32_t> number = ErrorNumber(child.Attribute("number").value_or(""));
            if (!number) return std::nullopt;
            data.Failures.push_back(RehearsedFailure{child.Attribute("call").value_or(""),
                                                     child.Attribute("request").value_or(""), *number,
                                                     child.Attribute("description").value_or("")});
        } else if (child.Name == "ErrorStatus") {
            data.Statuses.push_back(RehearsedStatus{
                child.Attribute("request").value_or(""), child.Attribute("code").value_or("3120"),
                child.Attribute("severity").value_or("Error"), child.Attribute("message").value_or("")});
        }
    }
    return data;
}

}  // namespace cindral
