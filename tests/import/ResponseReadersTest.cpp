/*
 * Feeds the response readers hand-built XML answers wrapped in one envelope, with status
 * attributes for success, a warning and an error. An error status makes a reader return false
 * without setting a flag. A response that cannot be loaded sets that reader's own bit in the
 * ImportErrorState it is given and leaves the output as passed. Bits accumulate across calls on
 * the same state, so later checks see the combined value.
 */
#include "import/ResponseReaders.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

std::string Wrap(const std::string& body) {
    return "<?xml version=\"1.0\" ?><LedgrinXML><LedgrinXMLMsgsRs>" + body + "</LedgrinXMLMsgsRs></LedgrinXML>";
}

// A summary report whose column 2 carries a title. The balance sheet date reader takes its date
// from that title.
std::string Report(const std::string& status, const std::string& rows) {
    return Wrap("<GeneralSummaryReportQueryRs " + status +
                "><ReportRet><ColDesc colID=\"1\"/>"
                "<ColDesc colID=\"2\"><ColTitle titleRow=\"1\" value=\"Dec 31, 03\"/></ColDesc>"
                "<ReportData>" +
                rows + "</ReportData></ReportRet></GeneralSummaryReportQueryRs>");
}

// Readers succeed on a zero code whatever the severity, and also on a non-zero Warning. A non-zero
// Error fails.
const std::string kOk = "statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\"";
const std::string kWarning = "statusCode=\"530\" statusSeverity=\"Warning\" statusMessage=\"Careful\"";
const std::string kError = "statusCode=\"3120\" statusSeverity=\"Error\" statusMessage=\"No permission\"";

// The first data row's name has a numbered prefix that the reader strips. Its column 1 is ignored
// and column 2 holds the amount. The text row is skipped, and the second data row's name has no
// prefix.
const std::string kBalanceRows =
    "<DataRow><RowData value=\"1000 \xC2\xB7 Checking\"/><ColData colID=\"1\" value=\"x\"/><ColData colID=\"2\" "
    "value=\"1200.50\"/></DataRow>"
    "<TextRow><RowData value=\"Ignored\"/><ColData colID=\"2\" value=\"7\"/></TextRow>"
    "<DataRow><RowData value=\"Checking:Payroll\"/><ColData colID=\"2\" value=\"300\"/></DataRow>";

TEST(ResponseReaders, BalanceSheetRowsTakeColumnTwoWithTheCleanedName) {
    std::vector<BalanceRow> rows;
    ImportErrorState errors;
    // A warning status still reads the rows and sets no flag.
    ASSERT_TRUE(ParseBalanceSheet(Report(kWarning, kBalanceRows), rows, errors));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "Checking");
    EXPECT_EQ(rows[0].Amount.ToString(), "1200.5000");
    EXPECT_EQ(rows[1].Name, "Checking:Payroll");
    EXPECT_EQ(errors.Flags, 0);
}

TEST(ResponseReaders, ResponsesThatDoNotLoadSetTheirFlagAndKeepTheList) {
    const std::string good = Report(kOk, kBalanceRows);
    // Inputs that fail to load: an empty text, one cut in half, a DOCTYPE declaring an entity, a
    // DOCTYPE naming an external file, and a reference to an undeclared entity.
    for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2),
                                   "<?xml version=\"1.0\"?><!DOCTYPE LedgrinXML [<!ENTITY x \"boom\">]>" +
                                       good.substr(good.find("<LedgrinXML>")),
                                   "<?xml version=\"1.0\"?><!DOCTYPE LedgrinXML SYSTEM \"file:///etc/passwd\">" +
                                       good.substr(good.find("<LedgrinXML>")),
                                   Report(kOk, "<DataRow><RowData value=\"&x;\"/></DataRow>")}) {
        // rows starts with one entry so the test can see that a failed load leaves the list as
        // passed.
        std::vector<BalanceRow> rows(1);
        rows[0].Name = "kept";
        ImportErrorState errors;
        EXPECT_FALSE(ParseBalanceSheet(bad, rows, errors));
        EXPECT_EQ(errors.Flags, 64);
        EXPECT_EQ(errors.Number, 0);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Name, "kept");

        // errors is not reset, so each reader ORs its bit onto the earlier ones: the accounts
        // reader adds 4 and the company reader adds 8.
        std::vector<LedgrinAccount> accounts;
        EXPECT_FALSE(ParseAccounts(bad, accounts, errors));
        EXPECT_EQ(errors.Flags, 64 | 4);
        CompanyInfo info;
        info.Name = "as passed";
        EXPECT_FALSE(ParseCompanyInfo(bad, info, errors, {}));
        EXPECT_EQ(errors.Flags, 64 | 4 | 8);
        EXPECT_EQ(info.Name, "as passed");
        // The host name reader takes no error state and returns an empty name.
        EXPECT_EQ(ReadHostProductName(bad), "");
    }
}

TEST(ResponseReaders, AnErrorStatusEndsTheReportWithItsOneKeptEntry) {
    std::vector<BalanceRow> rows(3);
    rows[0].Name = "first";
    ImportErrorState errors;
    // An Error status returns false without a flag and stops before the row list is resized.
    EXPECT_FALSE(ParseBalanceSheet(Report(kError, kBalanceRows), rows, errors));
    EXPECT_EQ(errors.Flags, 0);
    ASSERT_EQ(rows.size(), 3u);  // ended before the list was cut

    std::vector<HistoryRow> history(1);
    // An OK report with no data rows succeeds and leaves the single history row with a zero total.
    EXPECT_TRUE(ParseProfitAndLoss(Report(kOk, ""), {2003, 1, 1}, {2003, 12, 31}, history, errors));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Total, Currency());
}

TEST(ResponseReaders, AMissingAttributeIsAFailureOfTheReader) {
    std::vector<BalanceRow> rows;
    ImportErrorState errors;
    // A RowData without its value attribute fails the reader in the same way as an unloadable
    // response.
    EXPECT_FALSE(ParseBalanceSheet(Report(kOk, "<DataRow><RowData/><ColData colID=\"2\" value=\"1\"/></DataRow>"), rows,
                                   errors));
    EXPECT_EQ(errors.Flags, 64);
    // A status with only a code, and no severity or message, also fails.
    EXPECT_FALSE(ParseBalanceSheet(Report("statusCode=\"0\"", kBalanceRows), rows, errors));
}

TEST(ResponseReaders, ProfitAndLossReadsTwelveMonthsAndFillsTheFuture) {
    // The name has a numbered prefix on both parts of its path, and the row has 14 columns, each
    // worth 10 times its column number.
    std::string row = "<DataRow><RowData value=\"4000 \xC2\xB7 Sales:4010 \xC2\xB7 Retail\"/>";
    for (int c = 1; c <= 14; ++c)
        row += "<ColData colID=\"" + std::to_string(c) + "\" value=\"" + std::to_string(c * 10) + "\"/>";
    row += "</DataRow>";
    std::vector<HistoryRow> rows(1);
    ImportErrorState errors;
    // Month[0] takes column 2's 20 and Month[10] column 12's 120. With the period ending on the
    // 15th, Month[11] holds February's 120, not column 13's 130.
    ASSERT_TRUE(ParseProfitAndLoss(Report(kOk, row), {2002, 4, 1}, {2003, 3, 15}, rows, errors));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "Sales:Retail");
    EXPECT_EQ(rows[0].Month[0], Currency::FromWhole(20));
    EXPECT_EQ(rows[0].Month[10], Currency::FromWhole(120));
    EXPECT_EQ(rows[0].Month[11], Currency::FromWhole(120));  // March 2003 repeats February
    // The total is the sum of the twelve months held: 770 + 120 = 890.
    EXPECT_EQ(rows[0].Total, Currency::FromWhole(20 + 30 + 40 + 50 + 60 + 70 + 80 + 90 + 100 + 110 + 120 + 120));

    // A first data row without column 2 has no row to write to.
    EXPECT_FALSE(
        ParseProfitAndLoss(Report(kOk, "<DataRow><RowData value=\"A\"/><ColData colID=\"3\" value=\"1\"/></DataRow>"),
                           {2002, 4, 1}, {2003, 3, 15}, rows, errors));
    // A data row missing column 2 makes the profit-and-loss reader set bit 2.
    EXPECT_EQ(errors.Flags, 2);
}

TEST(ResponseReaders, BalanceSheetDateComesFromTheSecondColumnTitle) {
    ImportErrorState errors;
    CalendarDate date{1999, 1, 1};
    bool differs = false;
    // Report's title is read as the last day of 2003. The second argument is the expected date,
    // and differs is set when the two disagree.
    ReadBalanceSheetDate(Report(kOk, ""), {2003, 12, 31}, date, differs, errors);
    EXPECT_EQ(date.Year, 2003);
    EXPECT_EQ(date.Month, 12);
    EXPECT_EQ(date.Day, 31);
    EXPECT_FALSE(differs);
    ReadBalanceSheetDate(Report(kOk, ""), {2004, 1, 2}, date, differs, errors);
    EXPECT_TRUE(differs);
    EXPECT_EQ(errors.Flags, 0);

    date = {1999, 1, 1};
    // An unloadable response sets 64 and leaves date untouched.
    ReadBalanceSheetDate("<broken", {2004, 1, 2}, date, differs, errors);
    EXPECT_EQ(errors.Flags, 64);
    EXPECT_EQ(date.Year, 1999);
}

TEST(ResponseReaders, BalanceSheetDateReadsOnlyTheHeadOfTheReport) {
    // The rows are left to the balance import: a date read stops where they begin, and a
    // response broken there or before still counts as unreadable.
    const std::string whole = Report(kOk, kBalanceRows);
    // Cut a few characters into the first data row, so the head with both column descriptions is
    // whole.
    const std::string rowsCut = whole.substr(0, whole.find("<DataRow") + 12);
    // Cut inside the second column description, before its title.
    const std::string headCut = whole.substr(0, whole.find("<ColDesc colID=\"2\"") + 12);
    struct Case {
        const std::string& response;
        int flags;
        int year;
    };
    // The first cut still yields the date with no flag. The second, broken before the title, sets
    // 64 and keeps 1999.
    for (const Case& c : {Case{rowsCut, 0, 2003}, Case{headCut, 64, 1999}}) {
        ImportErrorState errors;
        CalendarDate date{1999, 1, 1};
        bool differs = false;
        ReadBalanceSheetDate(c.response, {2003, 12, 31}, date, differs, errors);
        EXPECT_EQ(errors.Flags, c.flags);
        EXPECT_EQ(date.Year, c.year);
        EXPECT_FALSE(differs);
    }
    std::vector<BalanceRow> rows;
    ImportErrorState errors;
    // The same cut that the date reader accepts fails the balance reader, which needs the rows.
    EXPECT_FALSE(ParseBalanceSheet(rowsCut, rows, errors));
    EXPECT_EQ(errors.Flags, 64);
}

TEST(ResponseReaders, AccountsAreReadWholeAndTyped) {
    // The first account has every field. The second's name carries an ampersand escaped twice,
    // which the reader decodes down to one.
    const std::string response =
        Wrap("<AccountQueryRs " + kOk +
             "><AccountRet><ListID>1</ListID><FullName>A very long account name of thirty-five</FullName>"
             "<IsActive>true</IsActive><AccountType>OtherCurrentAsset</AccountType><TotalBalance>-12.5</TotalBalance>"
             "<Sublevel>1</Sublevel><AccountNumber>1300</AccountNumber></AccountRet>"
             "<AccountRet><FullName>R&amp;amp;D</FullName><IsActive>false</IsActive></AccountRet></AccountQueryRs>");
    std::vector<LedgrinAccount> accounts;
    ImportErrorState errors;
    ASSERT_TRUE(ParseAccounts(response, accounts, errors));
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].FullName, "A very long account name of thirty-five");
    // The type name is read into its numeric code, which for OtherCurrentAsset is 4.
    EXPECT_EQ(accounts[0].AccountType, 4);
    EXPECT_EQ(accounts[0].TotalBalance.ToString(), "-12.5000");
    EXPECT_TRUE(accounts[0].IsActive);
    EXPECT_EQ(accounts[0].Sublevel, 1);
    EXPECT_EQ(accounts[1].FullName, "R&D");
    EXPECT_FALSE(accounts[1].IsActive);

    const std::string broken =
        Wrap("<AccountQueryRs " + kOk + "><AccountRet><IsActive>maybe</IsActive></AccountRet></AccountQueryRs>");
    // An IsActive that is neither true nor false fails the account reader and sets its bit 4.
    EXPECT_FALSE(ParseAccounts(broken, accounts, errors));
    EXPECT_EQ(errors.Flags, 4);
}

std::string CompanyResponse(const std::string& status, const std::string& fields) {
    return Wrap("<CompanyQueryRs " + status + "><CompanyRet>" + fields + "</CompanyRet></CompanyQueryRs>");
}

TEST(ResponseReaders, CompanyAddressJoinsItsLinesAndAppendsStateAndPostalCode) {
    struct Case {
        std::string address;
        std::string expected;
    };
    // Empty lines are dropped and lines are joined with CR LF. State and PostalCode follow City on
    // the same line, separated by spaces. A Country after PostalCode does not appear, while one
    // before Addr1 is kept as its own line in document order.
    for (const Case& c : {Case{"<Addr1>1 Main St</Addr1><Addr2></Addr2><City>Springfield</City><State>IL</State>"
                               "<PostalCode>62701</PostalCode><Country>US</Country>",
                               "1 Main St\r\nSpringfield IL 62701"},
                          Case{"<State>IL</State><PostalCode>62701</PostalCode>", "IL 62701"},
                          Case{"<Country>UK</Country><Addr1>x</Addr1>", "UK\r\nx"}}) {
        CompanyInfo info;
        ImportErrorState errors;
        ASSERT_TRUE(ParseCompanyInfo(CompanyResponse(kOk, "<Address>" + c.address + "</Address>"), info, errors, {}));
        EXPECT_EQ(info.Address, c.expected);
    }
}

TEST(ResponseReaders, CompanyStatusesAreShownAndAnErrorKeepsTheOutputs) {
    std::vector<LedgrinStatus> shown;
    const auto show = [&shown](const LedgrinStatus& status) { shown.push_back(status); };
    // The company name carries a doubly escaped ampersand. The only address given is a
    // LegalAddress, which the reader does not take as the company address.
    const std::string fields =
        "<CompanyName>Smith &amp;amp; "
        "Sons</CompanyName><Phone>555</Phone><LegalAddress><Addr1>no</Addr1></LegalAddress>";
    CompanyInfo info;
    ImportErrorState errors;
    // A zero code with Error severity counts as success and is not passed to show.
    EXPECT_TRUE(ParseCompanyInfo(
        CompanyResponse("statusCode=\"0\" statusSeverity=\"Error\" statusMessage=\"m\"", fields), info, errors, show));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(info.Name, "Smith & Sons");
    EXPECT_EQ(info.Address, "");

    info = CompanyInfo();
    // A warning is passed to show once, and the fields are still read.
    EXPECT_TRUE(ParseCompanyInfo(CompanyResponse(kWarning, fields), info, errors, show));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Severity, "Warning");
    EXPECT_EQ(shown[0].Message, "Careful");
    EXPECT_EQ(info.Name, "Smith & Sons");

    info = CompanyInfo();
    // A non-zero Error is shown too, and the reader returns false with no flag and the name left
    // unread.
    EXPECT_FALSE(ParseCompanyInfo(CompanyResponse(kError, fields), info, errors, show));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Severity, "Error");
    EXPECT_EQ(info.Name, "");
    EXPECT_EQ(errors.Flags, 0);

    info.Name = "kept";
    // A response with no CompanyRet succeeds and leaves info as passed.
    EXPECT_TRUE(ParseCompanyInfo(Wrap("<CompanyQueryRs " + kOk + "/>"), info, errors, show));
    EXPECT_EQ(info.Name, "kept");
}

TEST(ResponseReaders, HostProductNameIsTheLastOneRead) {
    // With two ProductName elements the later one wins, decoded down to a single ampersand.
    EXPECT_EQ(ReadHostProductName(Wrap("<HostQueryRs " + kOk +
                                       "><HostRet><ProductName>Ledgrin Pro</ProductName>"
                                       "<ProductName>Ledgrin &amp;amp; Co</ProductName></HostRet></HostQueryRs>")),
              "Ledgrin & Co");
    // An Error status gives an empty name, and so does a response with no HostRet.
    EXPECT_EQ(ReadHostProductName(
                  Wrap("<HostQueryRs " + kError + "><HostRet><ProductName>x</ProductName></HostRet></HostQueryRs>")),
              "");
    EXPECT_EQ(ReadHostProductName(Wrap("<HostQueryRs " + kOk + "/>")), "");
}

}  // namespace
}  // namespace cindral
