// The help pages: every help context id the program names (src/platform/help/HelpIds.h)
// opens a page that exists, every page of the id map has its name there, no help id is written
// as a bare number elsewhere in the code, and the pages link only to pages that exist.
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace cindral::testing {
namespace {

std::filesystem::path HelpFolder() {
    return DataFolder() / "help";
}
std::filesystem::path SourceFolder() {
    return DataFolder().parent_path() / "src";
}
const std::filesystem::path kHelpIdsHeader = std::filesystem::path("platform") / "help" / "HelpIds.h";

// The named help ids, read from the one header that holds them: name -> id.
std::map<std::string, int> NamedHelpIds() {
    const std::string text = ReadBytes(SourceFolder() / kHelpIdsHeader);
    const std::regex named(R"(inline constexpr int (k\w+) = (\d+);)");
    std::map<std::string, int> ids;
    for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) {
        EXPECT_TRUE(ids.emplace((*m)[1].str(), std::stoi((*m)[2].str())).second) << (*m)[1].str() << " is named twice";
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(CountOf(text, "constexpr"))) << "an id written in another form";
    return ids;
}

TEST(HelpFiles, EveryMappedPageExists) {
    const auto map = HelpMap();
    EXPECT_FALSE(map.empty());
    for (const auto& [id, page] : map)
        EXPECT_TRUE(std::filesystem::is_regular_file(HelpFolder() / page)) << id << " -> " << page;
}

TEST(HelpFiles, EveryNamedIdHasAPageAndEveryMappedIdAName) {
    const auto map = HelpMap();
    const auto named = NamedHelpIds();
    ASSERT_FALSE(named.empty());
    std::set<int> ids;
    for (const auto& [name, id] : named) {
        EXPECT_GT(id, 0) << name;
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " has two names (" << name << ")";
        EXPECT_TRUE(map.count(id)) << name << " (" << id << ") has no help page";
    }
    for (const auto& [id, page] : map)
        EXPECT_TRUE(ids.count(id)) << "id " << id << " (" << page << ") has no name in HelpIds.h";
}

// The help ids written as numbers in a source text, where the code gives a help id: after a
// name that speaks of help (HelpContextId = 27, SetHelpContextId(106), ShowHelp(1), {.helpId = 44},
// kSalePropHelp = 329, helpTopic{401}) or inside a table named after help (helpIds[] = {0, 7, 8}).
// 0 (no help topic) is no id. Comments are left out. Each id found once, in order.
std::vector<int> BareHelpIds(const std::string& source) {
    static const std::regex comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    static const std::regex afterName(R"(help\w*\s*(?:=|\(|\{|:)\s*(\d+))", std::regex::ECMAScript | std::regex::icase);
    static const std::regex table(R"(help\w*\s*(?:\[[^\]]*\]\s*)?=?\s*\{([^{}]*)\})",
                                  std::regex::ECMAScript | std::regex::icase);
    static const std::regex number(R"((?:^|[^\w.])(\d+)(?![\w.]))");
    const std::string code = std::regex_replace(source, comment, " ");
    std::set<int> found;
    auto add = [&found](const std::string& digits) {
        if (const int id = std::stoi(digits); id != 0) found.insert(id);
    };
    for (std::sregex_iterator m(code.begin(), code.end(), afterName), end; m != end; ++m) add((*m)[1].str());
    for (std::sregex_iterator m(code.begin(), code.end(), table), end; m != end; ++m) {
        const std::string items = (*m)[1].str();
        for (std::sregex_iterator n(items.begin(), items.end(), number); n != end; ++n) add((*n)[1].str());
    }
    return {found.begin(), found.end()};
}

TEST(HelpFiles, TheScanFindsHelpIdsWrittenAsNumbers) {
    const struct {
        const char* source;
        std::vector<int> ids;
    } cases[] = {
        {"SetHelpContextId(106);", {106}},
        {"main_.ShowHelp( 1 );", {1}},
        {"options.HelpContextId = 27;", {27}},
        {"{.helpId = 44}", {44}},
        {"constexpr int kSalePropHelp = 329;", {329}},
        {"kHelpTopicLoanCalculator{401}", {401}},
        {"static constexpr int helpIds[] = {0, 7, 8};", {7, 8}},
        {"std::array<int, 3> helpIds = {\n 0,\n help::kWelcome, 21 };", {21}},
        // Named ids, no help, numbers that are not help ids, comments.
        {"SetHelpContextId(help::kCashPlan);", {}},
        {"options.HelpContextId = 0;", {}},
        {"helpIds = {0, help::kCompanyName, help::kTaxForm}", {}},
        {"SetColumnWidth(3, 21); QStringLiteral(\"Help_Res0\")", {}},
        {"// Help contexts: 329 (income), 4 (expense)\nint x = 1;", {}},
        {"help_(std::move(help)), helpContextId_(helpContextId)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(BareHelpIds(c.source), c.ids) << c.source;
}

// Help ids are named in one header; the windows and tables take them from there.
TEST(HelpFiles, NoHelpIdIsWrittenAsANumberOutsideItsHeader) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        if (entry.path() == SourceFolder() / kHelpIdsHeader) continue;
        ++files;
        for (int id : BareHelpIds(ReadBytes(entry.path()))) {
            ADD_FAILURE() << "help id " << id << " written as a number in " << entry.path() << "; use its name from "
                          << kHelpIdsHeader;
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
        if (std::filesystem::path(name).extension() != ".html" || name == "contents.html" || name == "index.html")
            continue;
        const std::string link = "href=\"" + name + "\"";
        EXPECT_NE(contents.find(link), std::string::npos) << name << " is not in the contents";
        EXPECT_NE(index.find(link), std::string::npos) << name << " is not in the index";
    }
}

}  // namespace
}  // namespace cindral::testing
