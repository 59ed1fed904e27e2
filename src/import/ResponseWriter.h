#pragma once

#include "import/CompanyFile.h"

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

}  // namespace cindral
