#pragma once

#include "model/FileReplacement.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// No plan file is anywhere near this size; a larger file is refused before it is read.
inline constexpr std::size_t MaxPlanFileSize = std::size_t{64} << 20;

// How an open plan file is marked for other programs. Linux has no mandatory share lock, so
// the mark is an advisory lock (flock) that other copies of this program respect: a plan the
// user works on holds an exclusive lock; a sample plan, and a plan a run only reads (the publish
// tool), are opened read-only with a shared lock, so that several runs can look at them.
enum class PlanFileLock { Exclusive, Shared };

// An open plan file: a read-only descriptor holding the advisory lock until it is closed.
// Move-only; closing releases the lock.
class PlanFileHandle {
public:
    PlanFileHandle() = default;
    ~PlanFileHandle();
    PlanFileHandle(PlanFileHandle&& other) noexcept;
    PlanFileHandle& operator=(PlanFileHandle&& other) noexcept;
    PlanFileHandle(const PlanFileHandle&) = delete;
    PlanFileHandle& operator=(const PlanFileHandle&) = delete;

    // Opens and locks a file. Throws cindral::Error when it does not exist, cannot be opened,
    // is not a plain file (a FIFO or a device is refused before anything waits on it), is
    // larger than MaxPlanFileSize, or another program holds a lock that conflicts.
    static PlanFileHandle Open(const std::filesystem::path& file, PlanFileLock lock);

    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }
    // The whole file as it is now. Throws cindral::Error on a read failure.
    std::string ReadAll() const;
    // Whether the handle is open on the file at that path (same device and inode).
    bool Refers(const std::filesystem::path& file) const;
    // The permission bits of the open file.
    std::optional<unsigned> Permissions() const;
    void Close();

private:
    PlanFileHandle(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    friend PlanFileHandle ReplaceFile(const std::filesystem::path&, std::string_view, PlanFileLock,
                                      std::optional<unsigned>, std::optional<FileIdentity>);

    int fd_ = -1;
    std::filesystem::path path_;
};

// Fails with cindral::Error when another program holds a lock on an existing plain file; a file
// the given handle has open counts as free, and anything else under the name is left to the
// write to refuse (CheckReplaceable), unopened.
void CheckNotLockedByOthers(const std::filesystem::path& file, const PlanFileHandle& own);

// ReplaceFile's failure to write the file: its message says that the file (by its whole path)
// could not be saved and why; a caller that writes something other than a save (an export) words its
// own message from the system's reason.
class FileWriteError : public Error {
public:
    FileWriteError(const std::filesystem::path& file, int error);
    // The system's reason ("No space left on device").
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// Writes bytes as the new content of a file without ever leaving it half-written: the bytes go
// to a new file in the same folder (a FileReplacement), which is flushed to disk and then
// renamed over the target (symbolic links are followed). The new file is readable by its owner only while it is being
// written; then it takes the given permissions, else the old file's, else those of any new
// file. A target no output replaces (CheckReplaceable: a folder or anything else that is not a
// plain file, a read-only file, or the open plan given as openPlan) is refused with RefusedTarget.
// Returns that new file, open and locked. On failure the target is unchanged, no temporary
// file is left, and cindral::Error is thrown: a FileWriteError where the file could not be written.
PlanFileHandle ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                           PlanFileLock lock = PlanFileLock::Exclusive,
                           std::optional<unsigned> permissions = std::nullopt,
                           std::optional<FileIdentity> openPlan = std::nullopt);

// A whole file's bytes. Throws cindral::Error with the system's reason; a file that is not a
// plain file, or is larger than any plan file, is refused without being read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace cindral
