/*
 * Adapts the model's TempFolder to the temp folder service, giving its path as a QString.
 */
#include "platform/services/TempFolderService.h"

namespace cindral {

PrivateTempFolder::PrivateTempFolder(const std::filesystem::path& base) : folder_(base) {}

QString PrivateTempFolder::Folder() const {
    return QString::fromStdString(folder_.Path().string());
}

}  // namespace cindral
