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

namespace cindral {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string Quoted(const fs::path& file) {
    return "\"" + file.filename().string() + "\"";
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

int OpenForReading(const fs::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) throw Error("The file " + Quoted(file) + " does not exist.");
        throw Error("The file " + Quoted(file) + " cannot be opened: " + Reason(errno) + ".");
    }
    return fd;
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
    for (;;) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Error("The file " + Quoted(file) + " cannot be read: " + Reason(errno) + ".");
        if (n == 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        at += n;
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
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw Error("The file " + Quoted(file) + " is not a plan file.");
    }
    Lock(fd.Get(), file, lock);
    return PlanFileHandle(fd.Release(), file);
}

std::string PlanFileHandle::ReadAll() const {
    if (fd_ < 0) throw Error("No plan file is open.");
    return ReadFd(fd_, path_);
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
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;  // nothing to read means nothing of ours to disturb; the write reports its own failure
    FdGuard guard(fd);
    Lock(fd, file, PlanFileLock::Exclusive);
}

PlanFileHandle ReplaceFile(const fs::path& target, std::string_view bytes, PlanFileLock lock) {
    const fs::path real = FollowLinks(target);
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    const auto failed = [&](int error) {
        return Error("The file " + Quoted(real) + " could not be saved: " + Reason(error) + ".");
    };

    std::random_device random;
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name = real.filename().string();
        name.insert(0, 1, '.');
        name.append(".").append(std::to_string(random() % 1000000u)).append(".tmp");
        temporary = folder / name;
        fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) throw failed(errno);
    }
    if (fd < 0) throw failed(EEXIST);
    FdGuard guard(fd);
    try {
        Lock(fd, real, lock);
        struct stat old {};
        if (::stat(real.c_str(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);
        WriteAll(fd, bytes);
        if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category());
        if (::rename(temporary.c_str(), real.c_str()) != 0) throw std::system_error(errno, std::generic_category());
    } catch (const std::system_error& e) {
        ::unlink(temporary.c_str());
        throw failed(e.code().value());
    } catch (...) {
        ::unlink(temporary.c_str());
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
