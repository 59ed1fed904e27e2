#pragma once

#include "import/XmlTree.h"
#include "model/Clock.h"
#include "model/Currency.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cindral {

// The largest company file the local request processor reads.
inline constexpr std::size_t kMaxCompanyFileBytes = 16u << 20;

// One account of a company file; income and expense accounts carry their monthly amounts.
struct CompanyAccount {
    std::string FullName;  // levels joined by ":"
    std::string Number;
    std::string Type;  // the package's type name ("Bank", "Income" ...)
    bool Active = true;
    Currency Balance;
    std::map<std::pair<int, int>, Currency> Months;  // (year, month) -> amount
};

// A call of the request processor the file asks to fail, to rehearse the package's errors:
// `Call` names the operation ("BeginSession", "ProcessRequest" ...), `Request` optionally the
// request element it fails for.
struct RehearsedFailure {
    std::string Call;
    std::string Request;
    std::uint32_t Number = 0;
    std::string Description;
};

// A status the file asks a response to report, for one request element.
struct RehearsedStatus {
    std::string Request;
    std::string Code;
    std::string Severity = "Error";
    std::string Message;
};

// A readable company file: one XML document
//   <CompanyFile asOf="2003-12-31" product="..." versions="UK2.0 2.0">
//     <Company> CompanyName, LegalCompanyName, Phone, Email, FirstMonthFiscalYear,
//               FirstMonthIncomeTaxYear, CompanyType, Address (its lines, State, PostalCode,
//               Country) </Company>
//     <Account name="Sales:Retail" number="4010" type="Income" active="true" balance="0">
//       <Month of="2003-01" amount="1250.00"/> ... </Account> ...
//     <Fail call="ProcessRequest" request="CompanyQueryRq" number="0x80040416" description="..."/>
//     <ErrorStatus request="CompanyQueryRq" code="3120" severity="Error" message="..."/>
//   </CompanyFile>
struct CompanyFileData {
    CalendarDate AsOf{};
    std::string Product;
    std::vector<std::string> Versions;
    XmlElement Company;  // the <Company> element as written
    std::vector<CompanyAccount> Accounts;
    std::vector<RehearsedFailure> Failures;
    std::vector<RehearsedStatus> Statuses;
};

// Reads a company file's text; nothing when it is not such a file (too large, not
// well-formed, with a document type, or a value that cannot be read), with the reason in
// failure when one is given.
std::optional<CompanyFileData> ReadCompanyFile(std::string_view text, XmlReadFailure* failure = nullptr);

// "2003-12-31" or "2003-12" (day 1); nothing when it is not such a date.
std::optional<CalendarDate> ReadIsoDate(std::string_view text);

}  // namespace cindral
