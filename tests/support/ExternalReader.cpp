/*
 * Runs a program found on PATH with no shell, its input from /dev/null and its output and errors
 * caught through two pipes, inside a temporary folder made and removed around the run. The folder
 * and pipes are scope objects, so each early return closes and removes them. Drain reads both
 * pipes until they close or the deadline passes; after a timeout the child is killed, and then it
 * is reaped with waitpid.
 */
#include "support/ExternalReader.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace cindral::testing {
namespace {

namespace fs = std::filesystem;

// A temporary folder of its own, removed with everything in it.
class WorkingFolder {
public:
    WorkingFolder() {
        std::string pattern = (fs::temp_directory_path() / "cindral-reader-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place; on failure path_ stays empty, and
        // RunExternalReader then returns without starting anything.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~WorkingFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Both ends of a pipe, closed when it goes.
struct Pipe {
    std::array<int, 2> End{-1, -1};
    Pipe() {
        // O_CLOEXEC keeps these ends out of the spawned program, while the dup2 copies on its
        // output and error stay open there.
        if (::pipe2(End.data(), O_CLOEXEC) != 0) End = {-1, -1};
    }
    ~Pipe() {
        for (int& fd : End) Close(fd);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool Open() const { return End[0] >= 0; }
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// Reads both streams until the program closes them or the time is up.
bool Drain(Pipe& out, Pipe& err, std::string& output, std::string& errors, std::chrono::steady_clock::time_point end) {
    std::array<char, 8192> buffer{};
    while (out.End[0] >= 0 || err.End[0] >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        // A closed stream has fd -1, which poll ignores and the loop below skips.
        std::array<pollfd, 2> fds{pollfd{out.End[0], POLLIN, 0}, pollfd{err.End[0], POLLIN, 0}};
        const int ready = ::poll(fds.data(), fds.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        const std::array<std::pair<Pipe*, std::string*>, 2> streams{std::pair{&out, &output}, std::pair{&err, &errors}};
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                streams[i].second->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // End of file, or a read error other than an interrupt, closes that stream; an
                // interrupted read is tried again on the next poll.
                Pipe::Close(streams[i].first->End[0]);
            }
        }
    }
    return true;
}

}  // namespace

ReaderRun RunExternalReader(const std::string& program, const std::vector<std::string>& arguments,
                            std::chrono::seconds timeout) {
    ReaderRun run;
    const WorkingFolder folder;
    Pipe out;
    Pipe err;
    if (folder.Path().empty() || !out.Open() || !err.Open()) return run;

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers point into words, which must stay alive until the spawn call.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.End[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.End[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write ends at once, so the child's exit gives end of file on both
    // pipes; otherwise Drain would wait out the whole timeout.
    Pipe::Close(out.End[1]);
    Pipe::Close(err.End[1]);
    if (spawned != 0) return run;
    run.Started = true;

    if (!Drain(out, err, run.Output, run.Errors, std::chrono::steady_clock::now() + timeout)) {
        run.TimedOut = true;
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A run that timed out or ended by a signal keeps ExitCode -1.
    if (!run.TimedOut && WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace cindral::testing
