/*
 * Pins down the exact request texts sent to the package. Report requests use one header form;
 * company, account and host requests use another with different blanks and quotes. A country
 * prefix goes into the document type, and an empty prefix gives the plain 2.0 edition.
 */
#include "import/LedgrinRequests.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(LedgrinRequests, BalanceSheetRequestOfTheUsEditionIsExact) {
    // Compared in full, since the package receives this text exactly as built.
    EXPECT_EQ(BalanceSheetRequest(""),
              "<?xml version=\"1.0\"?><!DOCTYPE LedgrinXML PUBLIC \"-//VORNELL//DTD LedgrinXML LedgrinD 2.0//EN\" >"
              "<LedgrinXML><LedgrinXMLMsgsRq onError=\"continueOnError\"><GeneralSummaryReportQueryRq>"
              "<GeneralSummaryReportType>BalanceSheetStandard</GeneralSummaryReportType>"
              "</GeneralSummaryReportQueryRq></LedgrinXMLMsgsRq></LedgrinXML>");
}

TEST(LedgrinRequests, ReportRequestsCarryTheCountryInTheirDocumentType) {
    for (const auto& [prefix, doctype] :
         {std::pair<std::string, std::string>{
              "UK", "<!DOCTYPE LedgrinXML PUBLIC \"-//VORNELL//DTD LedgrinXML LedgrinD UK2.0//EN\" >"},
          {"CA", "<!DOCTYPE LedgrinXML PUBLIC \"-//VORNELL//DTD LedgrinXML LedgrinD CA2.0//EN\" >"}}) {
        SCOPED_TRACE(prefix);
        // Offset 21 is the length of the declaration <?xml version="1.0"?>, where the document
        // type begins.
        EXPECT_EQ(BalanceSheetRequest(prefix).substr(21, doctype.size()), doctype);
        EXPECT_EQ(ProfitAndLossRequest(prefix, {2002, 4, 1}, {2003, 3, 31}).substr(21, doctype.size()), doctype);
    }
}

TEST(LedgrinRequests, ProfitAndLossRequestNamesItsPeriodByMonth) {
    // Dates are written year-month-day with zero padding, and the columns are asked for by month.
    EXPECT_EQ(ProfitAndLossRequest("", {2002, 4, 1}, {2003, 3, 31}),
              "<?xml version=\"1.0\"?><!DOCTYPE LedgrinXML PUBLIC \"-//VORNELL//DTD LedgrinXML LedgrinD 2.0//EN\" >"
              "<LedgrinXML><LedgrinXMLMsgsRq onError=\"continueOnError\"><GeneralSummaryReportQueryRq>"
              "<GeneralSummaryReportType>ProfitAndLossStandard</GeneralSummaryReportType><ReportPeriod>"
              "<FromReportDate>2002-04-01</FromReportDate><ToReportDate>2003-03-31</ToReportDate></ReportPeriod>"
              "<SummarizeColumnsBy>Month</SummarizeColumnsBy></GeneralSummaryReportQueryRq></LedgrinXMLMsgsRq>"
              "</LedgrinXML>");
}

TEST(LedgrinRequests, FormAKeepsItsBlanksAndQuotes) {
    // This form has a blank before ?>, single quotes in the document type and blanks around = in
    // attributes; all are compared literally.
    const std::string head =
        "<?xml version=\"1.0\" ?><!DOCTYPE LedgrinXML PUBLIC '-//VORNELL//DTD LedgrinXML LedgrinD ";
    const std::string company = CompanyRequest("UK");
    EXPECT_EQ(company.substr(0, head.size()), head);
    // Eleven characters: the country's version, the closing quote and the blank before a second
    // quoted literal.
    EXPECT_EQ(company.substr(head.size(), 11), "UK2.0//EN' ");
    const std::string tail =
        "'><LedgrinXML><LedgrinXMLMsgsRq onError = \"stopOnError\"><CompanyQueryRq/>"
        "</LedgrinXMLMsgsRq></LedgrinXML>";
    // The company request stops on the first error, while the account request below continues on
    // error.
    EXPECT_EQ(company.substr(company.size() - tail.size()), tail);

    const std::string accounts = AccountRequest("CA");
    EXPECT_NE(accounts.find("LedgrinD CA2.0//EN' '"), std::string::npos);
    EXPECT_NE(accounts.find("<LedgrinXMLMsgsRq onError = \"continueOnError\"><AccountQueryRq requestID = \"1\" />"
                            "</LedgrinXMLMsgsRq></LedgrinXML>"),
              std::string::npos);
    EXPECT_NE(HostRequest("").find("LedgrinD 2.0//EN' '"), std::string::npos);
    EXPECT_NE(HostRequest("").find("<HostQueryRq requestID = \"1\" />"), std::string::npos);
    // The request is a single line with no line breaks.
    EXPECT_EQ(accounts.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace cindral
