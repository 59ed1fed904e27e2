// Each sample plan the build made, opened and walked offscreen with the real guidance texts, as a
// US and as a UK user: the welcome page, every company question, the two sheets and every
// interview page that applies show their own text, filled in (no placeholder, link mark or missing-file message left),
// and F1 on each leads to a help page.
#include "DataFiles.h"

#include "interview/company/CompanyPage.h"
#include "interview/launch/InterviewPage.h"
#include "interview/shell/WelcomePage.h"
#include "model/AccountRows.h"
#include "model/Error.h"
#include "model/PlanDefaults.h"
#include "pages/ExplanationPane.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "sheets/gui/SheetTestSupport.h"
#include "support/FakePageHost.h"
#include "support/PlanFileSession.h"
#include "support/WindowTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cindral::testing {
namespace {

std::vector<std::filesystem::path> SamplePlanFiles() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = CINDRAL_SAMPLES_DIR;
    for (const auto& name : FileNamesIn(folder)) {
        if (std::filesystem::path(name).extension() == ".bp1") files.push_back(folder / name);
    }
    return files;
}

// Text with every blank, line and paragraph break taken out: the pane lays out paragraphs, tabs
// and line breaks in its own way, the words stay.
std::string Squeezed(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c <= 0x20) continue;
        if (utf8.compare(i, 3, "\u2028") == 0 || utf8.compare(i, 3, "\u2029") == 0) {
            i += 2;
            continue;
        }
        if (utf8.compare(i, 2, "\u00a0") == 0) {
            ++i;
            continue;
        }
        out += utf8[i];
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A guidance file as its page shows it, split where the page puts a table or an amount in place
// of the placeholder: the pane's text starts with Head and ends with Tail.
struct ShownText {
    std::string Head;
    std::string Tail;
};

std::optional<ShownText> ExpectedText(const std::string& name, const std::string& currencySign, bool currencyReplaced) {
    if (!std::filesystem::is_regular_file(TextFolder() / name)) return std::nullopt;
    std::string text;
    try {
        text = GuidanceText(rtf::ReadRtf(ReadBytes(TextFolder() / name)));
    } catch (const Error& error) {
        ADD_FAILURE() << name << ": " << error.what();
        return std::nullopt;
    }
    if (currencyReplaced) ReplaceAll(text, "$", currencySign);
    ReplaceAll(text, "#", "");  // the marks around a link go, its words stay
    for (const char* placeholder : {"<TABLE>", "????"}) {
        const auto at = text.find(placeholder);
        if (at != std::string::npos)
            return ShownText{Squeezed(text.substr(0, at)), Squeezed(text.substr(at + std::string(placeholder).size()))};
    }
    return ShownText{Squeezed(text), {}};
}

bool Shows(const std::string& paneText, const ShownText& expected) {
    const std::string pane = Squeezed(paneText);
    if (expected.Tail.empty()) return pane == expected.Head;
    return pane.size() >= expected.Head.size() + expected.Tail.size() && pane.rfind(expected.Head, 0) == 0 &&
           pane.compare(pane.size() - expected.Tail.size(), expected.Tail.size(), expected.Tail) == 0;
}

// The page's one guidance file among the candidates: the one whose text the pane shows. Fails
// when the pane shows something else: the text of a missing file, an unfilled placeholder, a
// link mark, or no candidate's text at all.
std::string ShownFile(const PageShell& page, const std::vector<std::string>& candidates, bool currencyReplaced,
                      const std::string& currencySign) {
    const std::string pane = page.Explanation()->PlainText().toStdString();
    EXPECT_EQ(pane.find("not found..."), std::string::npos) << pane.substr(0, 200);
    EXPECT_EQ(pane.find("could not be read"), std::string::npos) << pane.substr(0, 200);
    EXPECT_EQ(pane.find("<TABLE>"), std::string::npos) << "the account table was not put in";
    EXPECT_EQ(pane.find("????"), std::string::npos) << "the amount was not put in";
    EXPECT_EQ(pane.find('#'), std::string::npos) << "a link mark was left";
    std::string shown;
    for (const auto& name : candidates) {
        const auto expected = ExpectedText(name, currencySign, currencyReplaced);
        if (expected && Shows(pane, *expected)) {
            EXPECT_TRUE(shown.empty()) << shown << " and " << name << " both match";
            shown = name;
        }
    }
    EXPECT_FALSE(shown.empty()) << "the pane shows none of the texts of the page: " << pane.substr(0, 200);
    return shown;
}

void ExpectHelpPage(const PageShell& page, const std::map<int, std::string>& help) {
    EXPECT_TRUE(help.count(page.HelpContextId()))
        << "F1 opens context id " << page.HelpContextId() << ", which has no page";
}

struct Country {
    std::string Code;
    QString Sign;
};

const std::vector<Country> kCountries = {{"", QStringLiteral("$")}, {"UK", QStringLiteral("\u00A3")}};

struct SampleWalk : ::testing::Test {
    // The sample read as File > Sample Plans reads it, on a host that shows the real texts.
    void Open(const std::filesystem::path& file, const Country& country) {
        host = std::make_unique<FakePageHost>(QString::fromStdString(TextFolder().string()), country.Code);
        host->env.CurrencySign = country.Sign;
        PlanFileSession session;
        const FileResult read = session.Open(file, country.Code, PlanFileLock::Shared);
        ASSERT_TRUE(read.Ok) << read.Message;
        *host->state = *session.State;
        // The samples record the general rules; walked as a UK user's, each is the plan a UK
        // user gets from a file that records no country: kept within the UK lists.
        ApplyUkLimits(host->state->Plan, country.Code);
        uk = country.Code == "UK";
        sign = country.Sign.toStdString();
    }
    PlanRecord& Plan() { return host->state->Plan; }
    static void Next(QuestionPage& page) { QTest::mouseClick(page.NextButton(), Qt::LeftButton); }

    // The welcome page, then the company questions, the sheets and the interview pages from
    // first to last, as "&Next >" leads through them.
    void WalkEveryPage();

    std::unique_ptr<FakePageHost> host;
    std::map<int, std::string> help = HelpMap();
    bool uk = false;
    std::string sign;
    std::set<std::string> filesShown;
};

void SampleWalk::WalkEveryPage() {
    {
        SCOPED_TRACE("welcome page");
        WelcomePage intro(*host);
        ShowActive(intro);
        const std::string expected = uk ? "INTRO.UKF" : "INTRO.WTF";
        EXPECT_EQ(ShownFile(intro, {"INTRO.WTF", "INTRO.UKF"}, false, sign), expected);
        filesShown.insert(expected);
        ExpectHelpPage(intro, help);
    }

    // The company questions: which apply follows from the tax form or company type and
    // the share of sales on credit.
    std::set<int> companyExpected = {1, 2, 3, 4, 7, 10, 11};
    const int type = Plan().BusinessType;
    if (uk ? type <= 2 : type == 0) companyExpected.insert(5);
    if (uk ? (type == 1 || type == 2) : (type == 1 || type == 2 || type == 6)) companyExpected.insert(6);
    if (!Plan().CreditSalesShare.IsZero()) companyExpected.insert({8, 9});
    std::set<int> companyShown;
    {
        Plan().LastCompanyQuestion = 1;
        CompanyPage general(*host);
        ShowActive(general);
        general.Activated();
        for (int step = 0; step < 12; ++step) {
            const int q = general.QuestionNumber();
            SCOPED_TRACE("company question " + std::to_string(q));
            EXPECT_TRUE(companyShown.insert(q).second) << "shown twice";
            std::string ending = ".WTF";
            if (uk && (q == 1 || q == 3 || q == 4 || q == 6)) ending = ".UKF";
            if (uk && q == 5) ending = Plan().BusinessType == 0 ? "A.UKF" : "B.UKF";
            const std::string expected = "GEN" + TwoDigits(q) + ending;
            const std::string base = "GEN" + TwoDigits(q);
            EXPECT_EQ(ShownFile(general, {base + ".WTF", base + ".UKF", base + "A.UKF", base + "B.UKF"}, true, sign),
                      expected);
            filesShown.insert(expected);
            ExpectHelpPage(general, help);
            if (q == 11) break;
            Next(general);
            EXPECT_GT(general.QuestionNumber(), q);
        }
    }
    EXPECT_EQ(companyShown, companyExpected);

    // The income and expense sheets, which come between the company and the interview.
    for (const auto& [side, expected] :
         {std::pair{SheetSide::Income, "SLS.WTF"}, std::pair{SheetSide::Expense, "EXP.WTF"}}) {
        SCOPED_TRACE(expected);
        SheetUnderTest sheet(side, *host->state);
        EXPECT_EQ(ShownFile(*sheet.page, {expected}, false, sign), expected);
        filesShown.insert(expected);
        ExpectHelpPage(*sheet.page, help);
    }

    // The interview from its first page to its last, as "&Next >" leads through it.
    {
        Plan().LastInterviewPage = 1;
        InterviewPage launch(*host);
        ShowActive(launch);
        launch.Activated();
        const std::set<int> always = {1, 2, 3, 4, 12, 16, 20, 23, 25, 27, 29};
        std::set<int> pagesShown;
        for (int step = 0; step < 30; ++step) {
            const int page = launch.QuestionNumber();
            SCOPED_TRACE("interview page " + std::to_string(page));
            pagesShown.insert(page);
            // Page 9 reads text 39 once inventory accounts with a balance were identified;
            // page 23 reads text 33 when the start needs no cash from the owners.
            int number = page;
            if (page == 9 && HasInventoryBalance(host->state->Accounts, Plan())) number = 39;
            std::vector<int> numbers = {number};
            if (page == 23) numbers.push_back(33);
            std::vector<std::string> candidates;
            for (int n : numbers) {
                candidates.push_back("LAUNCH" + TwoDigits(n) + ".WTF");
                candidates.push_back("LAUNCH" + TwoDigits(n) + ".UKF");
            }
            const std::string shown = ShownFile(launch, candidates, true, sign);
            const int shownNumber = shown.size() > 8 ? std::stoi(shown.substr(6, 2)) : 0;
            const std::set<int> ukTexts = {1, 2, 7, 9, 10, 13, 14, 15, 22, 24, 26, 28, 39};
            if (!shown.empty()) {
                const bool ukText = uk && ukTexts.count(shownNumber) > 0;
                EXPECT_EQ(shown.substr(8), ukText ? ".UKF" : ".WTF");
            }
            filesShown.insert(shown);
            ExpectHelpPage(launch, help);
            if (page == 29) break;
            Next(launch);
            ASSERT_GT(launch.QuestionNumber(), page) << "the page kept the user";
        }
        for (int page : always) EXPECT_TRUE(pagesShown.count(page)) << "page " << page << " was not shown";
    }
}

// Every page of every sample shows its own text. No sample keeps a fixed inventory level or has
// a line of credit without a credit card, so the online retailer is walked again changed that
// way; together they show every guidance text there is.
TEST_F(SampleWalk, EveryPageOfEverySampleShowsItsOwnText) {
    const auto samples = SamplePlanFiles();
    ASSERT_EQ(samples.size(), 3u) << CINDRAL_SAMPLES_DIR;
    const auto retailer = std::filesystem::path(CINDRAL_SAMPLES_DIR) / "Online Retailer Sample.bp1";
    for (const Country& country : kCountries) {
        for (const auto& file : samples) {
            SCOPED_TRACE(file.filename().string() + (country.Code.empty() ? " (US)" : " (UK)"));
            Open(file, country);
            if (HasFatalFailure()) return;
            WalkEveryPage();
        }
        // A fixed inventory level on the identified inventory account: the amount page reads
        // text 39, with the inventory balances.
        {
            SCOPED_TRACE("fixed inventory level" + (country.Code.empty() ? std::string(" (US)") : " (UK)"));
            Open(retailer, country);
            if (HasFatalFailure()) return;
            Plan().InventoryInDays = 0;
            ASSERT_TRUE(HasInventoryBalance(host->state->Accounts, Plan()));
            WalkEveryPage();
        }
        // The same level with no account identified as inventory (text 09), and the credit card
        // paid off, so that the line of credit is chosen without credit cards.
        {
            SCOPED_TRACE("no inventory account, no card" + (country.Code.empty() ? std::string(" (US)") : " (UK)"));
            Open(retailer, country);
            if (HasFatalFailure()) return;
            Plan().InventoryInDays = 0;
            for (AccountRow& row : host->state->Accounts.Rows) {
                row.IsInventory = 0;
                if (row.AccountType == AccountCreditCard) row.Amount[0] = row.Amount[1] = 0;
            }
            WalkEveryPage();
        }
    }
    // The plan document's texts belong to the plan editor, the tips and the binder.
    const auto planTexts = PlanTextNames();
    for (const auto& name : FileNamesIn(TextFolder())) {
        if (std::find(planTexts.begin(), planTexts.end(), name) != planTexts.end()) continue;
        EXPECT_TRUE(filesShown.count(name)) << name << " was never shown";
    }
}

}  // namespace
}  // namespace cindral::testing
