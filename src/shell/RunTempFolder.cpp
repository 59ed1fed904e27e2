/*
 * Places the run's temporary folder under the system temporary path and removes its files through
 * the shared DeleteTempFiles helper.
 */
#include "shell/RunTempFolder.h"

#include "platform/forms/WindowUtilities.h"

#include <QDir>

namespace cindral {

RunTempFolder::RunTempFolder() : dir_(QDir(QDir::tempPath()).filePath(QStringLiteral("cindral-XXXXXX"))) {}

void RunTempFolder::DeleteTempFiles() { cindral::DeleteTempFiles(Folder(), QStringLiteral("KRT")); }

}  // namespace cindral
