// The plan texts and the sample plans' topic texts are RTF another program reads too: unrtf
// finds every word our reader finds, in the same order, so that a bound or exported plan that
// carries them reads the same in a word processor.
#include "DataFiles.h"

#include "SamplePlan.h"

#include "model/TempFolder.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "support/ExternalReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace cindral::testing {
namespace {

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// unrtf's plain text of an RTF file; fails the running test when unrtf cannot be run.
std::string UnrtfText(const std::filesystem::path& file) {
    const ReaderRun run = RunExternalReader("unrtf", {"--text", file.string()});
    if (!run.Started) {
        ADD_FAILURE() << "unrtf cannot be run";
        return {};
    }
    if (!run.Succeeded()) ADD_FAILURE() << "unrtf failed on " << file << " (scripts/deps.txt lists it)";
    const std::string& output = run.Output;
    // Its header lines begin with "###".
    std::string text;
    std::size_t at = 0;
    while (at < output.size()) {
        const std::size_t end = std::min(output.find('\n', at), output.size());
        if (output.compare(at, 3, "###") != 0) text.append(output, at, end - at + 1);
        at = end + 1;
    }
    return text;
}

void ExpectSameWords(const std::filesystem::path& file, const std::string& ours) {
    SCOPED_TRACE(file.filename().string());
    const std::vector<std::string> mine = WordsOf(ours);
    const std::vector<std::string> theirs = WordsOf(UnrtfText(file));
    std::size_t found = 0;
    for (const std::string& word : theirs) {
        if (found < mine.size() && word == mine[found]) ++found;
    }
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(found, mine.size()) << "unrtf loses the text from \"" << (found < mine.size() ? mine[found] : "")
                                  << "\" on";
}

TEST(PlanTextsInterop, UnrtfReadsEveryPlanTextAsOurReaderDoes) {
    for (const std::string& name : PlanTextNames()) {
        const ReadText read = ReadGuidance(name);
        if (read.Read) ExpectSameWords(TextFolder() / name, read.Text);
    }
}

TEST(PlanTextsInterop, UnrtfReadsTheSampleTopicsWithTheirObjectsCaptions) {
    const std::filesystem::path folder = DataFolder() / "samples" / "src";
    const auto sample = samples::BuildSamplePlan(ReadBytes(folder / "bakery-cafe.ini"), "bakery-cafe.ini", folder);
    TempFolder temp;
    for (const TopicText& topic : sample.Topics) {
        const std::filesystem::path file = temp.Path() / (topic.Key + ".rtf");
        std::ofstream(file, std::ios::binary) << topic.Rtf;
        ExpectSameWords(file, GuidanceText(rtf::ReadRtf(topic.Rtf)));
    }
}

}  // namespace
}  // namespace cindral::testing
