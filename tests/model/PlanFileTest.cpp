/*
 * Checks the plan file format and the read and save paths built on it. SavedRichPlan writes the
 * rich plan and outline once, and ChunksOf decodes the chunk list after OutlineBlockOffset, so
 * tests can compare bytes, headers and payloads. Other tests call PlanFileSession's ReadPlanFile
 * and SavePlanFile and check the workspace calls they log, which state is replaced or kept, and
 * how section tags map to print and spell flags. Reading a file and saving it again must give the
 * same bytes.
 */
#include "model/FileNames.h"
#include "model/OutlineBlock.h"
#include "model/PlanChunk.h"
#include "model/PlanDefaults.h"
#include "model/PlanFile.h"
#include "model/PlanFileFormat.h"
#include "model/RecordIO.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

namespace fs = std::filesystem;
using testing::PlanFileSession;

std::string Slurp(const fs::path& file) {
    return ReadWholeFile(file);
}

// A saved rich plan with the rich outline, in its own folder.
struct SavedRichPlan {
    // File is built from Folder, so Folder must be declared first.
    TempFolder Folder;
    fs::path File = Folder.Path() / "Harbour.bp1";
    std::string Bytes;

    SavedRichPlan() {
        PlanFileSession writer(testing::MakeRichPlan());
        writer.UseOutline(testing::MakeRichOutline());
        writer.State->CurrentPlanFile = File.string();
        EXPECT_TRUE(writer.Files.SavePlanFile().Ok);
        // Bytes keeps the file as first saved, for the byte-for-byte comparisons later on.
        Bytes = Slurp(File);
    }
};

std::vector<PlanChunkEntry> ChunksOf(const std::string& file) {
    // The chunk list starts where the plan blocks end, so every byte before OutlineBlockOffset is
    // skipped.
    return DecodePlanChunks(std::string_view(file).substr(OutlineBlockOffset));
}

TEST(PlanFile, WriteReadWriteGivesIdenticalBytes) {
    SavedRichPlan saved;
    auto expected = testing::MakeRichPlan();
    const OutlineBlock outline = testing::MakeRichOutline();

    PlanFileSession reader;
    reader.State->CurrentPlanFile = saved.File.string();
    const FileResult read = reader.Files.ReadPlanFile("");
    ASSERT_TRUE(read.Ok) << read.Message;
    EXPECT_EQ(reader.State->Plan, expected->Plan);
    EXPECT_EQ(reader.State->Accounts, expected->Accounts);
    // Snapshot holds the plan as last read or saved, so right after a read it equals the plan.
    EXPECT_EQ(reader.State->Snapshot, expected->Plan);
    EXPECT_EQ(reader.State->AppendixText, outline.AppendixText);
    EXPECT_EQ(reader.State->TitlePageInfo, outline.TitlePageInfo);
    EXPECT_EQ(reader.Work.Editor.Sections, outline.Sections);
    // Reading writes each topic's RTF to its own temporary file, and those bytes must match the
    // outline exactly.
    for (const TopicText& topic : outline.Topics) EXPECT_EQ(Slurp(reader.Temp.TopicFile(topic.Key)), topic.Rtf);

    // Saved again in place and under another name: the same bytes.
    ASSERT_TRUE(reader.Files.SavePlanFile().Ok);
    // Saving in place and under a new name both give saved.Bytes again, so nothing is lost or
    // reordered between read and write.
    EXPECT_EQ(Slurp(saved.File), saved.Bytes);
    reader.State->CurrentPlanFile = (saved.Folder.Path() / "Copy.bp1").string();
    ASSERT_TRUE(reader.Files.SavePlanFile().Ok);
    EXPECT_EQ(Slurp(saved.Folder.Path() / "Copy.bp1"), saved.Bytes);
}

// The 46-byte header stores the type at bytes 0 to 3 and the key at 4 to 11. PrintFlag is at 12 to
// 13, SpellFlag at 14 to 15, ChunkAttr[1] at 22 to 25 and the length at 42 to 45, all least
// significant byte first; the payload starts at 46.
TEST(PlanFile, ChunkHeaderLayout) {
    PlanChunk header;
    header.ChunkType = TopicChunk;
    header.ChunkKey = "I1001";
    header.PrintFlag = -1;
    header.SpellFlag = 0;
    header.ChunkAttr[1] = 4;
    ByteWriter out;
    WritePlanChunk(out, header, std::string(10000, 'x'));
    const std::string& bytes = out.Bytes();
    ASSERT_EQ(bytes.size(), 46u + 10000u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(4, 8), "I1001   ");
    // PrintFlag -1 is stored as the 16-bit pattern FF FF.
    EXPECT_EQ(bytes.substr(12, 2), "\xFF\xFF");
    EXPECT_EQ(bytes.substr(14, 2), std::string(2, '\0'));
    EXPECT_EQ(bytes.substr(16, 6), std::string(6, '\0'));
    EXPECT_EQ(bytes.substr(22, 4), std::string("\x04\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(26, 16), std::string(16, '\0'));
    EXPECT_EQ(bytes.substr(42, 4), std::string("\x10\x27\x00\x00", 4));  // 10,000
}

// Topic chunks come first, then one node per outline entry in outline order. The appendix and
// title page follow under key "0", and the end mark comes last with an empty key.
TEST(PlanFile, ChunkOrderAndFieldsAsSaved) {
    SavedRichPlan saved;
    const std::vector<PlanChunkEntry> chunks = ChunksOf(saved.Bytes);
    std::vector<std::pair<Long, std::string>> order;
    // Key() gives the key without its blank padding, as the comparison with "I1001" shows.
    for (const PlanChunkEntry& c : chunks) order.emplace_back(c.Header.ChunkType, c.Key());
    const std::vector<std::pair<Long, std::string>> expected = {
        {TopicChunk, "I1000"}, {TopicChunk, "I1001"}, {TopicChunk, "I1002"}, {TopicChunk, "R2"},
        {NodeChunk, "R1"},     {NodeChunk, "I1000"},  {NodeChunk, "I1001"},  {NodeChunk, "R2"},
        {NodeChunk, "I1002"},  {NodeChunk, "I1003"},  {NodeChunk, "R3"},     {AppendixTextChunk, "0"},
        {TitlePageChunk, "0"}, {EndChunk, ""}};
    EXPECT_EQ(order, expected);

    // The 10,000-byte topic of key I1001 (file KRTRTFI1001.TMP): key padded with three blanks.
    EXPECT_EQ(chunks[1].Header.ChunkKey.Bytes(), "I1001   ");
    // In the order above, index 1 is the topic I1001.
    EXPECT_EQ(chunks[1].Header.ChunkLength, 10000);
    EXPECT_EQ(chunks[1].Payload, testing::MakeTopicRtf(10000, 'A'));
    // A topic file of 0 bytes.
    EXPECT_EQ(chunks[2].Header.ChunkLength, 0);
    // Node fields: image, flags from the tag, caption in Windows-1252.
    const PlanChunk& shown = chunks[6].Header;
    EXPECT_EQ(shown.ChunkAttr[1], TopicShownImage);
    EXPECT_EQ(shown.PrintFlag, -1);
    EXPECT_EQ(shown.SpellFlag, -1);
    EXPECT_EQ(chunks[6].Payload, "Caf\xE9 \x93goals\x94 \x80");
    EXPECT_EQ(chunks[6].Header.ChunkLength, 14);
    // I1002's flags differ from I1001's, so the flags are taken from each entry's own tag.
    EXPECT_EQ(chunks[8].Header.PrintFlag, 0);
    EXPECT_EQ(chunks[8].Header.SpellFlag, -1);
    // Index 11 is the appendix chunk, whose CR LF line break is stored as written.
    EXPECT_EQ(chunks[11].Payload, "Supplier quotes\r\nLease terms \xA7 4");
}

// BuildSectionTag writes '1' first when PrintFlag is nonzero and '1' second when SpellFlag is
// nonzero, then "000". So 1, 2 and -32768 all count as printed, and 7 counts as pending.
TEST(PlanFile, SectionTagsAndFlags) {
    struct Case {
        Integer print, spell;
        const char* tag;
    };
    for (const Case& c : {Case{-1, 0, "10000"}, Case{0, -1, "01000"}, Case{0, 0, "00000"}, Case{-1, -1, "11000"},
                          Case{1, 0, "10000"}, Case{2, 0, "10000"}, Case{0, 7, "01000"}, Case{-32768, 0, "10000"}}) {
        PlanChunk header;
        header.PrintFlag = c.print;
        header.SpellFlag = c.spell;
        EXPECT_EQ(BuildSectionTag(header), c.tag);
    }
    PlanChunk header;
    // ParseSectionTag sets each flag to -1 when its character is '1' and to 0 otherwise, including
    // when the character is missing. "0x" gives 0 and 0; "" gives PrintFlag 0.
    ParseSectionTag("10000", header);
    EXPECT_EQ(header.PrintFlag, -1);
    EXPECT_EQ(header.SpellFlag, 0);
    ParseSectionTag("0x", header);
    EXPECT_EQ(header.PrintFlag, 0);
    EXPECT_EQ(header.SpellFlag, 0);
    ParseSectionTag("", header);
    EXPECT_EQ(header.PrintFlag, 0);
    // A flag of 2 reads as printed and is written back as printed.
    header.PrintFlag = 2;
    const std::string tag = BuildSectionTag(header);
    EXPECT_TRUE(IsSectionPrinted(tag));
    // Any nonzero flag becomes -1 once it has been written as a tag and read back.
    ParseSectionTag(tag, header);
    EXPECT_EQ(header.PrintFlag, -1);
}

// Only the character '1' counts. "20000" is neither printed nor pending, "x1" is pending by its
// second character, and "1" has no second character to make it pending.
TEST(PlanFile, SectionTagQueries) {
    EXPECT_EQ(DefaultSectionTag(), "10000");
    struct Case {
        const char* tag;
        bool printed, pending;
    };
    for (const Case& c :
         {Case{"", false, false}, Case{"1", true, false}, Case{"10000", true, false}, Case{"01000", false, true},
          Case{"11000", true, true}, Case{"20000", false, false}, Case{"x1", false, true}}) {
        EXPECT_EQ(IsSectionPrinted(c.tag), c.printed) << c.tag;
        EXPECT_EQ(IsSpellCheckPending(c.tag), c.pending) << c.tag;
    }
}

// 82592 bytes is the size of the plan blocks alone, so the file ends where the outline block would
// begin.
TEST(PlanFile, FileWithoutOutlineBlockGetsTheDefaultOutline) {
    TempFolder folder;
    auto plan = testing::MakeRichPlan();
    const fs::path file = folder.Path() / "Bare.bp1";
    testing::WriteBytes(file, EncodePlanBlocks(plan->Accounts, plan->Plan));
    ASSERT_EQ(fs::file_size(file), 82592u);

    // The session already holds the rich plan, outline and topic files, so the test shows that the
    // read replaces them rather than keeping them.
    PlanFileSession session(testing::MakeRichPlan());  // texts of the plan open before
    session.UseOutline(testing::MakeRichOutline());
    session.State->CurrentPlanFile = file.string();
    ASSERT_TRUE(session.Files.ReadPlanFile("").Ok);
    EXPECT_FALSE(session.Files.ReadOutlineBlock().has_value());
    // With no outline block, the editor gets the default outline and both texts become empty.
    EXPECT_EQ(session.Work.Editor.Sections, testing::DefaultTestOutline());
    EXPECT_EQ(session.State->AppendixText, "");
    EXPECT_EQ(session.State->TitlePageInfo, "");
    EXPECT_EQ(session.State->Plan, plan->Plan);
    // The topic files of the plan open before are gone.
    EXPECT_TRUE(session.Temp.TopicKeys().empty());
}

// A read runs these workspace steps in this order. It also clears PlanIsSample and makes the
// plan's folder the current folder.
TEST(PlanFile, ReadRunsTheWorkspaceStepsInOrder) {
    SavedRichPlan saved;
    PlanFileSession session;
    session.State->PlanIsSample = true;
    session.State->CurrentPlanFile = saved.File.string();
    ASSERT_TRUE(session.Files.ReadPlanFile("").Ok);
    EXPECT_EQ(session.Work.Calls,
              (std::vector<std::string>{"CloseWorkSpace", "DeleteTempFiles", "HideSheetToolbars", "UpdateMainCaption",
                                        "ClearComputedResults", "BringItAllBack"}));
    EXPECT_FALSE(session.State->PlanIsSample);
    EXPECT_EQ(session.Files.CurrentFolder(), saved.Folder.Path());
    EXPECT_TRUE(session.Files.OpenFile().Refers(saved.File));
}

// OnCloseWorkSpace runs during the first read step and writes into State. The plan read still
// equals the rich plan, so the file's values are put in place only after the workspace is closed.
TEST(PlanFile, PageStoringItsAnswerOnUnloadCannotWriteIntoTheNewPlan) {
    SavedRichPlan saved;
    PlanFileSession session;
    session.Work.OnCloseWorkSpace = [&] {
        session.State->Plan.CompanyName = "Written while unloading";
        session.State->Accounts.Rows[1].Name = "Written while unloading";
    };
    session.State->CurrentPlanFile = saved.File.string();
    ASSERT_TRUE(session.Files.ReadPlanFile("").Ok);
    auto expected = testing::MakeRichPlan();
    EXPECT_EQ(session.State->Plan, expected->Plan);
    EXPECT_EQ(session.State->Accounts, expected->Accounts);
}

// Each row gives the recorded country byte, the run's country, the country the plan opens under,
// and the business type read. A recorded country is used over the run's; kNoRecordedCountry and
// the unknown 200 fall back to the run's.
TEST(PlanFile, APlanIsReadUnderTheCountryItRecordsElseTheRunsWithThatCountrysLimits) {
    const struct {
        Byte recorded;
        const char* run;
        const char* opened;
        Integer businessType;
    } cases[] = {
        {kNoRecordedCountry, "UK", "UK", 4},
        {kNoRecordedCountry, "", "", 6},
        {CountryRecordByte("UK"), "", "UK", 4},
        {CountryRecordByte(""), "UK", "", 6},
        {CountryRecordByte("CA"), "UK", "CA", 6},
        {200, "UK", "UK", 4},  // a value this program does not know records nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.recorded) + " in a run of \"" + c.run + "\"");
        TempFolder folder;
        auto plan = testing::MakeRichPlan();
        // Every file stores business type 6. Opened under "UK" it reads as 4; under "" and "CA" it
        // stays 6.
        plan->Plan.BusinessType = 6;
        plan->Plan.RecordedCountry = c.recorded;
        const fs::path file = folder.Path() / "Plan.bp1";
        testing::WriteBytes(file, EncodePlanBlocks(plan->Accounts, plan->Plan));
        PlanFileSession session;
        session.State->CurrentPlanFile = file.string();
        ASSERT_TRUE(session.Files.ReadPlanFile(c.run).Ok);
        // Countries logs the country each read opened under, one entry for this one read.
        EXPECT_EQ(session.Work.Countries, std::vector<std::string>{c.opened});
        EXPECT_EQ(session.State->Plan.BusinessType, c.businessType);
        EXPECT_EQ(session.State->Plan.RecordedCountry, c.recorded) << "the plan read is left as it was";
        EXPECT_EQ(session.State->Snapshot, session.State->Plan);
    }
}

// The file is given 39 extra bytes after its end mark. The save after it leaves the file the same
// length and the tail untouched, and a later read stops at the new end mark.
TEST(PlanFile, SaveOverALongerFileKeepsItsTailAndReadingIgnoresIt) {
    SavedRichPlan saved;
    const std::string tail = "trailing bytes of an older, longer save";
    testing::WriteBytes(saved.File, saved.Bytes + tail);

    {
        PlanFileSession session;
        session.State->CurrentPlanFile = saved.File.string();
        ASSERT_TRUE(session.Files.ReadPlanFile("").Ok);
        // Dropping the last section makes the new outline block shorter, so the save writes fewer
        // bytes than the file holds.
        session.Work.Editor.Sections.pop_back();  // a shorter outline
        ASSERT_TRUE(session.Files.SavePlanFile().Ok);
    }
    const std::string after = Slurp(saved.File);
    ASSERT_EQ(after.size(), saved.Bytes.size() + tail.size());
    EXPECT_EQ(after.substr(after.size() - tail.size()), tail);
    EXPECT_NE(after, saved.Bytes + tail);

    PlanFileSession again;
    again.State->CurrentPlanFile = saved.File.string();
    ASSERT_TRUE(again.Files.ReadPlanFile("").Ok);
    // The reread finds two sections, one fewer than the rich outline has, so nothing after the new
    // end mark was read.
    EXPECT_EQ(again.Work.Editor.Sections.size(), 2u);
}

// With EditorLoaded false, the outline block is copied byte for byte from the file and the
// appendix change is dropped. Only the plan blocks are rewritten, and SaveCurrentRtf is never
// called.
TEST(PlanFile, SaveWithoutTheEditorKeepsTheOutlineBlock) {
    SavedRichPlan saved;
    PlanFileSession session;
    session.State->CurrentPlanFile = saved.File.string();
    ASSERT_TRUE(session.Files.ReadPlanFile("").Ok);
    session.Work.EditorLoaded = false;
    session.State->Plan.CompanyName = "Renamed Bakery";
    session.State->AppendixText = "changed, but not saved without the editor";
    ASSERT_TRUE(session.Files.SavePlanFile().Ok);
    const std::string after = Slurp(saved.File);
    EXPECT_EQ(after.substr(OutlineBlockOffset), saved.Bytes.substr(OutlineBlockOffset));
    EXPECT_NE(after.substr(0, OutlineBlockOffset), saved.Bytes.substr(0, OutlineBlockOffset));
    EXPECT_EQ(session.Work.Editor.SaveCurrentRtfCalls, 0);
}

// The committed company name reaches Snapshot, so CommitPendingEdits runs before the plan is
// encoded. The editor's current RTF is saved once, and a good save clears PlanChanged.
TEST(PlanFile, SaveAsksTheWorkspaceAndTheEditorFirst) {
    TempFolder folder;
    PlanFileSession session;
    session.UseOutline(testing::MakeRichOutline());
    session.State->CurrentPlanFile = (folder.Path() / "New.bp1").string();
    session.State->PlanChanged = true;
    session.Work.OnCommitPendingEdits = [&] { session.State->Plan.CompanyName = "Committed"; };
    ASSERT_TRUE(session.Files.SavePlanFile().Ok);
    EXPECT_EQ(session.Work.Calls,
              (std::vector<std::string>{"CommitPendingEdits", "UpdatePlanFormInfo", "UpdateMainCaption"}));
    EXPECT_EQ(session.Work.Editor.SaveCurrentRtfCalls, 1);
    EXPECT_FALSE(session.State->PlanChanged);
    EXPECT_EQ(session.State->Snapshot.CompanyName.Trimmed(), "Committed");
}

// An empty appendix or title page writes no chunk at all. Reading such a file into a session that
// held the rich texts leaves both texts empty rather than keeping the old ones.
TEST(PlanFile, EmptyTextsWriteNoChunkAndReadBackEmpty) {
    TempFolder folder;
    {
        PlanFileSession writer;
        OutlineBlock outline = testing::MakeRichOutline();
        outline.AppendixText.clear();
        outline.TitlePageInfo.clear();
        writer.UseOutline(outline);
        writer.State->CurrentPlanFile = (folder.Path() / "Plain.bp1").string();
        ASSERT_TRUE(writer.Files.SavePlanFile().Ok);
    }
    for (const PlanChunkEntry& c : ChunksOf(Slurp(folder.Path() / "Plain.bp1"))) {
        EXPECT_NE(c.Header.ChunkType, AppendixTextChunk);
        EXPECT_NE(c.Header.ChunkType, TitlePageChunk);
    }
    PlanFileSession reader(testing::MakeRichPlan());
    reader.UseOutline(testing::MakeRichOutline());
    reader.State->CurrentPlanFile = (folder.Path() / "Plain.bp1").string();
    ASSERT_TRUE(reader.Files.ReadPlanFile("").Ok);
    EXPECT_EQ(reader.State->AppendixText, "");
    EXPECT_EQ(reader.State->TitlePageInfo, "");
}

// The session has no plan name. The current directory is moved to the temporary folder while the
// save runs and restored before the checks, which look for a Plan.bp1 there.
TEST(PlanFile, UnnamedPlanIsNotSaved) {
    TempFolder folder;
    const fs::path before = fs::current_path();
    fs::current_path(folder.Path());
    PlanFileSession session;
    const FileResult result = session.Files.SavePlanFile();
    fs::current_path(before);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Message.empty());
    EXPECT_FALSE(fs::exists(folder.Path() / "Plan.bp1"));
}

// A .UDF file is refused even when its bytes are a valid plan, and it is refused before any
// workspace step is logged.
TEST(PlanFile, OlderFormatIsNeverReadAsAPlan) {
    SavedRichPlan saved;
    const fs::path udf = saved.Folder.Path() / "Old.UDF";
    testing::WriteBytes(udf, saved.Bytes);  // even one that would pass as a plan
    PlanFileSession session;
    session.State->CurrentPlanFile = udf.string();
    EXPECT_FALSE(session.Files.ReadPlanFile("").Ok);
    EXPECT_TRUE(session.Work.Calls.empty());
}

}  // namespace
}  // namespace cindral
