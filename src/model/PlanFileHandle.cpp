#include "model/PlanFileHandle.h"

#include "model/Error.h"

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
    if (errno == EWOULDBLOCK) throw Error("The plan file " + Quoted(file) + " is open in another program.");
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

void WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category());
        done += static_cast<std::size_t>(n);
    }
}

fs::path FollowLinks(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    fs::path real = fs::weakly_canonical(target, ec);
    return ec ? target : real;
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
    return ReadFd(fd_, path_);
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
    std::error_code ec;
    if (!fs::exists(file, ec) || own.Refers(file)) return;
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;  // nothing to read means nothing of ours to disturb; the write reports its own failure
    FdGuard guard(fd);
    Lock(fd, file, PlanFileLock::Exclusive);
}

namespace {

// The name of a temporary file beside a plan: ".<plan>.<up to six digits>.tmp".
bool IsTemporaryOf(std::string_view name, std::string_view plan) {
    if (name.size() < plan.size() + 7 || name[0] != '.' || name.substr(1, plan.size()) != plan) return false;
    std::string_view rest = name.substr(1 + plan.size());
    if (rest.front() != '.' || rest.size() < 6 || rest.substr(rest.size() - 4) != ".tmp") return false;
    const std::string_view digits = rest.substr(1, rest.size() - 5);
    return !digits.empty() && digits.size() <= 6 &&
           digits.find_first_not_of("0123456789") == std::string_view::npos;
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

// Gives the nameless file a temporary name; false when links from descriptors are not
// available here.
bool LinkNameless(int fd, const fs::path& temporary) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    throw std::system_error(errno, std::generic_category());
}

}  // namespace

void RemoveStaleTemporaries(const fs::path& plan) {
    const fs::path real = FollowLinks(plan);
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    const std::string name = real.filename().string();
    std::error_code ec;
    std::vector<fs::path> candidates;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (IsTemporaryOf(entry.path().filename().string(), name)) candidates.push_back(entry.path());
    }
    for (const auto& temporary : candidates) {
        struct stat before {};
        if (::lstat(temporary.c_str(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_uid != ::geteuid()) {
            continue;
        }
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        FdGuard guard(fd);
        // A save in progress holds a lock on its temporary file.
        struct stat opened {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0) continue;
        if (opened.st_dev != before.st_dev || opened.st_ino != before.st_ino) continue;
        ::unlink(temporary.c_str());
    }
}

PlanFileHandle ReplaceFile(const fs::path& target, std::string_view bytes, PlanFileLock lock,
                           std::optional<unsigned> permissions) {
    const fs::path real = FollowLinks(target);
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    const auto failed = [&](int error) {
        return Error("The file " + Quoted(real) + " could not be saved: " + Reason(error) + ".");
    };
    struct stat old {};
    if (::stat(real.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) throw Error("The file " + Quoted(real) + " could not be saved: it is not a plain file.");
        if (!permissions) permissions = static_cast<unsigned>(old.st_mode & 07777);
    }
    RemoveStaleTemporaries(real);

    // The new content is readable by the owner only until it is complete; then the file takes
    // the mode it is to have. A new file with no mode given gets the usual one for new files.
    const mode_t createMode = permissions ? 0600 : 0666;
    std::random_device random;
    fs::path temporary;
    const int nameless = OpenNameless(folder, createMode);
    int fd = nameless;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / TemporaryName(real, random);
        fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST && errno != EINTR) throw failed(errno);
    }
    if (fd < 0) throw failed(EEXIST);
    FdGuard guard(fd);
    try {
        Lock(fd, real, lock);
        WriteAll(fd, bytes);
        if (permissions && ::fchmod(fd, static_cast<mode_t>(*permissions)) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category());
        if (nameless >= 0) {
            bool linked = false;
            for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
                temporary = folder / TemporaryName(real, random);
                linked = LinkNameless(fd, temporary);
            }
            if (!linked) throw std::system_error(EEXIST, std::generic_category());
        }
        if (::rename(temporary.c_str(), real.c_str()) != 0) throw std::system_error(errno, std::generic_category());
    } catch (const std::system_error& e) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        throw failed(e.code().value());
    } catch (...) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        throw;
    }
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
    return PlanFileHandle(guard.Release(), real);
}

std::string ReadWholeFile(const fs::path& file) {
    FdGuard fd(OpenForReading(file));
    return ReadFd(fd.Get(), file);
}

}  // namespace cindral
