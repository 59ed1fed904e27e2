#include "shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace cindral {

SingleInstanceLock::SingleInstanceLock(const QString& runtimeFolder) {
    QString folder = runtimeFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    path_ = QDir(folder).filePath(QStringLiteral("cindral.lock"));
    lock_ = std::make_unique<QLockFile>(path_);
    // A lock whose owner has ended is taken over; a running owner keeps it however long it runs.
    lock_->setStaleLockTime(0);
    acquired_ = lock_->tryLock(0);
}

}  // namespace cindral
