/*
 * Empties the fake's temporary folder of its files and counts each call, as a test checks.
 */
#include "platform/services/fakes/FakeTempFolder.h"

#include <QDir>
#include <QFile>

namespace cindral {

void FakeTempFolder::DeleteTempFiles() {
    ++deleteCount_;
    const QDir dir(dir_.path());
    // Removes plain and hidden files only; subfolders stay, and a file that cannot be removed is
    // passed over silently.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) QFile::remove(dir.filePath(name));
}

}  // namespace cindral
