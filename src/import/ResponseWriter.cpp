/*
 * Builds a LedgrinXML response from a rehearsed company file, in the formats the response readers
 * take back. WriteResponse opens the response element named after the request and writes its
 * status. For a supported request it then fills that element with the host data, the account list,
 * the company fields or one of the two reports. A Writer holds the one XmlOut every helper appends
 * to; elements nest strictly, and several helpers leave an element open for their caller to close.
 * ResponseTooLarge works out, from the same formats, upper bounds on the large responses and gives
 * a reason when any would pass kMaxResponseBytes or hold a name too deep to read back.
 */
#include "import/ResponseWriter.h"

#include "import/ImportText.h"
#include "import/LedgrinRequests.h"
#include "import/ResponseReaders.h"
#include "model/AccountRows.h"

#include "import/XmlOut.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace cindral {
namespace {

// Money as the package writes it: plain, two decimals at least.
std::string Amount(Currency value) {
    std::string text = value.ToString();  // four decimals
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 3] != '.') text.pop_back();
    return text;
}

// A sum of amounts, which may lie beyond the range of one amount, written the same way.
std::string Amount(Int128 raw) {
    // A sum that fits in 64 raw bits is written through Currency like any amount; only larger ones
    // are built by hand below.
    if (raw >= std::numeric_limits<std::int64_t>::min() && raw <= std::numeric_limits<std::int64_t>::max()) {
        return Amount(Currency::FromRaw(static_cast<std::int64_t>(raw)));
    }
    const bool negative = raw < 0;
    const Int128 magnitude = negative ? -raw : raw;  // a sum of twelve amounts: far from the edge of Int128
    // Splits the magnitude at the Currency scale; the fraction is printed as four digits with
    // leading zeros and the whole part is built from its lowest digit up, giving the same shape as
    // Currency's text before the trim.
    Int128 whole = magnitude / Currency::Scale;
    const auto fraction = static_cast<unsigned>(magnitude % Currency::Scale);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    } while (whole != 0);
    char decimals[8];
    std::snprintf(decimals, sizeof decimals, "%04u", fraction);
    std::string text = (negative ? "-" : "") + digits + "." + decimals;
    while (text.back() == '0' && text[text.size() - 3] != '.') text.pop_back();
    return text;
}

// The month indexes the table, so it must lie in 1 to 12; the year is cut to two digits, so month
// 3, day 9 of a year ending in 07 gives "Mar 9, 07".
std::string ColumnTitle(CalendarDate date) {
    static constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    std::snprintf(text, sizeof text, "%s %d, %02d", months[static_cast<std::size_t>(date.Month - 1)], date.Day,
                  date.Year % 100);
    return text;
}

using AccountNumbers = std::unordered_map<std::string_view, std::string_view>;  // full name -> number

// Views into the file's accounts, which outlive the response.
AccountNumbers NumbersOf(const CompanyFileData& file) {
    AccountNumbers numbers;
    numbers.reserve(file.Accounts.size());
    for (const CompanyAccount& account : file.Accounts) {
        // Accounts without a number are left out; for a repeated full name, emplace keeps the
        // first number.
        if (!account.Number.empty()) numbers.emplace(account.FullName, account.Number);
    }
    return numbers;
}

// The path the reports write: each level with its account's number in front when it has one.
std::string ReportPath(const AccountNumbers& numbers, std::string_view fullName) {
    // Each level's text is the segment itself, while its lookup key runs from the first non-colon
    // character to that segment's end: with numbers 10 for "A" and 11 for "A:B", "A:B:C" gets 10
    // before A and 11 before B, each with the separator, and C bare.
    std::string out;
    // The account of a level is named by the full name up to it, without leading colons.
    const std::size_t lead = std::min(fullName.find_first_not_of(':'), fullName.size());
    std::size_t from = 0;
    while (true) {
        const std::size_t colon = fullName.find(':', from);
        const std::size_t end = colon == std::string_view::npos ? fullName.size() : colon;
        if (!out.empty()) out += ':';
        const std::string_view account = end <= lead ? std::string_view() : fullName.substr(lead, end - lead);
        if (const auto number = numbers.find(account); number != numbers.end()) {
            out += number->second;
            // The separator is four bytes, the figure ResponseTooLarge allows per level beside the
            // number.
            out += " \xC2\xB7 ";
        }
        out += fullName.substr(from, end - from);
        if (colon == std::string_view::npos) break;
        from = colon + 1;
    }
    return out;
}

class Writer {
public:
    // Opens the two outer elements at construction, so every helper writes inside the message set.
    Writer() {
        xml_.Start("LedgrinXML");
        xml_.Start("LedgrinXMLMsgsRs");
    }
    std::string Finish() { return xml_.Finish(); }
    XmlOut& Xml() { return xml_; }
    void Field(const std::string& name, const std::string& value) { xml_.TextElement(name, value); }
    // A ColData cell whose colID and value are attributes, the form the report readers take with
    // Required.
    void Column(int id, const std::string& value) {
        xml_.Start("ColData");
        xml_.Attribute("colID", std::to_string(id));
        xml_.Attribute("value", value);
        xml_.End();
    }

private:
    XmlOut xml_;
};

// About the size of a response with a line of this many bytes and twice the name for each
// account: the lists and reports are written into one string without growing it on the way.
std::size_t SizeOf(const CompanyFileData& file, std::size_t perAccount) {
    // 4096 bytes cover the envelope and report head; the sum is handed to Reserve before the rows
    // are written.
    std::size_t bytes = 4096;
    for (const CompanyAccount& account : file.Accounts) bytes += perAccount + 2 * account.FullName.size();
    return bytes;
}

// An account passing this test is never tried against the profit-and-loss test by the writers and
// the size check.
bool IsBalanceSheetType(PackageTypeCodes& codes, const CompanyAccount& account) {
    const Integer code = codes.Of(account.Type);
    return code >= AccountCheckingBank && code <= AccountEquity;
}

bool IsProfitAndLossType(PackageTypeCodes& codes, const CompanyAccount& account) {
    return codes.Of(account.Type) >= AccountIncome;
}

void WriteAccounts(Writer& w, const CompanyFileData& file) {
    w.Xml().Reserve(SizeOf(file, 300));
    int id = 0;
    for (const CompanyAccount& account : file.Accounts) {
        XmlOut& xml = w.Xml();
        xml.Start("AccountRet");
        // ListIDs are made from the account's position, counting from 1, so they are unique within
        // one response.
        w.Field("ListID", std::to_string(++id) + "0000-1071500000");
        const std::size_t colon = account.FullName.rfind(':');
        // Name is the last level: the text after the last colon, or the whole full name.
        w.Field("Name", colon == std::string::npos ? account.FullName : account.FullName.substr(colon + 1));
        w.Field("FullName", account.FullName);
        w.Field("IsActive", account.Active ? "true" : "false");
        std::size_t level = 0;
        // Sublevel counts colons, so a top-level account is 0; ParseAccounts reads it back only up
        // to 32767, the cap ResponseTooLarge keeps.
        for (char c : account.FullName) level += c == ':' ? 1 : 0;
        w.Field("Sublevel", std::to_string(level));
        w.Field("AccountType", account.Type);
        if (!account.Number.empty()) w.Field("AccountNumber", account.Number);
        w.Field("TotalBalance", Amount(account.Balance));
        xml.End();
    }
}

// Leaves ReportRet and ReportData open: the caller writes its rows and then closes both.
void WriteReportHead(Writer& w, const std::string& title, const std::vector<std::string>& columns) {
    XmlOut& xml = w.Xml();
    xml.Start("ReportRet");
    w.Field("ReportTitle", title);
    w.Field("NumRows", "0");
    // NumColumns counts the untitled path column as well as the titled ones; NumRows is always
    // "0".
    w.Field("NumColumns", std::to_string(columns.size() + 1));
    // Column 1 gets no title, which is why ReadBalanceSheetDate starts from the second ColDesc.
    xml.Start("ColDesc");
    xml.Attribute("colID", "1");
    xml.End();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        xml.Start("ColDesc");
        xml.Attribute("colID", std::to_string(i + 2));
        xml.Start("ColTitle");
        // Every title is in row 1, the only row ReadBalanceSheetDate takes the date from.
        xml.Attribute("titleRow", "1");
        xml.Attribute("value", columns[i]);
        xml.End();
        w.Field("ColType", "Amount");
        xml.End();
    }
    xml.Start("ReportData");
}

// Leaves the DataRow open for the caller's amount columns; the path goes into RowData, which the
// readers take as the row name, and into column 1, which they skip.
void WriteDataRow(Writer& w, int rowNumber, const std::string& path) {
    XmlOut& xml = w.Xml();
    xml.Start("DataRow");
    xml.Attribute("rowNumber", std::to_string(rowNumber));
    xml.Start("RowData");
    xml.Attribute("rowType", "account");
    xml.Attribute("value", path);
    xml.End();
    w.Column(1, path);
}

void WriteBalanceSheet(Writer& w, const CompanyFileData& file) {
    w.Xml().Reserve(SizeOf(file, 200));
    // One amount column, titled with the file's as-of date.
    WriteReportHead(w, "Balance Sheet", {ColumnTitle(file.AsOf)});
    const AccountNumbers numbers = NumbersOf(file);
    PackageTypeCodes codes;
    int row = 0;
    for (const CompanyAccount& account : file.Accounts) {
        if (!IsBalanceSheetType(codes, account)) continue;
        WriteDataRow(w, ++row, ReportPath(numbers, account.FullName));
        // The balance goes in column 2, the only column ParseBalanceSheet reads.
        w.Column(2, Amount(account.Balance));
        w.Xml().End();
    }
    w.Xml().End();  // ReportData
    w.Xml().End();  // ReportRet
}

void WriteProfitAndLoss(Writer& w, const CompanyFileData& file, const LedgrinRequest& request) {
    std::vector<std::string> columns;
    std::vector<CalendarDate> months;
    // Months start at the first of From's month and run while that day is not after To, at most
    // twelve; each column is titled with its month's last day.
    for (CalendarDate d{request.From.Year, request.From.Month, 1}; !IsBefore(request.To, d) && months.size() < 12;
         d = AddMonths(d, 1)) {
        months.push_back(d);
        columns.push_back(ColumnTitle(CalendarDate{d.Year, d.Month, DaysInMonth(d.Year, d.Month)}));
    }
    w.Xml().Reserve(SizeOf(file, 200 + 40 * months.size()));
    WriteReportHead(w, "Profit & Loss", columns);
    const AccountNumbers numbers = NumbersOf(file);
    PackageTypeCodes codes;
    int row = 0;
    for (const CompanyAccount& account : file.Accounts) {
        if (!IsProfitAndLossType(codes, account)) continue;
        WriteDataRow(w, ++row, ReportPath(numbers, account.FullName));
        // Twelve amounts add up to at most 68 bits: the total is exact whatever the months hold.
        Int128 total = 0;
        for (std::size_t i = 0; i < months.size(); ++i) {
            const auto found = account.Months.find({months[i].Year, months[i].Month});
            // A month with no entry is written as the default amount and adds that to the total.
            const Currency amount = found == account.Months.end() ? Currency() : found->second;
            total += amount.Raw();
            // Months fill columns from 2 up; the total takes the next column, 14 for a full year,
            // which ParseProfitAndLoss skips.
            w.Column(static_cast<int>(i) + 2, Amount(amount));
        }
        w.Column(static_cast<int>(months.size()) + 2, Amount(total));
        w.Xml().End();
    }
    // Closes ReportData, then ReportRet.
    w.Xml().End();
    w.Xml().End();
}

// The bytes of a text written as an attribute value or element text, escaped.
std::size_t EscapedSize(std::string_view text) {
    // An upper bound: '&', '<' and '>' count as five bytes, the length of "&amp;", and '"' as six.
    std::size_t bytes = text.size();
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '>') bytes += 4;
        if (c == '"') bytes += 5;
    }
    return bytes;
}

const RehearsedStatus* StatusFor(const CompanyFileData& file, const std::string& element) {
    for (const RehearsedStatus& status : file.Statuses) {
        // The first rehearsed status for the element wins.
        if (status.Request == element) return &status;
    }
    return nullptr;
}

}  // namespace

// Each figure is an upper bound built from the writers' formats, not the exact size; nullopt means
// every response fits.
std::optional<std::string> ResponseTooLarge(const CompanyFileData& file) {
    // The largest Sublevel ReadSmallInteger accepts, so deeper names could not be read back.
    constexpr std::size_t kMaxLevels = 32767;
    // A report row: <DataRow rowNumber=".."> with its RowData and first ColData, each holding
    // the path, then a ColData a column: the twelve months and their total.
    constexpr std::size_t kRowBytes = 120;
    constexpr std::size_t kColumnBytes = 32;
    std::size_t longestNumber = 0;
    for (const CompanyAccount& account : file.Accounts) {
        // The longest escaped number is allowed at every level of every path, which keeps the
        // estimate above any real path.
        longestNumber = std::max(longestNumber, EscapedSize(account.Number));
    }
    PackageTypeCodes codes;
    std::size_t list = 4096;
    std::size_t balanceSheet = 4096;
    std::size_t profitAndLoss = 4096;
    for (const CompanyAccount& account : file.Accounts) {
        const auto levels = static_cast<std::size_t>(std::count(account.FullName.begin(), account.FullName.end(), ':'));
        if (levels > kMaxLevels) return "it holds an account name of too many levels for one report";
        const std::size_t name = EscapedSize(account.FullName);
        // The report's path: the name with, at the most, a number and a dot before each level.
        const std::size_t path = name + (levels + 1) * (longestNumber + 4);
        // Matches the 300 bytes per account WriteAccounts reserves, with the type and number at
        // their escaped size.
        list += 300 + 2 * name + EscapedSize(account.Type) + EscapedSize(account.Number);
        if (IsBalanceSheetType(codes, account)) {
            // The path counts twice: once in RowData and once in column 1.
            balanceSheet += kRowBytes + 2 * path + kColumnBytes + Amount(account.Balance).size();
        } else if (IsProfitAndLossType(codes, account)) {
            std::size_t amount = 4;  // "0.00", a month without an amount
            for (const auto& month : account.Months) amount = std::max(amount, Amount(month.second).size());
            // The total of twelve months is at most two digits longer than the longest month.
            profitAndLoss += kRowBytes + 2 * path + 12 * (kColumnBytes + amount) + kColumnBytes + amount + 2;
        }
    }
    // Each response is judged on its own; the largest one decides.
    if (std::max({list, balanceSheet, profitAndLoss}) > kMaxResponseBytes) {
        return "it holds too many accounts for one report";
    }
    return std::nullopt;
}

std::string WriteResponse(const CompanyFileData& file, const LedgrinRequest& request) {
    Writer w;
    XmlOut& xml = w.Xml();
    std::string name = request.Element;
    // Request elements end in "Rq"; the last two characters become "Rs", so HostQueryRq is
    // answered as HostQueryRs. The name needs at least two characters.
    name.replace(name.size() - 2, 2, "Rs");
    xml.Start(name);
    // A rehearsed status for the element replaces all three default attributes, whether or not the
    // request is supported.
    const RehearsedStatus* status = StatusFor(file, request.Element);
    // Only these requests get a body; a report request counts only for the two standard types.
    const bool known =
        request.Element == "HostQueryRq" || request.Element == "AccountQueryRq" ||
        request.Element == "CompanyQueryRq" ||
        (request.Element == "GeneralSummaryReportQueryRq" &&
         (request.ReportType == "BalanceSheetStandard" || request.ReportType == "ProfitAndLossStandard"));
    // An unsupported request gets code 3250 with severity Error, which the readers treat as a
    // stopping status.
    xml.Attribute("statusCode", status ? status->Code : known ? "0" : "3250");
    xml.Attribute("statusSeverity", status ? status->Severity : known ? "Info" : "Error");
    xml.Attribute("statusMessage", status ? status->Message : known ? "Status OK" : "This request is not supported.");
    // A rehearsed Error status keeps the body out, as the readers stop on it; a Warning or Info
    // status still gets the body.
    if (known && !(status && status->Severity == "Error")) {
        if (request.Element == "HostQueryRq") {
            xml.Start("HostRet");
            // An empty product name leaves the field out, which ReadHostProductName returns as "".
            if (!file.Product.empty()) w.Field("ProductName", file.Product);
            w.Field("MajorVersion", "2");
            w.Field("MinorVersion", "0");
            for (const std::string& version : file.Versions) w.Field("SupportedLedgrinXMLVersion", version);
            xml.End();
        } else if (request.Element == "AccountQueryRq") {
            WriteAccounts(w, file);
        } else if (request.Element == "CompanyQueryRq") {
            xml.Start("CompanyRet");
            // Company fields are copied as rehearsed: a field without children as text, one with
            // children as an element holding one level of text fields.
            for (const XmlElement& field : file.Company.Children) {
                if (field.Children.empty()) {
                    w.Field(field.Name, field.Text());
                    continue;
                }
                xml.Start(field.Name);
                for (const XmlElement& line : field.Children) w.Field(line.Name, line.Text());
                xml.End();
            }
            xml.End();
        } else if (request.ReportType == "BalanceSheetStandard") {
            WriteBalanceSheet(w, file);
        } else {
            WriteProfitAndLoss(w, file, request);
        }
    }
    // Closes the response element before the text is taken.
    xml.End();
    return w.Finish();
}

}  // namespace cindral
