/*
 * Splits the golden file and the text into lines and reports the first line where they differ;
 * update mode writes the text over the file and reports agreement.
 */
#include "support/GoldenFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace cindral::testing {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline, so a trailing newline adds no empty last line, and "a\n" and "a"
    // compare equal.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string CompareWithGoldenFile(const std::string& path, const std::string& text) {
    const char* root = std::getenv("CINDRAL_SOURCE_DIR");
    if (root == nullptr) throw std::runtime_error("CINDRAL_SOURCE_DIR is not set");
    const std::string file = std::string(root) + "/tests/" + path;
    if (std::getenv("CINDRAL_UPDATE_GOLDEN") != nullptr) {
        // Update mode never compares, so every golden test passes on that run.
        std::ofstream(file, std::ios::binary) << text;
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return "no golden file " + file + " (run with CINDRAL_UPDATE_GOLDEN=1 to write it)";
    std::ostringstream expected;
    expected << in.rdbuf();
    const std::vector<std::string> want = Lines(expected.str());
    const std::vector<std::string> got = Lines(text);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)";
        const std::string g = i < got.size() ? got[i] : "(no line)";
        if (w != g) return path + " line " + std::to_string(i + 1) + "\n  expected: " + w + "\n  actual:   " + g;
    }
    return {};
}

}  // namespace cindral::testing
