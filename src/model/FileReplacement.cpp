#include "model/FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace cindral {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowErrno(int error) {
    throw std::system_error(error, std::generic_category());
}

fs::path FollowLinks(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    fs::path real = fs::weakly_canonical(target, ec);
    return ec ? target : real;
}

// The name of a temporary file beside a target: ".<target>.<up to six digits>.tmp".
bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (name.size() < target.size() + 7 || name[0] != '.' || name.substr(1, target.size()) != target) return false;
    std::string_view rest = name.substr(1 + target.size());
    if (rest.front() != '.' || rest.size() < 6 || rest.substr(rest.size() - 4) != ".tmp") return false;
    const std::string_view digits = rest.substr(1, rest.size() - 5);
    return !digits.empty() && digits.size() <= 6 && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether a name is a temporary of a file this program writes into the user's folders (a plan,
// a backup, a PDF, an RTF): ".<name>.<ext>.<up to six digits>.tmp".
bool IsOutputTemporary(std::string_view name) {
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(".tmp")) return false;
    const std::string_view inner = name.substr(1, name.size() - 5);
    const std::size_t dot = inner.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view target = inner.substr(0, dot);
    if (!IsTemporaryOf(name, target) || target.size() < 5 || target[target.size() - 4] != '.') return false;
    std::string extension(target.substr(target.size() - 3));
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "bp1" || extension == "bpb" || extension == "pdf" || extension == "rtf";
}

// How old a temporary on a file system that cannot lock files must be before it counts as left
// behind: no writer takes that long, and every writer of this program locks its temporary.
constexpr time_t kUnlockableStaleSeconds = 60 * 60;

// Whether a temporary file's writer is gone. Every writer holds an exclusive lock on its
// temporary for the temporary's whole life, so a lock that can be had means no writer; the
// lock is kept (on fd) until the caller is done with the file. Where the file system cannot
// lock at all (the lock fails other than with "held"), only an old file counts as left behind.
bool WriterGone(int fd, const struct stat& info) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK || errno == EINTR) return false;
    return ::time(nullptr) - info.st_mtime > kUnlockableStaleSeconds;
}

std::string TemporaryName(const fs::path& real, std::random_device& random) {
    std::string name = real.filename().string();
    name.insert(0, 1, '.');
    name.append(".").append(std::to_string(random() % 1000000u)).append(".tmp");
    return name;
}

// A new, nameless file in the folder when the file system allows it (it appears only when it
// is linked in, so nothing is left behind when the program is killed); else -1.
int OpenNameless(const fs::path& folder, mode_t mode) {
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) != 0) return -1;
    int fd = -1;
    do {
        fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
#else
    (void)folder;
    (void)mode;
    return -1;
#endif
}

// The answers of fchmod on a file system without Unix modes.
bool KeepsNoModes(int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Gives the nameless file a temporary name; false when the name is taken.
bool LinkNameless(int fd, const fs::path& temporary) {
    const std::string self = DescriptorPath(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    ThrowErrno(errno);
}

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const fs::path& file) {
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

namespace {

std::string RefusalText(const fs::path& file, RefusedTarget::Why why) {
    std::string name(1, '"');
    name.append(file.string()).push_back('"');
    switch (why) {
        case RefusedTarget::Why::OpenPlan:
            return "The file " + name + " is the plan itself; please choose another name.";
        case RefusedTarget::Why::ReadOnly:
            return "The file " + name + " is read-only; it was left as it is.";
        case RefusedTarget::Why::Folder:
            return name + " is a folder; please choose another name for the file.";
        case RefusedTarget::Why::NotPlainFile:
            break;
    }
    return name + " is not a plain file; please choose another name for the file.";
}

}  // namespace

RefusedTarget::RefusedTarget(const fs::path& file, Why why) : Error(RefusalText(file, why)), file_(file), why_(why) {}

void CheckReplaceable(const fs::path& target, std::optional<FileIdentity> openPlan) {
    if (openPlan && FileIdentity::Of(target) == openPlan) throw RefusedTarget(target, RefusedTarget::Why::OpenPlan);
    // Looked at without opening it: a FIFO's reader would wait for a writer.
    struct stat info {};
    if (!target.empty() && ::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw RefusedTarget(target,
                            S_ISDIR(info.st_mode) ? RefusedTarget::Why::Folder : RefusedTarget::Why::NotPlainFile);
    }
    if (IsReadOnlyFile(target)) throw RefusedTarget(target, RefusedTarget::Why::ReadOnly);
}

bool IsReadOnlyFile(const fs::path& file) {
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (::geteuid() == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
    const std::optional<FileIdentity> first = FileIdentity::Of(a);
    return first && first == FileIdentity::Of(b);
}

std::size_t ReadAt(int fd, char* buffer, std::size_t size, off_t at) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, buffer + done, size - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::optional<unsigned> FilePermissions(const fs::path& file) {
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0) return std::nullopt;
    return static_cast<unsigned>(info.st_mode & 07777);
}

void RemoveStaleTemporaries(const fs::path& target) {
    const fs::path real = FollowLinks(target);
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    const std::string name = real.filename().string();
    std::error_code ec;
    std::vector<fs::path> candidates;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string entryName = entry.path().filename().string();
        if (IsTemporaryOf(entryName, name) || IsOutputTemporary(entryName)) candidates.push_back(entry.path());
    }
    for (const auto& temporary : candidates) {
        struct stat before {};
        if (::lstat(temporary.c_str(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_uid != ::geteuid()) {
            continue;
        }
        // Opened for writing where it can be: a network file system locks only files so opened.
        int fd = ::open(temporary.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat opened {};
        const bool stale = ::fstat(fd, &opened) == 0 && opened.st_dev == before.st_dev &&
                           opened.st_ino == before.st_ino && WriterGone(fd, opened);
        if (stale) ::unlink(temporary.c_str());
        ::close(fd);
    }
}

FileReplacement::FileReplacement(const fs::path& target, std::optional<unsigned> permissions, Naming naming,
                                 std::optional<FileIdentity> openPlan)
    : target_(FollowLinks(target)), permissions_(permissions) {
    folder_ = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    CheckReplaceable(target, openPlan);
    if (!permissions_) permissions_ = FilePermissions(target_);
    RemoveStaleTemporaries(target_);
    // A new file with no mode given or found gets the usual one for new files.
    const mode_t createMode = permissions_ ? 0600 : 0666;
    if (naming == Naming::Nameless) fd_ = OpenNameless(folder_, createMode);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        Discard();
        ThrowErrno(error);
    }
    std::random_device random;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = folder_ / TemporaryName(target_, random);
        fd_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd_ < 0 && errno != EEXIST && errno != EINTR) ThrowErrno(errno);
        if (fd_ >= 0 && !LockNamed()) {
            // Another program's cleaning took the new file for a killed writer's: a new name.
            ::close(fd_);
            fd_ = -1;
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        ThrowErrno(EEXIST);
    }
}

bool FileReplacement::LockNamed() {
    // Between its making and its lock the new file is unlocked, as a killed writer's is, and
    // another program may remove it meanwhile: the lock waits for such a removal to finish, and
    // the name must still be this file afterwards.
    int locked = -1;
    do {
        locked = ::flock(fd_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        Discard();
        ThrowErrno(error);
    }
    struct stat mine {};
    struct stat named {};
    return ::fstat(fd_, &mine) == 0 && ::lstat(temporary_.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
           mine.st_ino == named.st_ino;
}

FileReplacement::~FileReplacement() {
    Discard();
}

void FileReplacement::Discard() {
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

fs::path FileReplacement::WritePath() const {
    return temporary_.empty() ? fs::path(DescriptorPath(fd_)) : temporary_;
}

void FileReplacement::Write(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno(errno);
        done += static_cast<std::size_t>(n);
    }
}

void FileReplacement::Commit() {
    if (committed_) return;
    // A file system that keeps no modes (FAT, many network shares) refuses the change or has
    // no call for it: the file is written without them, and its content is what counts.
    if (permissions_ && ::fchmod(fd_, static_cast<mode_t>(*permissions_)) != 0 && !KeepsNoModes(errno)) {
        ThrowErrno(errno);
    }
    if (::fsync(fd_) != 0) ThrowErrno(errno);
    if (temporary_.empty()) {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && temporary_.empty(); ++attempt) {
            fs::path name = folder_ / TemporaryName(target_, random);
            if (LinkNameless(fd_, name)) temporary_ = std::move(name);
        }
        if (temporary_.empty()) ThrowErrno(EEXIST);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) ThrowErrno(errno);
    committed_ = true;
    const int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
}

int FileReplacement::Release() {
    if (!committed_) return -1;
    return std::exchange(fd_, -1);
}

}  // namespace cindral
