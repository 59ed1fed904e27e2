#include "model/PlanFileHandle.h"

#include "model/Error.h"
#include "model/FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

namespace cindral {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Quoted(const fs::path& file) {
    return "\"" + file.filename().string() + "\"";
}

// The file by its whole path, so that the user can tell which folder could not take it.
std::string QuotedPath(const fs::path& file) {
    std::error_code error;
    const fs::path whole = fs::absolute(file, error);
    return "\"" + (error ? file : whole).lexically_normal().string() + "\"";
}

Error TooLarge(const fs::path& file) {
    return Error("The file " + Quoted(file) + " is too large to be a plan file.");
}

// A descriptor closed when the scope ends unless released.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Opens a file for reading without waiting on it: a FIFO or a device is refused before any
// read could block, and so is a file larger than a plan can be.
int OpenForReading(const fs::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) throw Error("The file " + Quoted(file) + " does not exist.");
        throw Error("The file " + Quoted(file) + " cannot be opened: " + Reason(errno) + ".");
    }
    FdGuard guard(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        throw Error("The file " + Quoted(file) + " is not a plan file.");
    }
    if (info.st_size > static_cast<off_t>(MaxPlanFileSize)) throw TooLarge(file);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return guard.Release();
}

void Lock(int fd, const fs::path& file, PlanFileLock lock) {
    const int operation = (lock == PlanFileLock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;
    // The holder may be this program itself, in another run, as well as any other program.
    if (errno == EWOULDBLOCK) {
        throw Error("The plan file " + Quoted(file) + " is open in Cindral or another program; close it there first.");
    }
    throw Error("The plan file " + Quoted(file) + " cannot be locked: " + Reason(errno) + ".");
}

std::string ReadFd(int fd, const fs::path& file) {
    std::string bytes;
    std::array<char, 65536> buffer{};
    off_t at = 0;
    try {
        for (;;) {
            const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), at);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw Error("The file " + Quoted(file) + " cannot be read: " + Reason(errno) + ".");
            if (n == 0) return bytes;
            if (bytes.size() + static_cast<std::size_t>(n) > MaxPlanFileSize) throw TooLarge(file);
            bytes.append(buffer.data(), static_cast<std::size_t>(n));
            at += n;
        }
    } catch (const std::bad_alloc&) {
        throw Error("There is not enough memory to read the file " + Quoted(file) + ".");
    }
}

}  // namespace

PlanFileHandle::~PlanFileHandle() {
    Close();
}

PlanFileHandle::PlanFileHandle(PlanFileHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

PlanFileHandle& PlanFileHandle::operator=(PlanFileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

PlanFileHandle PlanFileHandle::Open(const fs::path& file, PlanFileLock lock) {
    FdGuard fd(OpenForReading(file));
    Lock(fd.Get(), file, lock);
    return PlanFileHandle(fd.Release(), file);
}

std::string PlanFileHandle::ReadAll() const {
    if (fd_ < 0) throw Error("No plan file is open.");
    // Through a descriptor of its own on the same file: a FUSE file system may answer the
    // descriptor that wrote the file from a state of its own (fusefat gives the last, part-filled
    // cluster as it was before the write), where a new descriptor reads what is on the disk.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    int fresh = -1;
    do {
        fresh = ::open(self.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fresh < 0 && errno == EINTR);
    if (fresh < 0) return ReadFd(fd_, path_);
    FdGuard guard(fresh);
    return ReadFd(guard.Get(), path_);
}

std::optional<unsigned> PlanFileHandle::Permissions() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return std::nullopt;
    return static_cast<unsigned>(info.st_mode & 07777);
}

bool PlanFileHandle::Refers(const fs::path& file) const {
    if (fd_ < 0) return false;
    struct stat mine {};
    struct stat theirs {};
    if (::fstat(fd_, &mine) != 0 || ::stat(file.c_str(), &theirs) != 0) return false;
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

void PlanFileHandle::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

void CheckNotLockedByOthers(const fs::path& file, const PlanFileHandle& own) {
    // Only a plain file holds a plan's lock; anything else there is the write's to refuse.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || own.Refers(file)) return;
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;  // nothing to read means nothing of ours to disturb; the write reports its own failure
    FdGuard guard(fd);
    Lock(fd, file, PlanFileLock::Exclusive);
}

FileWriteError::FileWriteError(const fs::path& file, int error)
    : Error("The file " + QuotedPath(file) + " could not be saved: " + cindral::Reason(error) + "."),
      reason_(cindral::Reason(error)) {}

PlanFileHandle ReplaceFile(const fs::path& target, std::string_view bytes, PlanFileLock lock,
                           std::optional<unsigned> permissions, std::optional<FileIdentity> openPlan) {
    fs::path real = target;
    try {
        FileReplacement replacement(target, permissions, FileReplacement::Naming::Nameless, openPlan);
        real = replacement.Target();
        Lock(replacement.Descriptor(), real, lock);
        replacement.Write(bytes);
        replacement.Commit();
        return PlanFileHandle(replacement.Release(), real);
    } catch (const std::system_error& e) {
        throw FileWriteError(real, e.code().value());
    }
}

std::string ReadWholeFile(const fs::path& file) {
    FdGuard fd(OpenForReading(file));
    return ReadFd(fd.Get(), file);
}

}  // namespace cindral
