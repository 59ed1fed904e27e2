/*
 * Exercises the session that opens the package through a processor factory, learns the company
 * file, country, balance sheet date and product into shared facts, and then sends requests. A
 * scripted processor answers each request text from a map and records every call, so tests can
 * check the call order and which failure stops the opening. Failures are read back through
 * Errors(), whose Flags and Number the tests compare after each step.
 */
#include "import/ImportErrorReport.h"
#include "import/LedgrinRequests.h"
#include "import/LedgrinSession.h"

#include "ScriptedProcessor.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

using testing::ProcessorScript;
using testing::ScriptedFactory;

// The second column's title is the clock's date, so the balance sheet date matches and
// BalanceDateDiffers stays false.
const std::string kBalanceSheet =
    "<LedgrinXML><LedgrinXMLMsgsRs><GeneralSummaryReportQueryRs statusCode=\"0\" statusSeverity=\"Info\" "
    "statusMessage=\"OK\"><ReportRet><ColDesc colID=\"1\"/><ColDesc colID=\"2\"><ColTitle titleRow=\"1\" "
    "value=\"Dec 31, 03\"/></ColDesc></ReportRet></GeneralSummaryReportQueryRs></LedgrinXMLMsgsRs></LedgrinXML>";

// Wraps the given text in a successful host response, so tests vary only the product element.
std::string Host(const std::string& product) {
    return "<LedgrinXML><LedgrinXMLMsgsRs><HostQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"OK\">"
           "<HostRet>" +
           product + "</HostRet></HostQueryRs></LedgrinXMLMsgsRs></LedgrinXML>";
}

struct Session : ::testing::Test {
    Session() {
        // Answers are scripted for every prefix, because the country chosen while opening changes
        // the request text.
        for (const char* prefix : {"", "UK", "CA"}) {
            script.Responses[BalanceSheetRequest(prefix)] = kBalanceSheet;
            script.Responses[HostRequest(prefix)] = Host("<ProductName>Ledgrin Pro 2003</ProductName>");
        }
    }
    // Sessions share the fixture's facts, so what one opening learns is seen by the next.
    LedgrinSession Make() { return LedgrinSession(ScriptedFactory(script), facts, clock, "Cindral"); }

    ProcessorScript script;
    LedgrinFacts facts;
    FixedClock clock{{2003, 12, 31}};
};

TEST_F(Session, OpeningLearnsTheCompanyFileTheDateAndTheProduct) {
    LedgrinSession session = Make();
    session.Open();
    ASSERT_TRUE(session.Opened());
    EXPECT_EQ(facts.CompanyFileName, "/books/Clearpath.xml");
    EXPECT_EQ(facts.ProductName, "Ledgrin Pro 2003");
    EXPECT_EQ(facts.BalanceSheetDate.Year, 2003);
    EXPECT_FALSE(facts.BalanceDateDiffers);
    session.Close();
    // Opening reads the company file name and supported versions, then sends the balance sheet and
    // host requests in that order; Close ends the session and then the connection.
    EXPECT_EQ(script.Calls,
              (std::vector<std::string>{"create", "OpenConnection", "BeginSession", "GetCurrentCompanyFileName",
                                        "SupportedVersions", "ProcessRequest", "ProcessRequest", "EndSession",
                                        "CloseConnection"}));
    EXPECT_EQ(script.Requests.front(), BalanceSheetRequest(""));
    EXPECT_EQ(script.Requests.back(), HostRequest(""));
}

TEST_F(Session, TheFirstVersionNamingACountryWins) {
    struct Case {
        std::vector<std::string> versions;
        std::string before;
        std::string expected;
    };
    // The first version carrying a country wins, matched without case; with none, the country
    // already in the facts is kept.
    for (const Case& c : {Case{{"2.0", "UK2.0", "CA2.0"}, "", "UK"}, Case{{"ca3.0"}, "", "CA"},
                          Case{{"2.0"}, "UK", "UK"}, Case{{}, "CA", "CA"}}) {
        script.Versions = c.versions;
        facts.CountryCode = c.before;
        LedgrinSession session = Make();
        session.Open();
        EXPECT_EQ(facts.CountryCode, c.expected);
        EXPECT_EQ(script.Requests.back(), HostRequest(c.expected));  // the requests follow the country
    }
    // A failed version query leaves the session open but the country empty, though the last case
    // had set CA.
    script.CallFailures.emplace("SupportedVersions", ProcessorError(0x80040400, "no"));
    LedgrinSession session = Make();
    session.Open();
    EXPECT_EQ(facts.CountryCode, "");
    EXPECT_TRUE(session.Opened());
}

TEST_F(Session, WithoutAProductNameTheDefaultEditionIsTaken) {
    // An empty host answer, text that is not XML and an empty product element all fall back to the
    // default edition name.
    for (const std::string& host : {Host(""), std::string("not xml"), Host("<ProductName></ProductName>")}) {
        script.Responses[HostRequest("")] = host;
        LedgrinSession session = Make();
        session.Open();
        EXPECT_EQ(facts.ProductName, "Ledgrin Premier Edition 2003");
    }
}

TEST_F(Session, AnErrorResponseSetsExactly70AndIsStillReturned) {
    LedgrinSession session = Make();
    session.Open();
    // Starting from 1 | 64 = 65 shows the flags are replaced, not combined: 65 | 70 would give 71.
    session.Errors().Flags = 1 | 64;
    const std::string error = "<X STATUSSEVERITY=\"ERROR\"/>";
    script.Responses["q"] = error;
    // The error response is still handed back to the caller unchanged.
    EXPECT_EQ(session.Send("q"), error);
    EXPECT_EQ(session.Errors().Flags, 70);
    EXPECT_EQ(session.Errors().Number, 70);

    session.Errors().Clear();
    script.Responses["q"] = "<X statusSeverity=\"eRRor\"/>";  // in any case
    session.Send("q");
    EXPECT_EQ(session.Errors().Flags, 70);

    session.Errors().Clear();
    script.Responses["q"] = "<X statusSeverity = \"Error\"/>";  // blanks around "=": not recognised
    session.Send("q");
    EXPECT_EQ(session.Errors().Flags, 0);
}

TEST_F(Session, AFailedStepEndsTheOpeningWithItsNumberAndDescription) {
    // A failed step copies the processor's number and description and stops the opening there.
    script.CallFailures.emplace("BeginSession", ProcessorError(kLedgrinCompanyNotOpen, "Not open"));
    LedgrinSession session = Make();
    session.Open();
    EXPECT_EQ(session.Errors().Flags, 1);
    EXPECT_EQ(session.Errors().Number, 0x80040416);
    EXPECT_EQ(session.Errors().Text, "Not open");
    EXPECT_EQ(facts.CompanyFileName, "");
    // No call follows the failed BeginSession.
    EXPECT_EQ(script.Calls.back(), "BeginSession");

    script.CallFailures.clear();
    script.CallFailures.emplace("GetCurrentCompanyFileName", ProcessorError(0x8004041A, "Refused"));
    session.Open();  // each opening starts from a clear error state
    // 32, not 33, because the 1 left by the previous opening was cleared.
    EXPECT_EQ(session.Errors().Flags, 32);
    // For this number the report shows the processor's own description.
    EXPECT_EQ(ReportImportError(session.Errors().Number, session.Errors().Text).Text, "Refused");
}

TEST_F(Session, CloseAfterAFailedCreateSetsFlag32) {
    // When the processor cannot be created, the error recorded is kLedgrinNotRunning.
    script.FailCreate = true;
    LedgrinSession session = Make();
    session.Open();
    EXPECT_EQ(session.Errors().Flags, 32);
    EXPECT_EQ(session.Errors().Number, kLedgrinNotRunning);
    session.Close();
    // Close keeps the earlier failure, and Send with no processor returns an empty string.
    EXPECT_EQ(session.Errors().Flags, 32);
    EXPECT_EQ(session.Send("x"), "");
}

TEST_F(Session, AnUnreadableBalanceSheetSetsFlag64WithNumber0) {
    // Unreadable balance sheet XML gives flag 64 with number 0, and the date already in the facts
    // is kept.
    script.Responses[BalanceSheetRequest("")] = "<oops";
    facts.BalanceSheetDate = {2001, 2, 3};
    LedgrinSession session = Make();
    session.Open();
    EXPECT_EQ(session.Errors().Flags, 64);
    EXPECT_EQ(session.Errors().Number, 0);
    EXPECT_EQ(facts.BalanceSheetDate.Year, 2001);
}

TEST_F(Session, TheProbeNeedsOnlyACreatedAndConnectedProcessor) {
    // A failed CloseConnection does not count against the probe; only creating and connecting do.
    script.CallFailures.emplace("CloseConnection", ProcessorError(1, "x"));
    EXPECT_TRUE(ProbeLedgrinAvailable(ScriptedFactory(script), "Cindral"));
    script.CallFailures.emplace("OpenConnection", ProcessorError(1, "x"));
    EXPECT_FALSE(ProbeLedgrinAvailable(ScriptedFactory(script), "Cindral"));
    script.FailCreate = true;
    EXPECT_FALSE(ProbeLedgrinAvailable(ScriptedFactory(script), "Cindral"));
    // An empty factory means the package is not available.
    EXPECT_FALSE(ProbeLedgrinAvailable({}, "Cindral"));
}

TEST(ImportErrorReport, TheBoxIsChosenByTheHexadecimalNumber) {
    struct Case {
        std::int64_t number;
        std::string title;
        std::string textStart;
    };
    // Known numbers choose a dedicated box; any other gets Warning with the number in decimal,
    // 0x8004ABCD being 2147789773.
    for (const Case& c :
         {Case{0x80040416, "Please Launch Ledgrin", "You must have your Ledgrin company file open"},
          Case{0x8004041A, "Warning", "The package's own words"},
          Case{0x80040417, "Please open a Ledgrin company file.", "Ledgrin must be running"},
          Case{70, "Warning", "You need Sensitive Accounting Activities permission to perform this action.\r\rAsk"},
          Case{0x8004ABCD, "Warning", "Error 2147789773"}}) {
        const ImportErrorMessage message = ReportImportError(c.number, "The package's own words");
        EXPECT_EQ(message.Title, c.title);
        EXPECT_EQ(message.Text.substr(0, c.textStart.size()), c.textStart);
    }
    const ImportErrorMessage other = ReportImportError(0x8004ABCD, "Detail");
    // The text ends with the description and then the number in upper-case hexadecimal without a
    // prefix, each after a carriage return.
    EXPECT_EQ(other.Text.substr(other.Text.size() - 16), "\rDetail\r8004ABCD");
    // 70 is 0x46, written without prefix.
    EXPECT_EQ(ImportErrorHex(70), "46");
}

}  // namespace
}  // namespace cindral
