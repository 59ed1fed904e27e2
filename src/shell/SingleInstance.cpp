#include "shell/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace cindral {

namespace {

// Opens and locks the file; -1 when another process holds the lock (or the file cannot be
// made). The lock is the file's, not its contents': nothing is written that would have to
// reach the disk before the program may go on.
int LockFile(const QByteArray& path) {
    // An instance that ends removes the file while it holds the lock; a file locked here after
    // that is no longer the one at the path, and the path is tried again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& runtimeFolder) {
    QString folder = runtimeFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    path_ = QDir(folder).filePath(QStringLiteral("cindral.lock"));
    fd_ = LockFile(QFile::encodeName(path_));
    if (fd_ < 0) return;
    // The holder's process number, for whoever looks; the lock holds without it.
    const std::string pid = std::to_string(::getpid()) + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd_, pid.data(), pid.size());
    }
}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ < 0) return;
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

}  // namespace cindral
