#pragma once

#include <QString>

namespace cindral {

// Holds the lock that marks a running instance of the program: a lock file in the user's
// runtime folder, locked for as long as the instance runs. The system lets go of the lock when
// the process ends, however it ends, so a lock left by an instance that died is free again.
class SingleInstanceLock {
public:
    // runtimeFolder empty: the user's runtime folder (else the temporary folder).
    explicit SingleInstanceLock(const QString& runtimeFolder = {});
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this instance holds the lock (no other instance runs).
    bool Acquired() const { return fd_ >= 0; }
    const QString& Path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace cindral
