#include "import/BeginningBalances.h"
#include "import/LedgrinQueries.h"
#include "import/LocalProcessor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace cindral {
namespace {

const std::string kShipped = std::string(CINDRAL_TEST_SOURCE_ROOT) + "/data/ledgrin/clearpath-advisory.xml";

struct LocalFile : ::testing::Test {
    LocalFile() {
        dir = std::filesystem::temp_directory_path() /
              ("cindral-local-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~LocalFile() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& text) {
        const std::string path = (dir / "books.xml").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    ImportErrorState OpenOn(const std::string& path) {
        LedgrinSession session(LocalProcessorFactory(path), facts, clock, "Cindral");
        session.Open();
        return session.Errors();
    }

    std::filesystem::path dir;
    LedgrinFacts facts;
    FixedClock clock{{2026, 1, 15}};
};

TEST_F(LocalFile, OpeningFailsWithTheNumbersOfAGoneAndAnUnreadableFile) {
    EXPECT_EQ(OpenOn((dir / "missing.xml").string()).Number, 0x80040417);
    EXPECT_EQ(OpenOn("").Number, 0x80040417);
    const std::string oversize =
        Write("<CompanyFile asOf=\"2003-12-31\">" + std::string(kMaxCompanyFileBytes, ' ') + "</CompanyFile>");
    EXPECT_EQ(OpenOn(oversize).Number, 0x80040416);
    for (const std::string& bad :
         {std::string("<CompanyFile asOf=\"2003-12-31\">"), std::string("<Other asOf=\"2003-12-31\"/>"),
          std::string("<!DOCTYPE CompanyFile [<!ENTITY a \"aaaa\">]><CompanyFile asOf=\"2003-12-31\"/>"),
          std::string("<CompanyFile asOf=\"2003-13-31\"/>"),
          std::string("<CompanyFile asOf=\"2003-12-31\"><Account name=\"A\" balance=\"lots\"/></CompanyFile>")}) {
        const ImportErrorState errors = OpenOn(Write(bad));
        EXPECT_EQ(errors.Flags, 1) << bad;
        EXPECT_EQ(errors.Number, 0x80040416) << bad;
    }
    EXPECT_EQ(facts.CompanyFileName, "");
}

TEST_F(LocalFile, RehearsedFailuresAndStatusesReachTheSession) {
    const std::string path = Write(
        "<CompanyFile asOf=\"2003-12-31\" versions=\"2.0 UK2.0\"><Company><CompanyName>X</CompanyName></Company>"
        "<ErrorStatus request=\"CompanyQueryRq\" code=\"3120\" message=\"Not allowed\"/>"
        "<Fail call=\"ProcessRequest\" request=\"AccountQueryRq\" number=\"0x8004041A\" "
        "description=\"Busy\"/></CompanyFile>");
    LedgrinSession session(LocalProcessorFactory(path), facts, clock, "Cindral");
    session.Open();
    ASSERT_TRUE(session.Opened());
    EXPECT_EQ(facts.CountryCode, "UK");
    EXPECT_EQ(facts.ProductName, "Ledgrin Premier Edition 2003");
    EXPECT_TRUE(facts.BalanceDateDiffers);
    CompanyInfo info;
    std::vector<LedgrinStatus> shown;
    EXPECT_FALSE(QueryCompanyInfo(session, info, [&shown](const LedgrinStatus& s) { shown.push_back(s); }));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Message, "Not allowed");
    EXPECT_EQ(session.Errors().Flags, 70);
    session.Errors().Clear();
    std::vector<LedgrinAccount> accounts;
    EXPECT_FALSE(QueryAccounts(session, accounts));
    EXPECT_EQ(session.Errors().Number, 0x8004041A);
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
    ASSERT_TRUE(QueryCompanyInfo(session, info, {}));
    EXPECT_EQ(info.Name, "Clearpath Advisory Group, Inc.");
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
    ASSERT_TRUE(QueryProfitAndLoss(session, {2025, 1, 1}, {2025, 12, 31}, history));
    ASSERT_GT(history.size(), 5u);
    EXPECT_EQ(history[0].Name, "Consulting fees");
    EXPECT_EQ(history[1].Name, "Consulting fees:Strategy engagements");
    EXPECT_GT(history[1].Total, Currency());
    session.Close();
    EXPECT_TRUE(session.Opened());
}

}  // namespace
}  // namespace cindral
