// The help pages: every help context id the program uses, in the windows' design and in the
// code, opens a page that exists, and the pages link only to pages that exist.
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace cindral::testing {
namespace {

std::filesystem::path HelpFolder() { return DataFolder() / "help"; }

// map.txt: one "id page" a line; lines starting with "#" are comments.
std::map<int, std::string> ReadHelpMap() {
    std::map<int, std::string> map;
    std::istringstream in(ReadBytes(HelpFolder() / "map.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int id = 0;
        std::string page, extra;
        EXPECT_TRUE(static_cast<bool>(fields >> id >> page)) << "bad line: " << line;
        EXPECT_FALSE(static_cast<bool>(fields >> extra)) << "bad line: " << line;
        EXPECT_FALSE(map.count(id)) << "id " << id << " appears twice";
        map[id] = page;
    }
    return map;
}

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
    const auto map = ReadHelpMap();
    EXPECT_FALSE(map.empty());
    for (const auto& [id, page] : map) EXPECT_TRUE(std::filesystem::is_regular_file(HelpFolder() / page)) << id << " -> " << page;
}

TEST(HelpFiles, EveryDesignedContextIdHasAPage) {
    const auto map = ReadHelpMap();
    for (int id : kDesignIds) EXPECT_TRUE(map.count(id)) << "no help page for context id " << id;
}

// Code sets a help context id as a literal after a name that speaks of help: HelpContextID = 27,
// setHelpContextId(106), {.helpId = 44}, kHelpTopicLoanCalculator{401}. Every such id needs a page.
TEST(HelpFiles, EveryContextIdUsedInTheCodeHasAPage) {
    const auto map = ReadHelpMap();
    const std::regex use(R"(help_?(?:context_?id|context|id|topic)\w*\s*(?:=|\(|\{|:)\s*(\d+))",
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
