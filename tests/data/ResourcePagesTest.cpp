// The local pages of the Resources menu: the three the menu opens exist under their exact names,
// and every page links only to pages and anchors that exist.
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cindral::testing {
namespace {

// Every page path below is built from this folder, both the pages that are read and the files
// their links are checked against.
std::filesystem::path ResourceFolder() {
    return DataFolder() / "resources";
}

TEST(ResourcePages, TheMenuPagesExistUnderTheirExactNames) {
    const auto names = FileNamesIn(ResourceFolder());
    // std::find compares each listed name byte for byte, so a page stored under another letter
    // case counts as missing here.
    for (const char* page : {"RESOURCE.HTM", "FinancialBusinessPlanSamplesIndex.htm", "SBALOANS.HTM"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), page), names.end()) << page << " is missing";
    }
}

TEST(ResourcePages, LinksLeadToPagesAndAnchorsThatExist) {
    int pages = 0;
    for (const auto& name : FileNamesIn(ResourceFolder())) {
        const auto ext = std::filesystem::path(name).extension().string();
        // Only the two spellings .htm and .HTM count as pages; an .html or .Htm file is neither
        // read nor counted.
        if (ext != ".htm" && ext != ".HTM") continue;
        ++pages;
        const std::string page = ReadBytes(ResourceFolder() / name);
        SCOPED_TRACE(name);
        EXPECT_EQ(CountOf(page, "<script"), 0);
        EXPECT_NE(page.find("<title>"), std::string::npos);
        for (const PageLink& link : LocalLinks(page)) {
            // A link with no file part points into the page itself, so "#top" inside SBALOANS.HTM
            // is looked up in SBALOANS.HTM.
            const std::string file = link.File.empty() ? name : link.File;
            if (!std::filesystem::is_regular_file(ResourceFolder() / file)) {
                ADD_FAILURE() << "broken link to " << file;
                // The anchor check would read a file that is not there, so it is skipped for this
                // link.
                continue;
            }
            if (link.Anchor.empty()) continue;
            const auto anchors = AnchorsOf(ReadBytes(ResourceFolder() / file));
            EXPECT_NE(std::find(anchors.begin(), anchors.end(), link.Anchor), anchors.end())
                << "no anchor " << link.Anchor << " in " << file;
        }
    }
    // A wrong folder or an empty listing would otherwise pass with no page checked.
    EXPECT_GE(pages, 6);
}

}  // namespace
}  // namespace cindral::testing
