// The sample plan files: written through the plan file writer, they read back as the plans their
// descriptions build, with the title page lines and a default plan document; and the files the
// build made are those plans.
#include "DataFiles.h"
#include "SampleSources.h"

#include "SampleFile.h"
#include "SamplePlan.h"
#include "SampleWorkspace.h"

#include "model/ObjectDescriptor.h"
#include "model/PlanFile.h"
#include "model/TempFolder.h"
#include "platform/richtext/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <map>

namespace cindral::testing {
namespace {

using samples::SamplePlan;

// Reads a plan file as File > Sample Plans does and compares it with the plan built here.
void ExpectReadsBackAs(const std::filesystem::path& file, const SamplePlan& built) {
    SCOPED_TRACE(file.string());
    auto state = MakePlanState();
    samples::SampleWorkspace workspace;
    TempFolder temp;
    PlanFiles files(*state, workspace, temp);
    state->CurrentPlanFile = file.string();
    const FileResult read = files.ReadPlanFile("", PlanFileLock::Shared);
    ASSERT_TRUE(read.Ok) << read.Message;
    EXPECT_TRUE(state->Plan == built.State->Plan);
    EXPECT_TRUE(state->Accounts == built.State->Accounts);
    EXPECT_EQ(state->TitlePageInfo, built.State->TitlePageInfo);
    const auto outline = files.ReadOutlineBlock();
    ASSERT_TRUE(outline.has_value());
    EXPECT_EQ(outline->Sections.size(), 10u);
    EXPECT_TRUE(outline->Sections == built.Outline) << "the print selection is the written topics";
    // The plan document's texts as the editor will load them.
    std::map<std::string, std::string> stored, expected;
    for (const TopicText& topic : outline->Topics) stored[topic.Key] = topic.Rtf;
    for (const TopicText& topic : built.Topics) expected[topic.Key] = topic.Rtf;
    EXPECT_EQ(stored.size(), outline->Topics.size()) << "a topic stored twice";
    EXPECT_TRUE(stored == expected);
    EXPECT_EQ(outline->AppendixText, built.State->AppendixText);
    EXPECT_EQ(outline->TitlePageInfo, built.State->TitlePageInfo);
}

TEST(SamplePlanFiles, WrittenSamplesReadBackAsTheirDescriptions) {
    TempFolder folder;
    for (const auto& name : kSampleDescriptions) {
        SamplePlan sample = BuildSample(name);
        const SamplePlan expected = BuildSample(name);
        const FileResult written = samples::WriteSamplePlanFile(sample, folder.Path());
        ASSERT_TRUE(written.Ok) << written.Message;
        ExpectReadsBackAs(folder.Path() / (sample.FileName + ".bp1"), expected);
        // Writing again over the file gives the same bytes.
        const std::string first = ReadBytes(folder.Path() / (sample.FileName + ".bp1"));
        SamplePlan again = BuildSample(name);
        ASSERT_TRUE(samples::WriteSamplePlanFile(again, folder.Path()).Ok);
        EXPECT_EQ(ReadBytes(folder.Path() / (sample.FileName + ".bp1")), first);
    }
}

TEST(SamplePlanFiles, TheBuildMadeEverySample) {
    const std::filesystem::path built = CINDRAL_SAMPLES_DIR;
    for (const auto& name : kSampleDescriptions) {
        const SamplePlan expected = BuildSample(name);
        ExpectReadsBackAs(built / (expected.FileName + ".bp1"), expected);
    }
}

// A shipped plan names no folder of the machine that built it: its pictures go by their file
// names alone, and each of them is found where the program looks (beside the sample plans); no
// byte of the file names the source or build folder.
TEST(SamplePlanFiles, ShippedPlansHoldNoAbsolutePath) {
    const std::filesystem::path built = CINDRAL_SAMPLES_DIR;
    int pictures = 0;
    for (const auto& name : kSampleDescriptions) {
        const SamplePlan expected = BuildSample(name);
        const std::filesystem::path file = built / (expected.FileName + ".bp1");
        SCOPED_TRACE(file.string());
        const std::string bytes = ReadBytes(file);
        for (const std::string& folder : {std::string(CINDRAL_SOURCE_ROOT), built.parent_path().string()}) {
            EXPECT_EQ(bytes.find(folder), std::string::npos) << folder;
        }
        auto state = MakePlanState();
        samples::SampleWorkspace workspace;
        TempFolder temp;
        PlanFiles files(*state, workspace, temp);
        state->CurrentPlanFile = file.string();
        ASSERT_TRUE(files.ReadPlanFile("", PlanFileLock::Shared).Ok);
        const auto outline = files.ReadOutlineBlock();
        ASSERT_TRUE(outline.has_value());
        for (const TopicText& topic : outline->Topics) {
            for (const rtf::Field& field : rtf::ReadRtf(topic.Rtf).fields) {
                const ObjectDescriptor object = DecodeObjectDescriptor(field.data);
                if (object.Kind != PictureObject || !IsRenderableObject(object)) continue;
                ++pictures;
                SCOPED_TRACE(topic.Key + ": " + object.PicturePath);
                EXPECT_EQ(object.PicturePath.find_first_of("/\\:"), std::string::npos);
                EXPECT_TRUE(std::filesystem::is_regular_file(ResolvePicturePath(object.PicturePath, built.string())));
            }
        }
    }
    EXPECT_GT(pictures, 0) << "the bakery cafe's plan shows a picture";
}

}  // namespace
}  // namespace cindral::testing
