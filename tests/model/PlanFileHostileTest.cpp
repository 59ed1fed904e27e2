// Plan files that are not what they claim to be, saves that are killed, and who may read the
// files a save and a backup write.
#include "model/Error.h"
#include "model/PlanBackup.h"
#include "model/PlanFile.h"
#include "model/PlanFileHandle.h"
#include "support/FileSizeLimit.h"
#include "support/PlanFileSession.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cindral {
namespace {

namespace fs = std::filesystem;
using testing::PlanFileSession;

// Sorted, so the lists compared below do not depend on the order of directory iteration.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Masks off the file-type bits, so a regular file with mode 0644 compares equal to 0644u.
unsigned ModeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

// Sets the umask for the test's length.
class Umask {
public:
    // ::umask returns the mask it replaces. Keeping it lets the destructor put it back, and
    // because copying is deleted it is put back only once.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

// A rich plan saved in a folder of its own, with a session that has it open.
struct SavedPlan {
    // file is built from folder, so folder must be declared first. The session starts with the
    // rich plan and no outline, and the constructor saves it to file.
    TempFolder folder;
    fs::path file = folder.Path() / "Harbour.bp1";
    PlanFileSession session{testing::MakeRichPlan()};

    SavedPlan() {
        session.State->CurrentPlanFile = file.string();
        EXPECT_TRUE(session.Files.SavePlanFile().Ok);
    }
};

// make is a plain function pointer, so only lambdas without captures fit. message is text that the
// refusal must contain.
struct HostileCase {
    const char* name;
    void (*make)(const fs::path& file);
    const char* message;
};

// Each of these is refused at File > Open with a reason, at once, and without being read.
TEST(PlanFileHostile, FilesThatAreNotPlainPlansAreRefusedAtOnce) {
    // Reading a FIFO with no writer blocks, and reading /dev/zero never ends. These cases
    // therefore pass only if Open looks at the file type and size before it reads.
    const HostileCase cases[] = {
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "is not a plan file"},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }, "is not a plan file"},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "is not a plan file"},
        {"sparse 3 GB file",
         [](const fs::path& f) {
             testing::WriteBytes(f, "");
             // off_t{3} << 30 is 3 × 2^30 = 3221225472 bytes. truncate grows the empty file to
             // that size without the test writing any data.
             ASSERT_EQ(::truncate(f.c_str(), off_t{3} << 30), 0);
         },
         "too large"},
        {"one byte over the cap",
         [](const fs::path& f) {
             testing::WriteBytes(f, "");
             // The size sits one byte past MaxPlanFileSize.
             ASSERT_EQ(::truncate(f.c_str(), static_cast<off_t>(MaxPlanFileSize) + 1), 0);
         },
         "too large"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / "x.bp1";
        c.make(file);
        PlanFileSession session;
        const FileResult read = session.Open(file);
        EXPECT_FALSE(read.Ok);
        EXPECT_NE(read.Message.find(c.message), std::string::npos) << read.Message;
        EXPECT_EQ(session.State->Plan, testing::MakeDefaultPlan()->Plan);
        // ReadWholeFile itself also refuses each of these files by throwing Error.
        EXPECT_THROW(ReadWholeFile(file), Error);
    }
}

TEST(PlanFileHostile, SavingOntoAFifoOrADeviceFailsWithoutWaiting) {
    SavedPlan saved;
    const fs::path fifo = saved.folder.Path() / "pipe.bp1";
    const fs::path zero = saved.folder.Path() / "zero.bp1";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", zero);
    // For each target, the session's save fails with a message and ReplaceFile throws. Afterwards
    // the FIFO is still a FIFO and the link is still a link.
    for (const fs::path& target : {fifo, zero}) {
        SCOPED_TRACE(target.filename().string());
        saved.session.State->CurrentPlanFile = target.string();
        const FileResult result = saved.session.Files.SavePlanFile();
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.Message.empty());
        EXPECT_THROW((void)ReplaceFile(target, "bytes"), Error);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(zero));
}

TEST(PlanFileHostile, SaveAndBackupKeepAPrivatePlanPrivate) {
    // With umask 022, a file created with mode 0666 gets 0666 & ~022 = 0644, which the first check
    // expects.
    const Umask open(022);
    SavedPlan saved;
    EXPECT_EQ(ModeOf(saved.file), 0644u);  // a new plan gets the usual mode of new files
    ASSERT_EQ(::chmod(saved.file.c_str(), 0600), 0);
    saved.session.State->Plan.CompanyName = "Changed";
    // The save keeps the 0600 that was set by hand after the plan was created.
    ASSERT_TRUE(saved.session.Files.SavePlanFile().Ok);
    EXPECT_EQ(ModeOf(saved.file), 0600u);

    const fs::path backup = saved.folder.Path() / "Harbour.bpb";
    // The backup takes the plan's mode, whether the backup file is new or already exists with
    // wider bits.
    ASSERT_TRUE(BackupPlanFile(saved.session.Files, backup).Ok);
    EXPECT_EQ(ModeOf(backup), 0600u);
    // Backing up again over a wider backup narrows it to the plan's mode.
    ASSERT_EQ(::chmod(backup.c_str(), 0664), 0);
    ASSERT_TRUE(BackupPlanFile(saved.session.Files, backup).Ok);
    EXPECT_EQ(ModeOf(backup), 0600u);
    ASSERT_EQ(::chmod(saved.file.c_str(), 0640), 0);
    ASSERT_TRUE(BackupPlanFile(saved.session.Files, backup).Ok);
    EXPECT_EQ(ModeOf(backup), 0640u);
}

TEST(PlanFileHostile, TemporariesOfKilledSavesAreRemovedAtTheNextOpenAndSave) {
    SavedPlan saved;
    const fs::path folder = saved.folder.Path();
    const auto leave = [&](const char* name) { testing::WriteBytes(folder / name, "a killed save's copy"); };
    // A save in progress holds a lock on its temporary file: that one stays.
    leave(".Harbour.bp1.424242.tmp");
    // While this shared flock is held, the cleanup at the next open and the next save leaves the
    // temporary in place.
    const int busy = ::open((folder / ".Harbour.bp1.424242.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_SH), 0);
    // Kept: the locked temporary, one whose middle part is not a number, one with no leading dot,
    // one for a .txt file, and the plan itself. They are listed in sorted order ('.' before 'H',
    // 'H' before 'n') so they match Names.
    const std::vector<std::string> kept = {".Harbour.bp1.424242.tmp", ".Harbour.bp1.x.tmp", ".notes.txt.12.tmp",
                                           "Harbour.bp1", "Harbour.bp1.12.tmp"};
    for (const char* other : {".notes.txt.12.tmp", "Harbour.bp1.12.tmp", ".Harbour.bp1.x.tmp"}) leave(other);

    // Those of other plans, backups and outputs in the folder go as well.
    for (const char* stale : {".Harbour.bp1.7.tmp", ".Harbour.bp1.123456.tmp", ".Other.bp1.12.tmp",
                              ".Harbour.PDF.5.tmp", ".Harbour.bpb.77.tmp"})
        leave(stale);
    // The plan is closed first so that opening it again runs the cleanup.
    saved.session.Files.ClosePlanFile();
    ASSERT_TRUE(saved.session.Open(saved.file).Ok);
    EXPECT_EQ(Names(folder), kept);

    // Two more stale temporaries appear, and the save removes both.
    leave(".Harbour.bp1.99.tmp");
    leave(".Harbour.rtf.31.tmp");
    ASSERT_TRUE(saved.session.Files.SavePlanFile().Ok);
    EXPECT_EQ(Names(folder), kept);
    ::close(busy);
}

// With a 1000-byte limit, both the save and the backup fail. Only the unchanged plan is left in
// the folder, so each failed write removed its temporary.
TEST(PlanFileHostile, FailedSavesLeaveNoTemporaryBesideThePlan) {
    SavedPlan saved;
    const std::string before = ReadWholeFile(saved.file);
    saved.session.State->Plan.CompanyName = "Changed";
    {
        testing::FileSizeLimit limit(1000);
        EXPECT_FALSE(saved.session.Files.SavePlanFile().Ok);
        EXPECT_FALSE(BackupPlanFile(saved.session.Files, saved.folder.Path() / "Harbour.bpb").Ok);
    }
    EXPECT_EQ(Names(saved.folder.Path()), std::vector<std::string>{"Harbour.bp1"});
    EXPECT_EQ(ReadWholeFile(saved.file), before);
}

}  // namespace
}  // namespace cindral
