/*
 * Tests the cleanup of private folders: a new TempFolder removes folders left by runs that ended,
 * and a process ended by a termination signal removes its own folder. Which folders go depends on
 * the name pattern, the folder's age and whether its owner still runs, as the kept and removed
 * cases show.
 */
#include "model/PrivateFolders.h"
#include "model/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

namespace cindral {
namespace {

namespace fs = std::filesystem;

// A folder as a run that was killed leaves it: no lock held, last changed a while ago.
fs::path LeaveFolder(const fs::path& base, const char* name, bool old = true) {
    const fs::path folder = base / name;
    fs::create_directory(folder);
    // A file inside means removal has to take the folder's contents too.
    std::ofstream(folder / "KRTRTFI1001.TMP") << "a topic text of the plan";
    // Backdating by an hour makes the folder old enough to be removed; one left at its current
    // time is kept.
    if (old) fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    return folder;
}

TEST(PrivateFolders, AStartRemovesTheFoldersOfEndedRunsOnly) {
    TempFolder base;
    TempFolder live(base.Path());
    const fs::path stale = LeaveFolder(base.Path(), "cindral-Ab3dE9");
    const fs::path young = LeaveFolder(base.Path(), "cindral-Young1", false);
    const fs::path otherName = LeaveFolder(base.Path(), "cindral-longer-name");
    const fs::path notOurs = LeaveFolder(base.Path(), "other-Ab3dE9");
    std::ofstream(base.Path() / "cindral-file01") << "a plain file";
    // The live folder is backdated as well, so only its still-running owner keeps it.
    fs::last_write_time(live.Path(), fs::file_time_type::clock::now() - std::chrono::hours(1));

    TempFolder next(base.Path());
    EXPECT_FALSE(fs::exists(stale));
    // Appending "." checks that the live folder still exists as a directory.
    EXPECT_TRUE(fs::exists(live.Path() / "."));
    EXPECT_TRUE(fs::exists(young));
    EXPECT_TRUE(fs::exists(otherName));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_TRUE(fs::is_regular_file(base.Path() / "cindral-file01"));
    EXPECT_TRUE(fs::exists(next.Path()));
}

// A run ended by SIGTERM, SIGHUP or SIGINT removes its private folder and ends with 128 plus
// the signal's number.
TEST(PrivateFolders, TerminationSignalsRemoveTheFolder) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        TempFolder base;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Forgetting the parent's folder means the later check that base is empty, rather than
            // gone, sees only the child's own folder removed.
            ForgetPrivateFolder(base.Path());  // the parent's, copied by the fork
            EndOnTerminationSignals();
            TempFolder own(base.Path());
            (void)!::write(ready[1], "x", 1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        // Exactly one entry: the child's own folder.
        ASSERT_EQ(std::distance(fs::directory_iterator(base.Path()), fs::directory_iterator()), 1);
        ASSERT_EQ(::kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_TRUE(fs::is_empty(base.Path()));
    }
}

}  // namespace
}  // namespace cindral
