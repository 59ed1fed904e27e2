/*
 * Runs the session and import queries on the local request processor, which reads a company file
 * from disk instead of reaching the package. The fixture gives each test its own temporary folder,
 * writes company files there, and opens sessions whose shared facts and error state the tests
 * inspect. Cases cover missing files, files refused while opening, and files too large for one
 * report. They also cover sums out of range, failures and statuses a file rehearses through its
 * own elements, and a full import of the shipped file. Refused files report
 * kCompanyFileUnreadable, and ReportImportError turns its text into the application's box naming
 * the file and reason.
 */
#include "import/BeginningBalances.h"
#include "import/HistoryImport.h"
#include "import/ImportErrorReport.h"
#include "import/LedgrinQueries.h"
#include "import/LedgrinRequests.h"
#include "import/LocalProcessor.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cindral {
namespace {

// Read by several tests; one test copies it into memory and alters the copy, never the file.
const std::string kShipped = std::string(CINDRAL_TEST_SOURCE_ROOT) + "/data/ledgrin/clearpath-advisory.xml";

struct LocalFile : ::testing::Test {
    LocalFile() {
        // The random seed and the test's name make the folder distinct for each test and run.
        dir = std::filesystem::temp_directory_path() /
              ("cindral-local-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    // Removes the folder along with every file, folder and FIFO a test made in it.
    ~LocalFile() override { std::filesystem::remove_all(dir); }

    // Always writes books.xml, so a second call replaces the first; binary mode keeps the bytes as
    // given.
    std::string Write(const std::string& text) {
        const std::string path = (dir / "books.xml").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Each call opens a new session on the path and returns its error state, while the facts
    // persist across calls.
    ImportErrorState OpenOn(const std::string& path) {
        LedgrinSession session(LocalProcessorFactory(path), facts, clock, "Cindral");
        session.Open();
        return session.Errors();
    }

    std::filesystem::path dir;
    LedgrinFacts facts;
    FixedClock clock{{2026, 1, 15}};
};

TEST_F(LocalFile, AMissingFileIsNotOpen) {
    // A missing file and an empty path both give the number the report shows as asking for a
    // company file to be opened.
    EXPECT_EQ(OpenOn((dir / "missing.xml").string()).Number, 0x80040417);
    EXPECT_EQ(OpenOn("").Number, 0x80040417);
    // Neither opening records a company file name.
    EXPECT_EQ(facts.CompanyFileName, "");
}

// A company file that is there but refused: the message names the file, says it was found but
// cannot be read, and why.
TEST_F(LocalFile, ARefusedFileIsReportedWithTheReason) {
    const std::string crowded = [] {
        std::string attributes;
        // The loop runs up to kMaxXmlAttributes inclusive, so the element has one attribute more
        // than the limit.
        for (std::size_t i = 0; i <= kMaxXmlAttributes; ++i) attributes += " a" + std::to_string(i) + "=\"1\"";
        return "<CompanyFile asOf=\"2003-12-31\">\n<Company" + attributes + "/></CompanyFile>";
    }();
    // The shipped company file with two bytes that are not UTF-8 in an account name on its line 35.
    const std::string misencoded = [] {
        std::ifstream in(kShipped, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        std::string text = read.str();
        const std::size_t at = text.find("Term loan, First Harbor Bank");
        EXPECT_NE(at, std::string::npos);
        // The two bytes go in after the name's first four characters; if the name is absent the
        // text stays as read, and the failed expectation above reports it.
        return at == std::string::npos ? text : text.insert(at + 4, "\xFF\xFE");
    }();
    const struct {
        std::string Content;  // "" for a folder, "fifo" for a FIFO
        std::string Why;
    } cases[] = {
        {"", "not a regular file"},
        {"fifo", "not a regular file"},
        {"<CompanyFile asOf=\"2003-12-31\">" + std::string(kMaxCompanyFileBytes, ' ') + "</CompanyFile>",
         "it is larger than 16 MB"},
        {"<CompanyFile asOf=\"2003-12-31\">\n<Account name=\"A\">", "line 2: Premature end of document"},
        {"<CompanyFile asOf=\"2003-12-31\">\n</Company>", "line 2: Opening and ending tag mismatch"},
        {"<Other asOf=\"2003-12-31\"/>", "line 1: the document is a \"Other\", not a CompanyFile"},
        {"<!DOCTYPE CompanyFile [<!ENTITY a \"aaaa\">]>\n<CompanyFile asOf=\"2003-12-31\"/>",
         "line 1: a document type declaration is not accepted"},
        {"<CompanyFile asOf=\"2003-13-31\"/>", "line 1: the date asOf \"2003-13-31\" is not a date"},
        {"<CompanyFile asOf=\"2003-12-31\">\n\n<Account name=\"A\" balance=\"lots\"/></CompanyFile>",
         "line 3: the balance \"lots\" of the account \"A\" is not an amount"},
        {"<CompanyFile asOf=\"2003-12-31\"><Account name=\"Sales\" type=\"Income\">\n<Month of=\"2003-01\" "
         "amount=\"1,000\"/></Account></CompanyFile>",
         "line 2: the amount \"1,000\" of the account \"Sales\" is not an amount"},
        {crowded, "line 2: an element has more than 64 attributes"},
        // Characters that would show as nothing are named by their codes.
        {std::string("<CompanyFile asOf=\"2003-12-31\">\n<Account name=\"A\"/>") + '\0' + "</CompanyFile>",
         "line 2: Unexpected character U+0000"},
        // Bytes that are not UTF-8 are named where they stand.
        {misencoded, "line 35: Encountered incorrectly encoded content: the bytes 0xFF 0xFE"},
        {"<CompanyFile asOf=\"2003-12-31\">\n<Account name=\"A\" \x1B/></CompanyFile>",
         "line 2: Expected '>' or '/', but got character U+001B"},
        {"<CompanyFile asOf=\"2003-12-31\">\n<Account name=\"A\xC2\x85\" balance=\"1\x7F\"/></CompanyFile>",
         "line 2: the balance \"1<U+007F>\" of the account \"A<U+0085>\" is not an amount"},
    };
    // Each case gets its own numbered path, since a folder or FIFO left at a path could not be
    // replaced by a file.
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = (dir / ("books" + std::to_string(++n) + ".xml")).string();
        if (c.Content.empty()) {
            std::filesystem::create_directory(path);
        } else if (c.Content == "fifo") {
            // The FIFO exists at the path but is not a regular file, so opening must refuse it by
            // its type.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            std::ofstream(path, std::ios::binary) << c.Content;
        }
        const ImportErrorState errors = OpenOn(path);
        // Every refusal gives flag 1 with kCompanyFileUnreadable, whatever the reason.
        EXPECT_EQ(errors.Flags, 1) << c.Why;
        EXPECT_EQ(errors.Number, kCompanyFileUnreadable) << c.Why;
        const ImportErrorMessage message = ReportImportError(errors.Number, errors.Text);
        EXPECT_EQ(message.Title, "Cindral");
        // rfind at position 0 tests only that the message starts with this text; anything after
        // the reason is not compared.
        EXPECT_EQ(message.Text.rfind("The company file \"" + path + "\" was found but cannot be read: " + c.Why, 0), 0u)
            << message.Text;
    }
    // No refused file records its name in the facts.
    EXPECT_EQ(facts.CompanyFileName, "");
}

// Two files of under 200 bytes whose amounts add up beyond any amount (the fuzzing seeds): the
// import stops with a message naming the amounts, the plan's rows unchanged.
TEST_F(LocalFile, SumsBeyondAnyAmountImportNothing) {
    // Seed files from the fuzzing corpus, read in place.
    const std::string corpus = std::string(CINDRAL_TEST_SOURCE_ROOT) + "/fuzz/corpus/import_reader/";
    {
        LedgrinSession session(LocalProcessorFactory(corpus + "sum-beyond-range-balances.xml"), facts, clock,
                               "Cindral");
        session.Open();
        ASSERT_TRUE(session.Opened());
        // A stored name in row 1 shows the failed fetch writes nothing into the table.
        auto table = std::make_unique<AccountRowTable>();
        table->Rows[1].Name = "Stored";
        std::string failure;
        EXPECT_FALSE(FetchBeginningBalances(session, *table, failure));
        // Each balance fits, but 900000000000000 + 900000000000000 = 1800000000000000 does not,
        // and both addends are named in the message.
        EXPECT_EQ(failure,
                  "The balance of the account \"Cash\" (900000000000000 + 900000000000000) is too large for a "
                  "business plan. Nothing was imported.");
        EXPECT_EQ(table->Rows[1].Name.Trimmed(), "Stored");
    }
    {
        LedgrinSession session(LocalProcessorFactory(corpus + "sum-beyond-range-history.xml"), facts, clock, "Cindral");
        session.Open();
        ASSERT_TRUE(session.Opened());
        auto table = std::make_unique<AccountRowTable>();
        // As above, a stored name shows the table is untouched; here the row checked is 101.
        table->Rows[101].Name = "Stored";
        HistoryLists lists;
        std::string failure;
        EXPECT_FALSE(ImportIncomeHistory(session, 1, lists, *table, failure));
        EXPECT_EQ(failure,
                  "The history of the account \"Sales\" holds amounts (900000000000000 + 900000000000000) too large "
                  "for a business plan. Nothing was imported.");
        EXPECT_EQ(table->Rows[101].Name.Trimmed(), "Stored");
    }
}

// Company files under the size cap whose reports would not fit the response the import reads:
// very many accounts, or one account named with very many levels. The session refuses them
// when it opens, naming the file and what is too large, and nothing is imported.
TEST_F(LocalFile, AFileTooLargeForOneReportIsRefusedWhenTheSessionOpens) {
    // The versions attribute lists one edition with no country.
    const std::string head = "<CompanyFile asOf=\"2003-12-31\" versions=\"2.0\"><Company/>\n";
    const std::string manyAccounts = [&head] {
        std::string text = head;
        // 130000 small accounts keep the file under the byte cap yet make one report too large.
        for (int i = 0; i < 130000; ++i) {
            text += "<Account name=\"Income " + std::to_string(i) +
                    "\" type=\"Income\"><Month of=\"2003-12\" amount=\"1.00\"/></Account>\n";
        }
        return text + "</CompanyFile>";
    }();
    const std::string deepName = [&head] {
        std::string name = "a";
        // 100000 levels joined by colons make a single name whose report would be too large.
        for (int i = 1; i < 100000; ++i) name += ":a";
        return head + "<Account name=\"" + name + "\" type=\"Income\"><Month of=\"2003-12\" amount=\"1.00\"/>" +
               "</Account>\n</CompanyFile>";
    }();
    const struct {
        // A reference member, so the large strings are not copied into the case table.
        const std::string& Content;
        std::string Why;
    } cases[] = {
        {manyAccounts, "it holds too many accounts for one report"},
        {deepName, "it holds an account name of too many levels for one report"},
    };
    for (const auto& c : cases) {
        // Proves these files pass the byte cap and are refused for report size instead.
        ASSERT_LT(c.Content.size(), kMaxCompanyFileBytes);
        const std::string path = Write(c.Content);
        const ImportErrorState errors = OpenOn(path);
        EXPECT_EQ(errors.Number, kCompanyFileUnreadable) << c.Why;
        const ImportErrorMessage message = ReportImportError(errors.Number, errors.Text);
        EXPECT_EQ(message.Title, "Cindral");
        // Compared in full, including the closing period.
        EXPECT_EQ(message.Text, "The company file \"" + path + "\" was found but cannot be read: " + c.Why + ".");
    }
}

TEST_F(LocalFile, RehearsedFailuresAndStatusesReachTheSession) {
    // Besides company data, the file rehearses failures: ErrorStatus makes the company query
    // answer with an error status, and Fail makes ProcessRequest on the account query fail with
    // the given number and description.
    const std::string path = Write(
        "<CompanyFile asOf=\"2003-12-31\" versions=\"2.0 UK2.0\"><Company><CompanyName>X</CompanyName></Company>"
        "<ErrorStatus request=\"CompanyQueryRq\" code=\"3120\" message=\"Not allowed\"/>"
        "<Fail call=\"ProcessRequest\" request=\"AccountQueryRq\" number=\"0x8004041A\" "
        "description=\"Busy\"/></CompanyFile>");
    LedgrinSession session(LocalProcessorFactory(path), facts, clock, "Cindral");
    session.Open();
    ASSERT_TRUE(session.Opened());
    // UK is the first country named in the versions 2.0 UK2.0.
    EXPECT_EQ(facts.CountryCode, "UK");
    // The file names no product, so the default edition name is taken.
    EXPECT_EQ(facts.ProductName, "Ledgrin Premier Edition 2003");
    // The file's 2003 balance sheet date differs from the clock's 2026 date.
    EXPECT_TRUE(facts.BalanceDateDiffers);
    CompanyInfo info;
    std::vector<LedgrinStatus> shown;
    // The error status reaches the callback once, the query returns false, and the session records
    // 70.
    EXPECT_FALSE(QueryCompanyInfo(session, info, [&shown](const LedgrinStatus& s) { shown.push_back(s); }));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Message, "Not allowed");
    EXPECT_EQ(session.Errors().Flags, 70);
    // Cleared so the next check sees only the account query's failure.
    session.Errors().Clear();
    std::vector<LedgrinAccount> accounts;
    EXPECT_FALSE(QueryAccounts(session, accounts));
    EXPECT_EQ(session.Errors().Number, 0x8004041A);
}

// A report asked for again is the same report, however often and between whatever requests:
// the processor keeps the last one it wrote until it is asked again.
TEST_F(LocalFile, AReportAskedForAgainIsTheSameReport) {
    // Driven directly, without a session, so each response can be compared as text.
    LocalRequestProcessor processor(kShipped);
    processor.OpenConnection("", "Cindral");
    // The ticket from BeginSession is passed to every request and to EndSession.
    const std::string ticket = processor.BeginSession("", 2);
    const std::string balance = processor.ProcessRequest(ticket, BalanceSheetRequest(""));
    const std::string profit = processor.ProcessRequest(ticket, ProfitAndLossRequest("", {2025, 1, 1}, {2025, 12, 31}));
    ASSERT_NE(balance.find("Balance Sheet"), std::string::npos);
    // The report title holds an ampersand, written escaped in the response.
    ASSERT_NE(profit.find("Profit &amp; Loss"), std::string::npos);
    // Other requests and repeats come between the balance sheet requests; each balance sheet
    // answer must equal the first.
    for (const std::string& request : {HostRequest(""), BalanceSheetRequest(""), BalanceSheetRequest(""),
                                       AccountRequest(""), BalanceSheetRequest("")}) {
        const std::string response = processor.ProcessRequest(ticket, request);
        if (request == BalanceSheetRequest("")) {
            EXPECT_EQ(response, balance);
        }
    }
    // Asked twice more after all the other requests, the profit and loss report is unchanged.
    EXPECT_EQ(processor.ProcessRequest(ticket, ProfitAndLossRequest("", {2025, 1, 1}, {2025, 12, 31})), profit);
    EXPECT_EQ(processor.ProcessRequest(ticket, ProfitAndLossRequest("", {2025, 1, 1}, {2025, 12, 31})), profit);
    processor.EndSession(ticket);
    processor.CloseConnection();
}

TEST_F(LocalFile, TheShippedFileImportsItsCompanyAndBalances) {
    LedgrinSession session(LocalProcessorFactory(kShipped), facts, clock, "Cindral");
    session.Open();
    ASSERT_TRUE(session.Opened()) << session.Errors().Number;
    EXPECT_EQ(facts.ProductName, "Ledgrin Pro 2025");
    EXPECT_EQ(facts.BalanceSheetDate.Year, 2025);
    EXPECT_EQ(facts.BalanceSheetDate.Day, 31);
    EXPECT_EQ(std::filesystem::path(facts.CompanyFileName).filename(), "clearpath-advisory.xml");

    CompanyInfo info;
    // An empty callback is passed, since no status is expected.
    ASSERT_TRUE(QueryCompanyInfo(session, info, {}));
    EXPECT_EQ(info.Name, "Clearpath Advisory Group, Inc.");
    // Address lines are joined by carriage return and line feed.
    EXPECT_EQ(info.Address, "Renee Caldwell, President\r\n900 Commerce Street, Suite 1210\r\nLakeport IL 60000");

    auto table = std::make_unique<AccountRowTable>();
    std::string failure;
    ASSERT_TRUE(FetchBeginningBalances(session, *table, failure)) << failure;
    EXPECT_EQ(table->Rows[1].Name.Trimmed(), "Operating checking");
    EXPECT_EQ(table->Rows[1].Amount[1], 48500);
    EXPECT_EQ(table->Rows[2].Name.Trimmed(), "Reserve savings");
    EXPECT_EQ(table->Rows[12].Name.Trimmed(), "Term loan, First Harbor Bank");
    EXPECT_EQ(table->Rows[13].AccountType, 0);  // the equity account gives no row

    std::vector<HistoryRow> history;
    // One year of monthly profit and loss read from the shipped file.
    ASSERT_TRUE(QueryProfitAndLoss(session, {2025, 1, 1}, {2025, 12, 31}, history));
    ASSERT_GT(history.size(), 5u);
    EXPECT_EQ(history[0].Name, "Consulting fees");
    // A sub-account follows its parent and is named by the colon path from that parent.
    EXPECT_EQ(history[1].Name, "Consulting fees:Strategy engagements");
    EXPECT_GT(history[1].Total, Currency());
    session.Close();
    // Opened still reports the successful opening after Close.
    EXPECT_TRUE(session.Opened());
}

}  // namespace
}  // namespace cindral
