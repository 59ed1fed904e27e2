#pragma once

#include "platform/richtext/rtf/RtfDocument.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace cindral::testing {

// The folder of the shipped files in the source tree (CINDRAL_SOURCE_DIR/data).
std::filesystem::path DataFolder();

// The whole file as bytes; fails the running test when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

// The help map, data/help/map.txt: the page of each help context id. A bad line or an id given
// twice fails the running test.
std::map<int, std::string> HelpMap();

// The last two digits of n, "07" for 7: the numbers in the names of the guidance files.
std::string TwoDigits(int n);

// Occurrences of needle in text (non-overlapping).
int CountOf(const std::string& text, const std::string& needle);

// The names (not paths) of the regular files directly inside folder, sorted.
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder);

// A link of an HTML page: the file it names (empty for a link within the page) and the anchor
// after "#" (empty when none). Links to web addresses are left out.
struct PageLink {
    std::string File;
    std::string Anchor;
};
std::vector<PageLink> LocalLinks(const std::string& html);

// The text of a rich-text document as a pane shows it: paragraphs (also those in table cells)
// each followed by "\n", pictures left out.
std::string GuidanceText(const rtf::Document& document);

// The folder of the guidance texts, data/text.
std::filesystem::path TextFolder();

// The text of a guidance file as a pane gets it from the RTF reader; a file the reader refuses
// fails the running test and gives nothing.
struct ReadText {
    bool Read = false;
    std::string Text;
    std::size_t Fields = 0;
};
ReadText ReadGuidance(const std::string& name);

// The guide and example files of the built-in topics of the default outline, "I2.wtf" …
// "I52.wtf" and "E2.wtf" … "E52.wtf", in outline order.
std::vector<std::string> GuideFileNames();
std::vector<std::string> ExampleFileNames();

// Every text of the plan document: the guides and examples, "BPINTRO.WTF", "BPITips.WTF",
// "BPTitle.wtf" and "NonDisc.wtf". The question pages never show them.
std::vector<std::string> PlanTextNames();

// The anchors a page defines with name="..." or id="...".
std::vector<std::string> AnchorsOf(const std::string& html);

}  // namespace cindral::testing
