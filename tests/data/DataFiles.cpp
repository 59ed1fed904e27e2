#include "DataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace cindral::testing {

std::filesystem::path DataFolder() {
    // ctest sets the variable; the build also tells the test binary, so that it runs by hand.
    const char* root = std::getenv("CINDRAL_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : CINDRAL_SOURCE_ROOT) / "data";
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int CountOf(const std::string& text, const std::string& needle) {
    int n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<PageLink> LocalLinks(const std::string& html) {
    static const std::regex href(R"re(href="([^"]*)")re", std::regex::icase);
    std::vector<PageLink> links;
    for (std::sregex_iterator m(html.begin(), html.end(), href), end; m != end; ++m) {
        const std::string target = (*m)[1].str();
        if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
        const auto hash = target.find('#');
        links.push_back({target.substr(0, hash), hash == std::string::npos ? "" : target.substr(hash + 1)});
    }
    return links;
}

std::vector<std::string> AnchorsOf(const std::string& html) {
    static const std::regex anchor(R"re((?:name|id)="([^"]*)")re", std::regex::icase);
    std::vector<std::string> anchors;
    for (std::sregex_iterator m(html.begin(), html.end(), anchor), end; m != end; ++m) anchors.push_back((*m)[1].str());
    return anchors;
}

}  // namespace cindral::testing
