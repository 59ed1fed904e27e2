#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace cindral {

// Holds the lock that marks a running instance of the program: a lock file in the user's
// runtime folder. A lock left by an instance that died is taken over.
class SingleInstanceLock {
public:
    // runtimeFolder empty: the user's runtime folder (else the temporary folder).
    explicit SingleInstanceLock(const QString& runtimeFolder = {});
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this instance holds the lock (no other instance runs).
    bool Acquired() const { return acquired_; }
    const QString& Path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

}  // namespace cindral
