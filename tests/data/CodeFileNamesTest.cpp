// The names of shipped files that the code spells out ("INTRO.UKF", "SLS.WTF", "RESOURCE.HTM",
// "contents.html") stand in the data folder under exactly that spelling: Linux names are
// case-sensitive, so "Resource.htm" would never be found.
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace cindral::testing {
namespace {

// Every file name in the folders the program reads its texts and pages from.
std::set<std::string> ShippedNames() {
    std::set<std::string> names;
    for (const char* folder : {"text", "help", "resources"}) {
        for (const auto& name : FileNamesIn(DataFolder() / folder)) names.insert(name);
    }
    // The pictures in the data folder itself (the editor's object placeholders).
    for (const auto& name : FileNamesIn(DataFolder())) names.insert(name);
    return names;
}

TEST(CodeFileNames, EveryShippedFileTheCodeNamesExistsUnderItsExactName) {
    const std::regex literal(R"re("([A-Za-z0-9_-]+\.(?:WTF|UKF|wtf|ukf|HTM|htm|html|HTML|WBM))")re");
    const std::set<std::string> shipped = ShippedNames();
    std::set<std::string> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder().parent_path() / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string text = ReadBytes(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
            const std::string name = (*m)[1].str();
            // "A.UKF" is the ending a company text's name is built with, not a name.
            if (name.find('.') == 1) continue;
            named.insert(name);
            EXPECT_TRUE(shipped.count(name))
                << entry.path() << " names " << name << ", which is not shipped under that name";
        }
    }
    // The scan finds the names it is meant for: the welcome text, the sheets' texts, the
    // resource pages and the help window's start pages.
    for (const char* name : {"INTRO.WTF", "INTRO.UKF", "SLS.WTF", "EXP.WTF", "RESOURCE.HTM", "SBALOANS.HTM",
                             "index.html", "contents.html", "InpRPT.WBM", "InpCHART.WBM", "InpPic.WBM"}) {
        EXPECT_TRUE(named.count(name)) << name << " was not found in the code";
    }
}

// The program's messages name the program. The only texts naming the older product are the
// open dialog's filter of the plans it wrote and the settings key of its installation, whose
// plans the start-up copies.
TEST(CodeTexts, NoMessageNamesAnotherProduct) {
    const std::regex literal(R"re("(?:[^"\\\n]|\\.)*Korvane(?:[^"\\\n]|\\.)*")re");
    const std::set<std::string> allowed{R"("|Old Korvane Files (*.udf)|*.udf|All Files (*.*)|*.*")",
                                        R"("Ledgrin Korvane")"};
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder().parent_path() / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string text = ReadBytes(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
            ++found;
            EXPECT_TRUE(allowed.count(m->str())) << entry.path() << " shows " << m->str();
        }
    }
    EXPECT_EQ(found, 2) << "the filter and the settings key";
}

}  // namespace
}  // namespace cindral::testing
