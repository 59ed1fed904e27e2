// The help pages: every help context id the program uses, in the windows' design and in the
// code, opens a page that exists, and the pages link only to pages that exist.
#include "DataFiles.h"

#include "interview/company/CompanyRules.h"
#include "interview/launch/LaunchPages.h"
#include "sheets/logic/SheetSideInfo.h"
#include "statements/logic/ReportWindows.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace cindral::testing {
namespace {

std::filesystem::path HelpFolder() { return DataFolder() / "help"; }

// The context ids the windows are designed with: the pages and questions of the welcome page,
// the company section and the interview, the sheets and their row dialogs, the report and chart
// windows, the print options, the plan introduction and the plan editor's dialogs.
const std::set<int> kDesignIds = {
    1,   4,   5,   6,   7,   8,   9,   10,  11,  13,  14,  15,  16,  18,  19,  21,  22,  24,
    27,  32,  33,  34,  36,  44,  48,  49,  56,  63,  65,  72,  73,  74,  75,  76,  77,  79,
    82,  83,  84,  86,  87,  88,  89,  90,  91,  101, 106, 107, 109, 110, 111, 112, 113, 115,
    118, 119, 121, 188, 210, 329,
};

TEST(HelpFiles, EveryMappedPageExists) {
    const auto map = HelpMap();
    EXPECT_FALSE(map.empty());
    for (const auto& [id, page] : map) EXPECT_TRUE(std::filesystem::is_regular_file(HelpFolder() / page)) << id << " -> " << page;
}

TEST(HelpFiles, EveryDesignedContextIdHasAPage) {
    const auto map = HelpMap();
    for (int id : kDesignIds) EXPECT_TRUE(map.count(id)) << "no help page for context id " << id;
}

// The ids the windows take from their subsystems' tables: the company questions, the interview
// pages, the two sheets and the report windows. Asked of the code itself, so that a changed
// table is checked as it now stands.
std::map<int, std::string> IdsOfTheTables() {
    std::map<int, std::string> ids;
    for (int q = 1; q <= CompanyQuestionCount; ++q) ids.emplace(CompanyHelpId(q), "company question " + std::to_string(q));
    for (int p = 1; p <= LaunchPageCount; ++p) ids.emplace(LaunchHelpId(p), "interview page " + std::to_string(p));
    for (SheetSide side : {SheetSide::Income, SheetSide::Expense}) {
        ids.emplace(SideInfo(side).HelpContextId, std::string(SideInfo(side).WindowName) + " sheet");
    }
    for (ReportWindowId window : {ReportWindowId::BegBal, ReportWindowId::RIncome, ReportWindowId::RSales, ReportWindowId::RCash,
                                  ReportWindowId::RBal, ReportWindowId::RRatio, ReportWindowId::RData}) {
        ids.emplace(ReportWindowInfoOf(window).HelpContextId, std::string(ReportWindowInfoOf(window).Name) + " report");
    }
    ids.emplace(kExpenseProjectionHelpId, "expense projection report");
    return ids;
}

TEST(HelpFiles, EveryContextIdOfTheWindowsTablesHasAPage) {
    const auto map = HelpMap();
    for (const auto& [id, user] : IdsOfTheTables()) {
        EXPECT_NE(id, 0) << user << " has no help context id";
        EXPECT_TRUE(map.count(id)) << "context id " << id << " of the " << user << " has no help page";
    }
}

// Elsewhere code sets a help context id as a literal after a name that speaks of help:
// HelpContextID = 27, SetHelpContextId(106), ShowHelp(1), {.helpId = 44},
// kHelpTopicLoanCalculator{401}, kSalePropHelp = 329. Every such id needs a page.
TEST(HelpFiles, EveryContextIdUsedInTheCodeHasAPage) {
    const auto map = HelpMap();
    const std::regex use(R"(help(?:_?(?:context_?id|context|id|topic)\w*)?\s*(?:=|\(|\{|:)\s*(\d+))",
                         std::regex::ECMAScript | std::regex::icase);
    const auto src = DataFolder().parent_path() / "src";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        const std::string text = ReadBytes(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), use), end; m != end; ++m) {
            const int id = std::stoi((*m)[1].str());
            if (id == 0) continue;  // no context help
            EXPECT_TRUE(map.count(id)) << "context id " << id << " in " << entry.path() << " has no help page";
        }
    }
    EXPECT_GT(files, 0);
}

TEST(HelpFiles, LinksLeadToPagesThatExistAndPagesRunNoScripts) {
    for (const auto& name : FileNamesIn(HelpFolder())) {
        if (std::filesystem::path(name).extension() != ".html") continue;
        const std::string page = ReadBytes(HelpFolder() / name);
        SCOPED_TRACE(name);
        EXPECT_EQ(CountOf(page, "<script"), 0);
        EXPECT_NE(page.find("<title>"), std::string::npos);
        for (const PageLink& link : LocalLinks(page)) {
            EXPECT_TRUE(std::filesystem::is_regular_file(HelpFolder() / link.File)) << "broken link to " << link.File;
        }
    }
}

TEST(HelpFiles, TheContentsAndIndexReachEveryTopic) {
    const std::string contents = ReadBytes(HelpFolder() / "contents.html");
    const std::string index = ReadBytes(HelpFolder() / "index.html");
    for (const auto& name : FileNamesIn(HelpFolder())) {
        if (std::filesystem::path(name).extension() != ".html" || name == "contents.html" || name == "index.html") continue;
        const std::string link = "href=\"" + name + "\"";
        EXPECT_NE(contents.find(link), std::string::npos) << name << " is not in the contents";
        EXPECT_NE(index.find(link), std::string::npos) << name << " is not in the index";
    }
}

}  // namespace
}  // namespace cindral::testing
