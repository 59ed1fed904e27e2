/*
 * Tests backing up an open plan file, checking a backup before a restore, and restoring it.
 * BackupPlanFile saves the open plan and writes a backup equal byte for byte to the plan file.
 * CheckBackupFile reads a backup and compares its linked company file with that of the open plan.
 * RestoreBackupFile copies a backup over the plan file, which the fixture saves and closes first.
 * Every refusal or failed copy must leave the plan file's bytes as they were.
 */
#include "model/OutlineBlock.h"
#include "model/PlanBackup.h"
#include "model/PlanFileFormat.h"
#include "support/FileSizeLimit.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

namespace fs = std::filesystem;
using testing::PlanFileSession;

// The exact text given by CheckBackupFile and RestoreBackupFile when the linked company files
// differ.
const char* const OtherCompany =
    "Cindral cannot restore because the selected backup file was created in a different company.";

// A rich plan with its outline, saved in its own folder and open.
struct OpenPlan {
    TempFolder folder;
    fs::path file = folder.Path() / "Harbour.bp1";
    fs::path backup = folder.Path() / "Harbour.bpb";
    PlanFileSession session{testing::MakeRichPlan()};

    // Saves the rich plan and its outline at Harbour.bp1, so each test starts with an open plan
    // file on disk.
    OpenPlan() {
        session.UseOutline(testing::MakeRichOutline());
        session.State->CurrentPlanFile = file.string();
        EXPECT_TRUE(session.Files.SavePlanFile().Ok);
    }
    // What File > Restore does around the file work: save, close, copy.
    FileResult Restore(const fs::path& from) {
        EXPECT_TRUE(session.Files.SavePlanFile().Ok);
        session.Files.ClosePlanFile();
        return RestoreBackupFile(session.Files, from);
    }
};

TEST(PlanBackup, BackupThenRestoreGivesTheSameBytes) {
    OpenPlan open;
    // This change is made before the backup and lands in both files, because the backup saves
    // first.
    open.session.State->Plan.CompanyName = "Backed-up name";
    ASSERT_TRUE(BackupPlanFile(open.session.Files, open.backup).Ok);
    const std::string backedUp = ReadWholeFile(open.backup);
    EXPECT_EQ(backedUp, ReadWholeFile(open.file));
    // The backup leaves the plan saved and the plan file still open.
    EXPECT_FALSE(open.session.State->PlanChanged);
    EXPECT_TRUE(open.session.Files.OpenFile().Refers(open.file));

    // These later changes are saved by Restore and then overwritten by the copy, so the reload
    // shows neither of them.
    open.session.State->Plan.CompanyName = "Later name";
    open.session.Work.Editor.Sections.pop_back();
    ASSERT_TRUE(CheckBackupFile(open.backup, open.session.State->Plan).Ok);
    const FileResult restored = open.Restore(open.backup);
    ASSERT_TRUE(restored.Ok) << restored.Message;
    EXPECT_EQ(ReadWholeFile(open.file), backedUp);
    EXPECT_FALSE(open.session.Files.OpenFile().IsOpen());

    PlanFileSession reload;
    ASSERT_TRUE(reload.Open(open.file).Ok);
    EXPECT_EQ(reload.State->Plan.CompanyName.Trimmed(), "Backed-up name");
    EXPECT_EQ(reload.Work.Editor.Sections, testing::MakeRichOutline().Sections);
}

TEST(PlanBackup, RestoreRefusesABackupOfAnotherCompany) {
    OpenPlan open;
    ASSERT_TRUE(BackupPlanFile(open.session.Files, open.backup).Ok);
    open.session.State->Plan.LinkedCompanyFile = "/home/owner/Books/other-company.dat";
    const FileResult check = CheckBackupFile(open.backup, open.session.State->Plan);
    EXPECT_FALSE(check.Ok);
    EXPECT_EQ(check.Message, OtherCompany);

    // Trailing blanks count: the fields are compared whole.
    open.session.State->Plan.LinkedCompanyFile = testing::MakeRichPlan()->Plan.LinkedCompanyFile;
    ASSERT_TRUE(open.session.Files.SavePlanFile().Ok);
    const std::string before = ReadWholeFile(open.file);
    std::string bytes = ReadWholeFile(open.backup);
    // Changing a single byte of the backup's linked company file is enough for it to be refused.
    bytes[LinkedCompanyFileOffset] = 'h';  // "/home..." becomes "hhome..."
    testing::WriteBytes(open.backup, bytes);
    const FileResult restored = open.Restore(open.backup);
    EXPECT_EQ(restored.Message, OtherCompany);
    // The plan file keeps the bytes it was saved with just before.
    EXPECT_EQ(ReadWholeFile(open.file), before);
}

TEST(PlanBackup, PlansNeverLinkedAcceptEachOthersBackups) {
    TempFolder folder;
    PlanFileSession first, second;
    // Two default plans have the same linked company file field, so each accepts the other's
    // backup. The rich plan's linked file differs, so it refuses that backup.
    ASSERT_EQ(first.State->Plan.LinkedCompanyFile, second.State->Plan.LinkedCompanyFile);
    first.State->CurrentPlanFile = (folder.Path() / "First.bp1").string();
    ASSERT_TRUE(BackupPlanFile(first.Files, folder.Path() / "First.bpb").Ok);
    EXPECT_TRUE(CheckBackupFile(folder.Path() / "First.bpb", second.State->Plan).Ok);
    EXPECT_FALSE(CheckBackupFile(folder.Path() / "First.bpb", testing::MakeRichPlan()->Plan).Ok);
}

TEST(PlanBackup, UnusableBackupsAreRefusedBeforeAnything) {
    OpenPlan open;
    ASSERT_TRUE(BackupPlanFile(open.session.Files, open.backup).Ok);
    const std::string good = ReadWholeFile(open.backup);
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    std::string noMark = good;
    // Zeroing the first byte of the plan record removes the plan mark.
    noMark[PlanRecordOffset] = 0;
    std::string badOutline = good;
    badOutline.resize(good.size() - 1);
    const Case cases[] = {
        {"empty", "", "Cannot read the plan backup file. The file is not a plan file"},
        {"shorter than a plan", good.substr(0, 48404 + 50), "Cannot read the plan backup file."},
        {"no plan mark", noMark, "Cannot read the plan backup file. The file is not a plan file"},
        {"damaged outline", badOutline, "Cannot read the plan backup file. The plan document's outline"},
    };
    const std::string planBefore = ReadWholeFile(open.file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = open.folder.Path() / "Damaged.bpb";
        testing::WriteBytes(file, c.bytes);
        const FileResult check = CheckBackupFile(file, open.session.State->Plan);
        EXPECT_FALSE(check.Ok);
        // rfind at position 0 checks only that the message starts with the expected text.
        EXPECT_EQ(check.Message.rfind(c.says, 0), 0u) << check.Message;
        // The restore makes the same check itself and refuses these bytes without touching the
        // plan file.
        EXPECT_FALSE(RestoreBackupFile(open.session.Files, file).Ok);
        EXPECT_EQ(ReadWholeFile(open.file), planBefore);
    }
    const FileResult missing = CheckBackupFile(open.folder.Path() / "Missing.bpb", open.session.State->Plan);
    // A missing backup is reported by its file name alone.
    EXPECT_EQ(missing.Message, "Cannot open the plan backup file. The file \"Missing.bpb\" does not exist.");
}

TEST(PlanBackup, RestoreWhoseCopyFailsKeepsThePlan) {
    OpenPlan open;
    ASSERT_TRUE(BackupPlanFile(open.session.Files, open.backup).Ok);
    open.session.State->Plan.CompanyName = "Saved before the restore";
    ASSERT_TRUE(open.session.Files.SavePlanFile().Ok);
    open.session.Files.ClosePlanFile();
    const std::string before = ReadWholeFile(open.file);
    FileResult restored;
    {
        // The copy runs while a 50000-byte file size limit is in place, and the test expects it to
        // fail.
        testing::FileSizeLimit limit(50000);
        restored = RestoreBackupFile(open.session.Files, open.backup);
    }
    EXPECT_FALSE(restored.Ok);
    // The failed copy must not leave a changed plan file behind.
    EXPECT_EQ(restored.Message.rfind("Cannot restore the plan backup file. ", 0), 0u) << restored.Message;
    EXPECT_EQ(ReadWholeFile(open.file), before);
}

TEST(PlanBackup, FailedBackupSaysSoAndKeepsThePlanSaved) {
    OpenPlan open;
    open.session.State->PlanChanged = true;
    // The folder named missing does not exist, so the backup cannot be written there.
    const FileResult result = BackupPlanFile(open.session.Files, open.folder.Path() / "missing" / "Harbour.bpb");
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Error attempting to back up plan file. The file \"" +
                                  (open.folder.Path() / "missing" / "Harbour.bpb").string() +
                                  "\" could not be saved: No such file or directory.");
    // The save that comes before the copy still happened, so the plan is no longer marked changed
    // and stays open.
    EXPECT_FALSE(open.session.State->PlanChanged);
    EXPECT_TRUE(open.session.Files.OpenFile().Refers(open.file));

    PlanFileSession unnamed;
    // A session with no current plan file gives no backup and creates no file.
    EXPECT_FALSE(BackupPlanFile(unnamed.Files, open.folder.Path() / "Unnamed.bpb").Ok);
    EXPECT_FALSE(fs::exists(open.folder.Path() / "Unnamed.bpb"));
}

}  // namespace
}  // namespace cindral
