/*
 * Shared helpers for the data-file tests: they find the shipped data folder, read files whole,
 * list folders, and pull local links and anchors out of HTML. They also parse the help map,
 * flatten RTF guidance into the text a pane shows, and build the guidance file names from the
 * default outline. Read and parse problems are reported with ADD_FAILURE or EXPECT inside the
 * running test rather than thrown, so the caller gets an empty or partial result and the test goes
 * on. PlanTextNames builds on GuideFileNames and ExampleFileNames, which both come from the topic
 * keys of DefaultOutline.
 */
#include "DataFiles.h"

#include "model/DefaultOutline.h"
#include "model/Error.h"
#include "platform/richtext/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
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
    // A file that cannot be opened records a nonfatal failure and gives an empty string, so later
    // checks still run.
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TwoDigits(int n) {
    // Adding 100 pads to at least three digits for n from 0 to 99: 7 gives "107" and then "07"; 23
    // gives "123" and then "23".
    std::string digits = std::to_string(100 + n);
    return digits.substr(digits.size() - 2);
}

int CountOf(const std::string& text, const std::string& needle) {
    int n = 0;
    // Each search resumes after the whole match, so overlapping matches are not counted: "aa"
    // occurs once in "aaa".
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Through the error_code overload, a missing folder gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<PageLink> LocalLinks(const std::string& html) {
    // The match ignores case, so HREF= counts too; the regex is compiled once and kept.
    static const std::regex href(R"re(href="([^"]*)")re", std::regex::icase);
    std::vector<PageLink> links;
    for (std::sregex_iterator m(html.begin(), html.end(), href), end; m != end; ++m) {
        const std::string target = (*m)[1].str();
        // Targets containing "://" and mailto: links are dropped. "page.htm#top" becomes
        // {"page.htm", "top"}, and "#top" becomes {"", "top"}.
        if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
        const auto hash = target.find('#');
        links.push_back({target.substr(0, hash), hash == std::string::npos ? "" : target.substr(hash + 1)});
    }
    return links;
}

// map.txt: one "id page" a line; lines starting with "#" are comments.
std::map<int, std::string> HelpMap() {
    std::map<int, std::string> map;
    std::istringstream in(ReadBytes(DataFolder() / "help" / "map.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int id = 0;
        std::string page, extra;
        // A line must hold exactly an integer id and one page name; any extra field fails the
        // test.
        EXPECT_TRUE(static_cast<bool>(fields >> id >> page)) << "bad line: " << line;
        EXPECT_FALSE(static_cast<bool>(fields >> extra)) << "bad line: " << line;
        // A repeated id is reported, and the later line's page then overwrites the earlier one.
        EXPECT_FALSE(map.count(id)) << "id " << id << " appears twice";
        map[id] = page;
    }
    return map;
}

namespace {

void AppendParagraphs(std::string& text, const std::vector<rtf::Paragraph>& paragraphs) {
    for (const rtf::Paragraph& paragraph : paragraphs) {
        for (const rtf::Inline& piece : paragraph.content) {
            // Only text runs are kept, so other inline content such as pictures drops out.
            if (const auto* run = std::get_if<std::string>(&piece.content)) text += *run;
        }
        text += '\n';
    }
}

}  // namespace

std::string GuidanceText(const rtf::Document& document) {
    std::string text;
    for (const rtf::Block& block : document.blocks) {
        if (const auto* paragraph = std::get_if<rtf::Paragraph>(&block)) {
            AppendParagraphs(text, {*paragraph});
            continue;
        }
        // Every block that is not a paragraph is read as a table, and its cells are appended row
        // by row, left to right.
        for (const rtf::Row& row : std::get<rtf::Table>(block).rows) {
            for (const rtf::Cell& cell : row.cells) AppendParagraphs(text, cell.paragraphs);
        }
    }
    return text;
}

std::filesystem::path TextFolder() {
    return DataFolder() / "text";
}

ReadText ReadGuidance(const std::string& name) {
    ReadText result;
    try {
        // If ReadRtf throws Error, Read stays false and Text stays empty.
        const rtf::Document document = rtf::ReadRtf(ReadBytes(TextFolder() / name));
        result.Read = true;
        result.Text = GuidanceText(document);
        result.Fields = document.fields.size();
    } catch (const Error& error) {
        ADD_FAILURE() << name << ": " << error.what();
    }
    return result;
}

namespace {

std::vector<std::string> TopicFileNames(char prefix) {
    std::vector<std::string> names;
    for (const OutlineSection& section : DefaultOutline()) {
        // The key's first character is swapped for the prefix, so with 'E' a key "K7" would give
        // "E7.wtf".
        for (const OutlineNode& topic : section.Topics) names.push_back(prefix + topic.Key.substr(1) + ".wtf");
    }
    return names;
}

}  // namespace

std::vector<std::string> GuideFileNames() {
    return TopicFileNames('I');
}
std::vector<std::string> ExampleFileNames() {
    return TopicFileNames('E');
}

std::vector<std::string> PlanTextNames() {
    std::vector<std::string> names = GuideFileNames();
    for (std::string& name : ExampleFileNames()) names.push_back(std::move(name));
    // The four fixed plan texts come after all guides and examples.
    for (const char* name : {"BPINTRO.WTF", "BPITips.WTF", "BPTitle.wtf", "NonDisc.wtf"}) names.emplace_back(name);
    return names;
}

std::vector<std::string> AnchorsOf(const std::string& html) {
    static const std::regex anchor(R"re((?:name|id)="([^"]*)")re", std::regex::icase);
    std::vector<std::string> anchors;
    for (std::sregex_iterator m(html.begin(), html.end(), anchor), end; m != end; ++m) anchors.push_back((*m)[1].str());
    return anchors;
}

}  // namespace cindral::testing
