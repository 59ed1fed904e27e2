#pragma once

#include "model/Error.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace cindral {

// One file whatever its names: its device and inode.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    // Of an existing file, links followed; nothing when there is none or it cannot be looked at.
    static std::optional<FileIdentity> Of(const std::filesystem::path& file);
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The refusal of a file that no output replaces: the open plan, under any of its names; a
// file the user may not write (a rename would replace it whatever its mode); a folder, or
// anything else that is not a plain file (a FIFO, a device, a socket), under the name. Its
// message names the file as the caller named it and says why; what is there is left as it is.
class RefusedTarget : public Error {
public:
    enum class Why { ReadOnly, OpenPlan, Folder, NotPlainFile };
    RefusedTarget(const std::filesystem::path& file, Why why);
    const std::filesystem::path& File() const { return file_; }
    Why Reason() const { return why_; }

private:
    std::filesystem::path file_;
    Why why_;
};

// Throws RefusedTarget when the target is the open plan (openPlan), a folder or something else
// that is not a plain file (links followed), or read-only (IsReadOnlyFile). Every replacement
// of a file asks this first; a window may ask it before it starts any work.
void CheckReplaceable(const std::filesystem::path& target, std::optional<FileIdentity> openPlan);

// The new content of a file that is to replace another (a plan, a backup, a published PDF, an
// exported RTF) while it is being written. It lives in the target's folder: nameless where the
// file system allows it (O_TMPFILE), so that a killed program leaves nothing behind; else as a
// hidden ".<name>.<digits>.tmp", locked while it is written, which the next replacement in the
// same folder removes should the program be killed. It is readable by its owner only until
// Commit gives it its mode and renames it over the target; destroyed before that, it is removed
// and the target stays as it was.
//
// Every failure throws std::system_error with the system's error code; a target that no output
// may replace (CheckReplaceable) is refused with RefusedTarget before anything is made.
class FileReplacement {
public:
    // Nameless: the new content is nameless where the file system allows it. Named: it has its
    // hidden name from the start, as on a file system without nameless files.
    enum class Naming { Nameless, Named };

    // permissions: the mode the new file takes; nothing: the old file's, else the mode of any new
    // file. openPlan: the open plan's file, which an output never replaces (nothing for the
    // plan's own save). Symbolic links to the target are followed. Also removes the
    // temporaries that killed writers left in the target's folder (RemoveStaleTemporaries).
    FileReplacement(const std::filesystem::path& target, std::optional<unsigned> permissions,
                    Naming naming = Naming::Nameless, std::optional<FileIdentity> openPlan = std::nullopt);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The target with links followed.
    const std::filesystem::path& Target() const { return target_; }
    // The open, locked descriptor of the new content (read and write).
    int Descriptor() const { return fd_; }
    // A name under which another writer can open the new content ("/proc/self/fd/N" for a
    // nameless file).
    std::filesystem::path WritePath() const;
    // Appends bytes; a short write is retried, a failed one throws.
    void Write(std::string_view bytes);
    // Flushes the content to disk, gives it its mode (where the file system keeps modes) and
    // renames it over the target, then flushes the folder. The replacement stays open on the new file.
    void Commit();
    // The descriptor, open on the new file, for the caller to keep; -1 before Commit.
    int Release();

private:
    void Discard();
    // Locks the new, named file for its life; false when its name no longer leads to it.
    bool LockNamed();

    std::filesystem::path target_;
    std::filesystem::path folder_;
    std::filesystem::path temporary_;  // empty while the file is nameless
    std::optional<unsigned> permissions_;
    int fd_ = -1;
    bool committed_ = false;
};

// Whether an existing file is one the user may not write. For an ordinary user the system
// decides (access(2) with the effective ids). Root may write any file, so for root a file is
// read-only when its mode gives no one the right to write it (as chmod a-w leaves it).
bool IsReadOnlyFile(const std::filesystem::path& file);

// Whether two names are one file (same device and inode, whatever the links and names); false
// when either is missing.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Reads up to size bytes at an offset, as many reads as it takes: a file system may hand out
// fewer bytes than asked at a time (FUSE, network shares). Fewer only at the end of the file
// or on an error.
std::size_t ReadAt(int fd, char* buffer, std::size_t size, off_t at);

// The permission bits of a file, or nothing when it cannot be looked at.
std::optional<unsigned> FilePermissions(const std::filesystem::path& file);

// Removes, from the target's folder, the temporary files that replacements left when the program
// was killed in the middle of them: those of the target and those of any plan, backup, PDF or
// RTF there (".<name>.<digits>.tmp"), this user's, and only those whose writer is gone. A writer
// holds an exclusive lock on its temporary for its whole life, so a temporary whose lock can be
// had is left over; where the file system cannot lock files, only one unchanged for an hour.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace cindral
