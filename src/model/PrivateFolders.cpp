/*
 * Removes the "cindral-" folders that earlier runs left behind, and keeps a list of this run's
 * folders so they can be removed when the program is killed. Each live run holds a lock on its
 * folder, so the sweep counts a folder as left over only when it can take that lock and the folder
 * is older than the grace period. The signal handler only writes the signal number to a pipe. A
 * detached thread reads that pipe, removes the folders on the list under the list's mutex, then
 * exits. EndOnTerminationSignals must run before a signal can have that effect.
 */
#include "model/PrivateFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace cindral {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FolderPrefix = "cindral-";
// For example, "cindral-a1B2c3" matches, but "cindral-old" does not.
constexpr std::size_t RandomPartLength = 6;  // mkdtemp's XXXXXX
constexpr std::time_t GraceSeconds = 10;

// Function-local statics are built on first use, so the registry works even when called during
// static initialization.
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<fs::path>& Registry() {
    static std::vector<fs::path> folders;
    return folders;
}

bool IsPrivateFolderName(std::string_view name) {
    return name.size() == FolderPrefix.size() + RandomPartLength && name.substr(0, FolderPrefix.size()) == FolderPrefix;
}

// Whether a folder of ours has no live owner; a folder that is not ours never has.
bool IsLeftOver(const fs::path& folder) {
    struct stat before {};
    // lstat does not follow a symlink, so a link named like our folder is never counted as one.
    if (::lstat(folder.c_str(), &before) != 0 || !S_ISDIR(before.st_mode) || before.st_uid != ::geteuid()) {
        return false;
    }
    // O_NOFOLLOW makes the open fail if a symlink replaced the folder after the lstat.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    // The sweeper's lock lasts only for the check: a run holds its lock for as long as it lives.
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    if (!unlocked) return false;
    // For example, with mtime 100 the folder is spared at time 105 (110 < 105 is false) and counts
    // as left over from time 111.
    return before.st_mtime + GraceSeconds < std::time(nullptr);
}

// Index 0 is the read end, used by the waiting thread; index 1 is the write end, used by the
// handler.
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int signal) {
    // The handler may interrupt code that is about to read errno, and write can change it.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    (void)!::write(signalPipe[1], &number, 1);
    errno = saved;
}

// Runs outside the signal handler, so it may remove folders with the ordinary library.
void WaitForTerminationSignal() {
    unsigned char number = 0;
    for (;;) {
        const ssize_t n = ::read(signalPipe[0], &number, 1);
        if (n == 1) break;
        // If the read is interrupted it is retried; end of file or any other error ends the thread
        // without removing anything.
        if (n < 0 && errno == EINTR) continue;
        return;
    }
    {
        std::lock_guard lock(RegistryMutex());
        for (const auto& folder : Registry()) {
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
    }
    ::_exit(128 + number);
}

}  // namespace

void RemoveStalePrivateFolders(const fs::path& base) {
    std::error_code ec;
    std::vector<fs::path> leftOver;
    // With an error code the loop is simply empty when base cannot be read. Matches are collected
    // first so that removing them does not disturb the iteration.
    for (const auto& entry : fs::directory_iterator(base, ec)) {
        if (IsPrivateFolderName(entry.path().filename().string()) && IsLeftOver(entry.path())) {
            leftOver.push_back(entry.path());
        }
    }
    for (const auto& folder : leftOver) {
        std::error_code removeError;
        fs::remove_all(folder, removeError);
    }
}

void RememberPrivateFolder(const fs::path& folder) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(folder);
}

void ForgetPrivateFolder(const fs::path& folder) {
    std::lock_guard lock(RegistryMutex());
    auto& folders = Registry();
    // This drops every copy of the path, so a folder registered twice is forgotten in one call.
    folders.erase(std::remove(folders.begin(), folders.end(), folder), folders.end());
}

void EndOnTerminationSignals() {
    static std::once_flag once;
    std::call_once(once, [] {
        // If the pipe cannot be made, no handlers are installed and the signals keep their default
        // action. call_once still counts as done, so later calls do not try again.
        if (::pipe2(signalPipe, O_CLOEXEC) != 0) return;
        // The reader thread starts before any handler can write to the pipe.
        std::thread(WaitForTerminationSignal).detach();
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART lets system calls that a signal interrupts in other threads resume.
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
    });
}

void KeepRunningAtFileSizeLimit() {
    struct sigaction action {};
    // With SIGXFSZ ignored, an oversized write returns an error instead of ending the process.
    action.sa_handler = SIG_IGN;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace cindral
