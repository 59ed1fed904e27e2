/*
 * Builds the LedgrinXML request texts that a session sends. FormA and FormB wrap a request body in
 * the XML declaration, the document type and the message-set element. Each public function picks a
 * wrapper and a body for its query. In both forms the country prefix is spliced into the document
 * type's public identifier, just before "2.0".
 */
#include "import/LedgrinRequests.h"

#include <cstdio>

namespace cindral {
namespace {

constexpr std::string_view kSystemId = "http://developer.vornell.example/ledgrinxml/ledgrinxml20.dtd";

// FormA takes the opening message-set element from its caller because the company request stops on
// error while the others continue. The closing tags are fixed.
std::string FormA(std::string_view prefix, std::string_view messageSet, std::string_view request) {
    std::string out = "<?xml version=\"1.0\" ?><!DOCTYPE LedgrinXML PUBLIC '-//VORNELL//DTD LedgrinXML LedgrinD ";
    out += prefix;
    out += "2.0//EN' '";
    out += kSystemId;
    out += "'><LedgrinXML>";
    out += messageSet;
    out += request;
    out += "</LedgrinXMLMsgsRq></LedgrinXML>";
    return out;
}

// FormB always opens the message set with continueOnError, written with no blanks around '='.
std::string FormB(std::string_view prefix, std::string_view request) {
    std::string out = "<?xml version=\"1.0\"?><!DOCTYPE LedgrinXML PUBLIC \"-//VORNELL//DTD LedgrinXML LedgrinD ";
    out += prefix;
    out += "2.0//EN\" ><LedgrinXML><LedgrinXMLMsgsRq onError=\"continueOnError\">";
    out += request;
    out += "</LedgrinXMLMsgsRq></LedgrinXML>";
    return out;
}

constexpr std::string_view kContinueA = "<LedgrinXMLMsgsRq onError = \"continueOnError\">";

}  // namespace

std::string IsoDate(CalendarDate date) {
    char text[32];
    // Each field is zero-padded to four, two and two digits: year 5, month 3, day 7 gives
    // "0005-03-07".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return text;
}

std::string HostRequest(std::string_view prefix) {
    return FormA(prefix, kContinueA, "<HostQueryRq requestID = \"1\" />");
}

std::string AccountRequest(std::string_view prefix) {
    return FormA(prefix, kContinueA, "<AccountQueryRq requestID = \"1\" />");
}

std::string CompanyRequest(std::string_view prefix) {
    // This is the only request that stops on error, and its body carries no request ID.
    return FormA(prefix, "<LedgrinXMLMsgsRq onError = \"stopOnError\">", "<CompanyQueryRq/>");
}

std::string BalanceSheetRequest(std::string_view prefix) {
    return FormB(prefix,
                 "<GeneralSummaryReportQueryRq><GeneralSummaryReportType>BalanceSheetStandard"
                 "</GeneralSummaryReportType></GeneralSummaryReportQueryRq>");
}

std::string ProfitAndLossRequest(std::string_view prefix, CalendarDate from, CalendarDate to) {
    std::string request =
        "<GeneralSummaryReportQueryRq><GeneralSummaryReportType>ProfitAndLossStandard</GeneralSummaryReportType>"
        "<ReportPeriod><FromReportDate>";
    request += IsoDate(from);
    request += "</FromReportDate><ToReportDate>";
    request += IsoDate(to);
    request +=
        "</ToReportDate></ReportPeriod><SummarizeColumnsBy>Month</SummarizeColumnsBy>"
        "</GeneralSummaryReportQueryRq>";
    // The dates are inserted as given, without any check that `from` precedes `to`. The report's
    // columns are summarised by month.
    return FormB(prefix, request);
}

}  // namespace cindral
