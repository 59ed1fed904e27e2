#pragma once

#include "import/CompanyFile.h"

#include <optional>
#include <string>

namespace cindral {

// A request as the local processor understood it.
struct LedgrinRequest {
    std::string Element;     // "HostQueryRq", "AccountQueryRq", "CompanyQueryRq", "GeneralSummaryReportQueryRq"
    std::string ReportType;  // "BalanceSheetStandard" or "ProfitAndLossStandard" for a report
    CalendarDate From{};
    CalendarDate To{};
};

// The LedgrinXML response to a request about the company file: one *Rs element with its status
// and data inside <LedgrinXML><LedgrinXMLMsgsRs>. The balance sheet lists the balance-sheet
// accounts with their balances in column 2 (titled with the file's date, "Dec 31, 03"); the
// profit and loss lists the income and expense accounts month by month in columns 2 to 13.
// A status the file rehearses for the request replaces "0"; with severity "Error" the response
// carries no data.
std::string WriteResponse(const CompanyFileData& file, const LedgrinRequest& request);

// What keeps a response to the file from fitting the size the import reads (kMaxResponseBytes),
// in words for the user, or nothing when every response fits. The account list and the reports
// hold a row for each account, so very many accounts make them too large; the account list
// gives each account's level below the top as a small number, which an account name of more
// than 32,767 levels exceeds. Reckoned from the file (at most a little over the sizes written),
// without writing the responses.
std::optional<std::string> ResponseTooLarge(const CompanyFileData& file);

}  // namespace cindral
