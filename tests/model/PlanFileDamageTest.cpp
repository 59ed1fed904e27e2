/*
 * Checks that damaged, locked and partly written plan files never half-load or half-save. SaveRich
 * produces one known-good file, and the Put helpers overwrite little-endian integers and
 * blank-padded keys in a copy of its bytes. DamageCases gives each such edit a name. Each test
 * reads the edited bytes through a PlanFileSession or DecodePlanFile, then checks the refusal, its
 * message, and that the session's state, its workspace call log and the files on disk are as
 * before. Later tests cut saves short with a file size limit, hold one plan open from two
 * sessions, share a read-only sample, and save through a symbolic link.
 */
#include "model/ByteIO.h"
#include "model/FileNames.h"
#include "model/PlanChunk.h"
#include "model/PlanFile.h"
#include "model/PlanFileFormat.h"
#include "support/FileSizeLimit.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace cindral {
namespace {

namespace fs = std::filesystem;
using testing::PlanFileSession;

// Saves the rich plan and rich outline to file and returns the bytes written, so every case can
// start from a fresh copy of one valid file.
std::string SaveRich(const fs::path& file) {
    PlanFileSession writer(testing::MakeRichPlan());
    writer.UseOutline(testing::MakeRichOutline());
    writer.State->CurrentPlanFile = file.string();
    EXPECT_TRUE(writer.Files.SavePlanFile().Ok);
    return ReadWholeFile(file);
}

// Writes the low 16 bits of value, least significant byte first: 13 becomes the bytes 0D 00.
void PutI16(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Writes the low 32 bits, least significant byte first: -1 becomes FF FF FF FF and 10000 becomes
// 10 27 00 00.
void PutI32(std::string& bytes, std::size_t at, long long value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Replaces the 8-byte key field that starts 4 bytes into the chunk at chunkAt. Shorter keys are
// padded with blanks, so an empty key becomes eight blanks; a key longer than 8 bytes would be cut
// to 8.
void PutKey(std::string& bytes, std::size_t chunkAt, std::string_view key) {
    std::string padded(key);
    padded.resize(8, ' ');
    bytes.replace(chunkAt + 4, 8, padded);
}

// The first entry of the saved rich plan's outline block is the topic I1000.
constexpr std::size_t FirstChunk = OutlineBlockOffset;
constexpr std::size_t Plan = PlanRecordOffset;

// One named edit, applied in place to a copy of the good bytes; the name goes into SCOPED_TRACE,
// so a failure says which edit was accepted.
struct DamageCase {
    const char* name;
    std::function<void(std::string&)> damage;
};

std::vector<DamageCase> DamageCases() {
    std::vector<DamageCase> cases;
    // Every cut length here is below OutlineBlockOffset, where the plan blocks end, so the file
    // lacks part of the plan itself rather than part of the outline.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1000}, Plan, Plan + 1, OutlineBlockOffset - 1}) {
        cases.push_back({"cut to fewer bytes than a plan", [cut](std::string& b) { b.resize(cut); }});
    }
    // A chunk header is 46 bytes. Cutting at FirstChunk + 20 leaves half a header, and FirstChunk
    // + 46 + 100 keeps the whole header but only the first 100 bytes of the first topic's payload.
    cases.push_back({"cut inside the first header", [](std::string& b) { b.resize(FirstChunk + 20); }});
    cases.push_back({"cut inside the first payload", [](std::string& b) { b.resize(FirstChunk + 46 + 100); }});
    // The saved file ends with an end chunk that has an empty payload, which is exactly one
    // 46-byte header, so dropping the last 46 bytes removes just the end mark.
    cases.push_back({"cut before the end mark", [](std::string& b) { b.resize(b.size() - 46); }});
    // Bytes 42 to 45 of a chunk header hold the payload length, so these cases rewrite the length
    // the first chunk claims.
    cases.push_back({"negative chunk length", [](std::string& b) { PutI32(b, FirstChunk + 42, -1); }});
    cases.push_back({"most negative chunk length", [](std::string& b) { PutI32(b, FirstChunk + 42, -2147483648LL); }});
    cases.push_back({"huge chunk length", [](std::string& b) { PutI32(b, FirstChunk + 42, 0x7FFFFFFF); }});
    // After the first header there are b.size() - FirstChunk - 46 bytes; claiming one more makes
    // the payload run exactly one byte past the end of the file.
    cases.push_back({"length one beyond the end", [](std::string& b) {
                         PutI32(b, FirstChunk + 42, static_cast<long long>(b.size() - FirstChunk - 46 + 1));
                     }});
    // Keys with a slash, "..", a backslash or a blank are tested, as are an empty key, one
    // starting with X and a bare I. Every one must be refused before it is used.
    for (const char* key : {"../x", "I1/2", "R..", "/etc", "", "X1", "I", "I1001\\a", "I10 01"}) {
        cases.push_back({"bad topic key", [key](std::string& b) { PutKey(b, FirstChunk, key); }});
    }
    // Rebuilds the outline block with only a topic node and the end mark, so a topic appears with
    // no section node before it.
    cases.push_back({"topic before any section", [](std::string& b) {
                         b.resize(OutlineBlockOffset);
                         ByteWriter out;
                         PlanChunk node;
                         node.ChunkType = NodeChunk;
                         node.ChunkKey = "I1";
                         WritePlanChunk(out, node, "orphan");
                         PlanChunk end;
                         end.ChunkType = EndChunk;
                         WritePlanChunk(out, end, {});
                         b += out.Bytes();
                     }});
    // Writes section R1 and then two nodes keyed I2, so the repeated key is the only fault.
    cases.push_back({"two nodes with one key", [](std::string& b) {
                         b.resize(OutlineBlockOffset);
                         ByteWriter out;
                         PlanChunk node;
                         node.ChunkType = NodeChunk;
                         for (const char* key : {"R1", "I2", "I2"}) {
                             node.ChunkKey = key;
                             WritePlanChunk(out, node, "twice");
                         }
                         PlanChunk end;
                         end.ChunkType = EndChunk;
                         WritePlanChunk(out, end, {});
                         b += out.Bytes();
                     }});
    // A wrong first byte of the plan record is reported as not a plan file, as the message test
    // below checks.
    cases.push_back({"plan mark 0", [](std::string& b) { b[Plan] = 0; }});
    cases.push_back({"plan mark 2", [](std::string& b) { b[Plan] = 2; }});
    // These write single fields at fixed offsets into the plan record, using values the reader
    // must refuse; each case's name gives the field and the value.
    cases.push_back({"purchase month 37", [](std::string& b) { b[Plan + 31304 + 40] = 37; }});
    cases.push_back(
        {"loan month 200", [](std::string& b) { b[Plan + 32124 + 58 * 19 + 57] = static_cast<char>(200); }});
    cases.push_back({"expense type 3", [](std::string& b) { b[Plan + 19202 + 25] = 3; }});
    cases.push_back({"start month 13", [](std::string& b) { PutI16(b, Plan + 360, 13); }});
    cases.push_back({"start month 0", [](std::string& b) { PutI16(b, Plan + 360, 0); }});
    cases.push_back({"year view -1", [](std::string& b) { PutI16(b, Plan + 272, -1); }});
    cases.push_back({"interview page 30", [](std::string& b) { PutI16(b, Plan + 206, 30); }});
    cases.push_back({"business type 8", [](std::string& b) { PutI16(b, Plan + 356, 8); }});
    // Unlike the cases above, these two offsets are counted from the start of the file, not from
    // Plan.
    cases.push_back({"account type 18", [](std::string& b) { PutI16(b, 161 * 4 + 100, 18); }});
    cases.push_back({"sheet row 21", [](std::string& b) { PutI16(b, 161 * 150 + 159, 21); }});
    return cases;
}

// Every refused read must leave things as the earlier good read left them: the state, the
// workspace, the damaged file on disk, and the handle on the open plan.
TEST(PlanFileDamage, DamagedFilesAreRefusedAndChangeNothing) {
    TempFolder folder;
    const fs::path openFile = folder.Path() / "Open.bp1";
    const std::string good = SaveRich(folder.Path() / "Good.bp1");
    testing::WriteBytes(openFile, good);

    PlanFileSession session;
    session.State->CurrentPlanFile = openFile.string();
    ASSERT_TRUE(session.Files.ReadPlanFile("").Ok);
    // The unsaved edit makes the state differ from the file on disk, so a refused read that
    // reloaded the open plan would also be caught.
    session.State->Plan.CompanyName = "Unsaved change";
    // before receives a copy of the whole state, taken after the edit, and is the reference for
    // every case.
    auto before = MakePlanState();
    *before = *session.State;
    // ReadPlanFile logs workspace steps such as CloseWorkSpace in Work.Calls, so an unchanged
    // count shows that a refused read never began unloading the workspace.
    const std::size_t callsBefore = session.Work.Calls.size();

    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of good, so the edits never add up.
        std::string bytes = good;
        c.damage(bytes);
        const fs::path damaged = folder.Path() / "Damaged.bp1";
        testing::WriteBytes(damaged, bytes);

        // ReadPlanFile reads whatever CurrentPlanFile names, so it points at the damaged copy only
        // for this read and is set back before the comparisons.
        session.State->CurrentPlanFile = damaged.string();
        const FileResult result = session.Files.ReadPlanFile("");
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.Message.empty());
        session.State->CurrentPlanFile = openFile.string();

        EXPECT_EQ(session.State->Plan, before->Plan);
        EXPECT_EQ(session.State->Snapshot, before->Snapshot);
        EXPECT_EQ(session.State->Accounts, before->Accounts);
        EXPECT_EQ(session.State->AppendixText, before->AppendixText);
        EXPECT_EQ(session.State->TitlePageInfo, before->TitlePageInfo);
        EXPECT_EQ(session.Work.Calls.size(), callsBefore);
        // The read must neither rewrite nor repair the damaged file.
        EXPECT_EQ(ReadWholeFile(damaged), bytes);
        // A refused read of another file must keep the handle on the open plan.
        EXPECT_TRUE(session.Files.OpenFile().Refers(openFile));
    }
    // No key ever became a file name.
    EXPECT_EQ(session.Temp.TopicKeys().size(), testing::MakeRichOutline().Topics.size());
    EXPECT_FALSE(fs::exists(folder.Path() / "x"));
}

// DecodePlanFile throws Error on bad bytes. Each case checks that the text names the fault;
// reaching ADD_FAILURE means the damage was accepted.
TEST(PlanFileDamage, MessagesSayWhatIsWrong) {
    TempFolder folder;
    const std::string good = SaveRich(folder.Path() / "Good.bp1");
    struct Case {
        std::function<void(std::string&)> damage;
        const char* says;
    };
    // PutI32 with -5 stores FB FF FF FF, and the message quotes -5, so the length is read as a
    // signed value.
    const Case cases[] = {
        {[](std::string& b) { b.resize(5000); }, "not a plan file"},
        {[](std::string& b) { b[Plan] = 0; }, "not a plan file"},
        {[](std::string& b) { PutI32(b, FirstChunk + 42, -5); }, "claims -5 bytes"},
        {[](std::string& b) { PutKey(b, FirstChunk, "../x"); }, "\"../x\", which is not an outline key"},
        {[](std::string& b) { PutI16(b, Plan + 360, 13); }, "the start month is 13, outside 1 to 12"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        try {
            (void)DecodePlanFile(bytes);
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// Values that index nothing and have a reading are kept, so that a plan another edition wrote
// opens: any loan type but 0 is one-pay, an asset category beyond the class table has no class.
TEST(PlanFileDamage, LoanTypesAndAssetCategoriesOfOtherEditionsAreRead) {
    TempFolder folder;
    std::string bytes = SaveRich(folder.Path() / "Good.bp1");
    bytes[Plan + 432 + 38] = 18;                                // Items Transferred In line 1
    bytes[Plan + 2372 + 40 * 4 + 38] = static_cast<char>(255);  // Items Purchased line 5
    bytes[Plan + 1232 + 56] = 2;                                // Loans Transferred In line 1
    const PlanFileContent content = DecodePlanFile(bytes);
    EXPECT_EQ(content.Plan->ItemsTransferredIn[1].Category, 18);
    EXPECT_EQ(content.Plan->ItemsPurchased[5].Category, 255);
    EXPECT_EQ(content.Plan->LoansTransferredIn[1].LoanType, 2);
    // Encoding the decoded plan again gives back the first OutlineBlockOffset bytes exactly, so
    // these values are kept as stored and are not clamped by the read or the write.
    EXPECT_EQ(EncodePlanBlocks(*content.Accounts, *content.Plan), bytes.substr(0, OutlineBlockOffset));
}

TEST(PlanFileDamage, UnknownEntriesAndBytesAfterTheEndMarkAreIgnored) {
    TempFolder folder;
    std::string bytes = SaveRich(folder.Path() / "Good.bp1");
    ByteWriter extra;
    PlanChunk unknown;
    // A chunk of type 3 is skipped whole, path-like key included, while the same kind of key on a
    // topic chunk is refused.
    unknown.ChunkType = 3;
    unknown.ChunkKey = "x/../y";
    WritePlanChunk(extra, unknown, "payload of an entry this program does not use");
    // Inserted at OutlineBlockOffset, the unknown entry comes before the first topic chunk.
    bytes.insert(OutlineBlockOffset, extra.Bytes());
    bytes += "garbage after the end mark";
    const PlanFileContent content = DecodePlanFile(bytes);
    ASSERT_TRUE(content.Outline.has_value());
    EXPECT_EQ(*content.Outline, testing::MakeRichOutline());
}

// The rich plan saved in its own folder and opened.
struct OpenedRichPlan {
    // Members are initialised in declaration order: file needs folder, old needs file, and the
    // constructor body opens file. Moving a member would use a path or file that does not exist
    // yet.
    TempFolder folder;
    fs::path file = folder.Path() / "Harbour.bp1";
    std::string old = SaveRich(file);
    PlanFileSession session;

    OpenedRichPlan() { EXPECT_TRUE(session.Open(file).Ok); }
};

TEST(PlanFileDamage, SaveThatFailsMidwayLeavesTheOldFile) {
    OpenedRichPlan opened;
    auto& [folder, file, old, session] = opened;
    // The snapshot is kept so the test can show that the failed save did not record the changed
    // plan as saved.
    const PlanRecord snapshot = session.State->Snapshot;
    session.State->Plan.CompanyName = "Changed";
    session.State->PlanChanged = true;
    FileResult result;
    {
        // The limit lasts until the end of this block. At 60000 bytes it is below the 82592 bytes
        // of the plan blocks alone, so the write fails partway through.
        testing::FileSizeLimit limit(60000);
        result = session.Files.SavePlanFile();
    }
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("could not be saved"), std::string::npos) << result.Message;
    EXPECT_EQ(ReadWholeFile(file), old);
    EXPECT_TRUE(session.State->PlanChanged);
    EXPECT_EQ(session.State->Snapshot, snapshot);
    EXPECT_TRUE(session.Files.OpenFile().Refers(file));
    // Only Harbour.bp1 remains in the folder, so the partial write left no temporary file beside
    // the plan.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Harbour.bp1"});

    // Without the limit the same save goes through.
    ASSERT_TRUE(session.Files.SavePlanFile().Ok);
    // A save that succeeds clears PlanChanged, which the failed save had left set.
    EXPECT_FALSE(session.State->PlanChanged);
}

TEST(PlanFileDamage, UnreadableTopicFileFailsTheSave) {
    OpenedRichPlan opened;
    auto& [folder, file, old, session] = opened;
    // The save copies each topic file into the outline block. One topic path that cannot be read
    // therefore aborts the whole save, and the message names that file.
    fs::create_directory(session.Temp.TopicFile("I1005"));  // named like a topic file, but cannot be read
    session.State->PlanChanged = true;
    const FileResult result = session.Files.SavePlanFile();
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("KRTRTFI1005.TMP"), std::string::npos) << result.Message;
    EXPECT_EQ(ReadWholeFile(file), old);
    EXPECT_TRUE(session.State->PlanChanged);
}

// While first holds the plan open, second can neither read it nor save over it. second gets the
// exact message and keeps its default plan, and it can read only after first closes the file.
TEST(PlanFileLocking, AnOpenPlanIsNotOpenedOrOverwrittenByAnotherRun) {
    TempFolder folder;
    const fs::path file = folder.Path() / "Harbour.bp1";
    SaveRich(file);

    PlanFileSession first;
    first.State->CurrentPlanFile = file.string();
    ASSERT_TRUE(first.Files.ReadPlanFile("").Ok);

    PlanFileSession second;
    second.State->CurrentPlanFile = file.string();
    const FileResult read = second.Files.ReadPlanFile("");
    EXPECT_FALSE(read.Ok);
    EXPECT_EQ(read.Message,
              "The plan file \"Harbour.bp1\" is open in Cindral or another program; close it there first.");
    EXPECT_EQ(second.State->Plan, testing::MakeDefaultPlan()->Plan);
    const std::string before = ReadWholeFile(file);
    // second's CurrentPlanFile still names the locked plan, so this save aims at the very file
    // first holds.
    EXPECT_FALSE(second.Files.SavePlanFile().Ok);
    EXPECT_EQ(ReadWholeFile(file), before);

    // The file that replaces the plan at a save is locked as well.
    ASSERT_TRUE(first.Files.SavePlanFile().Ok);
    // After first's save, the lock also covers the new file now at that path.
    EXPECT_FALSE(second.Files.ReadPlanFile("").Ok);

    first.Files.ClosePlanFile();
    EXPECT_TRUE(second.Files.ReadPlanFile("").Ok);
}

// Sample is made read-only with mode 0444. Two Shared readers are both let in, but a read with the
// default lock mode is refused while they hold it.
TEST(PlanFileLocking, SamplePlansAreSharedReadOnly) {
    TempFolder folder;
    const fs::path sample = folder.Path() / "Sample.bp1";
    SaveRich(sample);
    ::chmod(sample.c_str(), 0444);
    PlanFileSession a, b;
    a.State->CurrentPlanFile = sample.string();
    b.State->CurrentPlanFile = sample.string();
    EXPECT_TRUE(a.Files.ReadPlanFile("", PlanFileLock::Shared).Ok);
    EXPECT_TRUE(b.Files.ReadPlanFile("", PlanFileLock::Shared).Ok);
    PlanFileSession c;
    c.State->CurrentPlanFile = sample.string();
    EXPECT_FALSE(c.Files.ReadPlanFile("").Ok);
}

// Saving through the link writes into Real.bp1. The link stays a symbolic link, the target keeps
// mode 0640, and the new company name is in the target.
TEST(PlanFileLocking, SaveKeepsPermissionsAndFollowsLinks) {
    TempFolder folder;
    const fs::path real = folder.Path() / "Real.bp1";
    const fs::path link = folder.Path() / "Link.bp1";
    SaveRich(real);
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);

    PlanFileSession session;
    session.State->CurrentPlanFile = link.string();
    ASSERT_TRUE(session.Files.ReadPlanFile("").Ok);
    session.State->Plan.CompanyName = "Through the link";
    ASSERT_TRUE(session.Files.SavePlanFile().Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(DecodePlanFile(ReadWholeFile(real)).Plan->CompanyName.Trimmed(), "Through the link");
}

}  // namespace
}  // namespace cindral
