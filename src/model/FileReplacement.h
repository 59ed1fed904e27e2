#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace cindral {

// The new content of a file that is to replace another (a plan, a backup, a published PDF, an
// exported RTF) while it is being written. It lives in the target's folder: nameless where the
// file system allows it (O_TMPFILE), so that a killed program leaves nothing behind; else as a
// hidden ".<name>.<digits>.tmp", locked while it is written, which the next replacement of the
// same target removes should the program be killed. It is readable by its owner only until
// Commit gives it its mode and renames it over the target; destroyed before that, it is removed
// and the target stays as it was.
//
// Every failure throws std::system_error with the system's error code.
class FileReplacement {
public:
    // permissions: the mode the new file takes; nothing: the old file's, else the mode of any new
    // file. Symbolic links to the target are followed. Also removes the temporaries earlier
    // replacements of that target left.
    FileReplacement(const std::filesystem::path& target, std::optional<unsigned> permissions);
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
    // Flushes the content to disk, gives it its mode and renames it over the target, then
    // flushes the folder. The replacement stays open on the new file.
    void Commit();
    // The descriptor, open on the new file, for the caller to keep; -1 before Commit.
    int Release();

private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path folder_;
    std::filesystem::path temporary_;  // empty while the file is nameless
    std::optional<unsigned> permissions_;
    int fd_ = -1;
    bool committed_ = false;
};

// The permission bits of a file, or nothing when it cannot be looked at.
std::optional<unsigned> FilePermissions(const std::filesystem::path& file);

// Removes the temporary files a replacement of that target left when the program was killed in
// the middle of it: this user's, and only those no replacement in progress holds.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace cindral
