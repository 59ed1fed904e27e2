#pragma once

#include "model/Clock.h"

#include <string>
#include <string_view>

namespace cindral {

// The LedgrinXML 2.0 request texts, exactly as the package expects them: one line, no breaks.
// prefix is the country edition's document-type prefix: "", "CA" or "UK".
//
// The host, account and company requests carry the XML declaration with a blank before "?>",
// a document type with single quotes and the message set's system identifier, and blanks
// around "=" in the message-set element; the two report requests carry a document type with
// double quotes and no system identifier, and no blanks around "=".
std::string HostRequest(std::string_view prefix);
std::string AccountRequest(std::string_view prefix);
std::string CompanyRequest(std::string_view prefix);
std::string BalanceSheetRequest(std::string_view prefix);
// The monthly profit and loss from `from` to `to` (dates as "yyyy-mm-dd").
std::string ProfitAndLossRequest(std::string_view prefix, CalendarDate from, CalendarDate to);

// "yyyy-mm-dd".
std::string IsoDate(CalendarDate date);

}  // namespace cindral
