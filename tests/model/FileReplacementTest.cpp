// Replacing files where the file system offers less than a Linux disk: no nameless files, no
// Unix modes (a FAT stick), reads that hand out fewer bytes than asked; and the targets a
// replacement must leave alone.
#include "model/Error.h"
#include "model/FileReplacement.h"
#include "model/PlanFileHandle.h"
#include "model/TempFolder.h"
#include "support/FatMount.h"
#include "support/PlanFileSession.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace cindral {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> EntriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned BitsOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// Some thousand lines, so that a read crosses the file system's blocks.
std::string Content(char mark) {
    std::string bytes;
    for (int line = 0; line < 3000; ++line) bytes += mark + std::to_string(line) + " of a file that is replaced\n";
    return bytes;
}

// Reads the whole file back in pieces of odd sizes at odd offsets, as ReadAt hands them out.
std::string ReadBackInPieces(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << file;
    std::string bytes;
    char piece[1021];
    for (off_t at = 0;;) {
        const std::size_t n = ReadAt(fd, piece, sizeof piece, at);
        bytes.append(piece, n);
        at += static_cast<off_t>(n);
        if (n < sizeof piece) break;
    }
    ::close(fd);
    return bytes;
}

// Without nameless files the new content has a hidden name beside the target, locked, from the
// start: a commit renames it over the target, an abandoned replacement removes it.
TEST(FileReplacement, WithoutNamelessFilesTheNewContentHasAHiddenLockedName) {
    TempFolder folder;
    const fs::path target = folder.Path() / "Plan.rtf";
    testing::WriteBytes(target, "earlier");
    {
        FileReplacement abandoned(target, std::nullopt, FileReplacement::Naming::Named);
        abandoned.Write("never committed");
        const fs::path hidden = abandoned.WritePath();
        EXPECT_EQ(hidden.parent_path(), folder.Path());
        EXPECT_EQ(hidden.filename().string().rfind(".Plan.rtf.", 0), 0u) << hidden;
        EXPECT_EQ(EntriesOf(folder.Path()), (std::vector<std::string>{hidden.filename().string(), "Plan.rtf"}));
        // Held: another replacement of the target leaves it alone.
        RemoveStaleTemporaries(target);
        EXPECT_TRUE(fs::exists(hidden));
        const int other = ::open(hidden.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
        ::close(other);
    }
    EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"Plan.rtf"});
    EXPECT_EQ(ReadWholeFile(target), "earlier");

    ::chmod(target.c_str(), 0640);
    FileReplacement replacement(target, std::nullopt, FileReplacement::Naming::Named);
    replacement.Write(Content('n'));
    replacement.Commit();
    EXPECT_EQ(ReadWholeFile(target), Content('n'));
    EXPECT_EQ(BitsOf(target), 0640u);
    EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"Plan.rtf"});
}

// A replacement of a target with a hidden name, written by a process of its own that waits
// in the middle of the writing until it is killed.
class Writer {
public:
    explicit Writer(const fs::path& target) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            try {
                FileReplacement replacement(target, std::nullopt, FileReplacement::Naming::Named);
                replacement.Write("half of a file");
                const std::string name = replacement.WritePath().string();
                if (::write(ends[1], name.data(), name.size()) != static_cast<ssize_t>(name.size())) ::_exit(2);
                ::close(ends[1]);
                for (;;) ::pause();
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(ends[1]);
        char name[4096];
        ssize_t n = 0;
        while ((n = ::read(ends[0], name, sizeof name)) < 0 && errno == EINTR) {
        }
        ::close(ends[0]);
        if (n > 0) temporary_ = std::string(name, static_cast<std::size_t>(n));
    }
    ~Writer() { Kill(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The hidden name of its new content; empty when the writer could not start.
    const fs::path& Temporary() const { return temporary_; }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    fs::path temporary_;
};

// A writer killed in the middle leaves its hidden temporary behind (where there are no nameless
// files, as on a FAT stick). The next replacement of any file in that folder removes it, whatever
// its target; a live writer's temporary and files of other programs stay.
TEST(FileReplacement, AKilledWritersTemporaryGoesWithTheNextReplacementInItsFolder) {
    TempFolder local;
    const testing::FatMount fat;
    std::vector<fs::path> folders{local.Path()};
    if (fat.Folder().empty()) {
        std::cout << "[          ] on a Linux folder only: " << fat.Missing() << "\n";
    } else {
        folders.push_back(fat.Folder());
    }
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.string());
        Writer killed(folder / "plan.pdf");
        Writer live(folder / "plan.rtf");
        ASSERT_FALSE(killed.Temporary().empty());
        ASSERT_FALSE(live.Temporary().empty());
        killed.Kill();
        const fs::path foreign = folder / ".notes.txt.123456.tmp";
        testing::WriteBytes(foreign, "another program's");
        ASSERT_TRUE(fs::exists(killed.Temporary()));

        EXPECT_NO_THROW((void)ReplaceFile(folder / "plan.bp1", "saved"));
        EXPECT_FALSE(fs::exists(killed.Temporary()));
        EXPECT_TRUE(fs::exists(live.Temporary()));
        EXPECT_TRUE(fs::exists(foreign));

        // Once its writer is gone too, a backup into the folder removes it.
        live.Kill();
        EXPECT_NO_THROW((void)ReplaceFile(folder / "plan.bpb", "backup"));
        EXPECT_FALSE(fs::exists(live.Temporary()));
        fs::remove(foreign);
        EXPECT_EQ(EntriesOf(folder), (std::vector<std::string>{"plan.bp1", "plan.bpb"}));
    }
}

// A FAT file system keeps no modes and refuses to change them: files are saved all the same,
// with and without a mode asked for, new and over old ones, and read back whole.
TEST(FileReplacement, AFileSystemWithoutModesTakesTheFilesAllTheSame) {
    const testing::FatMount fat;
    if (fat.Folder().empty()) GTEST_SKIP() << fat.Missing();
    const fs::path plan = fat.Folder() / "plan.bp1";
    const fs::path pdf = fat.Folder() / "plan.pdf";
    EXPECT_NO_THROW((void)ReplaceFile(plan, Content('a'), PlanFileLock::Exclusive));
    EXPECT_NO_THROW((void)ReplaceFile(plan, Content('b'), PlanFileLock::Exclusive, 0600u));
    EXPECT_NO_THROW((void)ReplaceFile(pdf, Content('c'), PlanFileLock::Exclusive, 0640u));
    EXPECT_EQ(ReadWholeFile(plan), Content('b'));
    EXPECT_EQ(ReadBackInPieces(pdf), Content('c'));
    for (const FileReplacement::Naming naming : {FileReplacement::Naming::Nameless, FileReplacement::Naming::Named}) {
        FileReplacement replacement(pdf, 0644u, naming);
        replacement.Write(Content('d'));
        replacement.Commit();
        EXPECT_EQ(ReadBackInPieces(pdf), Content('d'));
    }
    EXPECT_EQ(EntriesOf(fat.Folder()), (std::vector<std::string>{"plan.bp1", "plan.pdf"}));
}

// A file the user may not write is refused, whoever the user is, and stays as it was; so is a
// save onto it.
TEST(FileReplacement, AReadOnlyTargetIsRefusedAndLeftAsItIs) {
    TempFolder folder;
    const fs::path target = folder.Path() / "Plan.pdf";
    testing::WriteBytes(target, "earlier");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    EXPECT_TRUE(IsReadOnlyFile(target));
    EXPECT_THROW(FileReplacement(target, std::nullopt), RefusedTarget);
    try {
        (void)ReplaceFile(target, "new");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const RefusedTarget& refusal) {
        EXPECT_EQ(refusal.Reason(), RefusedTarget::Why::ReadOnly);
        EXPECT_EQ(std::string(refusal.what()),
                  "The file \"" + target.string() + "\" is read-only; it was left as it is.");
    }
    EXPECT_EQ(ReadWholeFile(target), "earlier");
    EXPECT_EQ(BitsOf(target), 0444u);
    EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::string>{"Plan.pdf"});

    // A link to it is no way round; the owner may write once it is writable again.
    const fs::path link = folder.Path() / "Link.pdf";
    fs::create_symlink(target, link);
    EXPECT_THROW((void)ReplaceFile(link, "new"), Error);
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    EXPECT_FALSE(IsReadOnlyFile(target));
    EXPECT_NO_THROW((void)ReplaceFile(link, "new"));
    EXPECT_EQ(ReadWholeFile(target), "new");
    // Nothing there yet is nothing read-only.
    EXPECT_FALSE(IsReadOnlyFile(folder.Path() / "missing.pdf"));
}

// A name taken by a folder, a FIFO or anything else that is not a plain file is refused before
// anything is made or opened (a FIFO's reader would wait for a writer): the message names the
// whole path and says what is there, links followed, and what is there stays.
TEST(FileReplacement, ANameTakenByAFolderOrAFifoIsRefusedAndLeftAsItIs) {
    TempFolder folder;
    const fs::path dir = folder.Path() / "Plan.pdf";
    const fs::path fifo = folder.Path() / "Plan.rtf";
    const fs::path link = folder.Path() / "Link.bpb";
    ASSERT_TRUE(fs::create_directory(dir));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(dir, link);
    const std::string folderText = "\" is a folder; please choose another name for the file.";
    const std::string fifoText = "\" is not a plain file; please choose another name for the file.";
    const struct {
        fs::path target;
        RefusedTarget::Why why;
        std::string message;
    } cases[] = {
        {dir, RefusedTarget::Why::Folder, "\"" + dir.string() + folderText},
        {fifo, RefusedTarget::Why::NotPlainFile, "\"" + fifo.string() + fifoText},
        {link, RefusedTarget::Why::Folder, "\"" + link.string() + folderText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        EXPECT_THROW(FileReplacement(c.target, std::nullopt), RefusedTarget);
        try {
            (void)ReplaceFile(c.target, "new");
            ADD_FAILURE() << "the name was taken over";
        } catch (const RefusedTarget& refusal) {
            EXPECT_EQ(refusal.Reason(), c.why);
            EXPECT_EQ(std::string(refusal.what()), c.message);
        }
    }
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(EntriesOf(folder.Path()), (std::vector<std::string>{"Link.bpb", "Plan.pdf", "Plan.rtf"}));
}

// The open plan, given to a replacement, is never its target under any of its names; without it
// (the plan's own save) the plan is replaced as usual. The refusal names the file as the caller
// named it.
TEST(FileReplacement, TheOpenPlanIsNoTargetUnderAnyName) {
    TempFolder folder;
    const fs::path plan = folder.Path() / "Plan.bp1";
    testing::WriteBytes(plan, "plan");
    fs::create_hard_link(plan, folder.Path() / "Hard.pdf");
    fs::create_symlink(plan, folder.Path() / "Soft.rtf");
    const std::optional<FileIdentity> identity = FileIdentity::Of(plan);
    ASSERT_TRUE(identity.has_value());
    for (const fs::path& name :
         {plan, folder.Path() / "Hard.pdf", folder.Path() / "Soft.rtf", folder.Path() / "." / "Plan.bp1"}) {
        SCOPED_TRACE(name.string());
        try {
            (void)ReplaceFile(name, "output", PlanFileLock::Exclusive, std::nullopt, identity);
            ADD_FAILURE() << "the plan was replaced";
        } catch (const RefusedTarget& refusal) {
            EXPECT_EQ(refusal.Reason(), RefusedTarget::Why::OpenPlan);
            EXPECT_EQ(std::string(refusal.what()),
                      "The file \"" + name.string() + "\" is the plan itself; please choose another name.");
        }
        EXPECT_THROW(FileReplacement(name, std::nullopt, FileReplacement::Naming::Named, identity), RefusedTarget);
    }
    EXPECT_EQ(ReadWholeFile(plan), "plan");
    EXPECT_EQ(EntriesOf(folder.Path()), (std::vector<std::string>{"Hard.pdf", "Plan.bp1", "Soft.rtf"}));
    // Another file beside it is an output like any other; the plan's own save replaces it.
    EXPECT_NO_THROW(
        (void)ReplaceFile(folder.Path() / "Plan.pdf", "output", PlanFileLock::Exclusive, std::nullopt, identity));
    EXPECT_NO_THROW((void)ReplaceFile(plan, "saved"));
    EXPECT_EQ(ReadWholeFile(plan), "saved");
}

TEST(FileReplacement, OneFileUnderTwoNamesIsTheSameFile) {
    TempFolder folder;
    const fs::path plan = folder.Path() / "Plan.bp1";
    const fs::path other = folder.Path() / "Other.bp1";
    testing::WriteBytes(plan, "plan");
    testing::WriteBytes(other, "plan");
    fs::create_hard_link(plan, folder.Path() / "Hard.pdf");
    fs::create_symlink(plan, folder.Path() / "Soft.pdf");
    EXPECT_TRUE(IsSameFile(plan, plan));
    EXPECT_TRUE(IsSameFile(folder.Path() / "Hard.pdf", plan));
    EXPECT_TRUE(IsSameFile(folder.Path() / "Soft.pdf", plan));
    EXPECT_TRUE(IsSameFile(folder.Path() / "." / "Plan.bp1", plan));
    EXPECT_FALSE(IsSameFile(other, plan));
    EXPECT_FALSE(IsSameFile(folder.Path() / "missing.pdf", plan));
    EXPECT_FALSE(IsSameFile(plan, ""));
}

}  // namespace
}  // namespace cindral
